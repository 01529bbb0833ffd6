/*
 * Feeds command lines to the launcher and checks the options and settings that come out, or the
 * refusal. The first two tests go through the local Launch, which hands the parsed options to a
 * callback and gives back the exit code. The last one fills in the options by hand to read the
 * text of the error.
 */
#include <gtest/gtest.h>

#include "host/LaunchOptions.h"

using namespace engine;

namespace {

// Puts a program name in front, as in a real argument list. The inner callback returns 0 itself,
// so any other result means that the launcher refused the line or that the callback threw.
int Launch(std::vector<const char*> words, std::function<void(const host::LaunchOptions&)> use) {
    words.insert(words.begin(), "marchline");
    return host::Launch(words.size(), words.data(), {"", [&](const host::LaunchOptions& options) {
                                                         use(options);
                                                         return 0;
                                                     }});
}

TEST(CommandLine, ReachesTheHostAndTheSettings) {
    const auto check = [](const host::LaunchOptions& options) {
        const host::HeadlessOptions headless = options.ForHeadlessHost();
        EXPECT_EQ(headless.Size, Vec2i(450, 975));
        EXPECT_EQ(headless.Device.Language, SystemLanguage::Korean);
        // No frame rate is given on the line below, so this is the default.
        EXPECT_EQ(headless.FramesPerSecond, 60);
        // The assignment "privacy.url=b=c" is split at its first equals sign, and the rest belongs
        // to the value.
        EXPECT_EQ(options.LoadSettings().Text("privacy.url"), "b=c");
        EXPECT_EQ(options.LoadSettings().Text("app.name"), "Other");
        EXPECT_EQ(options.LoadSettings().Text("sandbox.adverts"), "vanish");
        EXPECT_TRUE(options.LoadSettings().Flag("switch.LogProp"));
    };
    EXPECT_EQ(Launch({"--size", "450x975", "--set", "privacy.url=b=c", "--language", "Korean", "--set",
                      "app.name=Other", "--set", "sandbox.adverts=vanish", "--set", "switch.LogProp=true"},
                     check),
              0);
}

TEST(CommandLine, RefusesNonsense) {
    // The two switch lines fail for different reasons: one names a setting that does not exist,
    // the other gives a real one a value that is neither true nor false.
    const std::vector<const char*> kLines[] = {
        {"--size", "450"},
        {"--size", "0x0"},
        {"--size", "450x975x"},
        {"--language", "Klingon"},
        {"--fps", "0"},
        {"--set", "novalue"},
        {"--set", "switch.RetrunGuide=true"},
        {"--set", "switch.RetunGuide=maybe"},
        {"--set", "sandbox.adverts=sometimes"},
        {"--assets", "/nowhere"},
    };
    for (const auto& words : kLines) {
        // Loading the settings is part of the check, as a bad assignment throws there and must
        // still end in a code other than 0.
        EXPECT_NE(Launch(words, [](const host::LaunchOptions& options) { options.LoadSettings(); }), 0) << words[1];
    }
}

TEST(CommandLine, NamesTheValuesThatASettingTakes) {
    // Returns the error's message, or an empty text when the assignment is accepted. It bypasses
    // the launcher, which would give back just a code.
    const auto refusal = [](const char* assignment) {
        host::LaunchOptions options;
        options.AssetFolder = host::AssetsBesideProgram();
        options.Assignments = {assignment};
        try {
            options.LoadSettings();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal("switch.RetunGuide=maybe"),
              "--set: the setting \"switch.RetunGuide\" takes true or false, not \"maybe\"");
    EXPECT_EQ(refusal("sandbox.adverts=sometimes"),
              "--set: the setting \"sandbox.adverts\" takes ok, none or vanish, not \"sometimes\"");
    EXPECT_EQ(refusal("render.quality=high"), "");
    EXPECT_EQ(refusal("save.key=00000000000000000000000000000000"), "");
}

}  // namespace
