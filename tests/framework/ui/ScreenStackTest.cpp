/*
 * Drives views through the screen stack and compares the exact sequence of events with what is
 * expected. Opening and closing change the stack and raise the first events inside the call, while
 * OnShow, OnHide and the deactivation follow over later frames as animations end. That is why the
 * tests check once right after a call and again after settling. Later tests let event handlers
 * call back into the stack, or destroy its objects, in the middle of an operation. The back button
 * tests use the same fixture to tie key presses to a view's state.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"
#include "framework/ui/AndroidBackButtonHelper.h"
#include "support/ScreenTestScene.h"

using namespace engine;
using engine::testing::World;
using Events = std::vector<std::string>;

namespace {

struct Screen : UIScreen<> {};
// The using declaration keeps the base's other Load overloads visible, since the override would
// hide them. A one-argument Load(42) goes through such an overload and still lands in the
// override, which stores the value and must forward to the base for the view to get onto the
// stack.
struct DataScreen : UIScreen<int> {
    using UIScreen<int>::Load;
    int data = 0;
    void Load(int screenData, bool openOnTop) override {
        data = screenData;
        UIScreen<int>::Load(screenData, openOnTop);
    }
};

// Member order matters here. The world comes first, so it is built before and destroyed after
// everything else, and the subscription comes after the list its handler writes to, so it goes
// away first. The handler captures this, so a fixture must stay where it was constructed.
struct Fixture {
    World world;
    ScreenTestScene scene;
    ViewEventRecorder recorder;
    // Holds one "new<old" entry per change, with "-" for a null view: "A<-" is A entering an empty
    // stack, "B<A" is B entering over A.
    std::vector<std::string> changes;
    Subscription changed =
        ScreenManager::OnScreenChanged.Subscribe([this](IViewState* n, IViewState* o) {
            changes.push_back((n ? n->Name() : "-") + "<" + (o ? o->Name() : "-"));
        });

    // The recorder starts watching before the view can be opened, so its very first OnShowing is
    // captured.
    template <typename V>
    V& View(const std::string& name) {
        V& v = scene.AddView<V>(name);
        recorder.Watch(v);
        return v;
    }
    // Sixty frames are enough for the default opening and closing animations to finish. A test
    // that needs a view to remain in transition must step single frames instead.
    void Settle() { world.Frames(60); }
    // Opens the views in order, lets their animations end and forgets the events so far.
    void OpenSettled(std::initializer_list<UIView*> views) {
        // No frame passes between the openings, and the last view in the list ends up on top. Only
        // the recorded events are cleared afterwards: the changes list keeps its entries, so later
        // size checks count these openings too.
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
    // The old top loses focus before the new view starts showing, and both happen inside the call.
    // B.OnShow is missing at this point because it waits for the opening animation.
    b.Load(true);
    EXPECT_EQ(f.recorder.events, (Events{"A.OnDefocus", "B.OnShowing"}));
    EXPECT_EQ(f.changes, (Events{"A<-", "B<A"}));
    f.Settle();
    EXPECT_EQ(f.recorder.events.back(), "B.OnShow");
    EXPECT_EQ(a.State(), UIView::AnimState::Open);  // covered views stay open
    EXPECT_FALSE(a.IsFocused());
    f.recorder.events.clear();
    bool activeDuringHiding = false;
    // During OnHiding the closing view is still the top of the stack, so a handler can ask about
    // it or act on it. The reentrancy tests further down depend on this timing.
    auto probe = b.OnHiding.Subscribe([&] { activeDuringHiding = b.IsActiveView(); });
    b.CloseSelf();
    EXPECT_TRUE(activeDuringHiding);
    // The view below gets its focus back at once and does not wait for the closing animation,
    // which ends only after the settling below.
    EXPECT_EQ(f.recorder.events, (Events{"B.OnHiding", "A.OnRefocus"}));
    f.Settle();
    EXPECT_EQ(f.recorder.events.back(), "B.OnHide");
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_EQ(f.changes.size(), 2u);  // pops raise no change
}

// Opening on top never reorders the stack. A covered view is not raised, and the top view is not
// entered a second time, so there are no events and no further change entries.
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

// Load(false) means going to a view rather than stacking it. The outcome depends on where the view
// is: at the bottom it stays and the others close from the top down, while anywhere higher the
// whole stack closes and the view enters again.
TEST(ScreenStack, GoToViewAtBottomKeepsItAboveClosesAndReenters) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    auto& c = f.View<Screen>("C");
    f.OpenSettled({&a, &b, &c});
    a.Load(false);  // at the bottom under two popups
    EXPECT_EQ(f.recorder.events, (Events{"C.OnHiding", "B.OnHiding"}));
    EXPECT_EQ(f.scene.stack->ActiveViews().size(), 1u);
    // A receives no OnRefocus in this case, so the animator bool is still false, as it became when
    // B covered A.
    EXPECT_FALSE(a.GetComponent<Animator>()->GetBool("IsFocused"));
    f.recorder.events.clear();
    f.OpenSettled({&b});
    b.Load(false);  // above the bottom: everything closes, then b enters anew
    EXPECT_EQ(f.recorder.events, (Events{"B.OnHiding", "A.OnHiding", "B.OnShowing"}));
    // The old view is reported as "-" because the stack had been emptied before B entered, B
    // itself included.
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

// Refocusing is tied to the top view going away. Taking a view out from underneath hides only that
// view and leaves the top as it was, with no event of its own.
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

// Popping refuses to leave the stack empty unless that is accepted. The close is then dropped
// entirely: a warning is logged and the view remains the active one.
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

// Closing does not cut the opening short. OnHiding comes at once, but the opening still runs to
// its end and raises OnShow before the closing can finish with OnHide.
TEST(ScreenStack, CloseDuringOpeningEndsClosedAndInactive) {
    Fixture f;
    auto& base = f.View<Screen>("Base");
    auto& popup = f.View<Screen>("Popup");
    f.OpenSettled({&base});
    popup.Load();
    // One frame is enough to enter the Opening state and too little to leave it, so the close
    // below really happens in mid-animation.
    f.world.Step();
    EXPECT_EQ(popup.State(), UIView::AnimState::Opening);
    popup.CloseSelf();
    f.Settle();
    Events popupEvents;
    // Finding the prefix at position 0 keeps only the popup's events. The base view is refocused
    // in the same run, and its event would otherwise appear in the sequence.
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
    // A view that has never been opened counts as fully closed, so code waiting for a close to
    // finish is not held up by it.
    EXPECT_TRUE(d.HasFinishedClosing());
    d.Load(42);
    EXPECT_EQ(d.data, 42);
    EXPECT_TRUE(d.IsActiveView());
}

// Builds the canvas by hand because the manager's own start-up is under test. By the time Build
// returns, the start screen is on the stack and the other view is inactive, although neither was
// touched by the test.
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
        // The manager is added after its views exist, and openAtStart is filled in before the
        // build ends, so both are in place when it wakes.
        canvas->AddComponent<ScreenManager>().openAtStart = start;
    });
    EXPECT_FALSE(other->gameObject().activeSelf());
    EXPECT_TRUE(start->IsActiveView());
    world.Frames(60);
    EXPECT_TRUE(start->HasFinishedOpening());
}

TEST(ScreenStack, DestroyedViewLeavesTheStack) {
    // With the base handler bypassed, the view cannot take itself off the stack, so the stack has
    // to notice the destroyed entry on its own.
    struct Careless : Screen {
        void OnDestroy() override {}  // the base's destroy handler is not called
    };
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Careless>("B");
    a.Load();
    b.Load();
    Destroy(&b.gameObject());
    // Destroy takes effect only as the frame is processed, so a Step is needed before the stack
    // can be checked.
    f.world.Step();
    EXPECT_EQ(f.scene.stack->ActiveViews().size(), 1u);
    EXPECT_TRUE(a.IsActiveView());
}

// A press made while the view is opening is dropped, not stored: the total after the second press
// is 1, where a delayed delivery would make it 2.
TEST(BackButton, WaitsForTheViewToOpen) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    int presses = 0;
    AndroidBackButtonUIView* back = nullptr;
    f.world.Build([&] {
        back = &a.gameObject().AddComponent<AndroidBackButtonUIView>();
        back->onBackPressed.Bind([&] { ++presses; });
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
    // The key is still held down here, since no KeyUp followed the second KeyDown. Holding it must
    // not count as another press.
    f.world.Step();
    EXPECT_EQ(presses, 1);  // only in the frame the key went down
}

TEST(BackButton, IgnoredWhileTheViewClosesAndListenersAreAnEventList) {
    Fixture f;
    // The long closing animation keeps B in the Closing state through all the presses below, which
    // the last check confirms. With the default length the view could be gone before the test is
    // done.
    f.scene.timings.closingLength = 5;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    f.OpenSettled({&a, &b});
    int presses = 0, codePresses = 0;
    AndroidBackButtonUIView* back = nullptr;
    GameObject* listener = nullptr;
    f.world.Build([&] {
        back = &b.gameObject().AddComponent<AndroidBackButtonUIView>();
        listener = &GameObject::Create("Listener");
        back->onBackPressed.Bind(*listener, [&](GameObject&) { ++presses; });
    });
    // Two kinds of listener are attached to one event: the bound one depends on the Listener
    // object, while this one lives as long as its subscription.
    Subscription code = back->onBackPressed.AddListener([&] { ++codePresses; });
    f.world.Step();
    b.CloseSelf();
    f.world.Step();
    f.world.PressKey(KeyCode::Escape);
    EXPECT_EQ(presses + codePresses, 0);
    // The flag decides whether the view's state matters. Nothing else changes between this press
    // and the ignored one, and B is closing in both.
    back->waitForScreenToOpen = false;
    f.world.PressKey(KeyCode::Escape);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(codePresses, 1);
    DestroyImmediate(listener);  // a scene listener bound to a destroyed object is skipped
    f.world.PressKey(KeyCode::Escape);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(codePresses, 2);
    EXPECT_EQ(b.State(), UIView::AnimState::Closing);
}

namespace {

// A code-only entry that records its calls and what the stack looked like during them.
struct Probe : GenericView {
    // The log and the stack are held by reference, so both must outlive the probe.
    Probe(std::string name, Events& log, ScreenManager& stack)
        : GenericView(std::move(name)), log(log), stack(stack) {}
    Events& log;
    ScreenManager& stack;
    static std::string NameOf(IViewState* v) { return v ? v->Name() : "-"; }
    void Enter() override { log.push_back(Name() + ".Enter"); }
    void Exit() override { log.push_back(Name() + ".Exit"); }
    void Refocus(IViewState* from) override { log.push_back(Name() + ".Refocus<" + NameOf(from)); }
    // Asking the stack about the incoming view at this moment reveals whether it was added before
    // or after the old top was defocused.
    void Defocus(IViewState* to) override {
        log.push_back(Name() + ".Defocus>" + NameOf(to) +
                      (stack.IsActiveOrCovered(to) ? " (already on)" : ""));
    }
};

}  // namespace

TEST(ScreenStack, CallsComeInTheirOrderWithTheirArguments) {
    World world;
    ScreenTestScene scene;
    ScreenManager& stack = *scene.stack;
    Events log;
    Subscription changed =
        ScreenManager::OnScreenChanged.Subscribe([&](IViewState* n, IViewState* o) {
            log.push_back("changed " + Probe::NameOf(n) + "<" + Probe::NameOf(o));
        });
    Probe a("A", log, stack), b("B", log, stack), c("C", log, stack);
    stack.PushView(&a);
    stack.PushView(&b);
    stack.PushView(&c);
    // The first push has no old top and therefore no Defocus. No entry says "(already on)", so the
    // old top is defocused before the new view joins the stack, and the change is announced only
    // after Enter.
    EXPECT_EQ(log, (Events{"A.Enter", "changed A<-", "A.Defocus>B", "B.Enter", "changed B<A",
                           "B.Defocus>C", "C.Enter", "changed C<B"}));
    log.clear();
    stack.PopView();
    // The popped view has already exited when it is handed to the next one as the argument of
    // Refocus.
    EXPECT_EQ(log, (Events{"C.Exit", "B.Refocus<C"}));
    log.clear();
    stack.RemoveView(&b);  // the top: taken off without refocusing the one below
    EXPECT_EQ(log, (Events{"B.Exit"}));
    EXPECT_EQ(stack.CurrentView(), &a);
}

// Trace lines need both switches. The five lines match the calls made: A entered, A defocused, B
// entered, B exited, A refocused. The final pop is refused, so it adds a warning but no trace
// line.
TEST(ScreenStack, TraceLinesOnlyInDevelopmentBuildsWithDebuggingOn) {
    struct Case {
        bool development, debugging;
        int lines;
    };
    for (const Case& c :
         {Case{false, false, 0}, Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 5}}) {
        World world;
        ScreenTestScene scene;
        Application::SetDevelopmentBuild(c.development);
        scene.stack->isDebugging = c.debugging;
        GenericView a("A"), b("B");
        scene.stack->PushView(&a);
        scene.stack->PushView(&b);
        scene.stack->PopView();
        scene.stack->PopView();  // the warning, in every build
        EXPECT_EQ(world.CountLogs(LogType::Log, "[ScreenManager]:: "), c.lines)
            << c.development << c.debugging;
        if (c.lines) {
            EXPECT_EQ(world.CountLogs(LogType::Log, "[ScreenManager]:: Defocused View (A)"), 1);
            EXPECT_EQ(world.CountLogs(LogType::Log, "[ScreenManager]:: Refocused View (A)"), 1);
        }
        EXPECT_TRUE(world.ExpectLog(LogType::Warning, "acceptEmpty == false"));
    }
}

TEST(ScreenStack, EnterDrawsTheViewLastAndCloseHidesBeforeDeactivating) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    auto& c = f.View<Screen>("C");
    b.Load();
    // B was created second and so started at index 1. Entering moves it behind its siblings in the
    // order, to index 2 of three, where it is drawn over the others.
    EXPECT_EQ(b.transform().GetSiblingIndex(), 2);
    f.OpenSettled({&a, &c});
    bool activeAtHide = false;
    // OnHide must run while the object is still active, so that handlers can work with it.
    // Deactivation follows afterwards.
    auto probe = c.OnHide.Subscribe([&] { activeAtHide = c.gameObject().activeSelf(); });
    c.CloseSelf();
    f.Settle();
    EXPECT_TRUE(activeAtHide);
    EXPECT_FALSE(c.gameObject().activeSelf());
}

// Handlers calling back into the stack while it works.
TEST(ScreenStack, HidingHandlerGoingToTheBottomViewClosesEachViewOnce) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& x = f.View<Screen>("X");
    auto& b = f.View<Screen>("B");
    f.OpenSettled({&a, &x, &b});
    // B is still on the stack when its handler jumps to A, so the inner call meets a view that is
    // already closing. It must close X but not B again, and the outer close must then find nothing
    // left to remove.
    auto back = b.OnHiding.Subscribe([&] { a.Load(false); });
    b.CloseSelf();
    EXPECT_EQ(f.recorder.events, (Events{"B.OnHiding", "X.OnHiding"}));
    EXPECT_EQ(f.scene.stack->ActiveViews(), (std::vector<IViewState*>{&a}));
    f.Settle();
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_FALSE(x.gameObject().activeSelf());
}

TEST(ScreenStack, HidingHandlerRemovingOrClosingThePoppedViewRefocusesOnce) {
    for (bool viaClose : {false, true}) {
        Fixture f;
        auto& a = f.View<Screen>("A");
        auto& b = f.View<Screen>("B");
        f.OpenSettled({&a, &b});
        // The nested call targets the very view being closed. Whether it arrives as RemoveView or
        // CloseSelf, the pair must add up to one OnHiding and one OnRefocus, with A still on the
        // stack.
        auto again = b.OnHiding.Subscribe([&] {
            if (viaClose)
                b.CloseSelf();
            else
                f.scene.stack->RemoveView(&b);
        });
        b.CloseSelf();
        EXPECT_EQ(f.recorder.events, (Events{"B.OnHiding", "A.OnRefocus"})) << viaClose;
        EXPECT_EQ(f.scene.stack->ActiveViews(), (std::vector<IViewState*>{&a}));
    }
}

TEST(ScreenStack, ViewDestroyedByItsHidingHandlerLeavesTheStack) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    f.OpenSettled({&a, &b});
    f.scene.stack->isDebugging = true;
    Application::SetDevelopmentBuild(true);
    Events refocusedFrom;
    // Records which view the focus came from before passing the call on. The pointer must be set
    // before the first Refocus, as it is used without a null check.
    struct Watch : Screen {
        Events* from = nullptr;
        void Refocus(IViewState* s) override {
            from->push_back(s ? s->Name() : "-");
            Screen::Refocus(s);
        }
    };
    auto& c = f.View<Watch>("C");
    c.from = &refocusedFrom;
    c.Load();
    auto& d = f.View<Screen>("D");
    d.Load();
    f.Settle();
    auto destroy = d.OnHiding.Subscribe([&] { DestroyImmediate(&d.gameObject()); });
    f.scene.stack->PopView();
    EXPECT_EQ(f.scene.stack->ActiveViews(), (std::vector<IViewState*>{&a, &b, &c}));
    // D no longer exists when C is refocused, so C receives null and not a pointer to a destroyed
    // view. The trace line below still names D, which requires its name to have been read before
    // the handler ran.
    EXPECT_EQ(refocusedFrom, (Events{"-"}));
    EXPECT_TRUE(f.world.ExpectLog(LogType::Log, "[ScreenManager]:: Exited View (D)"));
    f.Settle();
}

// Destroying the canvas takes the manager and all the views with it while one of their methods is
// still running. The operation has to stop there without touching them again, and the Step at the
// end gives leftover work a frame to show itself.
TEST(ScreenStack, HandlerDestroyingTheWholeCanvasEndsTheOperation) {
    for (const char* during : {"OnHiding", "OnRefocus", "OnDefocus", "OnShowing"}) {
        Fixture f;
        auto& a = f.View<Screen>("A");
        auto& b = f.View<Screen>("B");
        auto& c = f.View<Screen>("C");
        f.OpenSettled({&a, &b});
        std::string what = during;
        // All branches are events of the same type, so the reference binds to the view's real
        // event and not to a copy. The defocused view is B, the top one, when C is loaded.
        engine::Event<>& event = what == "OnHiding"    ? b.OnHiding
                                 : what == "OnRefocus" ? a.OnRefocus
                                 : what == "OnDefocus" ? b.OnDefocus
                                                       : c.OnShowing;
        auto wipe = event.Subscribe([&] { DestroyImmediate(f.scene.canvas); });
        if (what == "OnHiding" || what == "OnRefocus")
            b.CloseSelf();
        else
            c.Load();
        EXPECT_TRUE(FindObjectsOfType<ScreenManager>(true).empty()) << during;
        f.world.Step();
    }
}

TEST(ScreenStack, RefocusHandlerEmptyingTheStack) {
    Fixture f;
    auto& a = f.View<Screen>("A");
    auto& b = f.View<Screen>("B");
    f.OpenSettled({&a, &b});
    // RemoveView may empty the stack, unlike a pop, which refuses. Here it does so in the middle
    // of B's close, after B has left and while A is being refocused.
    auto empty = a.OnRefocus.Subscribe([&] { f.scene.stack->RemoveView(&a); });
    b.CloseSelf();
    EXPECT_TRUE(f.scene.stack->ActiveViews().empty());
    f.Settle();
    EXPECT_FALSE(a.gameObject().activeSelf());
}

TEST(ScreenStack, StaleSubscriptionsOfTheSharedEventAreDroppedBetweenTests) {
    // Being static, the subscription outlives the inner World, so its own destruction cannot be
    // what empties the event. The event is shared by all managers, and the end of the World has to
    // clear it.
    static Subscription stale;
    {
        World world;
        stale = ScreenManager::OnScreenChanged.Subscribe([](IViewState*, IViewState*) {});
    }
    EXPECT_TRUE(ScreenManager::OnScreenChanged.Empty());
    EXPECT_FALSE(stale.Connected());
}
