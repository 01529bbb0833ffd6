#pragma once

/// Who shows, one at a time, the things that wait on the main screen.
class ReturnQueuePass {
public:
    virtual ~ReturnQueuePass() = default;

    virtual void OnBackMain() = 0;
};
