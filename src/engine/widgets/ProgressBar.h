#pragma once

#include "engine/widgets/Container.h"

namespace engine {

/// A component whose image "bar" is filled by value over maximum. Its text "title", if any, shows the numbers.
class ProgressBar : public Container {
public:
    /// May lie beyond the maximum; the bar is then full.
    double Value() const { return _value; }
    void SetValue(double value);
    double Max() const { return _max; }
    void SetMax(double max);

    bool Apply(const Attribute& attribute) override;

protected:
    void OnBuilt() override { Refresh(); }

private:
    void Refresh();

    double _value = 0;
    double _max = 100;
    bool _showsPercent = false;
};

}  // namespace engine
