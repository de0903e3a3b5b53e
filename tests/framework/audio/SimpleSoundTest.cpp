/*
 * Checks the two components that play one named sound from a game object, reading results back
 * from the list of live voices and the audio call trace. A component keeps the handle of the voice
 * it started last, and Stop acts on that handle alone, so an earlier voice plays on. The 3D
 * variant differs in starting a positioned voice that moves with its object.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "framework/audio/SimpleSound.h"

using namespace engine;
using Brightforge::Audio::SimpleSound;
using Brightforge::Audio::SimpleSound3D;

TEST_F(AudioFixture, SimpleSoundHoldsAndStopsOnlyItsLastVoice) {
    auto& sound = GameObject::Create("Countdown").AddComponent<SimpleSound>();
    sound.soundName = "Tap";

    std::size_t mark = audio.Trace().size();
    sound.Stop();
    EXPECT_TRUE(TraceSince(mark).empty());
    EXPECT_FALSE(sound.SoundResult());

    sound.Play();
    VoiceHandle first = sound.SoundResult();
    sound.Play();
    VoiceHandle second = sound.SoundResult();
    // Two plays give two voices with distinct handles. The check is fatal because the next line
    // dereferences the lookup of the second one.
    ASSERT_TRUE(first && second && first != second);
    VoiceInfo voice = *audio.Voice(second);
    EXPECT_EQ(voice.volume, 1);
    EXPECT_FALSE(voice.positional);

    sound.Stop();
    EXPECT_FALSE(audio.Voice(second));
    EXPECT_TRUE(audio.Voice(first));
    // Stop leaves the handle in place, which is why the next Stop still reaches the audio system
    // and adds a trace line.
    EXPECT_EQ(sound.SoundResult(), second);

    mark = audio.Trace().size();
    sound.Stop();  // asks for the same voice again; it is gone
    EXPECT_EQ(TraceSince(mark), (std::vector<std::string>{"StopVoice " + std::to_string(second.id) +
                                                          ": not playing"}));
    EXPECT_TRUE(audio.Voice(first));
}

TEST_F(AudioFixture, SimpleSound3DFollowsItsObject) {
    GameObject& drone = GameObject::Create("Drone");
    drone.transform().SetPosition({1, 2, 3});
    auto& sound3D = drone.AddComponent<SimpleSound3D>();
    sound3D.soundName = "Hum";
    // Calling through the base type shows that the positioned playback is reached by virtual
    // dispatch.
    SimpleSound& asPlain = sound3D;

    asPlain.Play();
    VoiceInfo voice = *audio.Voice(sound3D.SoundResult());
    EXPECT_TRUE(voice.positional);
    EXPECT_TRUE(voice.followsTransform);
    EXPECT_EQ(voice.position, Vector3(1, 2, 3));
    EXPECT_EQ(voice.volume, 1);

    drone.transform().SetPosition({4, 0, 0});
    // The voice picks up the moved transform during the step, so the position is read after it.
    world.Step();
    EXPECT_EQ(audio.Voice(sound3D.SoundResult())->position, Vector3(4, 0, 0));

    asPlain.Stop();
    EXPECT_TRUE(audio.VoicesOf("Hum").empty());
}
