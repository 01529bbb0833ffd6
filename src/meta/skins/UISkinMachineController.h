#pragma once

#include "ui/BaseUi.h"

/// A window class that no window id leads to.
class UISkinMachineController : public BaseClass::BaseUi {};
