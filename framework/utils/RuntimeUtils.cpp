#include "framework/utils/RuntimeUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Brightforge::Utils {

engine::Routine RuntimeUtils::CR_Delay(const engine::Component*, float duration,
                                       std::function<void()> onComplete) {
    co_await engine::WaitForSeconds{duration};
    if (onComplete) onComplete();
}

engine::Routine RuntimeUtils::CR_DelayFrames(const engine::Component*, int frames,
                                             std::function<void()> onComplete) {
    for (int count = 0; count < frames; ++count)
        co_await engine::WaitForEndOfFrame{};
    if (onComplete) onComplete();
}

void RuntimeUtils::SetLayerRecursively(engine::GameObject& obj, int newLayer) {
    obj.layer = newLayer;
    for (engine::Transform* child : obj.transform().children())
        SetLayerRecursively(child->gameObject(), newLayer);
}

std::string RuntimeUtils::ReadAllText(const std::string& file) {
    if (!std::filesystem::is_regular_file(file))
        throw std::logic_error("The file does not exist and can not be read.");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

float RuntimeUtils::GetCurveTime(const engine::AnimationCurve& curve) {
    return curve.length() == 0 ? 0.0f : curve.keys().back().time;
}

}  // namespace Brightforge::Utils
