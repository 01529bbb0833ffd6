#pragma once

#include "pack/Packer.h"

namespace pack {

/// content/tables: checks what the rows say of each other and puts the sheets into the archive "config".
void PackTables(Job& job);
/// content/tuning: checks each asset against its record and the tables, and puts it into its archive.
void PackTuning(Job& job);

}  // namespace pack
