#pragma once

#include "engine/widgets/Label.h"

/// The bar and the "30/100" of the achievement screen, which can run up to a new amount frame by frame.
class ExperienceBar {
public:
    void Bind(engine::Widget& fill, engine::Label& number);

    void Show(int exp, int need);
    /// Sets out from what is shown. What would have to run backward jumps.
    void RunTo(int exp, int need);
    /// One frame of the run; true in the frame in which the bar arrives.
    bool Step();
    bool IsRunning() const { return onChnageBar || onChageBoxPlanValue; }

    /// The right end of the fill, on the stage.
    engine::Vec2 Front() const;

private:
    void SetWidth(float width);
    void SetNumber(float shown);

    engine::Ref<engine::Widget> _fill;
    engine::Ref<engine::Label> _number;
    float _fullWidth = 0;
    float targetWidth = 0;
    float _shown = 0;
    float _numberStep = 0;
    int _exp = 0;
    int _need = 0;
    bool onChnageBar = false;
    bool onChageBoxPlanValue = false;
};
