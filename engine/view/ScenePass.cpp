/*
 * Draws what one camera sees of the scene: opaque meshes, then transparent ones, then particles
 * and trails. Collect gathers the visible meshes into a list that both mesh passes walk, sorted by
 * distance in between. Depth writes are on for the opaque pass and off for the rest, so blended
 * things are hidden by solid ones but not by each other. Particles and trails share one quad
 * batch, flushed before the depth state is restored.
 */
#include "engine/view/ScenePass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/view/TextureCache.h"

namespace engine {
namespace {

// Bit n of the mask stands for layer n, so layer 5 is seen when the bit worth 32 is set. Masking
// with 31 keeps the shift within 32 bits.
bool Sees(const Camera& camera, const GameObject& go) {
    return go.activeInHierarchy() && ((camera.cullingMask >> (go.layer & 31)) & 1) != 0;
}

Matrix4x4 Unscaled(const Transform& t) {
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
}

}  // namespace

// An empty string from Validate means the mesh can be drawn. The check runs on each call, so a
// mesh that is repaired shows up again, while the warning is logged once per mesh. Weak pointers
// keep the warned list from holding meshes alive, and expired ones are dropped before the search.
bool ScenePass::Drawable(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->vertices.empty()) return false;
    const std::string fault = mesh->Validate();
    if (fault.empty()) return true;
    std::erase_if(warned_, [](const std::weak_ptr<Mesh>& w) { return w.expired(); });
    for (const auto& w : warned_)
        if (w.lock() == mesh) return false;
    warned_.push_back(mesh);
    Debug::LogWarning("The mesh '" + mesh->name + "' is not drawn: " + fault);
    return false;
}

void ScenePass::Collect(const Camera& camera) {
    items_.clear();
    const Vector3 eye = camera.transform().position();
    auto add = [&](Renderer* r, const Mesh* mesh, const Matrix4x4& model) {
        // The squared distance sorts the same way without a square root: a centre offset by (3, 4,
        // 0) from the eye gives 25.
        const float distance = (model.MultiplyPoint3x4(mesh->bounds.center) - eye).SqrMagnitude();
        items_.push_back({r, mesh, model, distance});
    };
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !Sees(camera, r->gameObject())) continue;
        auto* filter = r->gameObject().GetComponent<MeshFilter>();
        if (filter && Drawable(filter->sharedMesh()))
            add(r, filter->sharedMesh().get(), r->transform().localToWorldMatrix());
    }
    std::size_t skinned = 0;
    for (SkinnedMeshRenderer* r : FindObjectsOfType<SkinnedMeshRenderer>()) {
        if (!r->enabled() || !Sees(camera, r->gameObject()) || !Drawable(r->sharedMesh())) continue;
        // Baked meshes are kept as slots for reuse on later calls. The items hold pointers into
        // this container, so growing it must leave earlier elements where they are.
        if (baked_.size() <= skinned) baked_.emplace_back();
        r->BakeMesh(baked_[skinned], true);
        add(r, &baked_[skinned++], Unscaled(r->transform()));
    }
}

// The renderer's materials; a one-sub-mesh mesh reads only the first (no list is copied).
const std::vector<std::shared_ptr<Material>>& ScenePass::MaterialsOf(const Item& item) {
    if (item.mesh->subMeshCount() > 1) {
        materials_ = item.renderer->sharedMaterials();
    } else {
        materials_.resize(1);
        materials_[0] = item.renderer->sharedMaterial();
    }
    // The next call overwrites this member, so the reference is good for one mesh draw.
    return materials_;
}

void ScenePass::Draw(const Camera& camera, const Matrix4x4& viewProjection) {
    Collect(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise on screen in this left-handed space.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // GL state persists between draws, so the opaque pass sets blending and depth writes itself.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    meshes_.Begin(viewProjection, Lighting::FromScene());
    for (const Item& item : items_)
        meshes_.Draw(*item.mesh, item.model, MaterialsOf(item), false, textures_);
    // Blending needs far surfaces drawn before near ones. The stable sort keeps equal distances in
    // collection order. Sorting is per object, not per triangle or sub-mesh.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : items_)
        meshes_.Draw(*item.mesh, item.model, MaterialsOf(item), true, textures_);
    // Ribbons and quads are drawn from either side, whatever their winding.
    glDisable(GL_CULL_FACE);
    quads_.Begin(viewProjection);
    DrawParticles(camera);
    DrawTrails(camera);
    // The last batch has to go out while depth testing is on and depth writes are off.
    quads_.Flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void ScenePass::DrawParticles(const Camera& camera) {
    // Half of the camera's own axes, so a particle of size 2 reaches one unit each way from its
    // centre and lies parallel to the view plane.
    const Vector3 right = camera.transform().right() * 0.5f, up = camera.transform().up() * 0.5f;
    const unsigned white = textures_.white();
    for (ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
        if (!Sees(camera, system->gameObject()) || system->particleCount() == 0) continue;
        particles_.resize(static_cast<std::size_t>(system->particleCount()));
        const int count = system->GetParticles(particles_);
        const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
        const Matrix4x4 toWorld = system->transform().localToWorldMatrix();
        for (int i = 0; i < count; ++i) {
            const Particle& p = particles_[static_cast<std::size_t>(i)];
            // The system's matrix moves just the centre of a local particle; its size is not
            // scaled by the transform.
            const Vector3 c = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
            const Vector3 r = right * p.startSize, u = up * p.startSize;
            const Color color = p.startColor;
            quads_.AddQuad({{{c - r - u, {0, 0}, color},
                             {c - r + u, {0, 1}, color},
                             {c + r + u, {1, 1}, color},
                             {c + r - u, {1, 0}, color}}},
                           white);
        }
    }
}

void ScenePass::DrawTrails(const Camera& camera) {
    const Vector3 eye = camera.transform().position();
    for (TrailRenderer* trail : FindObjectsOfType<TrailRenderer>()) {
        const int n = trail->positionCount();
        // Fewer than two points make no segment, and a single one would divide by zero at n - 1
        // below.
        if (!trail->enabled() || !Sees(camera, trail->gameObject()) || n < 2) continue;
        auto material = trail->sharedMaterial();
        const Color tint = MeshDrawer::MainColor(material.get());
        const unsigned texture =
            material ? textures_.Get(material->mainTexture()) : textures_.white();
        // Point i is at t = 1 (tail) for the oldest and t = 0 (head) for the newest.
        auto edge = [&](int i, Vector3& left, Vector3& rightSide, Color& color) {
            const Vector3 p = trail->GetPosition(i);
            // The direction at a point runs between its two neighbours. Clamping the indices makes
            // the end points use their one neighbour: with three points, index 0 takes point 1
            // minus point 0.
            const Vector3 along =
                trail->GetPosition(std::min(i + 1, n - 1)) - trail->GetPosition(std::max(i - 1, 0));
            const float t = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
            // Perpendicular to both the trail and the line to the eye, so the ribbon turns its
            // width towards the camera.
            const Vector3 side =
                Vector3::Cross(along, eye - p).Normalized() * (trail->WidthAt(t) * 0.5f);
            left = p - side;
            rightSide = p + side;
            color = Color::Lerp(trail->startColor, trail->endColor, t) * tint;
        };
        Vector3 l0, r0, l1, r1;
        Color c0, c1;
        edge(0, l0, r0, c0);
        for (int i = 1; i < n; ++i) {
            edge(i, l1, r1, c1);
            // The texture's v runs against t: it is 0 at the oldest point and 1 at the newest.
            // With five points the first quad covers 0 to 0.25.
            const float v0 = static_cast<float>(i - 1) / (n - 1),
                        v1 = static_cast<float>(i) / (n - 1);
            quads_.AddQuad(
                {{{l0, {0, v0}, c0}, {l1, {0, v1}, c1}, {r1, {1, v1}, c1}, {r0, {1, v0}, c0}}},
                texture);
            // The far edge becomes the next quad's near edge, so neighbouring quads meet without a
            // gap and each edge is worked out once.
            l0 = l1, r0 = r1, c0 = c1;
        }
    }
}

}  // namespace engine
