/*
 * Runs one popup through the reward states of a single table. SetValues stores the state, the
 * items and the closing action, SetText dresses the window from OfferOf, and OpenPanel lays out
 * the list and starts polling for adverts. The button handlers choose between a plain close and
 * Claim, which does the state's bookkeeping, notes the grant in _canGetReward and calls
 * ClosePanel. Items are handed out only from ClosePanel, which takes the grant and resets it, so
 * closing without Claim gives nothing.
 */
#include "meta/rewards/UIGoldRewardController.h"

#include "battle/levels/LevelServices.h"
#include "battle/ports/GameFlow.h"
#include "battle/props/PropServices.h"
#include "battle/state/BattleServices.h"
#include "config/Amounts.h"
#include "config/tables/PropConfig.h"
#include "config/tuning/GameConfigService.h"
#include "data/ADDataServices.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/List.h"
#include "framework/Port.h"
#include "meta/achievements/AchievementServices.h"
#include "meta/main/UIMainController.h"
#include "meta/rewards/GoldServices.h"
#include "meta/rewards/PromisedGold.h"
#include "meta/tutorial/GuideService.h"
#include "services/SDKHelper.h"
#include "services/adverts/AdScenes.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;
using enum RewardState;

namespace {

// Pausing and resuming have to name the same token, so OpenPanel and ClosePanel share this one.
constexpr const char* kPauseToken = "UIGoldRewardController";
constexpr int kLeftTodayText = 100005;
constexpr int kFreeText = 100006;
constexpr int kDeclineText = 100022;
constexpr int kNoAdvertText = 100055;
constexpr int kClaimText = 100071;
constexpr int kAdvertsWatchedText = 100115;
constexpr int kClaimDoubleText = 100216;
constexpr int kRewardsText = 110032;

struct Offer {
    RewardState State;
    int TitleText;
    const char* AdScene;  ///< Null when no advert is offered.
    bool AdvertDoubles;   ///< Otherwise the advert is the price of the list itself.
};

// A state without a row fails, so a new state needs its row here before the popup can show it. The
// table is static, which keeps the returned reference valid. SignIn, for example, finds title
// 100126 and an advert that doubles the list, while AutoGold finds no advert.
const Offer& OfferOf(RewardState state) {
    static constexpr Offer kOffers[] = {
        {AdvertGold, 100004, AdScenes::kBuyCoin, false},
        {SuperReward, 110033, AdScenes::kVictorTenfoldGold, false},
        {AutoGold, 100101, nullptr, false},
        {AdvertTask, 100114, nullptr, false},
        {AchievementAward, 100114, AdScenes::kAchievementDouble, true},
        {SignIn, 100126, AdScenes::kSignin, true},
        {AchievementPreview, kRewardsText, nullptr, false},
    };
    const Offer* offer = std::ranges::find(kOffers, state, &Offer::State);
    if (offer == std::end(kOffers)) Fail("No reward has the state {}", static_cast<int>(state));
    return *offer;
}

std::string LeftToday(int left, int allowed) {
    return fmt::format("{0}{1}/{2}", Localised(kLeftTodayText), left, allowed);
}

// The number is coloured before it goes into the line, which has a colour of its own; it stays
// pink until the reward can be taken.
std::string AdvertsWatched() {
    const PlayerDataServices& player = PlayerDataServices::Instance();
    std::string watched = std::to_string(player.ADTaskSaveData.Value().CurRate);
    if (!player.CanGetReward()) watched = StringHelper::CColor(watched, StringHelper::PINK);
    return StringHelper::CColor(Localised(kAdvertsWatchedText, watched, player.GetCurAdTaskMaxRate()),
                                StringHelper::OffWhite);
}

}  // namespace

// Values are read by position, and any_cast throws when the stored type differs, so an opener must
// pass state, victory flag, items and closing action in this order and with exactly these types.
void UIGoldRewardController::SetValues(const BaseClass::WindowValues& values) {
    nowState = std::any_cast<RewardState>(values.at(0));
    isVictory = std::any_cast<bool>(values.at(1));
    _curRewardItems = std::any_cast<std::vector<PropItemMeg>>(values.at(2));
    ACClose = std::any_cast<Action>(values.at(3));
}

void UIGoldRewardController::OnInit() {
    BaseUi::OnInit();
    ACOnHide.Add([] { IsOnlyMain(true); });
}

void UIGoldRewardController::GetAllComponent() {
    _adName = AdScenes::kBuyCoin;
    // Measured before OpenPanel stretches the list; a width read later could already cover several
    // items.
    _rewardListWidth = Get("List_Reward").Width();
    myCom_Rate.InitData(Get<Container>("Com_Rate"));
}

void UIGoldRewardController::AddEvent() {
    OnClick("Btn_Close", &UIGoldRewardController::OnCloseButton);
    OnClick("Btn_OK", &UIGoldRewardController::OnOk);
    OnClick("Btn_Text_1", &UIGoldRewardController::OnDecline);
    OnClick("Btn_AdGetReward", &UIGoldRewardController::OnAdvertButton);
}

void UIGoldRewardController::OpenPanel() {
    constexpr float kDeclineDelay = 1.2f;
    // A new number for each opening lets the advert callback notice that its own popup is gone.
    ++_opening;
    UIServices::Instance().PlayMainTransition(false);
    BaseUi::OpenPanel();
    // The step that frames its button comes while it is still on its way in.
    ListenToGuide();
    SetPage("ShowBanner", isVictory);
    if (IsVictoryReward()) {
        BattleServices::Instance().GamePause(true, kPauseToken);
        GetTransition("Banner/t").Play();
    }

    List& list = Get<List>("List_Reward");
    // One item's width times their count: three items of 200 make 600. Starting from the stored
    // width keeps a reopened list from growing further.
    list.SetWidth(_rewardListWidth * static_cast<float>(_curRewardItems.size()));
    GlyphHelper::RefreshItem(list, _curRewardItems);
    GetTransition("Reveal").Play();
    RefreshCountLine();

    CheckHaveAD();
    // Polled, since an advert may become ready or run out while the popup stands open.
    EverySecond(&UIGoldRewardController::CheckHaveAD);
    GlyphHelper::RefreshADBtnState(Get<Container>("Btn_AdGetReward"));
    ShowChild("Btn_Text_1", false);
    After(kDeclineDelay, [this] { ShowChild("Btn_Text_1", true); });
}

void UIGoldRewardController::SetText() {
    const Offer& offer = OfferOf(nowState);
    // States without an advert keep the earlier name, as a null pointer must not be assigned to a
    // string.
    if (offer.AdScene) _adName = offer.AdScene;
    // The state's number picks the page, so the order of RewardState and the pages of the layout
    // must agree.
    SetPage("RateState", static_cast<int>(nowState));
    Write("Text_Title", offer.TitleText);
    Write("Btn_AdGetReward", offer.AdvertDoubles ? kClaimDoubleText : kFreeText);
    Write("Btn_Text_1", kDeclineText);
    myCom_Rate.SetTextNember(std::to_string(GameConfigService::Instance().GetADGoldValue(true)));
    myCom_Rate.SetTextContent(Localised(kRewardsText));
    Write("Btn_OK", IsEarned() ? Localised(kClaimText) : "OK!");
    SetPage("Btn_OK/hint", IsEarned());
}

bool UIGoldRewardController::IsEarned() const {
    return nowState == AutoGold || (nowState == AdvertTask && PlayerDataServices::Instance().CanGetReward());
}

void UIGoldRewardController::RefreshCountLine() {
    if (nowState == AdvertGold) {
        const int left = PlayerDataServices::Instance().TodayGoldRewardCount.Value();
        Write("Text_DesBg", LeftToday(left, PlayerDataServices::TodayGoldRewardMaxCount));
    } else if (nowState == SuperReward) {
        const auto [left, allowed] = ADDataServices::Instance().GetResidueSuperReward();
        Write("Text_DesBg", LeftToday(left, allowed));
    } else if (nowState == AdvertTask) {
        Write("Text_DesBg", AdvertsWatched());
    }
}

/// The gold offer stands a few times a day, as its count line tells.
bool UIGoldRewardController::IsAdvertOffered() const {
    const bool isLeftToday = nowState != AdvertGold || PlayerDataServices::Instance().CanGetAdGoldReward();
    return isLeftToday && SDKHelper::Instance().IsHaveAd(_adName);
}

void UIGoldRewardController::CheckHaveAD() {
    GlyphHelper::ShowAdReady(Get<Container>("Btn_AdGetReward"), IsAdvertOffered());
}

void UIGoldRewardController::OnCloseButton() {
    // The sign-in reward is claimed even through the close button. In the other states closing
    // acts like OK, which claims only what is already earned.
    if (nowState == SignIn) return Claim(Grant::Once);
    OnOk();
}

void UIGoldRewardController::OnOk() {
    if (IsEarned()) return Claim(Grant::Once);
    ClosePanel();
}

void UIGoldRewardController::OnDecline() {
    if (OfferOf(nowState).AdvertDoubles) Claim(Grant::Once);
}

void UIGoldRewardController::OnAdvertButton() {
    if (!OfferOf(nowState).AdScene) return;
    // Asked again at the tap, because the button's look may be up to a second old.
    if (IsAdvertOffered()) {
        SDKHelper::Instance().ShowAd(_adName, [this, opening = _opening](bool isWatched) {
            // The advert may end after the popup was closed or opened anew. An answer to opening 3
            // is dropped once opening 4 stands, since it would otherwise claim the wrong list.
            if (IsOpen() && opening == _opening) OnAdvertEnded(isWatched);
        });
    } else {
        UIServices::Instance().ShowToast(Localised(kNoAdvertText));
    }
    GlyphHelper::RefreshADBtnState(Get<Container>("Btn_AdGetReward"));
}

void UIGoldRewardController::OnAdvertEnded(bool isWatched) {
    const bool doubles = OfferOf(nowState).AdvertDoubles;
    // A watched advert claims the list twice where it doubles, and once where it is the price. An
    // unwatched one leaves the popup open, so the player can still choose.
    if (isWatched) return Claim(doubles ? Grant::Doubled : Grant::Once);
    if (!doubles) LogInfo("播放广告失败");
}

void UIGoldRewardController::Claim(Grant grant) {
    PlayerDataServices& player = PlayerDataServices::Instance();
    switch (nowState) {
        case AdvertGold:
            // Used up first, so that the count line is written with the new number.
            player.UseTodayGoldReward();
            RefreshCountLine();
            break;
        case SuperReward:
            ADDataServices::Instance().AddSuperReward(1);
            RefreshCountLine();
            LevelServices::Instance().OnlyJustPlayAd = true;
            break;
        case AutoGold: GoldServices::Instance().ClaimAutoGold(); break;
        case AdvertTask:
            player.ChangeAdTask();
            if (UIMainController* main = UIMainController::Opened()) main->RefreshAdTask();
            break;
        case AchievementAward: AchievementServices::Instance().GetAchievementLevelAward(); break;
        case SignIn:
            player.SignIn();
            EventServices::Broadcast(CustomEvent::CustomEventType::UpdateMainHiont);
            break;
        default: break;
    }
    // Set before closing, because ClosePanel reads it to decide on the items.
    _canGetReward = grant;
    ClosePanel();
}

void UIGoldRewardController::ClosePanel() {
    constexpr unsigned kSignInClaimed = 4;
    // A repeated call must end here, or a victory would complete its level twice.
    if (!IsOpen()) return;
    BaseUi::ClosePanel();
    GetTransition("Banner/t").Stop();
    if (nowState == SignIn) GuideService::Instance().DoStepGuide(GuideType::SignIn, {kSignInClaimed});
    if (IsVictoryReward()) {
        // A victory popup ends the level however it was closed, with or without a grant: the pause
        // is lifted, the level completed, and then the menu called up.
        BattleServices::Instance().GamePause(false, kPauseToken);
        LevelServices::Instance().LevelComplete(true, 0);
        Port<GameFlow>::Get().BackToMainMenu();
    }
    // Taken and reset in one step, so that the next opening starts with nothing granted.
    const Grant grant = std::exchange(_canGetReward, Grant::Nothing);
    if (grant != Grant::Nothing) GetReward(grant == Grant::Doubled);
    InvokeOnce(ACClose);
}

void UIGoldRewardController::GetReward(bool isDouble) const {
    for (const PropItemMeg& item : _curRewardItems) {
        // The product is capped instead of overflowing; 50 doubled gives 100.
        const int amount = SaturatedProduct(item.Number, isDouble ? 2 : 1);
        if (item.PropData->Id != kGoldItemId) {
            PropServices::Instance().AddProp(*item.PropData, amount);
            continue;
        }
        GoldServices::Instance().TryFlyGold();
        // Achievement gold is added to the player at once; in the other states the amount goes to
        // PromisedGold.
        if (nowState == AchievementAward) {
            PlayerDataServices::Instance().AddGold(amount);
        } else {
            PromisedGold::Instance().Promise(amount);
        }
    }
}

void UIGoldRewardController::HideAction() {
    UIServices::Instance().PlayMainTransition(true);
    BaseUi::HideAction();
}

void UIGoldRewardController::DoGuide(GuideType guideType, int step) {
    constexpr int kClaimStep = 2;
    if (guideType == GuideType::FirstAdTaskReward && step == kClaimStep) {
        GuideService::Instance().ShowMask(Get("Btn_OK"), MaskType::Box);
    }
}
