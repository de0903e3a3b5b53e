#pragma once

namespace engine {

class Camera;
class Light;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class RenderTexture;
class Renderer;
class SkinnedMeshRenderer;
class Texture;
class Texture2D;
class TrailRenderer;

}  // namespace engine
