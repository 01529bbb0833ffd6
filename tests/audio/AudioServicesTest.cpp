/*
 * Plays sounds through the real audio service on a simulated host and judges them by the loudness
 * of the recorded output and by the callbacks counted in `Finished`. The fixture writes a small
 * sound table and mounts two archives of generated tones. `StartListening` then loads them and
 * hooks the service into the frame loop. Time passes only as a test runs or steps the host.
 */
#include "audio/AudioServices.h"
#include "fixtures/DataTest.h"
#include "framework/resources/ResourcesService.h"
#include "support/Loudness.h"

using namespace engine;
using namespace Pellory;

namespace {

// The values are the ids of the table's rows, so the order here must follow the table: `kHit` is 1
// and `kNoArchive` is 8.
enum TestSound { kHit = 1, kFanfare, kHalf, kBlip, kSpeech, kMissing, kMisspeltArchive, kNoArchive };

class Audio : public DataTest {
protected:
    Audio() {
        Content.SetTable("SoundConfig", R"(
            Id,ClipName,ABName,Duration,SpatialBlend,Priority
            1,second,Sound,1,0,0
            2,second,Sound,1,0,1
            3,second,Sound,0.5,0,0
            4,blip,Sound,1,0,0
            5,second,Speech,1,0,0
            6,nothing,Sound,1,0,0
            7,second,Snd,1,0,0
            8,second,,1,0,0
            10000,second,Sound,1,0,0
            10001,nothing,Sound,1,0,0)");
        StartListening();
    }

    // Also called in the middle of a test to stand for a restart, so it repeats the mounting, the
    // recording and the hook for `Update`.
    void StartListening() {
        SaveAndStart();
        for (const char* archive : {"sound", "speech"}) {
            Shared<Assets>().Mount(archive, {{"second.wav", Tone(1).ToWav()}, {"blip.wav", Tone(0.005f).ToWav()}});
            ResourcesService::Instance().LoadBundle(archive);
        }
        Shared<Mixer>().StartRecording();
        Service().InitData();
        App().During(Phase::Tweens).Add({&Service(), &AudioServices::Update});
    }

    static AudioServices& Service() { return AudioServices::Instance(); }
    void Play(int id, int times = 1) {
        while (times-- > 0) Service().Play2DSound(id, [this] { ++Finished; });
    }

    int Finished = 0;
};

TEST_F(Audio, ASoundIsHeardUntilItsDurationIsOver) {
    EXPECT_LT(Loudness(Host), kSilence);
    Play(kHalf);
    Host.Run(0.35);
    EXPECT_GT(Loudness(Host), 0.05);
    EXPECT_EQ(Finished, 0);
    Host.Run(0.1);
    EXPECT_EQ(Finished, 1);
    EXPECT_LT(Loudness(Host), kSilence);
}

TEST_F(Audio, OnlyFiveOfAKindPlayAtOnceUnlessTheyHavePriority) {
    Play(kHit);
    const float one = Loudness(Host);
    Host.Run(1);
    Play(kHit, 8);
    EXPECT_NEAR(Loudness(Host) / one, 5, 0.05);
    Host.Run(1);
    // Of the eight requests three are refused, and a refused sound never calls back.
    EXPECT_EQ(Finished, 1 + 5);
    Play(kFanfare, 8);
    EXPECT_NEAR(Loudness(Host) / one, 8, 0.05);
}

TEST_F(Audio, MutingSilencesOldAndNewSoundsAndOutlastsAnAdvertAndARestart) {
    Play(kHit, 3);
    Host.Step(2);
    Service().SetMute(true);
    Play(kHit);
    EXPECT_LT(Loudness(Host), kSilence);
    // The end of an advert lifts only the advert's mute, not the player's own.
    Service().MuteAllAudioSource(false);
    EXPECT_LT(Loudness(Host), kSilence);

    StartListening();
    Play(kHit);
    EXPECT_LT(Loudness(Host), kSilence);
    Service().SetMute(false);
    EXPECT_GT(Loudness(Host), 0.05);
}

TEST_F(Audio, AChannelMutedForAnAdvertIsHeardAgainWithItsNextSound) {
    Play(kHit);
    Service().MuteAllAudioSource(true);
    EXPECT_LT(Loudness(Host), kSilence);
    Host.Run(1);
    Play(kHit);
    EXPECT_GT(Loudness(Host), 0.05);
}

TEST_F(Audio, SoundsThatEndTogetherAllFinishAndMayStartOthers) {
    for (int play = 0; play < 5; ++play) Service().Play2DSound(kHit, [this] { Play(kHit); });
    Host.Run(1.5);
    // The five callbacks at 1 second start five new sounds, which end at 2 seconds. None has
    // counted at 1.5, and all five have at 2.1.
    EXPECT_EQ(Finished, 0);
    Host.Run(0.6);
    EXPECT_EQ(Finished, 5);
}

TEST_F(Audio, ASoundShorterThanAFrameStillFreesItsChannel) {
    App().During(Phase::Widgets).Add([this] { Play(kBlip); });
    Host.Step(11);
    // Each blip finishes in the step after its own, so of eleven started the last is still open.
    EXPECT_EQ(Finished, 10);
}

TEST_F(Audio, APauseHoldsBackOnlyTheSoundsOfOtherArchives) {
    Service().PauseAllAudioSource(true);
    Play(kSpeech);
    Play(kHit);
    Host.Run(2);
    EXPECT_EQ(Finished, 1);
    Service().PauseAllAudioSource(false);
    EXPECT_GT(Loudness(Host), 0.05);
}

TEST_F(Audio, AMissingClipFinishesAtOnceAndAnUnknownIdNever) {
    Play(kMissing);
    Play(99);
    EXPECT_EQ(Finished, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("没有找到配置ID   99"));
}

TEST_F(Audio, ASoundOfNoLoadedArchiveEndsTheRunNamingTheArchiveAndTheClip) {
    EXPECT_THAT([] { Service().Play2DSound(kMisspeltArchive, nullptr); },
                testing::ThrowsMessage<FatalError>("The sound 7 has its clip \"second\" in no loaded archive \"Snd\""));
    // The first error was caught by the matcher above, so only this one reaches the log and the
    // exit code.
    Guarded([] { Service().Play2DSound(kNoArchive, nullptr); });
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The sound 8 has its clip \"second\" in no loaded archive \"\""));
    EXPECT_NE(App().ExitCode(), 0);
}

TEST_F(Audio, MusicHasItsOwnSwitchAndLoopsUntilAPartIsMissing) {
    Service().SetMute(true);
    Service().PlayBattleLoopBGM(0);
    Host.Run(2.5);
    // The clip lasts one second, so music still heard after 2.5 has looped.
    EXPECT_GT(Loudness(Host), 0.05);
    Service().ChangeLoopBGM(0);
    Host.Run(1.1);
    EXPECT_LT(Loudness(Host), kSilence);
}

}  // namespace
