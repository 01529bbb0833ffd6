/*
 * Turns one element of a transition into tracks. The element's name picks the property, "keys"
 * becomes one list of timed values, and that list is copied to a track for each target, later by
 * "stagger" from one target to the next.
 */
#include "engine/widgets/layout/Tracks.h"

#include "engine/widgets/ImageView.h"
#include "engine/widgets/layout/OwnAttributes.h"

namespace engine {
namespace {

using Property = Transition::Property;

/// Reads "seconds [Ease] [#Label]: value".
Transition::Key ReadKey(const Attribute& text, Property property) {
    // "0.5 #Half: 10" has the time 0.5, the label "Half" and the value after the colon. The time
    // must come first; an ease and a label may follow in either order.
    const auto [head, value] = text.Cut(':');
    const std::vector<Attribute> words = head.Split(' ');
    if (words.empty()) Fail("The key \"{}\" has no time", text.Text());
    Transition::Key key{words[0].Number(),
                        property == Property::Color ? value.Color().ToVec4() : Vec4(value.Pair(), 0, 0)};
    for (std::size_t index = 1; index < words.size(); ++index) {
        const std::string_view word = words[index].Text();
        if (word.starts_with('#')) {
            key.Label = word.substr(1);
        } else if (const auto ease = ParseEnum<Ease>(word)) {
            key.Ease = *ease;
        } else {
            Fail("There is no ease \"{}\"", word);
        }
    }
    return key;
}

std::vector<Transition::Key> ReadKeys(const Attribute& text, Property property) {
    std::vector<Transition::Key> keys;
    for (const Attribute& key : text.Split(';')) keys.push_back(ReadKey(key, property));
    // Equal times pass, since the list need not rise strictly.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Transition::Key::Time)) {
        Fail("A track needs keys, in the order of their times");
    }
    return keys;
}

}  // namespace

std::vector<Transition::Track> ReadTracks(pugi::xml_node element, Package& package, Container& owner) {
    // The place in this list is cast to the enum, so the names must keep the order of Property.
    const auto property = static_cast<Property>(
        Attribute("The track", element.name(), package)
            .Choice({"pos", "move", "size", "scale", "rotation", "alpha", "color", "amount", "visible"}));
    const OwnAttributes attributes(element, package, {"target", "keys", "stagger"});
    std::vector<Transition::Key> keys = ReadKeys(attributes.Required("keys"), property);
    const float stagger = attributes.Optional("stagger", "0").Number();

    std::vector<Widget*> targets;
    for (const Attribute& name : attributes.Optional("target", "").Split(' '))
        targets.push_back(&owner.Get(name.Text()));
    // Without names in "target" the track belongs to the owner itself.
    if (targets.empty()) targets.push_back(&owner);

    std::vector<Transition::Track> tracks;
    for (Widget* target : targets) {
        if (property == Property::Color) target->As<Tinted>();
        if (property == Property::Fill) target->As<ImageView>();
        tracks.push_back({target, property, keys});
        // The shift comes after the copy, so the first target starts on time. With a stagger of
        // 0.1, a key at 0 lands at 0, 0.1 and 0.2 for three targets.
        for (Transition::Key& key : keys) key.Time += stagger;
    }
    return tracks;
}

}  // namespace engine
