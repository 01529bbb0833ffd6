#pragma once

#include <string>

/// The scene in which the game itself starts.
inline constexpr const char* kStartScene = "Init";

/// Tells the running application about the game: its ports, windows, components, asset kinds and scenes.
void WireGame();

/// Wires the game and loads a scene: the start scene unless another is named.
void StartGame(const std::string& sceneName = "");
