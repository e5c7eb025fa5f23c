// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the session runs its analyses (the hint's, the review's) beside the player: one small
// interface, so that the session's rules can be tested with a fake that hands results over when
// the test says so, and the program runs them on threads of their own.
#pragma once

#include "ausspielen.h"
#include "rueckblick.h"

#include <functional>
#include <memory>

class QObject;

namespace taku {

// One running analysis. Destroying it stops the analysis at once and waits for its threads;
// nothing it would have handed over arrives after that.
class Analyse {
public:
    virtual ~Analyse() = default;
};

class Analysen {
public:
    virtual ~Analysen() = default;
    // The best field for the position; fertig runs on the session's thread.
    virtual std::unique_ptr<Analyse> tipp(const Bitstellung& stellung, std::function<void(const Tipp&)> fertig) = 0;
    // The rating of every event of the record, each handed over as it stands, then fertig. Nothing
    // where no thread can be had: the review does not begin.
    virtual std::unique_ptr<Analyse> rueckblick(const Spielverlauf& verlauf, std::function<void(const Bewertung&)> eintrag,
                                                std::function<void()> fertig) = 0;
};

// The program's: each analysis on threads of its own, its results queued to empfaenger's thread.
std::unique_ptr<Analysen> analysen_in_threads(QObject& empfaenger);

} // namespace taku
