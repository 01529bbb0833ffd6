#pragma once

/// Who keeps the tutorial from moving on while the screen is not ready for it.
class TutorialHold {
public:
    virtual ~TutorialHold() = default;

    virtual void SetGuideState(bool held) = 0;
};
