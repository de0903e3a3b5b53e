/*
 * Registers a component with the save manager when it wakes, which also loads it, and leaves its
 * final record there on destruction.
 */
#include "framework/save/SaveableBehaviour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "framework/save/SaveManager.h"

namespace {

std::string ClassNameWithoutNamespace(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so free is required; a null result is harmless.
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace

void SaveableBehaviour::Awake() {
    if (SaveManager* manager = SaveManager::Instance()) manager->RegisterToSave(*this);
}

void SaveableBehaviour::OnDestroy() {
    if (SaveManager* manager = SaveManager::Instance()) manager->KeepLastRecord(*this);
}

const std::string& SaveableBehaviour::UUID() {
    // typeid yields the most derived class, so renaming that class changes the default key.
    if (uuid.empty()) uuid = ClassNameWithoutNamespace(typeid(*this));
    return uuid;
}
