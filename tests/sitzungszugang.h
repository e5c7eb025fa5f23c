// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way into a session from outside, for tests: its game, for positions set directly, and
// the writer of its kept game, to wait for a write.
#pragma once

#include "sitzung.h"

namespace taku::test {

struct Sitzungszugang {
    static Partie& partie(Sitzung& sitzung) { return sitzung.partie_; }
    static Schreiber& schreiber(Sitzung& sitzung) { return sitzung.schreiber_; }
};

} // namespace taku::test
