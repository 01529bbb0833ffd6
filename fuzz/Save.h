#pragma once

#include <string>

/// Starts the game from a save file and plays a little with what it read: the file's text, or the object to cipher into
/// it. Whatever it read, what it then writes must read back whole.
void StartFromSaveFile(std::string_view input, bool isDeciphered);
