#pragma once

#include <string>
#include <string_view>

/// How windows and their children are named.
class GlyphCodeHelper {
public:
    static constexpr std::string_view PanelTag = "Panel_";
    static constexpr std::string_view BtnTag = "Btn_";
    static constexpr std::string_view TextTag = "Text_";
    static constexpr std::string_view LoaderTag = "Loader_";
    static constexpr std::string_view ProgressBarTag = "Pro_";
    static constexpr std::string_view ImageTag = "Image_";
    static constexpr std::string_view ComponentTag = "Com_";
    static constexpr std::string_view ListTag = "List_";
    static constexpr std::string_view GrougTag = "Group_";
    static constexpr std::string_view GraphTag = "Graph_";

    /// "Panel_Main" gives "UIMainController".
    static std::string GetClassName(std::string comName);
    /// The widget class that a child's prefix stands for, and the cast to it; "" for a name without one.
    static std::string GetType(std::string_view name);
    static std::string GetEnd(std::string_view name);
};
