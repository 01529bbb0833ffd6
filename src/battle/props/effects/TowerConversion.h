#pragma once

#include <optional>
#include <string>

#include "battle/props/PropItemBase.h"

/// Gives one of the player's towers, drawn by lot, another gain type. While its label pops, the battle stands still
/// and all else is darkened.
class TowerConversion : public PropItemBase {
public:
    explicit TowerConversion(TowerGainType gain) : _gain(gain) {}

    /// Every use converts a tower.
    void Refresh() override;
    bool IsOver() const override { return true; }
    void Recycle() override { Effect(false); }

private:
    void Effect(bool isOn) override;
    void Convert(BuildAI& selectBuild);
    void Release();

    const TowerGainType _gain;
    std::optional<std::string> _pauseToken;
};

/// `BuildOneToA`.
struct PropItem_6 : TowerConversion {
    PropItem_6() : TowerConversion(TowerGainType::Attack) {}
};

/// `BuildOneToD`.
struct PropItem_7 : TowerConversion {
    PropItem_7() : TowerConversion(TowerGainType::Defence) {}
};
