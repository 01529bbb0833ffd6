#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

/// A frame for a picture that is chosen by address. The picture keeps its shape and is centred.
class Loader : public ImageView {
public:
    std::string Url() const;
    /// "ui://Package/name", or "" for none. An address that leads nowhere logs an error and shows nothing.
    void SetUrl(std::string_view address);

protected:
    Rect Frame() const override;
};

}  // namespace engine
