#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Host.h"

namespace engine {

class Font;

/// The fonts by name, and the language that texts are set in: `Shared<Fonts>()`.
class Fonts {
public:
    Fonts();

    /// The font of the settings "font.main" and "font.fallback".
    std::shared_ptr<Font> Standard();
    /// A name keeps its first font.
    void Register(std::string name, std::shared_ptr<Font> font);
    /// Names the font of every text that asks for no other.
    void SetDefault(std::string name);
    /// The font of that name, else the default one, else the standard one.
    std::shared_ptr<Font> Find(const std::string& name);

    /// Decides the regional form of Chinese characters and where lines may break. The device's language at first.
    SystemLanguage Language() const { return _language; }
    void SetLanguage(SystemLanguage language);

    /// Rises with every change that makes texts look different.
    int Revision() const { return _revision; }

private:
    std::shared_ptr<Font> _standard;
    std::map<std::string, std::shared_ptr<Font>> _named;
    std::string _default;
    SystemLanguage _language;
    int _revision = 0;
};

}  // namespace engine
