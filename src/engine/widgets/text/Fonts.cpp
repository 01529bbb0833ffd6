/*
 * Keeps shared fonts by name and raises a revision number, by which users of the fonts can notice
 * changes.
 */
#include "engine/widgets/text/Fonts.h"

#include "engine/core/Application.h"
#include "engine/widgets/text/Font.h"

namespace engine {

Fonts::Fonts() : _language(App().Host.Device().Language) {}

std::shared_ptr<Font> Fonts::Standard() {
    const Settings& settings = App().Settings;
    // The settings are read into a font once; later calls return the same one.
    if (!_standard) _standard = std::make_shared<Font>(settings.Text("font.main"), settings.Text("font.fallback"));
    return _standard;
}

void Fonts::Register(std::string name, std::shared_ptr<Font> font) {
    _named.try_emplace(std::move(name), std::move(font));
    ++_revision;
}

void Fonts::SetDefault(std::string name) {
    _default = std::move(name);
    ++_revision;
}

std::shared_ptr<Font> Fonts::Find(const std::string& name) {
    auto found = _named.find(name);
    // The default is looked up at each search, so it may be named before it is registered.
    if (found == _named.end()) found = _named.find(_default);
    return found == _named.end() ? Standard() : found->second;
}

void Fonts::SetLanguage(SystemLanguage language) {
    // Setting the same language again leaves the revision alone.
    if (std::exchange(_language, language) != language) ++_revision;
}

}  // namespace engine
