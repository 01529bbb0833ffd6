/*
 * Keeps the atmospheres that are switched on in a shared list, in the order they came on, and
 * answers with the light of the last, so switching that one off brings back the one before it.
 */
#include "engine/render/Atmosphere.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Json.h"

namespace engine {
namespace {

struct Atmospheres {
    std::vector<Atmosphere*> Running;
};

}  // namespace

Lighting Atmosphere::Current() {
    const std::vector<Atmosphere*>& running = Shared<Atmospheres>().Running;
    return running.empty() ? Lighting() : running.back()->Light;
}

void Atmosphere::Read(const Json& values, Archive&) {
    ReadJson(values, Light);
}

void Atmosphere::OnEnable() {
    Shared<Atmospheres>().Running.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Shared<Atmospheres>().Running, this);
}

}  // namespace engine
