#pragma once

/// The numbers are the pages of the handbook's layout.
enum class HandBookPage {
    Links = 0,
    Cuts = 1,
    Troops = 2,
    DefenceTowers = 4,
    AttackTowers = 5,
    Obstacles = 6,
    Exits = 7,
    Relays = 8,
    Camera = 9,
};
