#pragma once

#include <set>

#include "engine/core/OrderedMap.h"
#include "meta/main/UIModelSlideEffect.h"
#include "ui/BaseUi.h"
#include "ui/ports/SlidingScreen.h"

/// The main screen: the gold counter, the ways into a battle and into every other window, and the soldier whom a drag
/// turns. It lends the return queue two actions, the flying gold and the start of tutorials.
class UIMainController : public BaseClass::BaseUi, public SlidingScreen {
public:
    /// Null while it is closed.
    static UIMainController* Opened();

    void OpenPanel() override;
    void ClosePanel() override;
    void SetText() override;
    void RefreshMainUI();
    void RefreshAdTask();
    /// Shows what a new day has brought: the advert task, the red dots and the free adverts.
    void RefreshDay();
    /// Shows or hides every control but the gold counter.
    void ChangeUiState(bool showUI);
    bool PlayTransition(bool isShow, engine::Action onComplete) override;
    /// Tells the player, where the platform has no such notice of its own, that adverts do not track.
    bool CheckIDFA();

    /// Flies coins to the counter and answers true if that is armed in the return queue; else just updates the counter.
    bool ShowFlyItem();

    /// Starts the first tutorial that is due; false when none is.
    bool StartGuide();
    void DoGuide(GuideType guideType, int step) override;

protected:
    void OnInit() override;
    void GetAllComponent() override;
    void AddGuide() override;
    void AddEvent() override;
    void OnUpdate() override;

private:
    /// Why the game takes no touches. They come back when the last reason has gone.
    enum class Busy { Sliding, FlyingGold, Counting, AskingForAdvert, CameraReturning, Introducing };

    /// A button of the left column, with its red dot.
    struct LeftUpBtnMeg {
        void SetShowHiont(bool isShow) const;

        engine::Ref<engine::Container> Com;
    };

    void SetBusy(Busy reason, bool isBusy);
    void EndSlide();
    void ShowLogo(bool isShow);
    void FillLevelList();
    void CheckHaveAD();
    void CheckWebTime();
    void StartGame();
    void StartWithAdvert();
    void StartBoosted();
    void OpenAdTask();

    // The gold counter: UIMainControllerGold.cpp.
    void SetGoldNub();
    void RefreshGold();
    /// Counts up to the gold owned, arriving there after so many seconds.
    void CountGold(float arrivalSeconds);
    void CountUpTo(int gold, float arrivalSeconds);
    void ShowGold(int gold);
    void CheckCanUpGrade();
    /// Answers the seconds until the last coin lands.
    float LaunchCoins();

    // The left column: UIMainControllerColumn.cpp.
    static bool CanUseLeftUpBtns(LeftUpBtnsType type);
    void ShowLeftUpBtns();
    void UpdateLeftUpBtns();
    void RenderLeftUpBtn(int index, engine::Container& button);
    void UpdateAllHionts();
    void UpdateHiont(LeftUpBtnsType type);

    // Tutorials: UIMainControllerGuide.cpp.
    void OfferTutorials();
    void IntroduceLeftUpBtn(LeftUpBtnsType type);

    bool _isShowUI = false;
    bool _uiMoveState = true;   ///< The controls are in, or on their way in.
    bool _isBoostFree = false;  ///< A tutorial is giving the boost away.
    int _curGold = 0;           ///< What the counter shows, or is counting up to.
    int _shownGold = 0;
    float _coinsLandAfter = 0;  ///< Seconds from the start of the coins' flight to the last landing.
    std::set<Busy> _busy;
    engine::Action _onSlidIn;
    engine::OrderedMap<LeftUpBtnsType, LeftUpBtnMeg> showLeftUpBtns;
    UIModelSlideEffect slideEffect;
};
