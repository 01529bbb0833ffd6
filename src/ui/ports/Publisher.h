#pragma once

#include <string>

/// What the windows' manager asks of the publisher's services.
class Publisher {
public:
    virtual ~Publisher() = default;

    virtual bool IsHaveAd(const std::string& sceneId) = 0;
    virtual void Track(const std::string& eventName) = 0;
};
