/*
 * Fills the version into the label's format once at start, and does nothing without a label.
 */
#include "framework/ui/BuildVersionText.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Brightforge::UI::Utils {

void BuildVersionText::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) return;
    std::string text = displayFormat;
    const std::string& version = engine::Application::version();
    // The search resumes after the inserted text, so a {0} inside the version itself is not
    // expanded again.
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + version.size()))
        text.replace(at, 3, version);
    label->SetText(std::move(text));
}

}  // namespace Brightforge::UI::Utils
