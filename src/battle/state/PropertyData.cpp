/*
 * Holds a troop's properties and the fight value derived from them, which is worked out again
 * whenever `SetData` or `AddValue` changes the map.
 */
#include "battle/state/PropertyData.h"

using enum PropertyType;

void PropertyData::SetData(Properties data) {
    MyProperty = std::move(data);
    UpdateFightValue();
}

void PropertyData::UpdateFightValue() {
    // The fraction is cut after adding: three times 1.6 gives 4, not 3. All three properties must
    // be present.
    FightValue = static_cast<int>(MyProperty.at(Attack) + MyProperty.at(Defense) + MyProperty.at(Health));
}

bool PropertyData::HaveProperty(PropertyType propertyType) const {
    // Relies on the enum order from `Attack` to `Health`; those count as held even without an
    // entry.
    return (propertyType >= Attack && propertyType <= Health) || MyProperty.contains(propertyType);
}

void PropertyData::AddValue(PropertyType propertyType, double value) {
    // Without this, a loss would create the missing property with a negative value.
    if (value < 0 && !MyProperty.contains(propertyType)) return;
    MyProperty[propertyType] += value;
    UpdateFightValue();
}
