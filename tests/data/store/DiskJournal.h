#pragma once

#include <string>
#include <vector>

/// While one lives, the calls that make a file outlast a crash are noted in the order they are made: "flush PATH" for a
/// file or folder that is forced to the disk, and "rename FROM TO". Paths are relative to `folder`. With
/// `refuseHardLinks`, a second name for a file is refused meanwhile, as on a file system that has none.
class DiskJournal {
public:
    explicit DiskJournal(std::string folder, bool refuseHardLinks = false);
    ~DiskJournal();

    std::vector<std::string> Calls() const;
};
