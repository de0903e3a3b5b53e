/*
 * Independent static helpers: two coroutines that call back after a wait, a recursive layer
 * change, a whole-file read, and two calculations on curves and scroll views. They share no state.
 * The coroutines do nothing until a component runs them, and they hold their callback by value, so
 * it lives as long as the routine.
 */
#include "framework/utils/RuntimeUtils.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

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
    // A directory fails this test too and is reported like a missing file.
    if (!std::filesystem::is_regular_file(file))
        throw std::logic_error("The file does not exist and can not be read.");
    // The deleter closes the file on the throwing path below as well.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                       &std::fclose);
    if (!in) throw std::system_error(errno, std::system_category(), "Cannot open " + file);
    std::string text;
    char buffer[16384];
    // A read of 0 bytes means end of file or an error; ferror afterwards tells the two apart.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, in.get()))
        text.append(buffer, n);
    if (std::ferror(in.get()))
        throw std::system_error(errno, std::system_category(), "Cannot read " + file);
    return text;
}

float RuntimeUtils::GetCurveTime(const engine::AnimationCurve& curve) {
    return curve.length() == 0 ? 0.0f : curve.keys().back().time;
}

float RuntimeUtils::CenterOnItem(const engine::RectTransform& target,
                                 const engine::ScrollRect& scrollRect, bool inverted) {
    engine::RectTransform* viewport = scrollRect.viewport();
    engine::RectTransform* content = scrollRect.content.Get();
    if (!viewport || !content) return 0.0f;
    float viewportHeight = viewport->rect().height;
    float contentHeight = content->rect().height;
    float targetHeight = target.rect().height;
    if (contentHeight == 0.0f) return 0.0f;
    engine::Vector3 anchored = target.anchoredPosition3D();
    engine::Transform* parent = target.parent();
    engine::Vector3 world = parent ? parent->TransformPoint(anchored) : anchored;
    float targetY = content->InverseTransformPoint(world).y;
    // Half a viewport is taken off the content height, or added when inverted: content 1000 and
    // viewport 200 give 900 or 1100.
    float reference = contentHeight + (inverted ? 0.5f : -0.5f) * viewportHeight;
    // A zero reference leaves the division open: it gives 0, like the other degenerate sizes.
    float v = reference == 0.0f
                  ? 0.0f
                  : engine::Mathf::Clamp01(std::fabs((targetY + targetHeight * 0.25f) / reference));
    float p = inverted ? v : 1.0f - v;
    // Stretches the position by half a viewport's share of the content, then clamps. With content
    // 1000, viewport 200, target height 40 and targetY -460, not inverted: v = 450 / 900 = 0.5, p
    // = 0.5, and the result is 0.5 * 1.1 = 0.55.
    return engine::Mathf::Clamp01(p * (1.0f + viewportHeight * 0.5f / contentHeight));
}

}  // namespace Brightforge::Utils
