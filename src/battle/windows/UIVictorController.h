#pragma once

#include "battle/windows/MultiplierStrip.h"
#include "battle/windows/PausingWindow.h"

/// The end of a battle. A victory pays its gold, multiplied for an advert; a defeat offers a revival, stronger troops
/// or another try. Nothing is booked until the player chooses, unless a pause comes first and books a victory.
class UIVictorController : public PausingWindow {
public:
    /// Takes whether the battle was won.
    void SetValues(const BaseClass::WindowValues& values) override;
    void OpenPanel() override;
    void SetText() override;

protected:
    void GetAllComponent() override;
    void AddEvent() override;

private:
    void ShowVictory();
    void ShowFireworks();
    void SetRewardData();
    void CheckAdvert();
    void MultiplyReward();
    void OnRewardAdvertEnd();
    void TakeReward(int gold);

    void ShowDefeat();
    void Revive();
    void Restart();
    void GoToPowerUp();

    void Leave();
    /// Wraps an advert's callback, so that it does nothing once this opening of the window is over.
    engine::Action WhileOpen(engine::Action action);

    engine::Ref<MultiplierStrip> Com_Raffle;
    bool IsVictory = false;
    int getGold = 0;           ///< The plain reward.
    bool startRaffle = false;  ///< The player has not stopped the arrow yet.
};
