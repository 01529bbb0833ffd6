/*
 * Wraps one icon's view and its two transitions, so that an item can be reused for many flights.
 * The expected order is SetIcon, SetDefaultPos, Fly, Hide and Park, after which it can start over.
 */
#include "meta/rewards/FlyItem.h"

#include "audio/AudioServices.h"
#include "engine/core/Random.h"
#include "engine/widgets/Loader.h"

using namespace engine;

FlyItem::FlyItem(Container& view)
    : View(view), _icon(view.Get("Loader_Item1")), _fly(view.GetTransition("Fly")), _hide(view.GetTransition("Hide")) {
    Park();
}

void FlyItem::SetIcon(const std::string& url) {
    _icon->As<Loader>().SetUrl(url);
}

void FlyItem::SetDefaultPos(Vec2 defaultPos) {
    _icon->SetPosition({0, 0});
    View->SetPosition(defaultPos);
    View->SetVisible(true);
}

void FlyItem::Fly(const Route& route, int soundId, Action onLanded) {
    const auto scatter = [&route] { return Random::Shared().Range(route.LowestScatter, route.HighestScatter); };
    State = kFlying;
    // Each key and each axis draws its own offset, so icons with the same route spread out.
    for (const char* key : {"StartPos1", "StartPos1_1"}) _fly->SetKey(key, route.From + Vec2{scatter(), scatter()});
    _fly->SetKey("EndPos1", route.To);
    _fly->Play([this, onLanded = std::move(onLanded)] {
        // Idle before the callback, because UIFlyItemController then asks whether any item still
        // flies.
        State = kIdle;
        onLanded();
    });
    if (soundId != kNoSound) AudioServices::Instance().Play2DSound(soundId);
}

float FlyItem::FlightSeconds() const {
    return _fly->Duration();
}

void FlyItem::Hide(Action onHidden) {
    _hide->Play(std::move(onHidden));
}

void FlyItem::Park() {
    _fly->Stop();
    _hide->Stop();
    View->SetVisible(false);
    State = kIdle;
}
