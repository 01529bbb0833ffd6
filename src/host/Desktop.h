#pragma once

#include <string_view>

#include "engine/core/Host.h"

/// The rules by which a desktop stands in for a phone.
namespace host {

/// A rectangle of a window, in pixels from its top left.
struct Area {
    engine::Vec2i Corner{};
    engine::Vec2i Size{1};
};

/// The largest rectangle of that shape in the middle of `room`.
Area Letterbox(engine::Vec2i shape, engine::Vec2i room);

/// Has the allocator give blocks of a texture's size back to the system when they are freed. By itself it would keep
/// them for later blocks once a few had come and gone, and a graphics driver that draws in memory frees many.
void ReturnLargeBlocksWhenFreed();

/// The device language of a locale, such as ("zh", "TW"); English for one that is not known.
engine::SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace host
