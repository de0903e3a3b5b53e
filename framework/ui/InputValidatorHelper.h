#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/InputField.h"

// Checks the text of one input field against the expression of `inputType` and shows the
// result: the field's text colour and an optional marker shown while the text is invalid.
// A form calls GetValidity() when it wants the answer.
class InputValidatorHelper : public engine::Behaviour {
public:
    enum class InputType { Email = 0, AUPhone = 1, Postcode = 2, MobilePhone = 3 };

    // Case-insensitive, no unnamed captures, each expression prepared once.
    static constexpr int options = 13;

    InputType inputType = InputType::Email;
    std::string errorMessage;
    engine::Color validTextColor{1, 1, 1, 1};
    engine::Color invalidTextColor{1, 0, 0, 1};
    engine::Ref<engine::GameObject> invalidImage;
    engine::Ref<engine::InputField> inputField;
    bool IsValid = false;

    const std::string& ErrorMessage() const { return errorMessage; }
    engine::InputField* InputField() const { return inputField.Get(); }

    // False at once, changing nothing, for an empty or blank text; otherwise checks the
    // text, records the answer in IsValid and shows the valid or invalid look.
    bool GetValidity();
    // Shows the valid look; IsValid is left as it is.
    void SetValid(const std::string& input);

    void OnEnable() override;
    void OnDisable() override;

    // Whether `text` (UTF-8) matches the whole expression of `type`; false for a type outside
    // the four and for malformed UTF-8.
    static bool Matches(InputType type, const std::string& text);

private:
    void SetTextColor(engine::Color color) const;

    engine::Subscription selected_;
};
