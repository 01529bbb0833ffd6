#pragma once

#include <vector>

#include "config/tables/ConfigService.h"
#include "config/tables/ItemAmounts.h"

namespace Pellory {

/// A day of the sign-in calendar.
struct SignInConfig : Row<SignInConfig> {
    int Index = 0;
    int Rate = 0;  ///< The day of its week, from 1 to 7.
    int Gold = 0;
    std::vector<int> Item;  ///< Pairs of item and amount.
};
BOOST_DESCRIBE_STRUCT(SignInConfig, (), (Index, Rate, Gold, Item))

class SignInConfigCategory : public Category<SignInConfig> {
public:
    static constexpr int kDaysInWeek = 7;

    static const SignInConfigCategory& Instance() { return Tables().Table<SignInConfigCategory>(); }

    ItemAmounts GetMainAward(const SignInConfig& row) const { return ToItemAmounts(row.Gold, row.Item); }
};

}  // namespace Pellory
