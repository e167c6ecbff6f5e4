#pragma once

#include "shared/text/variant.h"

#include <algorithm>
#include <climits>
#include <concepts>
#include <type_traits>

// Members that write a clamped argument back take it by reference. Callers
// hold such numbers in variables of every width; these helpers run the member
// on a value of the member's own type and hand the written value back.
namespace inout {

// A caller's whole-number variable that can take a value back; a constant
// goes the way of a temporary instead.
template <typename T>
concept NumberVariable = std::integral<T> && !std::is_const_v<T> && !std::same_as<T, bool>;

template <NumberVariable T, typename F>
auto throughVariant(T& number, F&& member)
{
    Variant v(static_cast<long long>(number));
    if constexpr (std::is_void_v<decltype(member(v))>) {
        member(v);
        number = static_cast<T>(v.toNumber());
    } else {
        auto result = member(v);
        number = static_cast<T>(v.toNumber());
        return result;
    }
}

template <NumberVariable T, typename F>
auto throughInt(T& number, F&& member)
{
    int n = static_cast<int>(std::clamp<long long>(static_cast<long long>(number), INT_MIN, INT_MAX));
    auto result = member(n);
    number = static_cast<T>(n);
    return result;
}

} // namespace inout
