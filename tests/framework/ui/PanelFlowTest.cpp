/*
 * Moves a PanelFlow between three panels and checks which are active, which is current, what the
 * history holds and how often the change event is raised. Flow builds and starts the dialog, so a
 * test begins with B open, or with no current panel if the start panel is left out. GoToPanel and
 * GoToNextPanel add the panel being left to the history, and GoBackToPanel and GoToPreviousPanel
 * take entries off it. Tests that count only their own moves first set changes to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/PanelFlow.h"

using namespace engine;
using engine::testing::World;
using Names = std::vector<std::string>;

namespace {

// A flow with panels A, B, C (all active as the scene left them) and openAtStart B unless
// told otherwise; it has started.
struct Flow {
    World world;
    PanelFlow* flow = nullptr;
    CanvasGroup *a = nullptr, *b = nullptr, *c = nullptr;
    int changes = 0;
    Subscription counted;

    explicit Flow(bool withStartPanel = true) {
        // Build holds back waking until the panel list and openAtStart are filled in.
        world.Build([&] {
            GameObject& root = GameObject::Create("Dialog");
            flow = &root.AddComponent<PanelFlow>();
            auto add = [&](const char* name) {
                auto& panel =
                    GameObject::Create(name, &root.transform()).AddComponent<CanvasGroup>();
                flow->panels.emplace_back(panel);
                return &panel;
            };
            a = add("A");
            b = add("B");
            c = add("C");
            if (withStartPanel) flow->openAtStart = b;
        });
        // Subscribed before the first step, so the opening of the start panel is counted as well.
        counted = flow->OnPanelChanged.Subscribe([this] { ++changes; });
        world.Step();
    }

    // Reads the active flags in the order A, B, C, so the result says nothing about the order of
    // opening.
    Names Shown() const {
        Names out;
        for (CanvasGroup* p : {a, b, c})
            if (p->gameObject().activeSelf()) out.push_back(p->name());
        return out;
    }
    Names History() const {
        Names out;
        for (auto& p : flow->PanelHistory())
            out.push_back(p->name());
        return out;
    }
};

}  // namespace

TEST(PanelFlow, StartHidesAllButTheFirstPanelAndOpensTheStartPanel) {
    Flow f;
    EXPECT_EQ(f.Shown(), (Names{"A", "B"}));  // the first panel keeps its activation
    EXPECT_EQ(f.flow->CurrentPanel(), f.b);
    EXPECT_EQ(f.flow->CurrentPanelIndex(), 1);
    EXPECT_TRUE(f.History().empty());
    EXPECT_EQ(f.changes, 1);
}

TEST(PanelFlow, WithoutStartPanelStartDoesNothing) {
    Flow f(false);
    EXPECT_EQ(f.Shown(), (Names{"A", "B", "C"}));
    EXPECT_EQ(f.flow->CurrentPanel(), nullptr);
    // The index is 0 even though no panel is current, so it cannot be used alone to tell whether A
    // is open.
    EXPECT_EQ(f.flow->CurrentPanelIndex(), 0);
    f.flow->GoToNextPanel();
    f.flow->GoToPreviousPanel();
    f.flow->ResetToFirstPanel();
    EXPECT_EQ(f.changes, 0);
}

TEST(PanelFlow, GoToPanelRemembersWhatItLeavesEvenTheSamePanel) {
    Flow f;
    f.changes = 0;
    f.flow->GoToPanel(f.c);
    // A is still active because a move hides only the panel it leaves, and A has not been current
    // yet.
    EXPECT_EQ(f.Shown(), (Names{"A", "C"}));
    EXPECT_EQ(f.History(), (Names{"B"}));
    f.flow->GoToPanel(f.c);
    EXPECT_EQ(f.Shown(), (Names{"A", "C"}));
    EXPECT_EQ(f.History(), (Names{"B", "C"}));
    EXPECT_EQ(f.changes, 2);
}

TEST(PanelFlow, GoBackToPanelCutsTheHistoryAtItsFirstVisit) {
    Flow f;
    f.flow->GoToPanel(f.c);  // history B
    f.flow->GoToPanel(f.b);  // B C
    f.flow->GoToPanel(f.a);  // B C B
    f.changes = 0;
    // B is in the history twice. Cutting at the first visit removes all three entries, and A,
    // which is left, is hidden without being added.
    f.flow->GoBackToPanel(f.b);
    EXPECT_TRUE(f.History().empty());
    EXPECT_EQ(f.flow->CurrentPanel(), f.b);
    EXPECT_EQ(f.Shown(), (Names{"B"}));
    EXPECT_EQ(f.changes, 1);

    f.flow->GoBackToPanel(f.c);  // not in the history
    f.flow->GoBackToPanel(nullptr);
    EXPECT_EQ(f.flow->CurrentPanel(), f.b);
    EXPECT_EQ(f.changes, 1);
}

TEST(PanelFlow, NextAndPreviousStepThroughPanelsAndHistory) {
    Flow f;
    f.changes = 0;
    f.flow->GoToNextPanel();
    EXPECT_EQ(f.flow->CurrentPanel(), f.c);
    f.flow->GoToNextPanel();  // last panel: no wrap-around
    EXPECT_EQ(f.flow->CurrentPanel(), f.c);
    EXPECT_EQ(f.History(), (Names{"B"}));

    f.flow->GoToPreviousPanel();
    EXPECT_EQ(f.flow->CurrentPanel(), f.b);
    EXPECT_TRUE(f.History().empty());
    // A stands before B in the list, yet nothing happens: previous follows the history and not the
    // list order.
    f.flow->GoToPreviousPanel();  // empty history
    EXPECT_EQ(f.flow->CurrentPanel(), f.b);
    EXPECT_EQ(f.changes, 2);

    // A current panel outside the list has no next one.
    CanvasGroup& loose = GameObject::Create("Loose").AddComponent<CanvasGroup>();
    f.flow->GoToPanel(&loose);
    EXPECT_EQ(f.flow->CurrentPanelIndex(), -1);
    // Adding one to the index of -1 would give 0 and open A, so a panel outside the list needs its
    // own check.
    f.flow->GoToNextPanel();
    EXPECT_EQ(f.flow->CurrentPanel(), &loose);
}

TEST(PanelFlow, ResetReturnsToTheFirstVisitedPanelWithAnEmptyHistory) {
    Flow f;
    f.flow->GoToPanel(f.c);
    f.flow->GoToPanel(f.a);  // history B C
    f.changes = 0;
    // First means the oldest history entry, B, and not the first of the list, A. C is skipped in a
    // single change.
    f.flow->ResetToFirstPanel();
    EXPECT_EQ(f.flow->CurrentPanel(), f.b);
    EXPECT_TRUE(f.History().empty());
    EXPECT_EQ(f.Shown(), (Names{"B"}));
    EXPECT_EQ(f.changes, 1);

    // Empty history while the start panel shows: it goes into the history and shows again.
    f.flow->ResetToFirstPanel();
    EXPECT_EQ(f.flow->CurrentPanel(), f.b);
    EXPECT_EQ(f.History(), (Names{"B"}));
    EXPECT_EQ(f.changes, 2);
}

TEST(PanelFlow, MissingPanelIsReportedAndChangesNothing) {
    Flow f;
    f.changes = 0;
    f.flow->GoToPanel(nullptr);
    EXPECT_TRUE(
        f.world.ExpectLog(LogType::Error, "PanelFlow 'Dialog': GoToPanel was given no panel"));
    EXPECT_EQ(f.flow->CurrentPanel(), f.b);
    EXPECT_EQ(f.changes, 0);
}

TEST(PanelFlow, DestroyDropsTheSubscribers) {
    Flow f;
    Destroy(&f.flow->gameObject());
    // The flow is destroyed by the end of this step, so only the subscription is asked afterwards.
    f.world.Step();
    EXPECT_FALSE(f.counted.Connected());
}
