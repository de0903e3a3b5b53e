/*
 * Filters, stores and shows the text of the field and tracks its focus. Set and typed changes meet
 * in Set, which filters the whole text again, stores it, refreshes the label and then notifies.
 * The text is stored as UTF-8 but edited and counted as UTF-32, so the limit and '\b' work on code
 * points. Focus begins in OnSelect and ends in EndEdit, which raises onEndEdit once per focus
 * whichever way the edit closes.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Counts each code point from 0xC0 up as a letter, except the multiplication (0xD7) and division
// (0xF7) signs.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
bool Contains(const std::u32string& s, char32_t c) {
    return s.find(c) != std::u32string::npos;
}

}  // namespace

// Judges c only against the characters kept before it, so it suits text that grows at its end.
bool InputField::Accepts(const std::u32string& current, char32_t c) const {
    if (c == U'\n' || c == U'\r' || c == 0) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && current.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && current.empty()) ||
                   (c == U'.' && !Contains(current, U'.'));
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name:
            // A blank needs a non-blank before it, so leading and doubled blanks are dropped while
            // a single trailing one stays.
            if (c == U' ') return !current.empty() && current.back() != U' ';
            return IsLetter(c) || c == U'\'' || c == U'-';
        case ContentType::EmailAddress: {
            static const std::u32string kSymbols = U"!#$%&'*+-/=?^_`{|}~";
            if (c == U'@') return !Contains(current, U'@');
            if (c == U'.') return !current.empty() && current.back() != U'.';
            return IsAsciiLetter(c) || IsDigit(c) || Contains(kSymbols, c);
        }
        default:
            return true;
    }
}

std::u32string InputField::Filter(std::u32string_view text) const {
    std::u32string kept;
    for (char32_t c : text) {
        if (limit_ > 0 && static_cast<int>(kept.size()) >= limit_) break;
        // Tests against what was kept, not the raw input: "1-2.5.3" as a DecimalNumber becomes
        // "12.53".
        if (Accepts(kept, c)) kept.push_back(c);
    }
    return kept;
}

void InputField::Set(std::string_view text, bool notify) {
    std::string kept = EncodeUtf8(Filter(DecodeUtf8(text)));
    // Unchanged text raises no event, so a handler that sets the same text again does not recurse.
    if (kept == text_) return;
    text_ = std::move(kept);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(text_, true);
    // Set skips the label when the text is unchanged, but the new type may switch masking on or
    // off.
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    limit_ = std::max(limit, 0);
    Set(text_, true);
}

void InputField::ProcessTyped(std::string_view typed) {
    if (!focused_) return;
    std::u32string current = DecodeUtf8(text_);
    for (char32_t c : DecodeUtf8(typed)) {
        if (c == U'\n' || c == U'\r') {
            DeactivateInputField();
            return;
        }
        if (c == U'\b') {
            if (!current.empty()) current.pop_back();
        } else if ((limit_ == 0 || static_cast<int>(current.size()) < limit_) &&
                   Accepts(current, c)) {
            current.push_back(c);
        }
        Set(EncodeUtf8(current), true);
        // A handler of onValueChanged may have replaced the text, so the next character continues
        // from the stored one.
        current = DecodeUtf8(text_);
    }
}

void InputField::UpdateLabel() {
    bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    if (Text* label = textComponent.Get())
        label->SetText(masked ? std::string(DecodeUtf8(text_).size(), '*') : text_);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
    onSelect.Invoke(text_);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    EndEdit();
    Selectable::OnDeselect(eventData);
}

void InputField::DeactivateInputField() {
    // The edit ends before the selection goes; an OnDeselect that follows finds focused_ false and
    // raises nothing more.
    EndEdit();
    if (EventSystem::current().currentSelectedGameObject() == &gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deselects or disables the field cannot raise
    // onEndEdit again.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

}  // namespace engine
