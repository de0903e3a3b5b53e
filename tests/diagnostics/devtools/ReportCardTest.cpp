#include <gtest/gtest.h>

#include "diagnostics/devtools/ReportCard.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brightforge::Debugger::Components {
namespace {

using engine::GameObject;
using engine::LogType;
using engine::RectTransform;
using engine::Text;
using engine::testing::World;
using Row = Report::ReportInfo;

TEST(ReportCard, AlignsValuesFourBlanksPastTheLongestLabelInCharacters) {
    struct Case {
        Report report;
        const char* text;
    };
    const Case cases[] = {
        {Report("Application",
                {Row("ID:", "com.example.saber"), Row("Product Name:", "Saber Workshop")}),
         "<color=#C0C0C0>Application</color>\n"
         "ID:              com.example.saber\n"  // column 17: 13 characters and four blanks
         "Product Name:    Saber Workshop\n"},
        {Report("Größe", {Row("Länge:", "1"), Row("Lx:", "2")}),
         "<color=#C0C0C0>Größe</color>\n"
         "Länge:    1\n"
         "Lx:       2\n"},
        {Report("Empty", {}), "<color=#C0C0C0>Empty</color>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportCardText(c.report), c.text) << c.report.Title;
}

Report Display(std::string resolution) {
    return Report("Display", {Row("Resolution:", std::move(resolution))});
}

TEST(ReportCard, RenamesItsObjectAndFillsItsReportText) {
    World world;
    GameObject& root = GameObject::CreateWith<RectTransform>("ReportCard");
    auto& card = root.AddComponent<ReportCard>();
    auto& ownText = root.AddComponent<Text>();
    auto& label = GameObject::CreateWith<RectTransform>("Label", &root.transform());
    card.reportText = &label.AddComponent<Text>();

    EXPECT_EQ(&card.Run(Display("Windowed 1x1 60Hz 96dpi")), &card);
    EXPECT_EQ(root.name, "Display");
    EXPECT_EQ(label.name, "Label");
    EXPECT_EQ(card.reportText->text(),
              "<color=#C0C0C0>Display</color>\nResolution:    Windowed 1x1 60Hz 96dpi\n");
    EXPECT_EQ(ownText.text(), "");

    card.Run(Display("Full-Screen 2x2 60Hz 96dpi"));
    EXPECT_EQ(card.reportText->text(),
              "<color=#C0C0C0>Display</color>\nResolution:    Full-Screen 2x2 60Hz 96dpi\n");
}

TEST(ReportCard, WithoutReportTextUsesTheTextOnItsObjectOrReportsThatThereIsNone) {
    World world;
    GameObject& plain = GameObject::CreateWith<RectTransform>("ReportCard");
    auto& bare = plain.AddComponent<ReportCard>();
    bare.Run(Display("x"));
    EXPECT_EQ(plain.name, "Display");
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "ReportCard 'Display': no text to fill"));

    auto& text = plain.AddComponent<Text>();
    bare.Run(Display("y"));
    EXPECT_EQ(text.text(), "<color=#C0C0C0>Display</color>\nResolution:    y\n");
}

}  // namespace
}  // namespace Brightforge::Debugger::Components
