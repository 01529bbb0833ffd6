/*
 * Reads the widget trees of the main and overlay stages and answers what a player could see, name
 * or tap. Each query walks the trees afresh and keeps nothing between calls, so an answer holds
 * only until the interface changes. NamesOf builds the names that PathOf writes out and that
 * Matches compares, so a change to naming moves both together. Whether a tap lands is judged at
 * the widget's centre, by a hit test on the active stage.
 */
#include "playtest/Screen.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/widgets/Widgets.h"
#include "framework/text/StringHelper.h"
#include "ui/BaseUi.h"

using namespace engine;

namespace playtest {
namespace {

using Names = std::vector<std::string>;

template <class T>
bool Is(const Widget* widget) {
    return dynamic_cast<const T*>(widget) != nullptr;
}

std::vector<Widget*> AllWidgets() {
    std::vector<Widget*> all;
    for (const Stage* stage : {&Stage::Main(), &Stage::Overlay()}) {
        stage->ForEachDescendant([&](Widget& widget) { all.push_back(&widget); });
    }
    return all;
}

/// What a widget adds to a path: nothing for a window's content or a nameless widget.
std::string NameOf(const Widget& widget) {
    if (Is<Window>(widget.Parent())) return "";
    // The position stands in for the item's own name, so an item's path changes when another is
    // inserted before it.
    if (Is<List>(widget.Parent())) return std::to_string(widget.Parent()->As<List>().IndexOf(widget));
    return widget.Name;
}

/// The levels from the window down to the widget; with `landmarksOnly`, just the buttons, lists and items between them.
Names NamesOf(const Widget& widget, bool landmarksOnly = false) {
    Names names;
    for (const Widget* level = &widget; level->Parent(); level = level->Parent()) {
        const bool isEnd = level == &widget || Is<Stage>(level->Parent());
        const bool isLandmark = isEnd || Is<Button>(level) || Is<List>(level) || Is<List>(level->Parent());
        std::string name = NameOf(*level);
        if (!name.empty() && (isLandmark || !landmarksOnly)) names.insert(names.begin(), std::move(name));
    }
    return names;
}

bool Matches(const Widget& widget, const Names& wanted) {
    if (wanted.empty() || NameOf(widget) != wanted.back()) return false;
    const Names names = NamesOf(widget);
    auto next = wanted.begin();
    // Advances only on the next wanted name, so levels between are skipped: Panel_Shop/0 matches
    // Panel_Shop, List_StoreGolds, 0 by its first and third names. The check for the end must come
    // before the dereference.
    for (const std::string& name : names) next += next != wanted.end() && name == *next;
    // Reaching the end means that names is not empty, so front() has something to read. It ties
    // the path to its window: one that starts lower down does not match.
    return next == wanted.end() && names.front() == wanted.front();
}

std::vector<Widget*> Matching(const Names& wanted) {
    std::vector<Widget*> found = AllWidgets();
    std::erase_if(found, [&](const Widget* widget) { return !Matches(*widget, wanted); });
    return found;
}

bool IsSeen(const Widget& widget) {
    for (const Widget* level = &widget; level; level = level->Parent()) {
        if (level->Alpha() <= 0 || level->Scale().x == 0) return false;
        const bool isFrame = Is<Stage>(level) || Is<List>(level);
        // One frame without any overlap is enough to hide the widget; an item scrolled halfway out
        // still counts as seen.
        if (isFrame && level->RootBounds().Overlap(widget.RootBounds()).IsEmpty()) return false;
    }
    return widget.IsOnScreen();
}

bool IsListening(const Widget& widget) {
    const auto* list = dynamic_cast<const List*>(widget.Parent());
    return widget.IsControl() || (list && !list->ItemTapped.IsEmpty());
}

/// Whether a tap on that widget reaches somebody who listens, as a window's buttons do only once it has come in: a
/// tap goes to the widget and to everything it lies in, and a text field takes the keyboard.
bool IsAnswered(const Widget& taker) {
    if (Is<TextInput>(&taker)) return true;
    for (const Widget* level = &taker; level; level = level->Parent()) {
        if (level->IsListenedTo()) return true;
    }
    return false;
}

/// A scrolled list may cut its texts off; the screen's sides may not.
bool LiesAcrossScreen(Label& label) {
    const float middle = label.RootBounds().Centre().x;
    // Takes the narrower of text and label, measured about the label's centre. A text 300 wide in
    // a label 200 wide centred at 90 reaches 100, so it starts at -10 and fails; a text 120 wide
    // starts at 30 and passes.
    const float reach = std::min(label.TextSize().x, label.RootBounds().Size().x) / 2;
    return middle - reach >= 0 && middle + reach <= label.Root()->Width();
}

}  // namespace

std::vector<ControlInfo> Controls() {
    std::vector<ControlInfo> controls;
    for (const Widget* widget : AllWidgets()) {
        if (!IsListening(*widget) || NameOf(*widget).empty() || !Obstacle(*widget).empty()) continue;
        // Obstacle has tested this same centre, so a listed control takes a tap at the very place
        // reported.
        const Rect bounds = ScreenBounds(*widget);
        controls.push_back({PathOf(*widget), bounds.Centre().x, bounds.Centre().y, bounds.Size().x, bounds.Size().y});
    }
    return controls;
}

std::vector<TextInfo> Texts() {
    std::vector<TextInfo> texts;
    for (Widget* widget : AllWidgets()) {
        auto* label = dynamic_cast<Label*>(widget);
        if (!label || label->Text().empty() || !IsSeen(*label)) continue;
        texts.push_back({PathOf(*label), label->Text(), label->Fits() && LiesAcrossScreen(*label)});
    }
    return texts;
}

Widget* FindWidget(const std::string& path) {
    const std::vector<Widget*> found = Matching(Pellory::StringHelper::ToStrList(path, '/'));
    // False sorts before true, so a visible widget with four names beats a hidden one with two;
    // among equals in visibility the fewest names win, and then the first found, main stage before
    // overlay.
    const auto best = std::ranges::min_element(
        found, {}, [](const Widget* widget) { return std::pair(!widget->IsOnScreen(), NamesOf(*widget).size()); });
    return best == found.end() ? nullptr : *best;
}

std::string PathOf(const Widget& widget) {
    const Names brief = NamesOf(widget, true);
    // Hidden namesakes do not count, because FindWidget prefers a visible match; a second visible
    // one makes the path spell out all its names.
    const bool isPlain = std::ranges::count_if(Matching(brief), &Widget::IsOnScreen) <= 1;
    std::string path;
    for (const std::string& name : isPlain ? brief : NamesOf(widget)) path += path.empty() ? name : "/" + name;
    return path;
}

Rect ScreenBounds(const Widget& widget) {
    const Rect bounds = widget.RootBounds();
    return {widget.Root()->RootToScreen(bounds.Min), widget.Root()->RootToScreen(bounds.Max)};
}

std::string OutOfReach(const Widget& widget) {
    const Vec2 centre = ScreenBounds(widget).Centre();
    if (!Rect{{}, App().Host.ScreenSize()}.Contains(centre)) return "it is off the screen";
    for (const Widget* level = widget.Parent(); level; level = level->Parent()) {
        // Starts from the parent, so a list is not tested against its own view, but each list
        // around it is.
        if (Is<List>(level) && !ScreenBounds(*level).Contains(centre)) {
            return "it is scrolled out of the view of " + PathOf(*level);
        }
    }
    return "";
}

std::string Obstacle(const Widget& widget) {
    if (!widget.IsOnScreen()) return "it is hidden";
    if (std::string beyond = OutOfReach(widget); !beyond.empty()) return beyond;
    const Vec2 centre = ScreenBounds(widget).Centre();
    const Widget* taker = Stage::Active().WidgetAt(centre);
    // The hit may be a label inside a button, so the climb starts at what was hit. Meeting the
    // widget on the way means that the touch arrives; IsAnswered then tells whether anybody hears
    // it.
    for (const Widget* level = taker; level; level = level->Parent()) {
        if (level == &widget) return IsAnswered(*taker) ? "" : "it takes no taps now";
    }
    return taker ? PathOf(*taker) + " would take the touch" : "it takes no touches now";
}

bool IsAtRest(const Widget& widget) {
    const auto* window = dynamic_cast<const BaseClass::BaseUi*>(&widget);
    // The nearest window above decides, even if another encloses it. A widget in no window counts
    // as at rest.
    return window ? !window->IsInUiTransition : !widget.Parent() || IsAtRest(*widget.Parent());
}

}  // namespace playtest
