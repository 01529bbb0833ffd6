/*
 * Plays generated tones and checks their loudness and their position in time, then the reading and
 * writing of WAV data. Play() makes an object with a source and starts it, and the host runs the
 * clock. Tests that measure loudness start the mixer's recording first. A source must keep its
 * time correctly even when nothing is being recorded.
 */
#include "engine/scene/GameObject.h"
#include "engine/sound/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

using namespace engine;

namespace {

class Sound : public EngineTest {
protected:
    static AudioSource& Play(float seconds) {
        auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.Clip = std::make_shared<AudioClip>(Tone(seconds));
        source.Play();
        return source;
    }
};

TEST_F(Sound, FollowsItsVolumeAndEndsWithItsObject) {
    Shared<Mixer>().StartRecording();
    AudioSource& source = Play(2);
    const float full = Loudness(Host);
    EXPECT_NEAR(full, 0.1, 0.02);
    source.Volume = 0.5f;
    // Half the volume must give half the loudness measured before, so the check does not depend on
    // the tone's own level.
    EXPECT_NEAR(Loudness(Host), full / 2, 0.002);
    source.Owner().DestroyImmediate();
    EXPECT_LT(Loudness(Host), kSilence);
}

TEST_F(Sound, IsSilentWhileTheApplicationIsPausedAndThenGoesOn) {
    Shared<Mixer>().StartRecording();
    const AudioSource& source = Play(1);
    Host.Run(0.5);
    App().SetPaused(PauseReason::Background, true);
    EXPECT_LT(Loudness(Host), kSilence);
    Host.Run(2);
    App().SetPaused(PauseReason::Background, false);
    // The 2 s spent paused do not count: the source stands where it was at 0.5 s.
    EXPECT_NEAR(source.Time(), 0.5, 0.02);
    EXPECT_GT(Loudness(Host), 0.05);
}

TEST_F(Sound, KeepsTheSameTimeWhetherOrNotAnybodyListens) {
    for (const bool listens : {false, true}) {
        Restart();
        if (listens) Shared<Mixer>().StartRecording();
        AudioSource& source = Play(1);
        source.Pitch = 2;
        Host.Run(0.2);
        source.SetPaused(true);
        Host.Run(1);
        source.SetPaused(false);
        Host.Run(0.2);
        // Two stretches of 0.2 s at double pitch make 0.8 s of the clip, and the paused second
        // adds nothing. The 0.15 s that follow would reach 1.1 s, past the end of the clip.
        EXPECT_NEAR(source.Time(), 0.8, 0.02);
        Host.Run(0.15);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(Wav, ReadsWhatItWroteAndRefusesAnyCutOfIt) {
    // Includes both ends of the 16-bit range, where a wrong sign or scaling would show.
    const std::string file = AudioClip({0, -32768, 32767, -2}, 22050).ToWav();
    const AudioClip clip = AudioClip::FromWav(file);
    EXPECT_THAT(clip.Samples, testing::ElementsAre(0, -32768, 32767, -2));
    EXPECT_EQ(clip.Rate, 22050);
    // Tries each shorter length from nothing to one byte too few, so cuts in the header and in the
    // samples must all be refused.
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_THROW(AudioClip::FromWav(file.substr(0, size)), std::runtime_error) << size;
    }
}

}  // namespace
