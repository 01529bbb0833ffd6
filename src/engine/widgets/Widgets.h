#pragma once

// Everything that the .cpp file of a window needs.
#include "engine/core/Application.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graph.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/List.h"
#include "engine/widgets/Loader.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Stage.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Window.h"
