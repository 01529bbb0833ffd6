#pragma once

namespace engine {
class Assets;
}

/// Teaches the application to load tables, tuning assets and layouts.
void AddConfigLoaders(engine::Assets& assets);
