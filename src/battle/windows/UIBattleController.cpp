/*
 * Runs the battle's on-screen controls by passing the player's input to shared services and
 * drawing what they report. Each update redraws the points bar and the gold rate, while the prop
 * list is refilled when an event or a call asks for it. A touch goes to the gesture, which also
 * decides whether the trail follows the finger. The trail object is made on opening and destroyed
 * on closing, so the touch handlers count on an open panel. Tutorial lessons can hold back the
 * props and the pause button.
 */
#include "battle/windows/UIBattleController.h"

#include "battle/camera/CameraController.h"
#include "battle/levels/LevelServices.h"
#include "battle/opponents/PlayerAIServices.h"
#include "battle/ports/Tutorial.h"
#include "battle/props/PropServices.h"
#include "battle/state/BattleServices.h"
#include "battle/state/Pooled.h"
#include "battle/windows/BattleCaptions.h"
#include "config/GameTest.h"
#include "config/tables/PropConfig.h"
#include "engine/render/TrailRenderer.h"
#include "engine/widgets/Widgets.h"
#include "framework/Port.h"
#include "services/SDKHelper.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

/// Where the trail and unused pieces of the bar wait out of sight.
constexpr float kParkedX = -2000;

Tutorial& Guide() {
    return Port<Tutorial>::Get();
}

}  // namespace

UIBattleController* UIBattleController::Instance() {
    return UIServices::Instance().GetWindow<UIBattleController>(UiEnum::Panel_Battle);
}

void UIBattleController::GetAllComponent() {
    _effect = Get<Graph>("Effect");
    Get<List>("ListProp").ItemRenderer = std::bind_front(&UIBattleController::RenderProp, this);
    BuildPointsBar();
}

void UIBattleController::AddGuide() {
    using enum GuideType;
    // With neither battle lesson pending, no handlers are added and the pause button is left to
    // BattleServices.
    if (!Guide().IsHaveGuide(FirstGame) && !Guide().IsHaveGuide(TwoGame)) return;
    ACOnShown.Add([] {
        if (Guide().IsInGuide(FirstGame, Tutorial::kAnyStep) || Guide().IsInGuide(TwoGame, Tutorial::kAnyStep)) {
            BattleServices::Instance().SetShowBtn_Pause(false);
        }
    });
    // A lesson that ends while the battle goes on gives the pause button back for the rest of it.
    Guide().GuideOverAction().Add([this](GuideType type) {
        const bool isBattleLesson = type == FirstGame || type == TwoGame;
        // The lesson may end when this window is closed or the camera is changing; the button is
        // then left as it is.
        if (isBattleLesson && IsOpen() && !CameraController::Instance().OnChange) {
            BattleServices::Instance().SetShowBtn_Pause(true);
        }
    });
}

void UIBattleController::AddEvent() {
    Widget& field = Get("Graph_TouchArea");
    Listen(field.TouchBegan, &UIBattleController::OnTouchBegin);
    Listen(field.TouchMoved, &UIBattleController::OnTouchMove);
    Listen(field.TouchEnded, &UIBattleController::OnTouchEnd);
    OnClick("Btn_Pause", [] { UIServices::Instance().Open(UiEnum::Panel_Pause); });
    OnClick("Btn_Cemera", &SwitchView);
    OnClick("Btn_ADProp", &UIBattleController::AskForProp);
    Listen(Get<List>("ListProp").ItemTapped, &OpenProp);
    Listen(BattleServices::Instance().PauseButtonChanged, &UIBattleController::ShowBtn_Pause);
    Listen(CustomEvent::CustomEventType::UpdateProp, &UIBattleController::UpdateProp);
    ListenToGuide();
}

void UIBattleController::SetText() {
    constexpr int kFreePropText = 100229;
    Write("Btn_ADProp", kFreePropText);
    Write("Text_LevelIndex", BattleCaptions::LevelTitle());
}

void UIBattleController::OpenPanel() {
    constexpr int kLastLayoutWithOneView = 10002;
    BaseUi::OpenPanel();
    GameObject& trail = MakeUnpooled("TouchEffect", AssetsBundles::UiEffect);
    _touchEffect = trail.FindComponentInChildren<TrailRenderer>();
    // The trail must be the wrapper's target before HideTouchEffect moves the wrapper.
    _effect->Wrapper().SetTarget(trail);
    HideTouchEffect();

    DrawPointsBar();
    ShowBtn_Pause(BattleServices::Instance().ShowBtn_Pause());
    // While the prop lesson is pending the props stay hidden, until DoGuide shows them at its
    // first step.
    ShowProp(!Guide().IsHaveGuide(GuideType::UseProp));
    // Level 10002 still hides the camera button; 10003 shows it.
    ShowChild("Btn_Cemera", LevelServices::Instance().CurLevelConfig->LevelId > kLastLayoutWithOneView);
    RefreshAdButton();
    GetTransition("Enter").Play();
}

void UIBattleController::ClosePanel() {
    // A second close would find no trail to destroy.
    if (!IsOpen()) return;
    DropTouch();
    // Taken before Clear, so that the object can still be destroyed once the wrapper has let go of
    // it.
    GameObject* trail = _effect->Wrapper().Target();
    _effect->Wrapper().Clear();
    trail->Destroy();
    BaseUi::ClosePanel();
}

void UIBattleController::OnUpdate() {
    BaseUi::OnUpdate();
    DrawPointsBar();
    ShowGoldRate(PropServices::Instance().PropGoldRate);
    // The gesture can be overtaken without a touch event, so this is checked on each update.
    if (_gesture.IsOvertaken()) DropTouch();
}

void UIBattleController::DoGuide(GuideType guideType, int step) {
    // Both lessons handled here point at a HUD button in step 0; their later steps are not this
    // window's concern.
    if (step != 0) return;
    if (guideType == GuideType::UseProp) {
        ShowProp(true);
        Guide().ShowMask(Get("Btn_ADProp"), MaskType::Box);
    } else if (guideType == GuideType::UseCamera) {
        Guide().ShowMask(Get("Btn_Cemera"), MaskType::Box);
    }
}

void UIBattleController::BuildPointsBar() {
    for (const GroupType group : EnumValues<GroupType>()) {
        // Zero gets no piece, so DrawPointsBar can only lay out points that belong to the other
        // groups.
        if (group == GroupType::Zero) continue;
        Container& piece = Shared<Packages>().Create("Battle", "Com_PointData");
        const Color color = BattleServices::Instance().GetGroupColor(group, BattleServices::Light);
        piece.Get<Graph>("PointData").SetColor(color.WithAlpha(1));
        Get<Container>("Com_PlayerPoints/Com_PointsValue").Add(piece);
        uiPointsDatas[group] = piece;
    }
}

// Lays the pieces side by side in the order of the reported groups. Pieces of groups without
// points are parked first, since the second loop skips those groups and would leave them at their
// old place and width.
void UIBattleController::DrawPointsBar() {
    constexpr float kBarWidth = 520;
    const auto place = [](Widget& piece, float x, float width) {
        piece.SetWidth(width);
        piece.SetX(x);
    };
    const auto& [groups, all] = PlayerAIServices::Instance().GetGroupsPoints();
    for (const auto& [group, piece] : uiPointsDatas) {
        if (groups.ValueOr(group, 0) <= 0) place(*piece, kParkedX, 0);
    }
    float x = 0;
    for (const auto& [group, points] : groups) {
        if (points <= 0) continue;
        // A share of 0.75 gives a width of 390, and the piece after it starts 390 further right.
        const float width = points / all * kBarWidth;
        place(*uiPointsDatas.at(group), x, width);
        x += width;
    }
}

void UIBattleController::ShowGoldRate(int rate) {
    // Called on each update, but touches the widgets only when the rate changes. The remembered
    // rate starts at 0, so even a first rate of 1 gets through and hides the label.
    if (std::exchange(_shownGoldRate, rate) == rate) return;
    ShowChild("Com_GoldRate", rate != 1);
    Write("Com_GoldRate", fmt::format("×{}", rate));
}

void UIBattleController::OnTouchBegin(Touch& touch) {
    touch.Capture();
    _gesture.Begin();
    // Begin has to come first, as the answer belongs to the touch that has just started.
    if (!_gesture.IsSwipe()) return;
    EffectMove(touch.Position);
    // Cleared after the move, or the trail would draw a streak from its parked place to the
    // finger.
    _touchEffect->Clear();
}

void UIBattleController::OnTouchMove(Touch& touch) {
    if (_gesture.IsSwipe()) EffectMove(touch.Position);
    _gesture.Move();
}

void UIBattleController::OnTouchEnd(Touch& /*touch*/) {
    _gesture.End();
    HideTouchEffect();
}

// Ends a touch that the player has not finished, because the panel closes or the gesture was
// overtaken; it cancels the gesture instead of ending it as a lifted finger does.
void UIBattleController::DropTouch() {
    _gesture.Cancel();
    HideTouchEffect();
}

void UIBattleController::EffectMove(Vec2 pos) {
    // The position comes in stage coordinates, while the widget is placed in those of its parent.
    _effect->SetPosition(_effect->Parent()->RootToLocal(pos));
    _effect->Wrapper().Follow();
}

void UIBattleController::HideTouchEffect() {
    EffectMove({kParkedX, 0});
    // Clearing after the jump leaves no streak across the screen.
    if (_touchEffect) _touchEffect->Clear();
}

void UIBattleController::SwitchView() {
    using enum CameraType;
    CameraController& camera = CameraController::Instance();
    // Any view other than BattleModel_0 switches to BattleModel_0, so two presses from there
    // return to it.
    camera.SetCamera(camera.FVCamera == BattleModel_0 ? BattleModel_1 : BattleModel_0);
}

void UIBattleController::ShowProp(bool b) {
    // HideNowFunc wins over the caller: with it set, the props stay hidden whatever `b` says.
    const bool showProp = b && !GameTest::Instance().HideNowFunc;
    ShowChild("ListProp", showProp);
    ShowChild("Btn_ADProp", showProp);
    if (showProp) UpdateProp();
}

void UIBattleController::UpdateProp() {
    // The ids are renewed before the count, because RenderProp looks up each index in PropID.
    PropID = PropServices::Instance().GetHavePropID();
    Get<List>("ListProp").SetItemCount(static_cast<int>(PropID.size()));
}

void UIBattleController::RenderProp(int index, Container& item) const {
    const PropItemMeg& prop = *PropServices::Instance().GetHaveProp(PropID[index]);
    // The tag carries the prop's id to OpenProp, which therefore needs no index and no access to
    // PropID.
    item.Tag = PropID[index];
    item.SetIcon(GlyphHelper::GetPropIcon(*prop.PropData));
    item.SetTitle(std::to_string(prop.Number));
}

void UIBattleController::OpenProp(int /*index*/, Container& item) {
    PlayClick();
    UIServices::Instance().OpenPropMeg(Tables().At<PropConfig>(item.Tag), PropMegState::Use);
}

void UIBattleController::AskForProp() {
    constexpr unsigned kPropAskedFor = 1;
    constexpr int kNoAdvertText = 100055;
    // During the lesson this press counts as a tutorial step, and an accepted step ends here
    // without an advert.
    if (Guide().DoStepGuide(GuideType::UseProp, {kPropAskedFor})) return RefreshAdButton();

    if (SDKHelper::Instance().IsHaveAd(AdScenes::kGetItem)) {
        // The callback captures nothing of the window, so an answer that comes after closing still
        // gives the prop.
        SDKHelper::Instance().ShowAd(AdScenes::kGetItem, [](bool isEarned) {
            if (isEarned) PropServices::Instance().GetRandomProp();
        });
    } else {
        UIServices::Instance().ShowToast(Localised(kNoAdvertText));
    }
    RefreshAdButton();
}

void UIBattleController::RefreshAdButton() {
    GlyphHelper::RefreshADBtnState(Get<Container>("Btn_ADProp"));
}
