#pragma once

#include <utility>

#include "framework/pools/ObjectPoolHelper.h"

/// A pooled object and the seconds it has left, for an owner who does the counting.
struct DelayRecycleParticle {
    float Time = 0;
    engine::Ref<engine::GameObject> GO;

    void Recycle() { Helper::ObjectPoolHelper::Instance().Push(std::exchange(GO, nullptr)); }
};
