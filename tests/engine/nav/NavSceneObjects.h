#pragma once

#include <memory>

#include "NavTestGeometry.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

// An object drawing the soup as its mesh.
inline engine::GameObject& MeshObject(const char* name, const Soup& soup, int layer = 0) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.layer = layer;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = soup.vertices;
    mesh->SetTriangles(soup.indices, 0);
    go.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    return go;
}

inline engine::NavMeshSurface& AddSurface(const char* name = "Navigation") {
    return engine::GameObject::Create(name).AddComponent<engine::NavMeshSurface>();
}

inline engine::NavMeshAgent& AddAgent(engine::Vector3 position, const char* name = "Agent") {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetPosition(position);
    return go.AddComponent<engine::NavMeshAgent>();
}

// A 20 x 20 floor with a wall across its middle, from x = -5 to 5.
inline Soup FloorWithWall() {
    Soup soup;
    soup.Floor(-10, -10, 10, 10);
    soup.Box({-5, 0, -0.5f}, {5, 3, 0.5f});
    return soup;
}

// Two floors with a gap between z = -2 and z = 2.
inline Soup TwoIslands() {
    Soup soup;
    soup.Floor(-10, -10, 10, -2);
    soup.Floor(-10, 2, 10, 10);
    return soup;
}
