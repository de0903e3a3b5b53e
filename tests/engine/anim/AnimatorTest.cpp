/*
 * Runs Animator components frame by frame in a simulated World and checks states, times,
 * parameters, callbacks and events after chosen steps. A test builds a controller with the
 * fixture, hands it to an animator, sets parameters and steps the world. The first step enters the
 * starting state at time 0 and adds no time, so frame counts begin after it; a step is 1/60 s
 * unless a length is given. Play and CrossFade are requests held until the next advance, while
 * parameters change at once.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace animtest;
using engine::testing::World;
using Log = std::vector<std::string>;

TEST(Animator, ConditionsOfEveryModeDecideTheTransition) {
    // The rows at the threshold show that Greater and Less are strict: a value of 0.5 passes
    // neither against 0.5.
    struct Case {
        Type type;
        Mode mode;
        float threshold;
        float value;  // set as the parameter's type
        bool moves;
    } cases[] = {
        {Type::Bool, Mode::If, 0, 1, true},
        {Type::Bool, Mode::If, 0, 0, false},
        {Type::Bool, Mode::IfNot, 0, 0, true},
        {Type::Bool, Mode::IfNot, 0, 1, false},
        {Type::Float, Mode::Greater, 0.5f, 0.6f, true},
        {Type::Float, Mode::Greater, 0.5f, 0.5f, false},
        {Type::Float, Mode::Less, 0.5f, 0.4f, true},
        {Type::Float, Mode::Less, 0.5f, 0.5f, false},
        {Type::Int, Mode::Greater, 2, 3, true},
        {Type::Int, Mode::Less, 2, 2, false},
        {Type::Int, Mode::Equals, 2, 2, true},
        {Type::Int, Mode::Equals, 2, 3, false},
        {Type::Int, Mode::NotEqual, 2, 3, true},
        {Type::Int, Mode::NotEqual, 2, 2, false},
    };
    World world;
    // Earlier animators stay in the world and go on stepping, but each is read right after its own
    // first step.
    for (const Case& c : cases) {
        Animator& a = MakeAnimator(Controller(
            {Param("P", c.type)}, {State("A", 1, true, {To("B", {Cond(c.mode, "P", c.threshold)})}),
                                   State("B", 1, true)}));
        if (c.type == Type::Bool) a.SetBool("P", c.value != 0);
        if (c.type == Type::Float) a.SetFloat("P", c.value);
        if (c.type == Type::Int) a.SetInteger("P", static_cast<int>(c.value));
        // One step both enters A and tests its transition, so a condition that holds has already
        // led to B.
        world.Step();
        EXPECT_EQ(Current(a), c.moves ? "B" : "A")
            << static_cast<int>(c.type) << " mode " << static_cast<int>(c.mode) << " " << c.value;
    }
}

TEST(Animator, ExitTimeTransitionWaitsForThePassToEnd) {
    World world;
    Animator& a =
        MakeAnimator(Controller({}, {State("A", 0.5f, false, {AtExit("B")}), State("B", 1, true)}));
    world.Step();  // enters A at time 0
    world.Frames(29);
    EXPECT_EQ(Current(a), "A");
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 29.0f / 30.0f, 1e-4f);
    world.Step();  // 30 frames of 1/60 s: the half-second pass is over
    EXPECT_EQ(Current(a), "B");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST(Animator, LoopingExitTimeIsOnlyCheckedWhenThePassCrossesIt) {
    World world;
    Animator& a = MakeAnimator(
        Controller({Param("Go", Type::Bool)},
                   {State("Loop", 1, true, {AtExit("Done", 0.5f, {Cond(Mode::If, "Go")})}),
                    State("Done", 1, true)}));
    world.Step();
    // This pass goes by 0.5 while Go is false, so its chance is lost. At 1.4 the mark has not been
    // crossed again; at 1.55 the state has crossed 1.5 with Go set, and the transition is taken.
    world.Seconds(0.7f);
    a.SetBool("Go", true);  // too late for this pass's 0.5
    world.Seconds(0.7f);    // 1.4 passes
    EXPECT_EQ(Current(a), "Loop");
    world.Seconds(0.15f);  // crosses 1.5
    EXPECT_EQ(Current(a), "Done");
}

TEST(Animator, TriggersAreConsumedOnlyByTheTransitionThatTakesThem) {
    World world;
    Animator& a =
        MakeAnimator(Controller({Param("Go", Type::Trigger), Param("Back", Type::Trigger)},
                                {State("A", 1, true, {To("B", {Cond(Mode::If, "Go")})}),
                                 State("B", 1, true, {To("A", {Cond(Mode::If, "Back")})})}));
    a.SetTrigger("Go");
    EXPECT_TRUE(a.GetBool("Go"));
    world.Step();
    EXPECT_EQ(Current(a), "B");
    EXPECT_FALSE(a.GetBool("Go"));

    a.SetTrigger("Go");  // nothing in B tests it: it stays set
    a.SetTrigger("Back");
    // Cleared before a step can see it, so B's transition to A is not taken.
    a.ResetTrigger("Back");
    world.Frames(3);
    EXPECT_EQ(Current(a), "B");
    EXPECT_TRUE(a.GetBool("Go"));
}

TEST(Animator, CrossFadeIsInTransitionForItsDuration) {
    World world;
    Animator& a = MakeAnimator(Controller({}, {State("A", 1, true), State("B", 1, true)}));
    world.Step();
    // 0.2 s is 12 frames. The step that starts the fade adds nothing to it, so it still runs after
    // 11 more and ends on the 12th. Until then A is the current state and B the next.
    a.CrossFade("B", 0.2f);
    EXPECT_FALSE(a.IsInTransition(0));  // takes effect at the next advance
    world.Step();
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "A");
    EXPECT_EQ(Next(a), "B");
    world.Frames(11);  // 11/60 s of the 0.2 s
    EXPECT_TRUE(a.IsInTransition(0));
    world.Step();
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "B");
    EXPECT_EQ(Next(a), "");
    // The destination moved during the fade.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);
}

TEST(Animator, TransitionWithDurationBlocksOthersUntilItEnds) {
    World world;
    Animator& a = MakeAnimator(
        Controller({Param("Go", Type::Bool)},
                   {State("A", 1, true, {To("B", {Cond(Mode::If, "Go")}, 0.1f)}),
                    State("B", 1, true, {To("C", {Cond(Mode::If, "Go")})}), State("C", 1, true)}));
    // Go is a Bool and is not consumed, so it satisfies the transition out of A and, once the
    // 6-frame fade is over, the one out of B.
    a.SetBool("Go", true);
    world.Step();
    EXPECT_TRUE(a.IsInTransition(0));
    world.Frames(5);  // 5/60 s: still fading, B's own transition must wait
    EXPECT_EQ(Next(a), "B");
    world.Step();  // the fade ends; B's transition is taken in the same advance
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "C");
}

TEST(Animator, AnyStateTransitionsComeFirstAndMayRefuseTheirOwnState) {
    World world;
    AnimatorStateTransition hurt = To("Hurt", {Cond(Mode::If, "Hit")});
    hurt.canTransitionToSelf = false;
    Animator& a = MakeAnimator(Controller(
        {Param("Hit", Type::Trigger)},
        {State("A", 1, false, {AtExit("B", 0)}), State("B", 1, true), State("Hurt", 1, true)},
        {hurt}));
    a.SetTrigger("Hit");
    world.Step();  // A's exit-time transition is allowed at once too; the any-state one wins
    EXPECT_EQ(Current(a), "Hurt");
    world.Frames(10);
    a.SetTrigger("Hit");
    world.Step();
    EXPECT_EQ(Current(a), "Hurt");
    // Counted from entry: 10 frames plus this one. Entering Hurt again would have put the time
    // back to 0.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 11.0f / 60.0f, 1e-4f);
    EXPECT_TRUE(a.GetBool("Hit"));  // not taken, so not consumed
}

namespace {

// Writes its callbacks to a shared log, so the order between several recorders can be compared as
// one list. The log is borrowed and must outlive the recorder.
class Recorder : public StateMachineBehaviour {
public:
    Recorder(std::string label, Log* log) : label_(std::move(label)), log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { Add("enter", s); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override { Add("update", s); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { Add("exit", s); }
    void OnStateMachineEnter(Animator& a, int pathHash) override {
        // A wrong path hash shows as a trailing question mark, which makes the comparison with the
        // expected log fail.
        log_->push_back(label_ + ".machine" +
                        (pathHash == Animator::StringToHash("Base Layer") ? "" : "?"));
        a.SetFloat("Offset", 0.75f);  // as a behaviour that desynchronises copies would
    }

private:
    // A state not named A is written as B, so this suits controllers with just these two states.
    void Add(const char* what, const AnimatorStateInfo& s) {
        log_->push_back(label_ + "." + what + " " + (s.IsName("A") ? "A" : "B"));
    }
    std::string label_;
    Log* log_;
};

// The controller is shared but behaviours belong to one animator, so the factory makes a new
// recorder at each call. The label is captured by value and outlives this function.
StateMachineBehaviourFactory RecorderOf(std::string label, Log* log) {
    return [label, log] { return std::make_unique<Recorder>(label, log); };
}

}  // namespace

TEST(Animator, StateMachineBehavioursHearTheMachineAndTheirStatesInOrder) {
    // Declared before the world and so destroyed after it, because the recorders keep a raw
    // pointer to it.
    Log log;
    World world;
    auto c =
        Controller({Param("Go", Type::Trigger), Param("Offset", Type::Float)},
                   {State("A", 1, true, {To("B", {Cond(Mode::If, "Go")})}), State("B", 1, true)});
    // On the layer a behaviour hears both states; on state B, in the next line, it hears B alone.
    c->layers[0].behaviours.push_back(RecorderOf("L", &log));
    c->layers[0].states[1].behaviours.push_back(RecorderOf("B", &log));
    Animator& a = MakeAnimator(c);
    world.Step();
    EXPECT_EQ(log, (Log{"L.machine", "L.enter A", "L.update A"}));
    EXPECT_FLOAT_EQ(a.GetFloat("Offset"), 0.75f);

    log.clear();
    a.SetTrigger("Go");
    world.Step();
    // The old state's exit comes before the new state's enter, a state's own behaviour goes before
    // the layer's, and the update follows in the same step.
    EXPECT_EQ(log, (Log{"L.exit A", "B.enter B", "L.enter B", "B.update B", "L.update B"}));

    log.clear();
    // Puts parameters back to their defaults at once and starts the machine afresh at the next
    // step. No exit is reported for B.
    a.Rebind();
    EXPECT_FLOAT_EQ(a.GetFloat("Offset"), 0);
    world.Step();
    EXPECT_EQ(log, (Log{"L.machine", "L.enter A", "L.update A"}));
}

TEST(Animator, EachAnimatorGetsItsOwnBehaviourInstances) {
    struct Counter : StateMachineBehaviour {
        int entered = 0;
        void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
            a.SetInteger("N", ++entered);
        }
    };
    World world;
    // A returns to itself at the end of its pass, so entries can be counted: one at the first
    // step, then 12 frames make two passes of 6, which gives 3. A counter shared by both animators
    // would give the second one 4.
    auto c = Controller({Param("N", Type::Int)}, {State("A", 0.1f, true, {AtExit("A", 1)})});
    c->layers[0].behaviours.push_back([] { return std::make_unique<Counter>(); });
    Animator& first = MakeAnimator(c, "first");
    world.Frames(13);  // entered, then re-entered at the end of each 0.1 s pass (two of them)
    Animator& second = MakeAnimator(c, "second");
    world.Step();
    EXPECT_EQ(first.GetInteger("N"), 3);
    EXPECT_EQ(second.GetInteger("N"), 1);
}

TEST(Animator, BehaviourMaySwapTheControllerInTheMiddleOfAnAdvance) {
    // Replaces the controller from inside a callback of the one that is running, so the advance
    // must cope with its layers being exchanged under it.
    struct Swapper : StateMachineBehaviour {
        std::shared_ptr<AnimatorController> next;
        void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
            a.SetRuntimeAnimatorController(next);
        }
    };
    World world;
    auto other = Controller({}, {State("Other", 1, true)});
    auto first = Controller({}, {State("A", 1, true), State("B", 1, true)});
    first->layers[0].behaviours.push_back([other] {
        auto s = std::make_unique<Swapper>();
        s->next = other;
        return s;
    });
    Animator& a = MakeAnimator(first);
    world.Step();  // entering A swaps the controller while A's layer is advancing
    EXPECT_EQ(a.runtimeAnimatorController(), other);
    world.Step();
    EXPECT_EQ(Current(a), "Other");
}

namespace {

// An event reaches a handler by function name, so "Tick" and "Begin" must match the names in the
// events. The lists and the counter are declared before the handlers that write to them, so they
// are constructed first.
struct EventProbe : Behaviour {
    std::vector<float> at;  // the state's normalized time at each call
    std::vector<int> ints;
    AnimationEventHandler tick{
        *this, "Tick", [this](const AnimationEvent& e) {
            at.push_back(GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime);
            ints.push_back(e.intParameter);
        }};
    int begins = 0;
    AnimationEventHandler begin{*this, "Begin", [this] { ++begins; }};
};

}  // namespace

TEST(Animator, AnimationEventsFireOncePerPassAsTheirTimeIsPassed) {
    World world;
    auto c = Controller({}, {State("Idle", 1, true)});
    // The list need not be in time order: the event at 0 fires first, at entry.
    c->layers[0].states[0].events = {AnimEvent(0.5f, "Tick", 7), AnimEvent(0, "Begin")};
    c->updateMode = AnimatorUpdateMode::UnscaledTime;
    Animator& a = MakeAnimator(c);
    auto& probe = a.gameObject().AddComponent<EventProbe>();
    world.Step();
    EXPECT_EQ(probe.begins, 1);  // at entry
    world.Frames(29);
    EXPECT_TRUE(probe.at.empty());
    world.Step();  // 30/60 s
    ASSERT_EQ(probe.at.size(), 1u);
    EXPECT_NEAR(probe.at[0], 0.5f, 1e-4f);
    EXPECT_EQ(probe.ints, (std::vector<int>{7}));
    // The time goes from 0.5 to 2.5. That covers 1.5 and 2.5 for Tick, and 1 and 2 for Begin, so
    // both counts rise by two.
    world.Step(2.0f);  // one long frame passes two more ticks and two pass starts
    EXPECT_EQ(probe.at.size(), 3u);
    EXPECT_EQ(probe.begins, 3);
}

TEST(Animator, EventOfAStateThatDoesNotLoopFiresOnceAndAMissingHandlerIsAnError) {
    World world;
    auto c = Controller({}, {State("Once", 0.5f, false)});
    c->layers[0].states[0].events = {AnimEvent(1, "Tick"), AnimEvent(0.5f, "Nobody")};
    Animator& a = MakeAnimator(c);
    auto& probe = a.gameObject().AddComponent<EventProbe>();
    // The entry step adds no time, so 119 frames of a 0.5 s state give about 3.97. The count runs
    // past 2 and 3 without firing the events again, since the state does not loop.
    world.Seconds(2);
    EXPECT_EQ(probe.at.size(), 1u);
    EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "animation event 'Nobody' has no handler"));
    EXPECT_EQ(world.CountLogs(LogType::Error, "Nobody"), 1);
}

TEST(Animator, UnscaledAnimatorRunsWhileTheTimeScaleIsZero) {
    World world;
    auto c = Controller({}, {State("A", 0.5f, false, {AtExit("B")}), State("B", 1, true)});
    Animator& scaled = MakeAnimator(c, "scaled");
    Animator& unscaled = MakeAnimator(c, "unscaled");
    // Set after the controller, because the animator takes over the controller's mode when that is
    // assigned. The controller is shared, so the mode is changed on this animator alone.
    unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0);
    world.Seconds(1);
    EXPECT_EQ(Current(scaled), "A");
    EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_EQ(Current(unscaled), "B");
}

TEST(Animator, PlayTakesEffectAtTheNextAdvance) {
    World world;
    Animator& a = MakeAnimator(Controller({}, {State("A", 1, true), State("B", 0.5f, false)}));
    world.Step();
    // The start is normalized: 0.25 is 0.125 s into the 0.5 s state. The step that carries out the
    // request adds no time of its own.
    a.Play("B", -1, 0.25f);
    EXPECT_EQ(Current(a), "A");
    world.Step();
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("B"));
    EXPECT_TRUE(info.IsName("Base Layer.B"));
    EXPECT_FALSE(info.IsName("A"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("B"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    world.Seconds(1);  // a state that does not loop counts on past 1
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.25f, 1e-3f);

    a.Play(Animator::StringToHash("B"));  // the current state, time kept: nothing changes
    world.Step();
    EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.25f);
    EXPECT_TRUE(a.HasState(0, Animator::StringToHash("A")));
    EXPECT_FALSE(a.HasState(0, Animator::StringToHash("Nope")));
    a.Play("Nope");
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "no state with hash"));
}

TEST(Animator, ParametersRefuseUnknownNamesAndOtherTypesWithWarnings) {
    World world;
    Animator& a = MakeAnimator(Controller({Param("Flag", Type::Bool)}, {State("A", 1, true)}));
    a.SetBool("Missing", true);
    EXPECT_EQ(world.CountLogs(LogType::Warning, "has no parameter 'Missing'"), 1);
    // A refused write leaves the parameter as it was, so Flag still reads false below.
    a.SetFloat("Flag", 1);
    EXPECT_EQ(world.CountLogs(LogType::Warning, "parameter 'Flag' is a bool, not a float"), 1);
    EXPECT_FALSE(a.GetBool("Flag"));
    EXPECT_FLOAT_EQ(a.GetFloat("Missing"), 0);
    a.SetBool(Animator::StringToHash("Flag"), true);
    EXPECT_TRUE(a.GetBool("Flag"));
    ASSERT_EQ(a.parameterCount(), 1);
    EXPECT_EQ(a.GetParameter(0)->type, Type::Bool);

    auto& bare = GameObject::Create("bare").AddComponent<Animator>();
    bare.SetBool("Flag", true);
    EXPECT_EQ(world.CountLogs(LogType::Warning, "has no controller"), 1);
    // With no controller there is no state to describe, and the hash is 0.
    EXPECT_EQ(bare.GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

namespace {

// Keeps the animator's state across a switch-off, as a level helper does.
struct Keeper : Behaviour {
    int state = 0;
    float time = 0;
    bool flag = false;
    bool saved = false;
    // Runs while the object is being switched off, so it relies on the animator still reporting
    // its old state and parameters.
    void OnDisable() override {
        auto* a = GetComponent<Animator>();
        if (!a) return;  // torn down
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        state = info.shortNameHash;
        time = info.normalizedTime;
        flag = a->GetBool("Flag");
        saved = true;
    }
    // On the first enable nothing has been saved, so the animator is left alone. Later, the Play
    // is a request that waits for the next advance, and it must outlast the animator's own reset
    // in either component order.
    void OnEnable() override {
        if (!saved) return;
        auto* a = GetComponent<Animator>();
        a->Play(state, 0, time);
        a->SetBool("Flag", flag);
    }
};

}  // namespace

TEST(Animator, SwitchingOffResetsItButStateRestoredOnEnableSurvivesInAnyComponentOrder) {
    // A and B lead to each other according to Flag, so a restored state lasts only if the flag is
    // restored too: B with Flag false would go back to A.
    auto controller = [] {
        return Controller({Param("Flag", Type::Bool)},
                          {State("A", 1, true, {To("B", {Cond(Mode::If, "Flag")})}),
                           State("B", 1, true, {To("A", {Cond(Mode::IfNot, "Flag")})})});
    };
    World world;
    Animator& plain = MakeAnimator(controller(), "plain");
    Animator& kept = MakeAnimator(controller(), "kept");
    // Keeps both state and parameters. The plain animator loses them, so it starts in A and, with
    // Flag back at false, stays there.
    kept.keepAnimatorStateOnDisable = true;
    for (Animator* a : {&plain, &kept})
        a->SetBool("Flag", true);
    world.Frames(2);
    for (Animator* a : {&plain, &kept}) {
        a->gameObject().SetActive(false);
        EXPECT_EQ(Current(*a), "B");  // what it had, for anyone reading while it goes
        a->gameObject().SetActive(true);
    }
    world.Step();
    EXPECT_EQ(Current(plain), "A");
    EXPECT_FALSE(plain.GetBool("Flag"));
    EXPECT_EQ(Current(kept), "B");

    for (bool keeperFirst : {true, false}) {
        SCOPED_TRACE(keeperFirst ? "keeper before the animator" : "keeper after the animator");
        GameObject& go = GameObject::Create("restored");
        if (keeperFirst) go.AddComponent<Keeper>();
        Animator& a = go.AddComponent<Animator>();
        a.SetRuntimeAnimatorController(controller());
        if (!keeperFirst) go.AddComponent<Keeper>();
        a.SetBool("Flag", true);
        // This is 18 frames. The first one reaches B at time 0, so 17/60, about 0.28, is saved. A
        // state that had been restarted would read close to 0 and fail the last check.
        world.Seconds(0.3f);
        go.SetActive(false);
        go.SetActive(true);
        world.Step();
        EXPECT_EQ(Current(a), "B");
        EXPECT_TRUE(a.GetBool("Flag"));
        EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    }
}

TEST(Animator, SpeedAndTheStateSpeedParameterScaleItsTime) {
    World world;
    auto c = Controller({Param("Mult", Type::Float)},
                        {State("A", 1, false, {AtExit("B")}), State("B", 1, true)});
    c->layers[0].states[0].speedParameter = "Mult";
    // A Float parameter from Param starts at 0, which would hold both animators still.
    c->parameters[0].defaultFloat = 1;
    Animator& fast = MakeAnimator(c, "fast");
    fast.speed = 2;
    Animator& held = MakeAnimator(c, "held");
    held.SetFloat("Mult", 0);
    world.Step();
    // At speed 2, half a second covers the whole 1 s length, so fast takes its exit, while held
    // has its time multiplied by 0.
    world.Seconds(0.5f);
    EXPECT_EQ(Current(fast), "B");
    EXPECT_EQ(Current(held), "A");
    EXPECT_FLOAT_EQ(held.GetCurrentAnimatorStateInfo(0).speedMultiplier, 0);
}

TEST(Animator, AnimatorOfAnInactiveObjectDoesNotMove) {
    World world;
    Animator& a =
        MakeAnimator(Controller({}, {State("A", 0.5f, false, {AtExit("B")}), State("B", 1, true)}));
    world.Step();
    a.gameObject().SetActive(false);
    // Two full lengths of A go by, enough to leave it if the animator were moving.
    world.Seconds(1);
    EXPECT_EQ(Current(a), "A");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}
