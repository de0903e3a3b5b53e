/*
 * Derives world poses from local values and the parent chain, and edits the hierarchy. World
 * setters convert their argument into the parent's space and store only local values, then call
 * Touch(). That advances one revision shared by all transforms, which makes every cached matrix
 * stale at once, so a moved parent needs no walk through its descendants.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_)
                   : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated calls.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).Normalized();
    Touch();
}

// Multiplies scales axis by axis and ignores rotations, so it is only approximate when a rotated
// child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The stored revisions start at the largest 64-bit value, so the first read computes the
    // matrix. A stale parent refreshes itself through the recursive call.
    if (localToWorldRevision_ != revision_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        localToWorldRevision_ = revision_;
    }
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (worldToLocalRevision_ != revision_) {
        worldToLocal_ = localToWorldMatrix().Inverse();
        worldToLocalRevision_ = revision_;
    }
    return worldToLocal_;
}

void Transform::Translate(Vector3 delta, Space space) {
    // A Self delta is turned by the rotation but not scaled, so its length stays in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Quaternion q, Space space) {
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the World branch
        // multiplies on the left to turn about the world axes.
        localRotation_ = (localRotation_ * q).Normalized();
        Touch();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // A target at the current position gives no direction, so the rotation is kept.
    if (dir.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle in the parent chain would make root(), IsChildOf() and the recursive world reads run
    // forever.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Debug::LogError("Transform.SetParent: '" + name() +
                        "' cannot become a child of itself or of its own descendant");
        return;
    }
    // The world pose must be read before Reparent, while the old parent still defines it.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Engine::Current().Reparent(*this, newParent);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local scale 3. On an axis where the
        // parent's scale is 0 no local value can restore the world scale, so the world value is
        // stored as it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        Touch();
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform.GetChild: index " + std::to_string(index) +
                        " out of range on '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Takes the first child with a matching name at each level and never backtracks, so with two
// children named "a", "a/b" searches only the first. An empty path returns this transform, and a
// trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return Engine::Current().RootSiblingIndex(*this);
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        Engine::Current().SetRootSiblingIndex(*this, index);
        return;
    }
    // The transform is erased before the index is clamped, so the index counts positions among the
    // remaining siblings: moving A to 1 in A, B, C gives B, A, C. Sibling order doesn't affect
    // poses, so there is no Touch().
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren() {
    // Iterates over a copy because re-parenting changes children_.
    auto copy = children_;
    for (Transform* c : copy)
        c->SetParent(nullptr, true);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Edits only the list: the child's parent_ is left for the caller to update. A child that isn't in
// the list is ignored.
void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace engine
