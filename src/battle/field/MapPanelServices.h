#pragma once

#include "framework/Singleton.h"

/// The place for a layout editor's panel. The game needs nothing of it.
class MapPanelServices : public Singleton<MapPanelServices> {};
