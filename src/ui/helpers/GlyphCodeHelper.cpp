/*
 * Derives class names and cast expressions from the naming scheme of windows and their children,
 * by looking at the prefixes.
 */
#include "ui/helpers/GlyphCodeHelper.h"

#include <utility>

std::string GlyphCodeHelper::GetClassName(std::string comName) {
    // Replaces the tag wherever it occurs, not just in front. Each pass shortens the name, so the
    // loop ends.
    for (std::size_t at; (at = comName.find(PanelTag)) != std::string::npos;)
        comName.replace(at, PanelTag.size(), "UI");
    return comName + "Controller";
}

std::string GlyphCodeHelper::GetType(std::string_view name) {
    constexpr std::pair<std::string_view, const char*> kClasses[] = {
        {BtnTag, "Button"},      {TextTag, "Label"},          {LoaderTag, "Loader"}, {ProgressBarTag, "ProgressBar"},
        {ImageTag, "ImageView"}, {ComponentTag, "Container"}, {ListTag, "List"},     {GrougTag, "Group"},
        {GraphTag, "Graph"},
    };
    // No prefix here begins another one, so the order of the rows does not matter.
    for (const auto& [prefix, type] : kClasses) {
        if (name.starts_with(prefix)) return type;
    }
    return "";
}

std::string GlyphCodeHelper::GetEnd(std::string_view name) {
    const std::string type = GetType(name);
    // "Btn_Select" gives "As<Button>".
    return type.empty() ? "" : "As<" + type + ">";
}
