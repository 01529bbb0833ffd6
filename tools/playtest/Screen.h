#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/widgets/Widget.h"

/// What a player sees of the interface. A path is a window and the names below it, with list items by position; levels
/// between may be left out: "Panel_Main/Btn_Start", "Panel_Shop/List_StoreGolds/0". Places are screen pixels.
namespace playtest {

struct ControlInfo {
    std::string path;
    float x = 0;  ///< Of its centre.
    float y = 0;
    float width = 0;
    float height = 0;
};
BOOST_DESCRIBE_STRUCT(ControlInfo, (), (path, x, y, width, height))

struct TextInfo {
    std::string path;
    std::string text;
    bool fits = true;  ///< False when it spills, is cut off by the screen's edge or lacks a glyph.
};
BOOST_DESCRIBE_STRUCT(TextInfo, (), (path, text, fits))

/// Everything that a tap would reach now.
std::vector<ControlInfo> Controls();
std::vector<TextInfo> Texts();

/// The widget of that path in a showing window, a visible one for choice; null when there is none.
engine::Widget* FindWidget(const std::string& path);
/// The shortest path that still says where the widget is.
std::string PathOf(const engine::Widget& widget);
engine::Rect ScreenBounds(const engine::Widget& widget);
/// Why no tap reaches the widget where it lies, however long one waits: it is off the screen or outside the view of
/// its list. "" when it lies within reach.
std::string OutOfReach(const engine::Widget& widget);
/// Why a tap at the widget's centre would not reach it, or would reach it and do nothing; "" when it would be taken.
std::string Obstacle(const engine::Widget& widget);
/// False while its window is coming or going: a window listens only once it has come.
bool IsAtRest(const engine::Widget& widget);

}  // namespace playtest
