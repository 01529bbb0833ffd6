#pragma once

#include "services/bridge/BraskenMobileBase.h"
#include "services/server/BraskenMobileServicesManger.h"

/// What the device's bridge to the publisher's server API and its twin have in common.
class BraskenMobileServicesBase {
public:
    using AdPosition = BraskenMobileBase::AdPosition;

    static void InitManager() { BraskenMobileServicesManger::CreateIfMissing("BraskenMobileServices"); }
    static void InitializeServices() {}
};
