#pragma once

#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "config/tables/ConfigService.h"
#include "config/tables/ItemAmounts.h"

namespace Pellory {

/// An item: a battle prop, or gold.
struct PropConfig : Row<PropConfig> {
    int NameID = 0;
    int DescribeID = 0;
    std::string Icon;
    int WeightGet = 0;         ///< In the random draw of a prop.
    ::PropType PropType{};     ///< `N` for what is no battle prop.
    std::vector<float> Value;  ///< The figures of its effect.
    float Time = 0;            ///< Seconds that the effect lasts.
    int Conunt = 0;
};
BOOST_DESCRIBE_STRUCT(PropConfig, (), (NameID, DescribeID, Icon, WeightGet, PropType, Value, Time, Conunt))

class PropConfigCategory : public Category<PropConfig> {
public:
    static const PropConfigCategory& Instance() { return Tables().Table<PropConfigCategory>(); }

    /// The battle props.
    std::vector<const PropConfig*> GetPorps() const {
        std::vector<const PropConfig*> props;
        for (const PropConfig& row : Data) {
            if (row.PropType > PropType::N) props.push_back(&row);
        }
        return props;
    }
};

}  // namespace Pellory
