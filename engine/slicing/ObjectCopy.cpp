/*
 * Builds a second object hierarchy like a given one, from its template or piece by piece, and
 * carries the original's state over. Objects are paired by name and components by type and order,
 * and the whole tree is paired before any state is copied, so that bones and joints can be pointed
 * at their counterparts. Enabled flags and active states are applied by a last, separate call,
 * which leaves the caller time to change a flag.
 */
#include "engine/slicing/ObjectCopy.h"

#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/slicing/PendingSlice.h"
#include "engine/slicing/SliceCopyable.h"
#include "engine/slicing/Sliceable.h"

namespace engine::detail {
namespace {

// Used both to rebuild and to match, so the two skip the same components.
bool Copied(const Component& c) {
    return !c.IsDestroyMarked() && !dynamic_cast<const PendingSlice*>(&c);
}

// The hierarchy with the components a half's looks need.
GameObject& Rebuild(const GameObject& original, Transform* parent) {
    GameObject& copy = GameObject::Create(original.name, parent);
    for (const auto& c : original.components()) {
        if (!Copied(*c)) continue;
        // A component gives at most one in the copy; kinds not named here are left out.
        if (dynamic_cast<const SkinnedMeshRenderer*>(c.get())) {
            copy.AddComponent<SkinnedMeshRenderer>();
        } else if (dynamic_cast<const MeshRenderer*>(c.get())) {
            copy.AddComponent<MeshRenderer>();
        } else if (dynamic_cast<const MeshFilter*>(c.get())) {
            copy.AddComponent<MeshFilter>();
        }
    }
    for (const Transform* child : original.transform().children()) {
        if (!child->gameObject().IsDestroyMarked()) Rebuild(child->gameObject(), &copy.transform());
    }
    return copy;
}

void CopyRenderer(const Renderer& from, Renderer& to) {
    to.SetSharedMaterials(from.sharedMaterials());
    to.shadowCastingMode = from.shadowCastingMode;
    to.receiveShadows = from.receiveShadows;
}

void CopyBody(const Rigidbody& from, Rigidbody& to) {
    to.SetMass(from.mass());
    to.SetDrag(from.drag());
    to.SetAngularDrag(from.angularDrag());
    to.SetUseGravity(from.useGravity());
    to.SetIsKinematic(from.isKinematic());
    to.SetConstraints(from.constraints());
    to.SetMaxDepenetrationVelocity(from.maxDepenetrationVelocity());
    to.SetVelocity(from.velocity());
    to.SetAngularVelocity(from.angularVelocity());
}

void CopyJoint(const CharacterJoint& from, CharacterJoint& to, Rigidbody* connected) {
    to.SetConnectedBody(connected);
    to.SetAnchor(from.anchor());
    to.SetAxis(from.axis());
    to.SetSwingAxis(from.swingAxis());
    // Widest first, so that each limit is accepted whatever the copy's were.
    to.SetLowTwistLimit(-180);
    // With the copy at -20 to 70 and the original at -90 to -40, setting the high limit to -40
    // first would put it below the old low of -20.
    to.SetHighTwistLimit(from.highTwistLimit());
    to.SetLowTwistLimit(from.lowTwistLimit());
    to.SetSwing1Limit(from.swing1Limit());
    to.SetSwing2Limit(from.swing2Limit());
    to.SetEnableCollision(from.enableCollision());
}

}  // namespace

ObjectCopy::ObjectCopy(const GameObject& original) {
    Transform* parent = original.transform().parent();
    root_ = original.templateName().empty() ? &Rebuild(original, parent)
                                            : Instantiate(original, parent);
    // A null from Instantiate leaves no pairs, so Activate then does nothing.
    if (!root_) return;
    Match(original, *root_);
    for (auto [from, to] : objects_)
        CopyObjectState(*from, *to);
    for (auto [from, to] : components_)
        CopyComponentState(*from, *to);
}

// Pairs children by name, trying the same position first and then the first free child. For
// originals A, A, B and copies A, B, the second A finds no partner and is skipped with all below
// it, and B takes the second copy.
void ObjectCopy::Match(const GameObject& original, GameObject& copy) {
    objects_.emplace_back(&original, &copy);
    MatchComponents(original, copy);
    const std::vector<Transform*>& children = copy.transform().children();
    std::vector<bool> taken(children.size(), false);
    const std::vector<Transform*>& originals = original.transform().children();
    for (std::size_t i = 0; i < originals.size(); ++i) {
        const GameObject& child = originals[i]->gameObject();
        if (child.IsDestroyMarked()) continue;
        std::size_t match = children.size();
        if (i < children.size() && !taken[i] && children[i]->gameObject().name == child.name) {
            match = i;
        } else {
            for (std::size_t j = 0; j < children.size() && match == children.size(); ++j) {
                if (!taken[j] && children[j]->gameObject().name == child.name) match = j;
            }
        }
        if (match == children.size()) continue;
        taken[match] = true;
        Match(child, children[match]->gameObject());
    }
}

// Pairs the nth component of an exact type with the nth of that type in the copy. For the second
// of two, ordinal is 1: the first candidate lowers it to 0 and the next one matches. Without a
// partner, a component's state is not copied.
void ObjectCopy::MatchComponents(const GameObject& original, GameObject& copy) {
    std::unordered_map<std::type_index, int> seen;
    for (const auto& from : original.components()) {
        if (!Copied(*from)) continue;
        const Component& source = *from;
        const std::type_index type(typeid(source));
        int ordinal = seen[type]++;
        for (const auto& to : copy.components()) {
            const Component& target = *to;
            if (target.IsDestroyMarked() || std::type_index(typeid(target)) != type) continue;
            if (ordinal-- == 0) {
                components_.emplace_back(from.get(), to.get());
                counterparts_[from.get()] = to.get();
                break;
            }
        }
    }
}

// Local values suffice, as the copy's root is given the original's parent. The active state waits
// for Activate.
void ObjectCopy::CopyObjectState(const GameObject& original, GameObject& copy) const {
    copy.name = original.name;
    copy.tag = original.tag;
    copy.layer = original.layer;
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
}

// Both sides have the same exact type, which the static casts rely on. The tests are separate, not
// a chain, as one component can be of several kinds.
void ObjectCopy::CopyComponentState(const Component& original, Component& copy) {
    if (original.IsBehaviour())
        enabled_.emplace_back(static_cast<Behaviour*>(&copy), original.enabled());
    if (auto* renderer = dynamic_cast<const Renderer*>(&original))
        CopyRenderer(*renderer, static_cast<Renderer&>(copy));
    if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&original)) {
        auto& to = static_cast<SkinnedMeshRenderer&>(copy);
        // Bones without a counterpart, such as those outside the copied hierarchy, stay as they
        // are, as does a null one.
        auto counterpart = [this](const Ref<Transform>& bone) {
            Transform* mapped = bone ? Find(*bone) : nullptr;
            return mapped ? Ref<Transform>(mapped) : bone;
        };
        to.bones.clear();
        for (const Ref<Transform>& bone : skinned->bones)
            to.bones.push_back(counterpart(bone));
        to.rootBone = counterpart(skinned->rootBone);
        to.updateWhenOffscreen = skinned->updateWhenOffscreen;
        to.SetSharedMesh(skinned->sharedMesh());
        if (const auto mesh = skinned->sharedMesh()) {
            for (int i = 0; i < static_cast<int>(mesh->blendShapes.size()); ++i)
                to.SetBlendShapeWeight(i, skinned->GetBlendShapeWeight(i));
        }
    }
    if (auto* filter = dynamic_cast<const MeshFilter*>(&original))
        static_cast<MeshFilter&>(copy).SetSharedMesh(filter->sharedMesh());
    if (auto* body = dynamic_cast<const Rigidbody*>(&original))
        CopyBody(*body, static_cast<Rigidbody&>(copy));
    if (auto* joint = dynamic_cast<const CharacterJoint*>(&original)) {
        Rigidbody* connected = joint->connectedBody();
        Rigidbody* mapped = connected ? Find(*connected) : nullptr;
        // A connected body without a counterpart is kept, so the copy's joint then hangs on the
        // same body as the original's.
        CopyJoint(*joint, static_cast<CharacterJoint&>(copy), mapped ? mapped : connected);
    }
    if (auto* collider = dynamic_cast<const Collider*>(&original))
        static_cast<Collider&>(copy).SetIsTrigger(collider->isTrigger());
    if (auto* sliceable = dynamic_cast<const Sliceable*>(&original)) {
        auto& to = static_cast<Sliceable&>(copy);
        to.computeOnWorkerThread = sliceable->computeOnWorkerThread;
        to.capMaterial = sliceable->capMaterial;
    }
    // Comes last, so a component's own copying has the final word over the general steps above.
    if (auto* copyable = dynamic_cast<SliceCopyable*>(&copy)) copyable->CopyStateFrom(original);
}

// Changes only the recorded flag, so it must come before Activate; a behaviour that was not
// recorded is ignored.
void ObjectCopy::SetEnabledLater(Behaviour& copy, bool on) {
    for (auto& [behaviour, flag] : enabled_) {
        if (behaviour == &copy) flag = on;
    }
}

// Switches the copy on in three passes: behaviours to be off go off before the objects get their
// active state, and those to be on wait until all objects have it.
void ObjectCopy::Activate() {
    for (auto [behaviour, on] : enabled_)
        if (!on) behaviour->SetEnabled(false);
    // Reads the original's state now, not as it was at construction; parents come before their
    // children.
    for (auto [from, to] : objects_)
        to->SetActive(from->activeSelf());
    for (auto [behaviour, on] : enabled_)
        if (on) behaviour->SetEnabled(true);
}

}  // namespace engine::detail
