/*
 * Checks which column of the language table the texts come from. StartOn swaps in a table with the
 * single row 7, whose cells name their own language, and starts the game on a device set to the
 * given one.
 */
#include "fixtures/DataTest.h"
#include "ui/text/LanguageHelper.h"

using engine::SystemLanguage;
using Pellory::LanguageHelper;

namespace {

class Language : public DataTest {
protected:
    void StartOn(SystemLanguage device) {
        Content.SetTable("LanguageConfig",
                         R"(Id,English,French,German,Japanese,Korean,ChineseSimplified,ChineseTraditional
                                              7,en,fr,de,ja,ko,hans,hant)");
        Host.Options.Device.Language = device;
        Start();
    }
};

TEST_F(Language, FollowsTheDeviceWhenItIsOffered) {
    using enum SystemLanguage;
    // Italian has no column, so it falls back to English.
    for (const auto& [device, text] : {std::pair{German, "de"}, {ChineseTraditional, "hant"}, {Italian, "en"}}) {
        StartOn(device);
        EXPECT_EQ(LanguageHelper::GetLanguage(7), text);
    }
    EXPECT_EQ(LanguageHelper::GetLanguage(8), "");
    // The missing row gives an empty text and logs an error, which has to be claimed or the
    // fixture fails the test.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("LanguageConfig未找到Id : 8"));
}

TEST_F(Language, AStoredChoiceHoldsOverTheDevice) {
    StartOn(SystemLanguage::French);
    EXPECT_EQ(LanguageHelper::GetNextLanguage(), SystemLanguage::English);
    LanguageHelper::SetSystemLanguage(SystemLanguage::Chinese);
    SaveAndStart();
    // The stored Chinese reads the simplified column, although the device still says French.
    EXPECT_EQ(LanguageHelper::GetLanguage(7), "hans");
}

}  // namespace
