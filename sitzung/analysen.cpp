// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysen.h"

#include "rueckblicksuche.h"
#include "tippsuche.h"

namespace taku {

namespace {

// Lets the session hold either search through one Analyse pointer: InThreads builds the wrapper,
// the search's constructor starts the work, and deleting the wrapper runs the search's destructor,
// which cancels and joins.
template <typename Suche>
class Laufend final : public Analyse {
public:
    template <typename... Argumente>
    explicit Laufend(Argumente&&... argumente) : suche(std::forward<Argumente>(argumente)...)
    {
    }
    Suche suche;
};

class InThreads final : public Analysen {
public:
    explicit InThreads(QObject& empfaenger) : empfaenger_(empfaenger) {}

    std::unique_ptr<Analyse> tipp(const Bitstellung& stellung, std::function<void(const Tipp&)> fertig) override
    {
        // Needs no check for a thread: without one, Tippsuche computes inside its constructor and
        // still queues the answer.
        return std::make_unique<Laufend<Tippsuche>>(stellung, &empfaenger_, std::move(fertig));
    }

    std::unique_ptr<Analyse> rueckblick(const Spielverlauf& verlauf, std::function<void(const Bewertung&)> eintrag, std::function<void()> fertig) override
    {
        auto analyse = std::make_unique<Laufend<Rueckblicksuche>>(verlauf, &empfaenger_, std::move(eintrag), std::move(fertig));
        // With no thread, fertig would never be called and the session would take the review as
        // running for good; null makes rueckblick_starten() return false.
        if (!analyse->suche.gestartet())
            return nullptr;
        return analyse;
    }

private:
    // Must outlive every analysis made here, since their threads post to it.
    QObject& empfaenger_;
};

} // namespace

std::unique_ptr<Analysen> analysen_in_threads(QObject& empfaenger) { return std::make_unique<InThreads>(empfaenger); }

} // namespace taku
