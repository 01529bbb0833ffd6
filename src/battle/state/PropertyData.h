#pragma once

#include "config/GameEnums.h"
#include "engine/core/OrderedMap.h"

using Properties = engine::OrderedMap<PropertyType, double>;

/// The fight values of one troop.
class PropertyData {
public:
    PropertyData() = default;
    explicit PropertyData(Properties data) { SetData(std::move(data)); }

    void SetData(Properties data);
    void UpdateFightValue();
    bool HaveProperty(PropertyType propertyType) const;
    double GetValue(PropertyType propertyType) const { return MyProperty.ValueOr(propertyType, 0); }
    /// Nothing is taken from a property that is not held.
    void AddValue(PropertyType propertyType, double value);

    int FightValue = 0;  ///< The whole part of attack, defence and health together.
    Properties MyProperty;
};
