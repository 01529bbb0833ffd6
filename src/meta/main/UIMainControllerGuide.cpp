/*
 * Connects the main screen to the tutorials: it offers them to the return queue, starts the first
 * that is due and frames the control each step points to. A column button still held back is added
 * to the column when its tutorial begins.
 */
#include "battle/levels/LevelServices.h"
#include "meta/main/UIMainController.h"
#include "meta/queue/BackMainServices.h"
#include "meta/tutorial/GuideService.h"

using namespace engine;
using enum GuideType;

void UIMainController::AddGuide() {
    GuideService& guide = GuideService::Instance();
    if (!guide.HaveGuide) return;
    OfferTutorials();
    // A start that came to nothing must not cost a later tutorial its turn.
    guide.Abandoned.Add({this, &UIMainController::OfferTutorials});
}

void UIMainController::OfferTutorials() {
    constexpr int kTutorialStarts = 8;
    // Eight uses match the eight tutorials that StartGuide can start, one for each.
    BackMainServices::Instance().AddDo(BackMainPriorityType::Guide,
                                       std::bind_front(&UIMainController::StartGuide, this),
                                       /*autoNext=*/false, kTutorialStarts, /*doState=*/false, /*inGuidEnd=*/false);
}

bool UIMainController::StartGuide() {
    GuideService& guide = GuideService::Instance();
    const auto start = [&guide](GuideType type) { return guide.IsHaveGuide(type) && guide.StartGuide(type, false); };
    // The order is the priority. A tutorial that is due but does not start lets the next one try.
    for (const GuideType type : {FirstGame, TwoGame, SignIn, Intensify, Evaluate, UseAchievement}) {
        if (start(type)) return true;
    }
    if (guide.IsHaveGuide(FirstAdTaskReward) && guide.DoFirstAdTaskReward()) return true;
    // Tried last, and only if the latest battle was not won.
    return !LevelServices::Instance().Victory && start(Firstfailure);
}

void UIMainController::DoGuide(GuideType guideType, int step) {
    constexpr struct {
        GuideType Type;
        int Step;
        const char* Control;
    } kFrames[] = {
        {FirstGame, 0, "Com_Start/Btn_Start"},
        {TwoGame, 0, "Com_Start/Btn_Start"},
        {Intensify, 0, "Btn_PowerUp"},
        {Intensify, 4, "Com_Start/Btn_Start"},
        {GetSkin, 0, "Btn_Clothes"},
        {FirstAdTaskReward, 0, "Btn_AdTask"},
        {Firstfailure, 0, "Com_Start/Btn_AdStart"},
    };
    for (const auto& frame : kFrames) {
        if (frame.Type == guideType && frame.Step == step) {
            GuideService::Instance().ShowMask(Get(frame.Control), MaskType::Box);
        }
    }

    // With the tutorial closing, the column is chosen again by what CanUseLeftUpBtns now allows.
    if (guideType == SignIn && step == GuideService::kClosingAction) ShowLeftUpBtns();
    if (step != 0) return;
    if (guideType == SignIn) IntroduceLeftUpBtn(LeftUpBtnsType::SignIn);
    if (guideType == UseAchievement) IntroduceLeftUpBtn(LeftUpBtnsType::Achievement);
    if (guideType == Firstfailure) {
        // Set before the check, so the button shows as ready at once; the check made every second
        // then keeps it so until the window is next opened.
        _isBoostFree = true;
        CheckHaveAD();
    }
}

void UIMainController::IntroduceLeftUpBtn(LeftUpBtnsType type) {
    constexpr float kFrameDelay = 0.5f;
    // Adding it twice would replace the entry and lose the container already stored there.
    if (!showLeftUpBtns.contains(type)) {
        showLeftUpBtns[type] = {};
        UpdateLeftUpBtns();
    }
    SetBusy(Busy::Introducing, true);
    // Closing within the half second must not leave touches off, whether or not the delayed step
    // still runs.
    OnClose([this] { SetBusy(Busy::Introducing, false); });
    After(kFrameDelay, [this, type] {
        SetBusy(Busy::Introducing, false);
        // Looked up again because ShowLeftUpBtns may have rebuilt the column during the delay.
        if (const LeftUpBtnMeg* button = showLeftUpBtns.Find(type)) {
            GuideService::Instance().ShowMask(*button->Com, MaskType::Box);
        }
    });
}
