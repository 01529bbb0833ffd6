#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Attribute;
class Package;
struct Layout;
struct Picture;

/// How a `T` takes the attribute of one name.
template <class T>
struct AttributeRule {
    std::string_view Name;
    void (*Apply)(T& self, const Attribute& value);
};

/// An attribute of a layout, or a piece of one. Reading it as what it is not throws. It points into its package.
class Attribute {
public:
    Attribute(std::string_view name, std::string_view text, Package& package)
        : _name(name), _text(text), _package(&package) {}

    std::string_view Name() const { return _name; }
    std::string_view Text() const { return _text; }
    Attribute Named(std::string_view name) const { return {name, _text, *_package}; }

    /// The pieces between separators, without surrounding blanks. Empty pieces count only between bars.
    std::vector<Attribute> Split(char separator) const;
    /// What stands before and after the first separator.
    std::pair<Attribute, Attribute> Cut(char separator) const;

    /// The text with "\n" turned into line breaks.
    std::string Lines() const;
    bool Flag() const { return Choice({"false", "true"}) == 1; }
    int Integer() const;
    float Number() const;
    Vec2 Pair() const;
    /// A place in a rectangle as fractions of its size, by name or as a pair.
    Vec2 Point() const;
    /// A share of the parent's size, and units on top of that.
    std::pair<Vec2, Vec2> Size() const;
    engine::Color Color() const { return engine::Color::Parse(_text); }
    /// The text's place among `names`.
    int Choice(std::initializer_list<std::string_view> names) const;

    /// Null for the empty text.
    const engine::Picture* Picture() const;
    const Layout& Component() const;
    std::string ComponentAddress() const;
    /// The attributes of the style of this name, after those of the styles that it builds on.
    std::vector<Attribute> Style(int depth = 0) const;

    /// False when no rule is for this attribute.
    template <class T, std::size_t Count>
    bool ApplyTo(T& target, const AttributeRule<T> (&rules)[Count]) const {
        for (const AttributeRule<T>& rule : rules) {
            if (rule.Name != _name) continue;
            rule.Apply(target, *this);
            return true;
        }
        return false;
    }

private:
    Attribute Piece(std::string_view text) const;
    std::pair<Attribute, Attribute> Halves() const;
    std::pair<float, float> Length() const;
    template <class Find>
    auto LookUp(std::string_view kind, Find find) const;

    std::string_view _name;
    std::string_view _text;
    Package* _package;
};

}  // namespace engine
