/*
 * Builds a reward from a gold figure and a flat list of item and amount pairs.
 */
#include "config/tables/ItemAmounts.h"

#include "config/Amounts.h"

namespace Pellory {

ItemAmounts ToItemAmounts(double gold, const std::vector<int>& pairs) {
    ItemAmounts amounts;
    if (gold > 0) amounts[kGoldItemId] = Saturated(gold);
    // An unpaired last number is dropped: 5, 2, 7 gives two of item 5 and nothing for 7.
    for (std::size_t item = 0; item + 1 < pairs.size(); item += 2) {
        int& amount = amounts[pairs[item]];
        amount = SaturatedSum(amount, pairs[item + 1]);
    }
    return amounts;
}

}  // namespace Pellory
