#pragma once

/// A number that memory holds only in scrambled form, so that it cannot be found by searching for it.
template <class T, class Scrambler>
class HideValue {
public:
    explicit HideValue(T value) { SetValue(value); }

    T Value() const { return Scrambler::UnCode(_value); }
    void SetValue(T value) { _value = Scrambler::EnCode(value); }
    /// The scrambled form.
    T SaveValue() const { return _value; }

private:
    T _value;
};

class HideInt : public HideValue<int, HideInt> {
public:
    using HideValue::HideValue;

    /// Drawn once for an installation and kept in its save.
    static int IntHideKey();

    static int EnCode(int value) { return ~value ^ IntHideKey(); }
    static int UnCode(int value) { return EnCode(value); }
};

class HideDouble : public HideValue<double, HideDouble> {
public:
    using HideValue::HideValue;

    static double EnCode(double value) { return (value + kOffset) * kFactor; }
    static double UnCode(double value) { return value / kFactor - kOffset; }

private:
    static constexpr double kOffset = 173;
    static constexpr double kFactor = 4;
};
