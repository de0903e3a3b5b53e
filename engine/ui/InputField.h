#pragma once

#include <string>
#include <string_view>

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A single-line text entry. Selecting it (a press on it, or Select()) focuses it and invokes
// onSelect with the text; typed characters arrive while it is focused (from the input driver)
// and are kept when the content type accepts them and the character limit allows; a typed
// '\b' deletes the last character and '\n' ends the edit. The edit ends (onEndEdit with the
// text) when the field loses the selection, is submitted or is disabled. The text label shows
// the text (one '*' per character for Password and Pin); the placeholder shows while empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,  // digits, '-' first
        DecimalNumber,  // digits, '-' first, one '.'
        Alphanumeric,   // ASCII letters and digits
        Name,           // letters, single blanks, '\'' and '-'
        EmailAddress,   // letters, digits, "!#$%&'*+-/=?^_`{|}~.", one '@', no ".."
        Password,       // any character, shown masked
        Pin,            // digits, shown masked
        Custom
    };

    EventList<const std::string&> onValueChanged;
    EventList<const std::string&> onEndEdit;
    EventList<const std::string&> onSelect;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    // Keeps the characters the content type accepts, up to the limit.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);  // 0: no limit

    bool isFocused() const { return focused_; }
    void ActivateInputField() { Select(); }
    // Ends the edit and gives up the selection.
    void DeactivateInputField();
    // Characters typed while focused (UTF-8).
    void ProcessTyped(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Shows the text in the label (masked for Password and Pin) and the placeholder while empty.
    void UpdateLabel();

private:
    void Set(std::string_view text, bool notify);
    bool Accepts(const std::u32string& current, char32_t c) const;
    std::u32string Filter(std::u32string_view text) const;
    void EndEdit();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int limit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
