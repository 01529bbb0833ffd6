/*
 * Checks how the event bus adds, calls and removes listeners, and how it treats a payload that
 * does not fit. Listener offers methods with different parameters, and its counter shows how often
 * the bus reached it. Misuse is read back through TakeErrors as logged text.
 */
#include "framework/events/EventServices.h"
#include "support/EngineTest.h"

using enum CustomEvent::CustomEventType;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Listener {
    void Refresh() { ++Calls; }
    void ShowLogo(bool) { ++Calls; }
    void Rename(int number, std::string& name) { name += std::to_string(number); }
    // Removes another listener from within a broadcast, so `Other` must be set before the event is
    // sent.
    void SendOtherAway() { EventServices::RemoveListener(RefreshGold, Other, &Listener::Refresh); }

    int Calls = 0;
    Listener* Other = nullptr;
};

class EventBus : public EngineTest {
protected:
    Listener Menu;
};

TEST_F(EventBus, CallsEveryCopyOfAListenerAndRemovesThemOneByOne) {
    EventServices::AddListener(RefreshGold, &Menu, &Listener::Refresh);
    EventServices::AddListener(RefreshGold, EventCallBack<>(&Menu, &Listener::Refresh));
    // The first broadcast reaches both copies (2), the second the one that is left (3), the third
    // none (still 3). The third removal then finds no listener under the event and logs the one
    // expected error.
    for (const int calls : {2, 3, 3}) {
        EventServices::Broadcast(RefreshGold);
        EXPECT_EQ(Menu.Calls, calls);
        EventServices::RemoveListener(RefreshGold, &Menu, &Listener::Refresh);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("移除监听错误：没有事件码RefreshGold"));
}

TEST_F(EventBus, CarriesNumbersByValueAndObjectsByReference) {
    EventServices::AddListener(DoGuide, &Menu, &Listener::Rename);
    const int step = 7;
    std::string name = "step ";
    // `name` must arrive as a reference, because the listener appends to the caller's own string;
    // the const `step` must still fit a plain int parameter.
    EventServices::Broadcast(DoGuide, step, name);
    EXPECT_EQ(name, "step 7");
}

TEST_F(EventBus, StillCallsAListenerThatIsRemovedDuringTheBroadcast) {
    Listener first{.Other = &Menu};
    EventServices::AddListener(RefreshGold, &first, &Listener::SendOtherAway);
    EventServices::AddListener(RefreshGold, &Menu, &Listener::Refresh);
    // `first` removes Menu before Menu's turn, yet this round still calls it; the next one does
    // not. A removal that took effect at once would give 0 calls, one that was lost would give 2.
    EventServices::Broadcast(RefreshGold);
    EventServices::Broadcast(RefreshGold);
    EXPECT_EQ(Menu.Calls, 1);
}

TEST_F(EventBus, RefusesAnotherPayloadAndKeepsItsListeners) {
    EventServices::AddListener(RefreshGold, &Menu, &Listener::Refresh);
    // The first listener fixes the event's payload as empty. Adding or removing one that takes a
    // bool logs and throws, while a broadcast with a bool only logs.
    EXPECT_ANY_THROW(EventServices::AddListener(RefreshGold, &Menu, &Listener::ShowLogo));
    EXPECT_ANY_THROW(EventServices::RemoveListener(RefreshGold, &Menu, &Listener::ShowLogo));
    EventServices::Broadcast(RefreshGold, true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("添加不同类型的委托"), HasSubstr("移除不同类型的委托"),
                                          "广播事件错误：事件RefreshGold对应委托具有不同的类型"));
    EventServices::Broadcast(RefreshGold);
    EXPECT_EQ(Menu.Calls, 1);
}

}  // namespace
