#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace engine {

/// Starts bringing the cache lines of `Bytes` from `object` on into the caches, and goes on without waiting for them.
template <std::size_t Bytes>
void Prefetch(const void* object) {
    constexpr std::size_t kLine = 64;
    const auto* start = static_cast<const char*>(object);
    [&]<std::size_t... Line>(std::index_sequence<Line...>) {
        (__builtin_prefetch(start + Line * kLine), ...);
    }
    (std::make_index_sequence<(Bytes + kLine - 1) / kLine>());
    __builtin_prefetch(start + Bytes - 1);  // The last line too, where it reaches one more.
}

/// Calls `visit` with each object that `pointers` point at, in their order. The objects that a frame walks lie
/// scattered through memory, and a plain walk would wait on each in turn; this one asks for the first `Bytes` of the
/// object some steps ahead, and, half as many steps ahead, for the object that `then` leads to from one already asked
/// for (such as its owner), unless `then` is null, so that their lines are on their way while it works.
template <std::size_t Bytes, class Pointers, class Then, class Visit>
void VisitAhead(const Pointers& pointers, Then then, Visit visit) {
    // Far enough for memory to answer in time, near enough for the lines to be still in the caches when reached.
    constexpr std::ptrdiff_t kAhead = 8;
    constexpr std::size_t kThenBytes = 192;  // Of a scene object, its matrix and its place among the others.
    const auto first = std::begin(pointers);
    const std::ptrdiff_t count = std::ssize(pointers);
    for (std::ptrdiff_t index = 0; index < count; ++index) {
        if (index + kAhead < count) Prefetch<Bytes>(first[index + kAhead]);
        if constexpr (!std::is_null_pointer_v<Then>) {
            if (index + kAhead / 2 < count) Prefetch<kThenBytes>(then(*first[index + kAhead / 2]));
        }
        visit(*first[index]);
    }
}

}  // namespace engine
