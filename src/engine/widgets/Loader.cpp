/*
 * Looks a picture up by address and fits it, undistorted, into the middle of the widget.
 */
#include "engine/widgets/Loader.h"

#include "engine/core/Application.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/layout/Picture.h"

namespace engine {

std::string Loader::Url() const {
    return CurrentPicture() ? CurrentPicture()->Address : "";
}

void Loader::SetUrl(std::string_view address) {
    SetPicture(Shared<Packages>().FindPicture(address));
    if (!CurrentPicture() && !address.empty()) LogError("There is no picture \"{}\" for \"{}\"", address, Name);
}

Rect Loader::Frame() const {
    if (!CurrentPicture()) return {};
    const Vec2 room = Size() / SourceSize();
    // The tighter side decides: a 200 by 100 picture in a 100 by 100 box is halved and lies from
    // (0, 25) to (100, 75).
    const Vec2 size = SourceSize() * std::min(room.x, room.y);
    return {(Size() - size) * 0.5f, (Size() + size) * 0.5f};
}

}  // namespace engine
