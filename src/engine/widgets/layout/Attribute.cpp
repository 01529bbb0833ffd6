/*
 * Turns the text of an attribute into numbers, points, sizes, choices and the pictures, layouts
 * and styles of packages. Compound texts are cut into pieces that are attributes too, with the
 * same name and package, so that a complaint about a piece can name its attribute and a lookup
 * starts in the right package. Styles resolve by recursion: `Style` and `Package::AttributesOf`
 * call each other until no style is left or the depth limit is passed.
 */
#include "engine/widgets/layout/Attribute.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/layout/Package.h"

namespace engine {
namespace {

template <class T>
T ReadNumber(const Attribute& attribute) {
    // `from_chars` takes a minus but no plus, which a text like "50%+10" leaves in front of its
    // units.
    const std::string_view text = attribute.Text().substr(attribute.Text().starts_with('+') ? 1 : 0);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "12px" fails, and so does "1.5" read as an `int`.
    if (error != std::errc() || end != text.data() + text.size()) {
        Fail("\"{}\" is no number for {}", attribute.Text(), attribute.Name());
    }
    return number;
}

}  // namespace

Attribute Attribute::Piece(std::string_view text) const {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // A text of blanks alone is empty by now, and `npos + 1` wraps to 0, which keeps it empty.
    return {_name, text.substr(0, text.find_last_not_of(' ') + 1), *_package};
}

std::vector<Attribute> Attribute::Split(char separator) const {
    std::vector<Attribute> pieces;
    // With `<=`, a closing separator still yields a last, empty piece: "a||b|" makes four pieces,
    // while "a,,b," makes two. `BindValues` takes a piece's place between bars for a page, so
    // dropping an empty one would shift the rest.
    for (std::size_t start = 0; start <= _text.size();) {
        const std::size_t end = std::min(_text.find(separator, start), _text.size());
        const Attribute piece = Piece(_text.substr(start, end - start));
        if (!piece._text.empty() || separator == '|') pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::pair<Attribute, Attribute> Attribute::Cut(char separator) const {
    const std::size_t at = _text.find(separator);
    if (at == _text.npos) Fail("\"{}\" lacks a \"{}\" for {}", _text, separator, _name);
    return {Piece(_text.substr(0, at)), Piece(_text.substr(at + 1))};
}

std::pair<Attribute, Attribute> Attribute::Halves() const {
    // A single value serves both axes: "5" reads as "5,5".
    return _text.find(',') == _text.npos ? std::pair(*this, *this) : Cut(',');
}

std::string Attribute::Lines() const {
    std::string lines(_text);
    for (std::size_t at = 0; (at = lines.find("\\n", at)) != lines.npos;) lines.replace(at, 2, "\n");
    return lines;
}

int Attribute::Integer() const {
    return ReadNumber<int>(*this);
}

float Attribute::Number() const {
    return ReadNumber<float>(*this);
}

Vec2 Attribute::Pair() const {
    const auto [x, y] = Halves();
    return {x.Number(), y.Number()};
}

Vec2 Attribute::Point() const {
    if (_text.find_first_of("0123456789") != _text.npos) return Pair();
    const int place =
        Choice({"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
    // The names run row by row: "right" is number 5, so column 2 of row 1, which gives (1, 0.5).
    return Vec2(place % 3, place / 3) * 0.5f;
}

// "fill-20" gives {1, -20}, "50%+10" gives {0.5, 10} and "120" gives {0, 120}.
std::pair<float, float> Attribute::Length() const {
    constexpr std::string_view kFill = "fill";
    const auto units = [](const Attribute& rest) { return rest._text.empty() ? 0 : rest.Number(); };
    if (_text.starts_with(kFill)) return {1, units(Piece(_text.substr(kFill.size())))};
    if (_text.find('%') == _text.npos) return {0, Number()};
    const auto [percent, rest] = Cut('%');
    return {percent.Number() / 100, units(rest)};
}

std::pair<Vec2, Vec2> Attribute::Size() const {
    const auto width = Halves().first.Length();
    const auto height = Halves().second.Length();
    return {{width.first, height.first}, {width.second, height.second}};
}

int Attribute::Choice(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, _text);
    if (found == names.end()) Fail("{} is \"{}\", but must be one of {}", _name, _text, fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

/// Asks `find` in the package that the text names, or else in its own and then in the shared one.
template <class Find>
auto Attribute::LookUp(std::string_view kind, Find find) const {
    const std::string_view path = _text.substr(_text.starts_with(Package::kScheme) ? Package::kScheme.size() : 0);
    const std::size_t slash = path.find('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    const std::string name(path.substr(slash + 1));
    Packages& packages = Shared<Packages>();
    auto found = find(slash == path.npos ? *_package : packages.Open(std::string(path.substr(0, slash))), name);
    // Only a bare name falls back to the shared package; one that names its package is looked for
    // there alone.
    if (!found && slash == path.npos) found = find(packages.Open(Package::kShared), name);
    if (!found) Fail("There is no {} \"{}\"", kind, _text);
    return found;
}

const Picture* Attribute::Picture() const {
    if (_text.empty()) return nullptr;
    return LookUp("picture", [](Package& package, const std::string& name) { return package.FindPicture(name); });
}

const Layout& Attribute::Component() const {
    return *LookUp("component", [](Package& package, const std::string& name) { return package.FindLayout(name); });
}

std::string Attribute::ComponentAddress() const {
    return Component().Address();
}

std::vector<Attribute> Attribute::Style(int depth) const {
    constexpr int kDeepest = 16;
    if (depth > kDeepest) Fail("The style \"{}\" builds on itself", _text);
    Package* home = nullptr;
    const pugi::xml_node style = LookUp("style", [&](Package& package, const std::string& name) {
        // The last package asked is the one that has the style, and names inside the style are
        // looked up from there.
        home = &package;
        return package.FindStyle(name);
    });
    std::vector<Attribute> attributes = home->AttributesOf(style, depth + 1);
    // "name" is what the style itself is found by, and must not reach the widget.
    std::erase_if(attributes, [](const Attribute& attribute) { return attribute._name == "name"; });
    return attributes;
}

}  // namespace engine
