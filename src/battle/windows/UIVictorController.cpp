/*
 * Shows how a battle ended and turns the player's choice into a booking, a revival or a restart.
 * OpenPanel splits into victory and defeat, and from then on each button follows its own path,
 * most of which end in closing the window. On a victory, SetRewardData prepares the gold and the
 * strip before the entry transition starts the arrow, and MultiplyReward stops it. Adverts and
 * transitions may answer late, so their work on the window goes through WhileOpen, which drops it
 * after closing.
 */
#include "battle/windows/UIVictorController.h"

#include "audio/AudioServices.h"
#include "battle/levels/LevelServices.h"
#include "battle/ports/GameFlow.h"
#include "battle/ports/ReturnQueue.h"
#include "battle/ports/Tutorial.h"
#include "battle/props/PropServices.h"
#include "battle/state/BattleServices.h"
#include "battle/state/Pooled.h"
#include "battle/windows/BattleCaptions.h"
#include "config/Amounts.h"
#include "data/PlayerDataServices.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Widgets.h"
#include "framework/Port.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "services/SDKHelper.h"
#include "services/analytics/TrackEvent.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

const LevelInfoConfig& Level() {
    return Tables().At<LevelInfoConfig>(BattleServices::Instance().LastLevelId);
}

int CoinsTimes(int factor) {
    // Stops at the largest int: 2,000,000,000 coins times 2 give 2,147,483,647 instead of a
    // negative amount.
    return SaturatedProduct(Level().Coins, factor);
}

/// The gold prop's bonus takes the place of the advert's.
bool HasGoldBonus() {
    return PropServices::Instance().PropGoldRate != 1;
}

/// The HUD steps back behind the result, as the towers' labels do, and comes back if the battle goes on.
void FadeHud(float alpha, float seconds) {
    BaseClass::BaseUi* hud = UIServices::Instance().TryGetOpeningWindow(UiEnum::Panel_Battle);
    // The HUD may not be open, and then there is nothing to fade.
    if (!hud) return;
    for (const char* name : {"Group_Top", "Group_Bottom"}) {
        Widget& group = hud->Get(name);
        // A fade still running would fight the new one over the same alpha.
        Tween::Cancel(group);
        // Starts from the present alpha, so a fade cut short at 0.4 goes on from there without a
        // jump. It ignores the time scale, so slowed or stopped game time does not hold it up.
        Tween::Start(seconds,
                     [&group, from = group.Alpha(), alpha](float t) { group.SetAlpha(std::lerp(from, alpha, t)); })
            .Target(group)
            .WithEase(Ease::QuadOut)
            .IgnoreTimeScale();
    }
}

void TrackNewPlayer(std::string_view event) {
    if (PlayerDataServices::Instance().CheckNewPlayer()) TrackEvent::Event(event);
}

}  // namespace

void UIVictorController::SetValues(const BaseClass::WindowValues& values) {
    if (!values.empty()) IsVictory = std::any_cast<bool>(values[0]);
}

void UIVictorController::GetAllComponent() {
    Com_Raffle = Get<MultiplierStrip>("Com_Raffle");
}

void UIVictorController::SetText() {
    constexpr int kClaimText = 100052;
    constexpr std::pair<const char*, int> kTexts[] = {
        {"Text_Prop", 100217},      {"Btn_PropGet", 100071}, {"Btn_Back", 100022},  {"Btn_BackMain", 100013},
        {"Text_Fight", 100046},     {"Text_Failed", 100047}, {"Text_Tips", 100024}, {"Btn_PowerUp", 100057},
        {"Btn_Resurgence", 100025}, {"Btn_ReStart", 100026},
    };
    for (const auto& [child, text] : kTexts) Write(child, text);
    Write("Btn_GetAdReward/Text_Title", "AD " + Localised(kClaimText));
    Write("Text_Title", BattleCaptions::LevelTitle());
    PlayClick();
}

void UIVictorController::AddEvent() {
    for (const char* back : {"Btn_Back", "Btn_BackMain"}) {
        // The outcome is read at the tap, not when the handler is added. A victory is booked with
        // 0 gold; a defeat leaves without booking.
        OnTap(back, [this] { IsVictory ? TakeReward(0) : Leave(); });
    }
    OnTap("Btn_PropGet", [this] { TakeReward(getGold); });
    OnClick("Btn_GetAdReward", &UIVictorController::MultiplyReward);
    OnClick("Btn_Resurgence", &UIVictorController::Revive);
    OnClick("Btn_ReStart", &UIVictorController::Restart);
    OnClick("Btn_PowerUp", &UIVictorController::GoToPowerUp);
}

void UIVictorController::OpenPanel() {
    constexpr float kHudLeaves = 0.2f, kHudReturns = 0.3f;
    // The base class sets the pause before anything of the result is shown.
    PausingWindow::OpenPanel();
    FadeHud(0, kHudLeaves);
    OnClose([] { FadeHud(1, kHudReturns); });
    SetPage("victor", IsVictory ? 0 : 1);
    // The second page is for a defeat while the first-failure lesson is still pending.
    SetPage("Back", !IsVictory && Port<Tutorial>::Get().IsHaveGuide(GuideType::Firstfailure));
    IsVictory ? ShowVictory() : ShowDefeat();
}

void UIVictorController::ShowVictory() {
    AudioServices::Instance().Play2DSound(SoundId::kVictory);
    ShowFireworks();
    // Has to come before the transition below, whose callback depends on startRaffle and on a
    // rewound arrow.
    SetRewardData();
    SetPage("Bonus", HasGoldBonus());
    if (!HasGoldBonus()) {
        CheckAdvert();
        // An advert may become ready, or stop being so, while the window is open.
        EverySecond(&UIVictorController::CheckAdvert);
        GlyphHelper::RefreshADBtnState(Get<Container>("Btn_GetAdReward"));
    }
    GetTransition("Show").Play(WhileOpen([this] {
        GetTransition("Com_Transition/t").Play();
        // The player may press the advert button before the transition ends; the arrow must not
        // start after that. With the gold bonus it never starts.
        if (!startRaffle) return;
        // The button shows the whole amount for the arrow's present place, renewed at each step.
        Com_Raffle->Start(
            [this] { Write("Btn_GetAdReward", std::to_string(CoinsTimes(Com_Raffle->GetRewardMutiple()))); });
    }));
}

void UIVictorController::ShowFireworks() {
    constexpr float kScale = 50;
    const Ref<GameObject> fireworks = TakePooled("VFX_Hanabi02", AssetsBundles::UiEffect);
    SceneWrapper& wrapper = Get<Graph>("VictorEffect").Wrapper();
    wrapper.SetTarget(*fireworks, kScale);
    fireworks->FindComponentInChildren<ParticleSystem>()->Play();
    // The wrapper lets go before the object returns to the pool, so that the next user does not
    // find it still attached here.
    OnClose([&wrapper, fireworks] {
        wrapper.Clear();
        Helper::ObjectPoolHelper::Instance().Push(fireworks);
    });
}

void UIVictorController::SetRewardData() {
    // 100 coins at a rate of 2 make 200; at a rate of 1 they stay 100.
    getGold = CoinsTimes(PropServices::Instance().PropGoldRate);
    Write("Com_Transition/Com_Item/Text_Number", "X " + StringHelper::SetNumToKMB(getGold));
    Write("Btn_GetAdReward", StringHelper::SetNumToKMB(getGold));
    startRaffle = !HasGoldBonus();
    Com_Raffle->Rewind();
    // The timer's callback uses this window, so the arrow must not run on after it closes.
    OnClose([this] { Com_Raffle->Stop(); });
}

void UIVictorController::CheckAdvert() {
    GlyphHelper::ShowAdReady(Get<Container>("Btn_GetAdReward"),
                             SDKHelper::Instance().IsHaveAd(AdScenes::kDoubleVictory));
}

/// An advert that was given up may still be answered. Its gold is earned then, but the level is booked only once.
void UIVictorController::MultiplyReward() {
    constexpr int kNoAdvertText = 100055;
    startRaffle = false;
    // Stopped before reading, so that the multiplier is the one the player saw. Without an advert
    // the arrow stays put, and another press gives the same multiplier.
    Com_Raffle->Stop();
    const int multiplier = Com_Raffle->GetRewardMutiple();
    Write("Btn_GetAdReward", StringHelper::SetNumToKMB(CoinsTimes(multiplier)));

    if (SDKHelper::Instance().IsHaveAd(AdScenes::kDoubleVictory)) {
        const auto allowTouches = [] { UIServices::SetTouchable(true); };
        // Only the surplus is paid here, as the plain reward is booked with the level. For 100
        // coins and a multiplier of 3, the button shows 300, the advert adds 200 and
        // OnRewardAdvertEnd books 100.
        const auto onAnswer = [extra = CoinsTimes(multiplier - 1),
                               finish = WhileOpen([this] { OnRewardAdvertEnd(); })](bool isEarned) {
            if (isEarned) PlayerDataServices::Instance().AddGold(extra);
            // Runs whether or not the advert was earned, so a player who breaks it off still gets
            // the plain reward.
            finish();
        };
        UIServices::SetTouchable(false);
        // Covers a window that closes while touches are off; otherwise the whole interface could
        // stay deaf.
        OnClose(allowTouches);
        TrackNewPlayer("DoubleVictory_NewPlayer");
        SDKHelper::Instance().ShowAd(AdScenes::kDoubleVictory, onAnswer, allowTouches);
    } else {
        UIServices::Instance().ShowToast(Localised(kNoAdvertText));
    }
    GlyphHelper::RefreshADBtnState(Get<Container>("Btn_GetAdReward"));
}

/// The win is booked with the advert's gold, so that no quit can come between them; the window lingers a moment.
void UIVictorController::OnRewardAdvertEnd() {
    constexpr float kLingerSeconds = 0.5f;
    // Touches are off during the wait, so that no button can book the level again. The handler
    // added in MultiplyReward turns them on when Leave closes the window.
    UIServices::SetTouchable(false);
    LevelServices::Instance().OnlyJustPlayAd = true;
    LevelServices::Instance().LevelComplete(true, getGold);
    After(kLingerSeconds, [this] { Leave(); });
}

void UIVictorController::TakeReward(int gold) {
    // Booked before leaving, while the result is still at hand.
    LevelServices::Instance().LevelComplete(true, gold);
    Leave();
}

void UIVictorController::ShowDefeat() {
    AudioServices::Instance().Play2DSound(SoundId::kDefeat);
    BattleCaptions::ShowTroopTip(Content(), Level(),
                                 {"ui://Main/bubing1", "ui://Main/qibing1", "ui://Main/qiangbing1"});
    GlyphHelper::RefreshADBtnState(Get<Container>("Btn_Resurgence"));
    GetTransition("ShowNow").Play();
    GetTransition("Fild").Play();
}

void UIVictorController::Revive() {
    constexpr float kBlockSeconds = 1;
    // Keeps a quick second tap from asking for another advert.
    UIServices::BlockTouchesFor(kBlockSeconds);
    // Without an advert nothing happens and the defeat stays on screen.
    if (!SDKHelper::Instance().IsHaveAd(AdScenes::kResurgence)) return;
    TrackNewPlayer("Resurgence_NewPlayer");
    // The block stands still while the advert holds the game: the battle that it bought takes touches at once.
    const Action revive = WhileOpen([this] {
        UIServices::EndTouchBlock();
        PlayClick();
        // Closing releases the pause before the battle is set going again.
        ClosePanel();
        BattleServices::Instance().ResetGame(/*isRevive=*/true);
    });
    SDKHelper::Instance().ShowAd(AdScenes::kResurgence, [revive](bool isEarned) {
        // An advert that was not earned leaves the window open, with its other choices.
        if (isEarned) revive();
    });
}

void UIVictorController::Restart() {
    // As in Revive, the pause is released before the reset; nothing is booked for the lost try.
    ClosePanel();
    BattleServices::Instance().ResetGame();
}

void UIVictorController::GoToPowerUp() {
    LevelServices::Instance().OnlyJustPlayAd = true;
    // Set before Leave, so that the queue already holds the request when the main menu opens.
    Port<ReturnQueue>::Get().ChangeDoState(BackMainPriorityType::SkipPowerUp, true);
    // Unlike the plain way back from a defeat, this books the level as lost, with no gold.
    LevelServices::Instance().LevelComplete(false, 0);
    Leave();
}

void UIVictorController::Leave() {
    ClosePanel();
    Port<GameFlow>::Get().BackToMainMenu();
}

Action UIVictorController::WhileOpen(Action action) {
    // The close handler and the returned callback share one slot, also when the callback is
    // copied. Closing empties the slot, which releases whatever the action captured and leaves a
    // late call nothing to run. An action may close the window itself, as the one in Revive does,
    // and the slot is then emptied during the call.
    const auto pending = std::make_shared<Action>(std::move(action));
    OnClose([pending] { *pending = nullptr; });
    return [pending] { InvokeOnce(*pending); };
}
