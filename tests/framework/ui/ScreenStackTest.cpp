#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"
#include "framework/ui/AndroidBackButtonHelper.h"
#include "support/ScreenTestScene.h"

using namespace engine;
using engine::testing::World;
using Events = std::vector<std::string>;

namespace {

struct Screen : UIScreen<> {};
struct DataScreen : UIScreen<int> {
    using UIScreen<int>::Load;
    int data = 0;
    void Load(int screenData, bool openOnTop) override {
        data = screenData;
        UIScreen<int>::Load(screenData, openOnTop);
    }
};

struct Fixture {
    World world;
    ScreenTestScene scene;
    ViewEventRecorder recorder;
    std::vector<std::string> changes;
    Subscription changed =
        ScreenManager::OnScreenChanged.Subscribe([this](IViewState* n, IViewState* o) {
            changes.push_back((n ? n->Name() : "-") + "<" + (o ? o->Name() : "-"));
        });

    template <typename V>
    V& View(const std::string& name) {
        V& v = scene.AddView<V>(name);
        recorder.Watch(v);
        return v;
    }
    void Settle() { world.Frames(60); }
    // Opens the views in order, lets their animations end and forgets the events so far.
    void OpenSettled(std::initializer_list<UIView*> views) {
        for (UIView* v : views)
            v->OpenSelf();
        Settle();
        recorder.events.clear();
    }
};

}  // namespace

TEST(ScreenStack, PushOverTopThenPopInEventOrder) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    a.Load();
    f.Settle();
    EXPECT_TRUE(a.HasFinishedOpening());
    f.recorder.events.clear();
    b.Load(true);
    EXPECT_EQ(f.recorder.events, (Events{"A.OnDefocus", "B.OnShowing"}));
    EXPECT_EQ(f.changes, (Events{"A<-", "B<A"}));
    f.Settle();
    EXPECT_EQ(f.recorder.events.back(), "B.OnShow");
    EXPECT_EQ(a.State(), UIView::AnimState::Open);  // covered views stay open
    EXPECT_FALSE(a.IsFocused());
    f.recorder.events.clear();
    bool activeDuringHiding = false;
    auto probe = b.OnHiding.Subscribe([&] { activeDuringHiding = b.IsActiveView(); });
    b.CloseSelf();
    EXPECT_TRUE(activeDuringHiding);
    EXPECT_EQ(f.recorder.events, (Events{"B.OnHiding", "A.OnRefocus"}));
    f.Settle();
    EXPECT_EQ(f.recorder.events.back(), "B.OnHide");
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_EQ(f.changes.size(), 2u);  // pops raise no change
}

TEST(ScreenStack, LoadOnTopOfAViewAlreadyOnTheStackDoesNothing) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    f.OpenSettled({&a, &b});
    a.Load(true);  // covered
    b.Load(true);  // top
    EXPECT_TRUE(f.recorder.events.empty());
    EXPECT_EQ(f.changes.size(), 2u);
}

TEST(ScreenStack, GoToViewAtBottomKeepsItAboveClosesAndReenters) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    auto& c = f.View<Screen>("C");
    f.OpenSettled({&a, &b, &c});
    a.Load(false);  // at the bottom under two popups
    EXPECT_EQ(f.recorder.events, (Events{"C.OnHiding", "B.OnHiding"}));
    EXPECT_EQ(f.scene.stack->ActiveViews().size(), 1u);
    EXPECT_FALSE(a.GetComponent<Animator>()->GetBool("IsFocused"));
    f.recorder.events.clear();
    f.OpenSettled({&b});
    b.Load(false);  // above the bottom: everything closes, then b enters anew
    EXPECT_EQ(f.recorder.events, (Events{"B.OnHiding", "A.OnHiding", "B.OnShowing"}));
    EXPECT_EQ(f.changes.back(), "B<-");
    f.Settle();
    // closed and reopened in one frame: the close routine resumes first, the view ends open
    // B never re-entered "Opening": its OnHide and OnShow come at the first end of frame, before
    // A finishes its closing animation.
    EXPECT_EQ(f.recorder.events, (Events{"B.OnHiding", "A.OnHiding", "B.OnShowing", "B.OnHide",
                                         "B.OnShow", "A.OnHide"}));
    EXPECT_EQ(b.State(), UIView::AnimState::Open);
    EXPECT_TRUE(b.gameObject().activeSelf());
    f.recorder.events.clear();
    b.Load(false);  // the only view: nothing
    EXPECT_TRUE(f.recorder.events.empty());
}

TEST(ScreenStack, RemovingACoveredViewDoesNotRefocusTheTop) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    f.OpenSettled({&a, &b});
    a.CloseSelf();
    EXPECT_EQ(f.recorder.events, (Events{"A.OnHiding"}));
    EXPECT_TRUE(b.IsActiveView());
    EXPECT_FALSE(a.IsActiveOrCovered());
}

TEST(ScreenStack, ClosingTheOnlyViewWarnsAndKeepsIt) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    a.Load();
    f.Settle();
    a.CloseSelf();
    EXPECT_TRUE(f.world.ExpectLog(LogType::Warning, "acceptEmpty == false"));
    EXPECT_TRUE(a.IsActiveView());
    EXPECT_TRUE(a.HasFinishedClosing() == false);
}

TEST(ScreenStack, CloseDuringOpeningEndsClosedAndInactive) {
    Fixture f;
    auto& base = f.View<Screen>("Base");
    auto& popup = f.View<Screen>("Popup");
    f.OpenSettled({&base});
    popup.Load();
    f.world.Step();
    EXPECT_EQ(popup.State(), UIView::AnimState::Opening);
    popup.CloseSelf();
    f.Settle();
    Events popupEvents;
    for (auto& e : f.recorder.events)
        if (e.rfind("Popup.", 0) == 0) popupEvents.push_back(e);
    EXPECT_EQ(popupEvents,
              (Events{"Popup.OnShowing", "Popup.OnHiding", "Popup.OnShow", "Popup.OnHide"}));
    EXPECT_EQ(popup.State(), UIView::AnimState::Closed);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST(ScreenStack, DataScreensKeepTheirRecordAndNeverOpenedIsClosed) {
    Fixture f;
    auto& d = f.View<DataScreen>("Data");
    EXPECT_TRUE(d.HasFinishedClosing());
    d.Load(42);
    EXPECT_EQ(d.data, 42);
    EXPECT_TRUE(d.IsActiveView());
}

TEST(ScreenStack, StartScreenOpensAndOtherViewsAreDeactivatedOnWake) {
    World world;
    GameObject* canvas = nullptr;
    Screen* start = nullptr;
    Screen* other = nullptr;
    world.Build([&] {
        canvas = &GameObject::CreateWith<RectTransform>("Canvas");
        auto makeView = [&](const char* name) -> Screen& {
            auto& go = GameObject::CreateWith<RectTransform>(name, &canvas->transform());
            go.AddComponent<Animator>().SetRuntimeAnimatorController(MakeViewAnimatorController());
            return go.AddComponent<Screen>();
        };
        start = &makeView("Start");
        other = &makeView("Other");
        canvas->AddComponent<ScreenManager>().openAtStart = start;
    });
    EXPECT_FALSE(other->gameObject().activeSelf());
    EXPECT_TRUE(start->IsActiveView());
    world.Frames(60);
    EXPECT_TRUE(start->HasFinishedOpening());
}

TEST(ScreenStack, DestroyedViewLeavesTheStack) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    a.Load();
    b.Load();
    Destroy(&b.gameObject());
    f.world.Step();
    EXPECT_EQ(f.scene.stack->ActiveViews().size(), 1u);
    EXPECT_TRUE(a.IsActiveView());
}

TEST(BackButton, WaitsForTheViewToOpen) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    int presses = 0;
    AndroidBackButtonUIView* back = nullptr;
    f.world.Build([&] {
        back = &a.gameObject().AddComponent<AndroidBackButtonUIView>();
        back->onBackPressed.push_back([&] { ++presses; });
    });
    a.Load();
    f.world.Step();
    InputDriver::KeyDown(KeyCode::Escape);
    f.world.Step();
    InputDriver::KeyUp(KeyCode::Escape);
    f.world.Step();
    EXPECT_EQ(presses, 0);  // still opening
    f.Settle();
    InputDriver::KeyDown(KeyCode::Escape);
    f.world.Step();
    EXPECT_EQ(presses, 1);
    f.world.Step();
    EXPECT_EQ(presses, 1);  // only in the frame the key went down
}
