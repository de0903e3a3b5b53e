/*
 * Judges an input field's text against the chosen input type and shows the outcome through the
 * text colour and an optional marker. GetValidity reads the field, refuses blank text and asks
 * Matches, which uses regular expressions for phones and postcodes and IsEmailAddress for e-mail.
 * Selecting the field restores the valid look without checking the text.
 */
#include "framework/ui/InputValidatorHelper.h"

#include <regex>
#include <string_view>

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "framework/ui/EmailAddressCheck.h"

namespace {

// Only the yes or no of a match is used, so nosubs drops the captures.
constexpr auto kRegexOptions =
    std::regex::ECMAScript | std::regex::icase | std::regex::nosubs | std::regex::optimize;

// The mobile number pattern without its anchors; the phone pattern's first alternative.
constexpr std::string_view kMobileBody =
    R"(((([\+]61[1-9]{0,1}|([\(]{0,1}0[\)]{0,1}[1-9]{1}|[\(]{0,1}0[1-9]{1}[\)]{0,1})))([0-9]{8}|([\\s*]|[\-]{1})[0-9]{3}([\\s*]|[\-]{1})[0-9]{3}([\\s*]|[\-]{1})[0-9]{3}|(([\\s*]|[\-]{0,1})[0-9]{4}([\\s*]|[\-]{0,1})[0-9]{4}))))";
// Not a complete expression by itself: it opens with the alternation bar and ends by closing the
// group that AUPhonePattern opens before the mobile body.
constexpr std::string_view kOtherPhones =
    R"(|((1([\\s*]|[\-]{0,1})((300|800|900|902)|3[0-9]{2}))([\\s*]|[\-]{0,1})([0-9]{3}([\\s*]|[\-]{0,1})[0-9]{3}|[0-9]{6}))|((13[0-9]{1}([\\s*]|[\-]){0,1}[0-9]{3}|13([\\s*]|[\-]){1}[0-9]{2}([\\s*]|[\-]){1}[0-9]{2})))$)";
// Four digits, the first from 2 to 7: 3000 matches, 1999 and 8000 do not.
constexpr std::string_view kPostcodePattern = "^[2-7]{1}[0-9]{3}$";

std::string MobilePhonePattern() {
    return "^" + std::string(kMobileBody) + "$";
}
std::string AUPhonePattern() {
    return "^(" + std::string(kMobileBody) + std::string(kOtherPhones);
}

// The expressions are bounded in the length they can consume, so matching them cannot blow
// up; the e-mail address has its own one-pass check.
const std::regex& MobilePhoneValidator() {
    // Built on the first call and reused afterwards; initialization of a local static is
    // thread-safe.
    static const std::regex expression(MobilePhonePattern(), kRegexOptions);
    return expression;
}
const std::regex& AUPhoneValidator() {
    static const std::regex expression(AUPhonePattern(), kRegexOptions);
    return expression;
}
const std::regex& PostcodeValidator() {
    static const std::regex expression(std::string(kPostcodePattern), kRegexOptions);
    return expression;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
           c == 0x205f || c == 0x3000;
}

// Text without any code points also counts as blank, since nothing in it fails the test.
bool IsBlank(const std::string& text) {
    for (char32_t c : engine::DecodeUtf8(text))
        if (!IsWhiteSpace(c)) return false;
    return true;
}

// UTF-16 code units of well-formed UTF-8; empty for malformed text.
std::u16string ToUtf16(const std::string& text, bool& wellFormed) {
    std::u32string points = engine::DecodeUtf8(text);
    // Malformed bytes do not survive decoding and re-encoding unchanged, so a difference from the
    // input marks the text as malformed.
    wellFormed = engine::EncodeUtf8(points) == text;
    std::u16string units;
    if (!wellFormed) return units;
    for (char32_t c : points) {
        if (c < 0x10000) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            // Code points above 0xffff become a surrogate pair: 0x1f600 leaves 0xf600, whose upper
            // bits give 0xd83d and whose low ten bits give 0xde00.
            c -= 0x10000;
            units.push_back(static_cast<char16_t>(0xd800 + (c >> 10)));
            units.push_back(static_cast<char16_t>(0xdc00 + (c & 0x3ff)));
        }
    }
    return units;
}

}  // namespace

bool InputValidatorHelper::Matches(InputType type, const std::string& text) {
    switch (type) {
        case InputType::Email: {
            bool wellFormed = false;
            std::u16string units = ToUtf16(text, wellFormed);
            return wellFormed && input_validation::IsEmailAddress(units);
        }
        case InputType::AUPhone:
            return std::regex_match(text, AUPhoneValidator());
        case InputType::Postcode:
            // The whole text must match, so a postcode with a leading or trailing space is
            // refused.
            return std::regex_match(text, PostcodeValidator());
        case InputType::MobilePhone:
            return std::regex_match(text, MobilePhoneValidator());
    }
    return false;
}

bool InputValidatorHelper::GetValidity() {
    // A missing field reads as empty text and so ends in the blank case below.
    const std::string text = inputField ? inputField->text() : std::string();
    // Blank text returns before the marker or colour is touched, so the field keeps its present
    // look.
    if (IsBlank(text)) return false;
    switch (inputType) {
        case InputType::Email:
        case InputType::AUPhone:
        case InputType::Postcode:
        case InputType::MobilePhone:
            IsValid = Matches(inputType, text);
            break;
    }
    if (IsValid) {
        SetValid(text);
        return true;
    }
    if (invalidImage) invalidImage->SetActive(true);
    SetTextColor(invalidTextColor);
    return false;
}

// The argument is ignored; it lets the selection listener pass its text straight through.
void InputValidatorHelper::SetValid(const std::string& /*input*/) {
    if (invalidImage) invalidImage->SetActive(false);
    SetTextColor(validTextColor);
}

void InputValidatorHelper::SetTextColor(engine::Color color) const {
    if (inputField && inputField->textComponent) inputField->textComponent->SetColor(color);
}

void InputValidatorHelper::OnEnable() {
    SetValid({});
    // Dropping the earlier subscription first keeps one selection from calling SetValid twice.
    selected_.Reset();
    if (inputField)
        selected_ =
            inputField->onSelect.AddListener([this](const std::string& text) { SetValid(text); });
}

void InputValidatorHelper::OnDisable() {
    // The listener captures this component, so it is released as soon as the component is
    // disabled.
    selected_.Reset();
}
