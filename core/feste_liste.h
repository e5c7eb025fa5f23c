// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list of fixed capacity that lives inside its owner: results of moves never touch the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace taku {

template <typename T, std::size_t Kapazitaet>
class FesteListe {
public:
    constexpr void anhaengen(T wert)
    {
        assert(anzahl_ < Kapazitaet);
        werte_[anzahl_++] = wert;
    }

    constexpr std::size_t size() const { return anzahl_; }
    constexpr bool empty() const { return anzahl_ == 0; }
    constexpr const T& operator[](std::size_t i) const { return werte_[i]; }
    constexpr const T* begin() const { return werte_.data(); }
    constexpr const T* end() const { return werte_.data() + anzahl_; }

    // Equal entries in the same order; what lies beyond the count is never compared.
    friend constexpr bool operator==(const FesteListe& a, const FesteListe& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Left uninitialised on purpose: only the first anzahl_ entries are ever read.
    std::array<T, Kapazitaet> werte_;
    std::size_t anzahl_ = 0;
};

} // namespace taku
