/*
 * Shows the level with its bar and chest, and one row for each achievement chain. Collecting a row
 * sends stars to the bar, and their arrival sets `onChangeUI`, which lets `OnUpdate` step the bar
 * and blocks further collecting until it rests. The chest button closes the panel for the reward
 * popup and hands it `OpenMy` as its callback. `isBoxClose` remembers that detour, so the next
 * opening runs the bar up from empty. The tutorial enters through `AddGuide` and `DoGuide`.
 */
#include "meta/achievements/UIAchievementController.h"

#include "audio/AudioServices.h"
#include "audio/SoundId.h"
#include "battle/props/PropServices.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/List.h"
#include "engine/widgets/Loader.h"
#include "meta/achievements/AchievementServices.h"
#include "meta/rewards/UIFlyItemController.h"
#include "meta/tutorial/GuideService.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;
using CustomEvent::CustomEventType;

namespace {

constexpr int kTitleText = 100134;
constexpr int kCollectText = 100071;
constexpr int kCollectedText = 100230;

AchievementServices& Achievements() {
    return AchievementServices::Instance();
}

}  // namespace

void UIAchievementController::OpenMy() {
    UIServices::Instance().Open(UiEnum::Panel_Achievement);
}

void UIAchievementController::GetAllComponent() {
    showAchievementType = Achievements().GetOnShow();
    _bar.Bind(Get("Com_Bar/Value"), Get<Label>("TextBoxPlan"));
    Get<List>("ListItem").ItemRenderer = std::bind_front(&UIAchievementController::RenderListItem, this);
}

void UIAchievementController::AddEvent() {
    OnClick("Btn_Close", &UIAchievementController::OnClickBtn_Close);
    OnClick("Btn_Box", &UIAchievementController::OnClickBtn_Box);
    Listen(CustomEventType::UpdateAchievementEXP, &UIAchievementController::AniChangeBar);
    ListenToGuide();
}

void UIAchievementController::SetText() {
    Write("TextTitle", kTitleText);
}

void UIAchievementController::OpenPanel() {
    UIServices::Instance().PlayMainTransition(false);
    BaseUi::OpenPanel();
    UpdateLevel();
    onChangeUI = isBoxClose;
    // The bar is emptied first because `RunTo` sets out from what is shown; otherwise it would
    // start at the old level's fill.
    if (isBoxClose) _bar.Show(0, Achievements().nowConfig->NeedExp);
    SetTitleData(isBoxClose);
    UpdateListItem();
}

void UIAchievementController::OnClickBtn_Close() {
    // Leaving by this button ends the detour through the chest, so the next opening shows the bar
    // in place without a run.
    isBoxClose = false;
    ClosePanel();
    EventServices::Broadcast(CustomEventType::UpdateMainHiont);
}

void UIAchievementController::OnHide() {
    BaseUi::OnHide();
    // Undoes the `PlayMainTransition(false)` of `OpenPanel`, however the panel was hidden.
    UIServices::Instance().PlayMainTransition(true);
}

void UIAchievementController::UpdateLevel() {
    const AchievementConfig& level = *Achievements().nowConfig;
    Get<Loader>("IconLevel").SetUrl(GlyphHelper::Achievement + level.Icon);
    Write("TextLevel", StringHelper::Fmt(level.TitleColor, Localised(level.NameID)));
}

void UIAchievementController::SetTitleData(bool animate) {
    const int exp = PlayerDataServices::Instance().GetAchievementEXP();
    const int need = Achievements().nowConfig->NeedExp;
    animate ? _bar.RunTo(exp, need) : _bar.Show(exp, need);
    // With nothing to run, for example at 0 experience, the chest is set now and in silence.
    // Otherwise it waits for `OnUpdate`, which updates it with sound when the bar arrives.
    if (!_bar.IsRunning()) UpdateBox(false);
}

void UIAchievementController::OnUpdate() {
    if (!onChangeUI) return;
    if (_bar.Step()) UpdateBox(true);
    // The number may still be counting after the bar has arrived, so `onChangeUI` follows both and
    // not the result of `Step`.
    onChangeUI = _bar.IsRunning();
}

void UIAchievementController::UpdateBox(bool sound) {
    const bool isDue = Achievements().HaveAward();
    SetPage("Btn_Box/BoxSate", isDue);
    Transition& light = GetTransition("Btn_Box/LightRotate");
    isDue ? light.PlayEndless() : light.Stop();
    if (isDue && sound) AudioServices::Instance().Play2DSound(SoundId::kReward);
}

void UIAchievementController::OnClickBtn_Box() {
    // The chest can be tapped before it is due and then opens only as a preview of the same items.
    const RewardState state =
        Achievements().HaveAward() ? RewardState::AchievementAward : RewardState::AchievementPreview;
    UIServices::Instance().OpenGoldReward(state, false, PropServices::GetItems(Achievements().GetAwardItem()), OpenMy);
    SetPage("Btn_Box/BoxSate", 0);
    isBoxClose = true;
    ClosePanel();
}

void UIAchievementController::UpdateListItem() {
    Get<List>("ListItem").SetItemCount(static_cast<int>(showAchievementType.size()));
}

void UIAchievementController::RenderListItem(int index, Container& row) {
    const AchievementType type = showAchievementType.at(index);
    const auto& item = Tables().At<AchievementItemConfig>(Achievements().GetShowItemID(type));
    const LocalAchievementItem progress = PlayerDataServices::Instance().GetAchievementItemMeg(item.Id);
    Loader& icon = row.Get<Loader>("Icon");
    icon.SetUrl(GlyphHelper::Achievement + item.Icon);
    row.Get<Label>("TextContent").SetText(GetContentText(item, progress));
    row.Get<Label>("TextValue").SetText(std::to_string(item.AwardExp));

    Container& collect = row.Get<Container>("Btn_GetItem");
    collect.GetController("Btn_State").SetPage(progress.GetSate);
    collect.SetTitle(Localised(progress.GetSate == LocalAchievementItem::kCollected ? kCollectedText : kCollectText));
    collect.SetTouchable(progress.GetSate == LocalAchievementItem::kFinished);
    // `Set` replaces the handler, because a row is rendered again after each collection and a
    // handler added every time would collect repeatedly. The type is captured rather than the
    // item, so a tap looks up whichever item the chain shows by then.
    collect.Tapped.Set([this, type, &icon] { OnClickGetItem(type, icon); });
}

std::string UIAchievementController::GetContentText(const AchievementItemConfig& item,
                                                    const LocalAchievementItem& progress) {
    // Items without a plan show only their target. The others show "now/target", with the first
    // number coloured while the item is in progress.
    if (item.HavePlan != 1) return Localised(item.DescribeID, item.Value);
    std::string now = StringHelper::SetNumToKMB(GetNowValue(item.AchievementType, progress));
    if (progress.GetSate == LocalAchievementItem::kInProgress) now = StringHelper::CColor(now, "#FF511C");
    return Localised(item.DescribeID, now + "/" + StringHelper::SetNumToKMB(item.Value));
}

int UIAchievementController::GetNowValue(AchievementType type, const LocalAchievementItem& progress) {
    PlayerDataServices& player = PlayerDataServices::Instance();
    // The three level types show the role's present level. Progress set through `SetAchievement`
    // is not stored until it reaches a target, so a stored value could lag behind the level.
    switch (type) {
        case AchievementType::InfantryLevel: return player.GetRoleLevel(RoleType::Infantry);
        case AchievementType::CavalryLevel: return player.GetRoleLevel(RoleType::Cavalry);
        case AchievementType::PikemanLevel: return player.GetRoleLevel(RoleType::Pikeman);
        default: return static_cast<int>(progress.Value);
    }
}

/// One tap collects every finished item of the chain.
void UIAchievementController::OnClickGetItem(AchievementType type, const Widget& icon) {
    PlayClick();
    // The item is looked up anew on each call, so repeated calls walk along the chain. They stop
    // at the first item in progress, or at the last one once all are collected.
    const auto collect = [type] { return Achievements().GetAchievementItemAward(Achievements().GetShowItemID(type)); };
    // This call collects the first item, which is why the loop below runs only while `left > 1`: a
    // chain of 4 allows at most 3 more turns.
    if (onChangeUI || !collect()) return;
    // Each item is collected once, so no chain takes more turns than it has items.
    for (std::size_t left = Achievements().ChainLength(type); left > 1 && collect(); --left) continue;
    FlyEXP(icon);
    UpdateListItem();
}

void UIAchievementController::FlyEXP(const Widget& icon) {
    constexpr float kDelay = 0.5f;
    constexpr int kStars = 5;
    UIServices::SetTouchable(false);
    // Touch comes back here if the panel closes before the stars land; without it the interface
    // would stay dead.
    OnClose([] { UIServices::SetTouchable(true); });
    // Both points are worked out now and kept as values, since `UpdateListItem` runs right after
    // this and the stars start only half a second later.
    After(kDelay, [this, from = icon.RootBounds().Centre(), to = _bar.Front()] {
        UIFlyItemController::Open().Fly(from.x, from.y, to.x, to.y, "ui://Achievement/xingxingzi",
                                        GlyphHelper::RandomValue.x, GlyphHelper::RandomValue.y, kStars, SoundId::kClick,
                                        [this] {
                                            UIServices::SetTouchable(true);
                                            // Set only when the stars have arrived, so the bar
                                            // does not move ahead of them.
                                            onChangeUI = true;
                                        });
    });
}

void UIAchievementController::AddGuide() {
    constexpr unsigned kShown = 2;
    if (!GuideService::Instance().IsHaveGuide(GuideType::UseAchievement)) return;
    ACOnShown.Add(
        UntilAccepted([] { return GuideService::Instance().DoStepGuide(GuideType::UseAchievement, {kShown}); }));
}

void UIAchievementController::DoGuide(GuideType guideType, int step) {
    constexpr int kCollectStep = 1, kFirstItem = 10001;
    if (guideType != GuideType::UseAchievement || step != kCollectStep) return;
    // An item still in progress would leave nothing to collect, so the tutorial finishes the
    // current `LogDay` item and refreshes the rows.
    if (PlayerDataServices::Instance().GetAchievementItemSate(kFirstItem) == LocalAchievementItem::kInProgress) {
        Achievements().FinishAchievement(AchievementType::LogDay);
        UpdateListItem();
    }
    List& list = Get<List>("ListItem");
    list.ScrollTo(0);
    // The first row is scrolled into place and held there, so the button cannot slide out from
    // under the mask. The mask's callback lets the list scroll again.
    list.SetScrollable(false);
    // The frame waits for a tap on this button, whether or not there is anything to collect.
    Widget& collect = list.Item(0).Get("Btn_GetItem");
    // Has to follow `UpdateListItem`, because `RenderListItem` switches touch off for an item that
    // is not finished.
    collect.SetTouchable(true);
    GuideService::ShowMask(collect, MaskType::Box, nullptr, [&list] { list.SetScrollable(true); });
}
