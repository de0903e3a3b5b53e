/*
 * Keeps one process-wide table of builders and, for the running engine, a cache of the materials
 * made from them. Find goes from the first to the second, so a name must be registered before it
 * can be found.
 */
#include "engine/render/Materials.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// A function-local static is constructed on first use, so registration works even during static
// initialisation.
std::map<std::string, Materials::Builder, std::less<>>& Builders() {
    static std::map<std::string, Materials::Builder, std::less<>> builders;
    return builders;
}

// The materials built in the running engine, released with it.
struct BuiltMaterials : Subsystem {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> built;
};

}  // namespace

void Materials::Register(std::string name, Builder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

bool Materials::IsRegistered(std::string_view name) {
    return Builders().contains(name);
}

std::shared_ptr<Material> Materials::Find(std::string_view name) {
    auto builder = Builders().find(name);
    if (builder == Builders().end()) return nullptr;
    // Registering a name again replaces its builder, but a material already in this cache stays.
    auto& built = Engine::Current().GetSubsystem<BuiltMaterials>().built;
    auto it = built.find(name);
    if (it == built.end())
        it = built.emplace(std::string(name), std::make_shared<Material>(builder->second())).first;
    return it->second;
}

}  // namespace engine
