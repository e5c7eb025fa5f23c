// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A table of three entries counted 1..3, as the rules count dice and throws.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace taku {

template <typename T>
struct Dreiertabelle {
    std::array<T, 3> werte{};

    constexpr T& operator[](int i)
    {
        assert(i >= 1 && i <= 3);
        return werte[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const
    {
        assert(i >= 1 && i <= 3);
        return werte[static_cast<std::size_t>(i - 1)];
    }

    friend constexpr bool operator==(const Dreiertabelle&, const Dreiertabelle&) = default;
};

} // namespace taku
