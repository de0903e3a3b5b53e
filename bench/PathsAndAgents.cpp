// bench-deps: engine_rig engine_nav
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavAgentMotor.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPath.h"
#include "engine/rig/SmoothPathComponent.h"

using namespace engine;

namespace {

// Waypoints lie 0.4 rad apart on a circle of radius 30 that drifts by 1 along x per waypoint and
// rises and falls by 2. With 64 waypoints the last angle is 25.2 rad, about four turns.
SmoothPath WindingPath(int waypoints) {
    std::vector<PathWaypoint> points;
    for (int i = 0; i < waypoints; ++i) {
        float a = static_cast<float>(i) * 0.4f;
        points.push_back({{30 * std::cos(a) + i, 2 * std::sin(a * 3), 30 * std::sin(a)}, 5 * a});
    }
    return SmoothPath(points, true);
}

void BM_EvaluatePathInDistanceUnits(benchmark::State& state) {
    SmoothPath path = WindingPath(64);
    float length = path.PathLength(), d = 0;
    for (auto _ : state) {
        // The distance advances by 0.37 and is standardised once, so the three queries below work
        // on the same value.
        d = path.StandardizeUnit(d + 0.37f, PositionUnits::Distance);
        benchmark::DoNotOptimize(path.EvaluatePosition(d, PositionUnits::Distance));
        benchmark::DoNotOptimize(path.EvaluateTangent(d, PositionUnits::Distance));
        benchmark::DoNotOptimize(path.EvaluateOrientation(d, PositionUnits::Distance));
    }
    state.counters["length"] = length;
}
BENCHMARK(BM_EvaluatePathInDistanceUnits);

// The query point circles at radius 25, near the path's own radius of 30, and moves 0.1 rad per
// iteration so that the search isn't repeated for one fixed point.
void BM_FindClosestPointOverWholePath(benchmark::State& state) {
    SmoothPath path = WindingPath(static_cast<int>(state.range(0)));
    float a = 0;
    for (auto _ : state) {
        a += 0.1f;
        Vector3 p{25 * std::cos(a), 1, 25 * std::sin(a)};
        benchmark::DoNotOptimize(path.FindClosestPoint(p, 0, -1, 25));
    }
}
// Two path sizes show how the search cost grows with the number of waypoints.
BENCHMARK(BM_FindClosestPointOverWholePath)->Arg(16)->Arg(64);

// A 60 x 60 floor with a grid of pillars.
void ArenaGeometry(std::vector<Vector3>& vertices, std::vector<int>& indices) {
    // Adds four new vertices and the triangles a-b-c and a-c-d; corners are not shared between
    // quads. The second quad starts at base 4 and gets indices 4 5 6 and 4 6 7. Corner order sets
    // the facing: cross(b - a, c - a) points out of the visible side.
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    quad({-30, 0, -30}, {-30, 0, 30}, {30, 0, 30}, {30, 0, -30});
    // Five by five pillars, 2 wide and 3 high, centred on multiples of 10. Each has four sides and
    // a top but no bottom, so with the floor there are 1 + 25 * 5 = 126 quads, or 252 triangles.
    for (int x = -20; x <= 20; x += 10) {
        for (int z = -20; z <= 20; z += 10) {
            float x0 = x - 1.0f, x1 = x + 1.0f, z0 = z - 1.0f, z1 = z + 1.0f;
            quad({x0, 0, z0}, {x0, 3, z0}, {x1, 3, z0}, {x1, 0, z0});
            quad({x1, 0, z1}, {x1, 3, z1}, {x0, 3, z1}, {x0, 0, z1});
            quad({x0, 0, z1}, {x0, 3, z1}, {x0, 3, z0}, {x0, 0, z0});
            quad({x1, 0, z0}, {x1, 3, z0}, {x1, 3, z1}, {x1, 0, z1});
            quad({x0, 3, z0}, {x0, 3, z1}, {x1, 3, z1}, {x1, 3, z0});
        }
    }
}

// Fills a NavMesh owned by the caller, since the agents keep a pointer to it.
void BuildArena(NavMesh& mesh) {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    ArenaGeometry(vertices, indices);
    mesh.Build(vertices, indices);
}

// Point i of a 10 by 10 grid with spacing 6, for i from 0 to 99. A flip of -1 mirrors it through
// the origin: point 23 is (-9, 0, -15) and mirrored (9, 0, 15).
Vector3 GridPoint(int i, float flip) {
    return {flip * (-27.0f + 6.0f * static_cast<float>(i % 10)), 0,
            flip * (-27.0f + 6.0f * static_cast<float>(i / 10))};
}

// Places 100 agents on the grid, each heading for the mirrored point. They are given the mesh's
// address, so it must outlive them and must not be moved.
std::vector<NavAgentMotor> Agents(const NavMesh& mesh) {
    std::vector<NavAgentMotor> agents(100);
    for (int i = 0; i < 100; ++i) {
        agents[i].SetNavMesh(&mesh);
        agents[i].Warp(GridPoint(i, 1));
        agents[i].SetDestination(GridPoint(i, -1));
    }
    return agents;
}

void BM_Step100Agents(benchmark::State& state) {
    NavMesh mesh;
    BuildArena(mesh);
    std::vector<NavAgentMotor> agents = Agents(mesh);
    // Starts at -1 because Agents() has already sent each agent to the mirrored point; the first
    // arrival flips it to 1, back to the start.
    std::vector<float> heading(agents.size(), -1.0f);
    long arrivals = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < agents.size(); ++i) {
            agents[i].Step(1.0f / 60.0f);
            // An agent that has arrived is sent back at once, so the benchmark keeps measuring
            // walking agents and, now and then, a new path.
            if (agents[i].remainingDistance() <= 0.0f) {
                heading[i] = -heading[i];
                agents[i].SetDestination(GridPoint(static_cast<int>(i), heading[i]));
                ++arrivals;
            }
        }
    }
    // A total over the whole run; zero would mean that no agent completed a trip.
    state.counters["arrivals"] = static_cast<double>(arrivals);
}
BENCHMARK(BM_Step100Agents);

// Agents are never stepped here, so the loop times setting destinations and not movement.
void BM_Repath100Agents(benchmark::State& state) {
    NavMesh mesh;
    BuildArena(mesh);
    std::vector<NavAgentMotor> agents = Agents(mesh);
    float flip = 1;
    for (auto _ : state) {
        flip = -flip;
        for (size_t i = 0; i < agents.size(); ++i)
            benchmark::DoNotOptimize(
                agents[i].SetDestination(GridPoint(static_cast<int>(i), flip)));
    }
}
BENCHMARK(BM_Repath100Agents);

// The frame loop of a level: the arena as a render mesh baked by a surface, 100 agent
// components walking back and forth, and a cart carrying the camera along a looped path.
void BM_FrameWith100AgentComponentsAndACameraCart(benchmark::State& state) {
    Engine engine;
    std::vector<NavMeshAgent*> agents;
    engine.Build([&] {
        auto mesh = std::make_shared<Mesh>();
        std::vector<int> indices;
        ArenaGeometry(mesh->vertices, indices);
        mesh->SetTriangles(indices, 0);
        GameObject::Create("Arena").AddComponent<MeshFilter>().SetSharedMesh(mesh);
        GameObject::Create("Navigation").AddComponent<NavMeshSurface>();
        for (int i = 0; i < 100; ++i) {
            GameObject& go = GameObject::Create("Agent");
            go.transform().SetPosition(GridPoint(i, 1));
            // The components belong to their game objects; these pointers are used only while the
            // engine lives.
            agents.push_back(&go.AddComponent<NavMeshAgent>());
        }
        auto& path = GameObject::Create("Path").AddComponent<SmoothPathComponent>();
        // Only the waypoints of this path are used; the component is told separately to loop.
        SmoothPath winding = WindingPath(64);
        path.SetWaypoints(winding.waypoints());
        path.SetLooped(true);
        auto& cart = GameObject::Create("Cart").AddComponent<DollyCart>();
        cart.path = path;
        cart.speed = 5;
        // The virtual camera follows the cart, while the real camera and its brain sit on another
        // object, so both stages of camera work are part of the frame.
        auto& vcam = GameObject::Create("Rail camera").AddComponent<VirtualCamera>();
        vcam.body = VirtualCamera::Body::Follow;
        vcam.follow = cart.transform();
        GameObject& main = GameObject::Create("Main Camera");
        main.AddComponent<Camera>();
        main.AddComponent<CameraBrain>();
    });
    // Same convention as in BM_Step100Agents: -1 matches the first destinations, which are set
    // once the whole scene is built.
    std::vector<float> heading(agents.size(), -1.0f);
    for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->SetDestination(GridPoint(static_cast<int>(i), -1));
    long arrivals = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        for (size_t i = 0; i < agents.size(); ++i) {
            // Agents still on their way need nothing; the others turn round.
            if (agents[i]->remainingDistance() > 0.0f) continue;
            heading[i] = -heading[i];
            agents[i]->SetDestination(GridPoint(static_cast<int>(i), heading[i]));
            ++arrivals;
        }
    }
    state.counters["arrivals"] = static_cast<double>(arrivals);
}
BENCHMARK(BM_FrameWith100AgentComponentsAndACameraCart);

}  // namespace
