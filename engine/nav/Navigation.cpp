/*
 * Keeps the listed meshes of the running engine and answers static queries from the newest one.
 * The list and its version live together in an engine subsystem; with no current engine, reads
 * give null, zero or an invalid path, and Add and Remove do nothing.
 */
#include "engine/nav/Navigation.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Subsystem.h"

namespace engine {

namespace {

struct NavigationState : Subsystem {
    std::vector<const NavMesh*> meshes;  // oldest first; the last one is active
    // Starts above the 0 that is reported without an engine, so the two cases differ.
    std::uint64_t version = 1;
};

NavigationState* State() {
    return Engine::HasCurrent() ? &Engine::Current().GetSubsystem<NavigationState>() : nullptr;
}

}  // namespace

const NavMesh* Navigation::activeMesh() {
    NavigationState* s = State();
    return s && !s->meshes.empty() ? s->meshes.back() : nullptr;
}

std::uint64_t Navigation::version() {
    NavigationState* s = State();
    return s ? s->version : 0;
}

bool Navigation::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    const NavMesh* mesh = activeMesh();
    return mesh && mesh->SamplePosition(point, maxDistance, areaMask, hit);
}

NavMeshPath Navigation::CalculatePath(Vector3 start, Vector3 end, int areaMask) {
    const NavMesh* mesh = activeMesh();
    return mesh ? mesh->FindPath(start, end, areaMask) : NavMeshPath{};
}

void Navigation::Add(const NavMesh& mesh) {
    NavigationState* s = State();
    if (!s) return;
    if (std::find(s->meshes.begin(), s->meshes.end(), &mesh) == s->meshes.end())
        s->meshes.push_back(&mesh);
    // A rebuilt mesh keeps its address, so comparing pointers alone would miss the rebuild.
    ++s->version;
}

void Navigation::Remove(const NavMesh& mesh) {
    NavigationState* s = State();
    // Removing an unlisted mesh leaves the version as it is, which spares agents a needless
    // placement.
    if (s && std::erase(s->meshes, &mesh) > 0) ++s->version;
}

}  // namespace engine
