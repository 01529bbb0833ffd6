#pragma once

/// Who moves the game between the main screen and a battle.
class GameFlow {
public:
    virtual ~GameFlow() = default;

    /// Clears the field; the floor too when `isResetGame`.
    virtual void RecycleResources(bool isResetGame) = 0;
    virtual void LoadBattle() = 0;
    virtual void BackToMainMenu() = 0;
    /// Whether marching soldiers are posed from baked textures and not by animators.
    virtual bool IsGPUEntity() = 0;
};
