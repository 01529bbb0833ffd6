#pragma once

#include "engine/core/Event.h"

/// Who logs the player in to a social account, and rewards that.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    /// `complete` runs only after a login that succeeded.
    virtual void LoginToFB(engine::Action complete) = 0;
};
