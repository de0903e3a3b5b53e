/*
 * Pools world-space triangles from scene objects, builds a navigation mesh from them and lists it
 * with Navigation. BuildNavMesh runs the sequence: Gather has the source registered for the chosen
 * geometry kind append each eligible object's triangles, then the mesh is built from the pooled
 * arrays. The source table is static and shared by the surfaces, so a source has to be registered
 * before a surface that needs it builds. Enabling builds once; later enables only list the
 * existing mesh again.
 */
#include "engine/nav/NavMeshSurface.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

// Indexed by NavMeshCollectGeometry, so the order must match the enumerators.
constexpr std::array<const char*, 2> KindNames{"render meshes", "physics colliders"};

// A function-local static is initialized on first use, so sources can be registered even during
// static initialization. The collider slot starts empty, and Gather fails for that kind until it
// is filled.
std::array<NavMeshGeometrySource, 2>& Sources() {
    static std::array<NavMeshGeometrySource, 2> sources{NavMeshSurface::AddMeshFilterGeometry,
                                                        NavMeshGeometrySource{}};
    return sources;
}

size_t IndexOf(NavMeshCollectGeometry kind) {
    return static_cast<size_t>(kind);
}

// The range test must come first, because shifting by a negative count or by 32 or more is
// undefined. Mask 5 accepts layers 0 and 2; mask -1 converts to all ones and accepts layers 0 to
// 31.
bool OnLayer(const GameObject& go, int mask) {
    return go.layer >= 0 && go.layer < 32 && ((static_cast<unsigned>(mask) >> go.layer) & 1u) != 0;
}

}  // namespace

void NavMeshBuildSources::AddTriangles(std::span<const Vector3> localVertices,
                                       std::span<const int> triangleIndices,
                                       const Matrix4x4& localToWorld) {
    // Incoming indices count from the object's own first vertex, so they are shifted by the
    // vertices already pooled: with 8 present, triangle 0, 1, 2 becomes 8, 9, 10.
    int base = static_cast<int>(vertices.size());
    for (Vector3 v : localVertices)
        vertices.push_back(localToWorld.MultiplyPoint3x4(v));
    Vector3 x = localToWorld.MultiplyVector(Vector3::right());
    Vector3 y = localToWorld.MultiplyVector(Vector3::up());
    Vector3 z = localToWorld.MultiplyVector(Vector3::forward());
    // The triple product has the sign of the matrix determinant. A scale of (-1, 1, 1) gives -1
    // and flips the winding; two negative axes cancel to +1 and leave it alone.
    bool mirrored = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f;
    for (size_t i = 0; i + 2 < triangleIndices.size(); i += 3) {
        int a = triangleIndices[i], b = triangleIndices[i + 1], c = triangleIndices[i + 2];
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {base + a, base + b, base + c});
    }
}

void NavMeshSurface::SetGeometrySource(NavMeshCollectGeometry kind, NavMeshGeometrySource source) {
    Sources()[IndexOf(kind)] = std::move(source);
}

bool NavMeshSurface::HasGeometrySource(NavMeshCollectGeometry kind) {
    return static_cast<bool>(Sources()[IndexOf(kind)]);
}

void NavMeshSurface::AddMeshFilterGeometry(const GameObject& object, NavMeshBuildSources& sources) {
    for (const MeshFilter* filter : object.GetComponents<MeshFilter>()) {
        const Mesh* mesh = filter->sharedMesh().get();
        if (!mesh) continue;
        if (std::string fault = mesh->Validate(); !fault.empty()) {
            Debug::LogError("NavMeshSurface: the mesh of '" + object.name +
                            "' was left out: " + fault);
            continue;
        }
        sources.AddTriangles(mesh->vertices, mesh->triangles(),
                             object.transform().localToWorldMatrix());
    }
}

bool NavMeshSurface::Gather(NavMeshBuildSources& sources) const {
    const NavMeshGeometrySource& source = Sources()[IndexOf(useGeometry)];
    if (!source) {
        Debug::LogError("NavMeshSurface '" + name() + "': no geometry source for " +
                        KindNames[IndexOf(useGeometry)] + " is registered");
        return false;
    }
    for (const auto& go : Engine::Current().objects()) {
        if (!go || go->IsDestroyMarked() || !go->activeInHierarchy() || !OnLayer(*go, layerMask))
            continue;
        source(*go, sources);
    }
    // Tests the pooled indices, not the objects visited, since a source may add nothing for an
    // object.
    if (sources.indices.empty()) {
        Debug::LogError("NavMeshSurface '" + name() + "': no " + KindNames[IndexOf(useGeometry)] +
                        " on the layers of mask " + std::to_string(layerMask));
        return false;
    }
    return true;
}

bool NavMeshSurface::BuildNavMesh() {
    // Set before the outcome is known, so a failed build is not retried on each enable; only
    // another direct call tries again.
    buildTried_ = true;
    NavMeshBuildSources sources;
    bool built = Gather(sources) && mesh_.Build(sources.vertices, sources.indices, buildSettings);
    if (!built) mesh_.Clear();
    // A mesh built while the surface is disabled stays unlisted until OnEnable adds it.
    if (built && isActiveAndEnabled())
        Navigation::Add(mesh_);
    else
        Navigation::Remove(mesh_);
    return built;
}

void NavMeshSurface::OnEnable() {
    if (!buildTried_)
        BuildNavMesh();
    else if (mesh_.IsBuilt())
        Navigation::Add(mesh_);
}

void NavMeshSurface::OnDisable() {
    Navigation::Remove(mesh_);
}

}  // namespace engine
