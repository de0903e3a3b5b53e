#include "framework/singletons/Core.h"

#include "engine/core/Application.h"

void Core::Init() {
    // The base Init is empty and deliberately not called.
    if (!engine::Application::isDevelopmentBuild()) isDevHacksEnabled = false;
}
