// SPDX-License-Identifier: MIT
// Sets of small integers 0 to 255, passed by value: listing line numbers and array indexes.
#pragma once

#include <bitset>
#include <initializer_list>

using LineSet = std::bitset<256>;
using CellSet = std::bitset<256>;

// The set of the given members; numbers outside 0 to 255 cannot be members and are left out.
inline std::bitset<256> SetOf(std::initializer_list<int> members)
{
    std::bitset<256> s;
    for (int m : members)
        if (m >= 0 && m < 256)
            s.set(std::size_t(m));
    return s;
}

inline bool InSet(const std::bitset<256> &s, int n)
{
    return n >= 0 && n < 256 && s.test(std::size_t(n));
}
