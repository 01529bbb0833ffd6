/*
 * Keeps the table behind the event bus: for each code, the signature that its first listener set
 * and a type-erased list of listeners. The templates in the header create the lists and cast them
 * back, and the signature checks here are what makes those casts valid. An entry goes through
 * `Forget` once its list is empty, after which the code may take another signature.
 */
#include "framework/events/EventServices.h"

#include <map>

#include <boost/core/demangle.hpp>

#include "engine/core/Application.h"

using namespace engine;

namespace {

struct Subscribers {
    // Points to the result of a `typeid`, which lives as long as the program.
    const std::type_info* Signature;
    std::shared_ptr<void> Listeners;  ///< An `Event` of that signature.
};

struct EventTable : std::map<CustomEvent::CustomEventType, Subscribers> {};

std::string NameOf(const std::type_info& signature) {
    return boost::core::demangle(signature.name());
}

[[noreturn]] void Refuse(const std::string& why) {
    Log(LogLevel::Error, why);
    throw std::logic_error(why);
}

}  // namespace

std::shared_ptr<void>& EventServices::ListenersToAddTo(Code code, const std::type_info& signature) {
    // An entry that exists keeps its signature, since `try_emplace` changes nothing then. A new
    // one has null `Listeners`, which the caller fills through the returned reference.
    Subscribers& entry = Shared<EventTable>().try_emplace(code, Subscribers{&signature}).first->second;
    if (*entry.Signature != signature) {
        Refuse(fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}", code,
                           NameOf(*entry.Signature), NameOf(signature)));
    }
    return entry.Listeners;
}

void* EventServices::ListenersToRemoveFrom(Code code, const std::type_info& signature) {
    const EventTable& table = Shared<EventTable>();
    const auto found = table.find(code);
    if (found == table.end()) {
        LogError("移除监听错误：没有事件码{0}", code);
        return nullptr;
    }
    const Subscribers& entry = found->second;
    if (*entry.Signature != signature) {
        Refuse(fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                           code, NameOf(*entry.Signature), NameOf(signature)));
    }
    return entry.Listeners.get();
}

std::shared_ptr<void> EventServices::ListenersToCall(Code code, const std::type_info& signature) {
    const EventTable& table = Shared<EventTable>();
    const auto found = table.find(code);
    if (found == table.end()) return nullptr;
    // Hands out a share of the list, so that it outlives a listener that removes the last one and
    // so erases the entry during the broadcast.
    if (*found->second.Signature == signature) return found->second.Listeners;
    LogError("广播事件错误：事件{0}对应委托具有不同的类型", code);
    return nullptr;
}

void EventServices::Forget(Code code) {
    Shared<EventTable>().erase(code);
}
