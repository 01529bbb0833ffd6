#pragma once

#include <vector>

#include "battle/windows/BattleGesture.h"
#include "engine/core/OrderedMap.h"
#include "ui/BaseUi.h"

namespace engine {
class TrailRenderer;
}

/// The HUD. It lies over the whole battle and takes the field's touches; it shows each side's share of all soldiers,
/// and carries the buttons for the pause, the camera and the props.
class UIBattleController : public BaseClass::BaseUi {
public:
    /// Null until the first battle.
    static UIBattleController* Instance();

    void OpenPanel() override;
    void ClosePanel() override;
    void SetText() override;
    void DoGuide(GuideType guideType, int step) override;

    void ShowBtn_Pause(bool b) { ShowChild("Btn_Pause", b); }
    void ShowProp(bool b);
    void UpdateProp();
    /// Moves the swipe's trail to a point of the stage.
    void EffectMove(engine::Vec2 pos);
    void HideTouchEffect();

protected:
    void GetAllComponent() override;
    void AddGuide() override;
    void AddEvent() override;
    void OnUpdate() override;

private:
    void BuildPointsBar();
    void DrawPointsBar();
    void ShowGoldRate(int rate);
    void RenderProp(int index, engine::Container& item) const;

    void OnTouchBegin(engine::Touch& touch);
    void OnTouchMove(engine::Touch& touch);
    void OnTouchEnd(engine::Touch& touch);
    void DropTouch();

    static void SwitchView();
    static void OpenProp(int index, engine::Container& item);
    void AskForProp();
    void RefreshAdButton();

    BattleGesture _gesture;
    engine::OrderedMap<GroupType, engine::Ref<engine::Widget>> uiPointsDatas;
    engine::Ref<engine::Graph> _effect;
    engine::Ref<engine::TrailRenderer> _touchEffect;
    std::vector<int> PropID;
    int _shownGoldRate = 0;
};
