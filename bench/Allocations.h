#pragma once

#include <cstddef>

/// How often this thread has asked `new` for memory.
std::size_t AllocationCount();
