/*
 * Checks two helpers on the running game by what its widgets show: the shortened amounts in a
 * reward list, and the page of an advert button. The fixture starts the game, so each test can go
 * straight to the windows.
 */
#include "config/tables/PropConfig.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/Container.h"
#include "harness/PlayTest.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Helpers : public PlayTest {
protected:
    Helpers() { Start(); }
};

TEST_F(Helpers, ARewardListShortensLargeAmounts) {
    const Pellory::PropConfig& prop = *Pellory::PropConfigCategory::Instance().GetPorps().front();
    // All three rewards use the same prop, so the titles differ by amount alone.
    UIServices::Instance().OpenGoldReward(RewardState::AdvertGold, false, {{&prop, 1500}, {&prop, 1000}, {&prop, 5}});
    AwaitWindow(UiEnum::Panel_GoldReward);
    std::vector<std::string> titles;
    for (int item = 0; item < 3; ++item) titles.push_back(TextOf(fmt::format("Panel_GoldReward/List_Reward/{}", item)));
    // 1500 gets two decimals, an exact thousand gets none, and 5 stays as it is.
    EXPECT_THAT(titles, ElementsAre("x1.50K", "x1K", "x5"));
}

TEST_F(Helpers, AnAdvertButtonCountsThePackOwnersFreeAdverts) {
    constexpr int kFreeText = 100006;
    auto& button = playtest::FindWidget("Panel_Main/Btn_AdStart")->As<Container>();
    const auto refreshed = [&] {
        GlyphHelper::RefreshADBtnState(button);
        // Runs a frame after the refresh, before the page and the texts are read.
        Game.Step();
        return button.GetController("Vip").Page();
    };
    Player().FreeShowAdCount.SetValue(3);
    // Three free adverts are left, but they count for nothing until the pack is owned.
    EXPECT_EQ(refreshed(), 0) << "without the pack every advert plays";

    Player().SetADState(PlayerDataServices::NoAdvertsPack, 1);
    EXPECT_EQ(refreshed(), 1);
    EXPECT_EQ(TextOf("Panel_Main/Btn_AdStart/Text_Count"), "3");
    EXPECT_EQ(TextOf("Panel_Main/Btn_AdStart/Text_Title"), Pellory::LanguageHelper::GetLanguage(kFreeText));

    Player().FreeShowAdCount.SetValue(0);
    // The pack is still owned here; the count of zero alone brings page 0 back.
    EXPECT_EQ(refreshed(), 0) << "the last skip is spent";
}

}  // namespace
