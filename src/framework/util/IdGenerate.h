#pragma once

#include <string>

namespace Pellory {

/// Ids for records and for the objects of a battle.
class IdGenerate {
public:
    /// A count of this run, mixed with the position within the present second.
    static int GenerateId();
    /// 1, 2, 3 and so on in each run.
    static int GenerateGameId();
    /// A GUID, "-" and the time in ticks.
    static std::string GetOnlyIdWithGuidAndTime();
};

}  // namespace Pellory
