/*
 * Checks which handlers an event calls when they are removed, destroyed or replaced, by the
 * letters and words they add to a text.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using namespace engine;

namespace {

struct Listener : Tracked {
    std::string* Heard = nullptr;
    void A() { *Heard += 'a'; }
    void B() { *Heard += 'b'; }
};

TEST(Event, RemovesTheLastEqualHandlerAndSkipsADestroyedListener) {
    std::string heard;
    auto listener = std::make_unique<Listener>();
    listener->Heard = &heard;
    Event<> event;
    // Without the last A, the order left is A, B. Removing the first one would give "ba".
    for (const auto member : {&Listener::A, &Listener::B, &Listener::A}) event.Add({listener.get(), member});
    event.Remove({listener.get(), &Listener::A});
    event();
    listener.reset();
    event();
    EXPECT_EQ(heard, "ab");
}

TEST(Event, CallsTheHandlersItHadWhenItWasRaised) {
    std::string heard;
    Event<> event;
    event.Add([&] {
        // Replaces both handlers during the call, yet "second" is still heard once.
        event.Set([&] { heard += "new "; });
        heard += "first ";
    });
    event.Add([&] { heard += "second "; });
    event();
    event();
    EXPECT_EQ(heard, "first second new ");
}

}  // namespace
