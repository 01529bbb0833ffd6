/*
 * Renders recipes with Synthesize() and reads the samples back to check pitch, loudness and
 * silence at both ends. Broken recipes take the longer way: they are written to a temporary
 * folder, and SoundStep has to refuse them with a message that tells where or what the mistake is.
 */
#include "engine/core/Files.h"
#include "pack/sounds/SoundStep.h"
#include "pack/sounds/Synthesizer.h"
#include "support/EngineTest.h"

using namespace pack;

namespace {

TEST(Synthesizer, PlaysANoteAtItsPitch) {
    const auto clip = Synthesize({.Layers = {{.Instrument = Instrument::Bubble, .Notes = "A4", .Length = 1}}});
    int rises = 0;
    for (int index = 1; index < clip.Rate / 2; ++index)
        rises += clip.Samples[index - 1] < 0 && clip.Samples[index] >= 0;
    // A4 is 440 Hz, so half a second holds 220 periods with one rise through zero in each. The
    // tolerance covers a period cut off at either end.
    EXPECT_NEAR(rises, 220, 1);
}

TEST(Synthesizer, EveryInstrumentStartsAndEndsInSilenceAndFiveAtOnceDoNotClip) {
    for (const Instrument instrument : engine::EnumValues<Instrument>()) {
        const SoundLayer layer{.Instrument = instrument, .Notes = "C3 - A7", .Step = 0.05f, .Gain = 9, .SlideOut = 12};
        const std::vector<std::int16_t> samples = Synthesize({.Room = 1, .Layers = {layer}}).Samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Five equal peaks must add up to more than 32000 and still fit 16 bits, so one peak lies
        // between 6401 (32005) and 6553 (32765). As an int, -lowest cannot overflow, even for
        // -32768.
        EXPECT_THAT(5 * std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(32'000), testing::Le(INT16_MAX)));
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

TEST(Synthesizer, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"{\"Layers\": [\n{\"Notes\": \"C5 F5\"}]}", "pop.json:2: \"F5\" is not C, D, E, G or A"},
        {"{\"Layers\": [\n\n{\"Notes\": \"C5\", \"Start\": -1}]}", "pop.json:3: Times"},
        {"{\n\"Peak\": 0.5}", "pop.json:2: Peak must be"},
        {"{\"Layers\": [\n{\"Notes\": \"C5\", \"Gain\": 0}]}", "pop.json:1: The recipe is silent"},
        {"{\"Layers\": [{\"Instrument\": \"Kazoo\"}]}", "Instrument"}};
    for (const auto& [recipe, message] : mistakes) {
        const TempFolder folder;
        engine::ReplaceFile(folder.Path / "sounds/pop.json", recipe);
        // The matcher runs the step again to explain a failure, so each run has a job of its own.
        const auto pack = [&] {
            Job job(folder.Path, folder.Path / "build");
            SoundStep().Run(job);
        };
        EXPECT_THAT(pack, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
