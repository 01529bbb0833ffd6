#pragma once

#include <string>

#include "playtest/Driver.h"

namespace playtest {

/// Carries out one line of the language in docs/playtest.md and answers one line of JSON. It never throws: a refusal
/// is an answer too.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace playtest
