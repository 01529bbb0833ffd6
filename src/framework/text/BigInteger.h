#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "framework/text/StringHelper.h"

/// An integer of any size.
struct Pellory::StringHelper::BigInteger {
    boost::multiprecision::cpp_int Value;
};
