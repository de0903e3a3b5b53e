#pragma once

#include <string>

#include "diagnostics/devtools/Report.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Brightforge::Debugger::Components {

// A card of the system information page showing one report. Its object carries the rich
// text the card fills: `reportText`, set in the card template, or else the object's own Text.
class ReportCard : public engine::Behaviour {
public:
    engine::Ref<engine::Text> reportText;

    // Renames the card's object to the report's title and sets its text to the report's
    // current rows. Needs no wake, so a card may be filled the moment it is instantiated.
    ReportCard& Run(const Report& report);
};

// A report card's rich text: the title in grey, then one "\n"-ended line per row with the
// values aligned four blanks past the longest label (lengths in characters).
std::string ReportCardText(const Report& report);

}  // namespace Brightforge::Debugger::Components
