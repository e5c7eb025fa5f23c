// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A folder for one user's own files, such as the games kept between runs: made where missing,
// its parents too, with room for that user alone, and taken only where it is that user's and
// nobody else may change it, for whoever can change a folder can swap any file in it. A link in
// its place is followed only where it is that user's or root's.
#pragma once

#include "dateizugriff.h"
#include "deskriptor.h"

#include <string>
#include <string_view>
#include <vector>

namespace taku {

// A per-user folder by the XDG base-directory rules: the variable's value where it is an absolute
// path, else unter_home in the user's home ($HOME, or the system's entry for the user where HOME
// is no absolute path); empty where no home is known.
QString benutzerordner(const char* variable, const char* unter_home);

class Privatordner {
public:
    // Opens the folder at pfad, an absolute path, making what is missing of it with mode 0700.
    explicit Privatordner(const QString& pfad);
    Privatordner(const Privatordner&) = delete;
    Privatordner& operator=(const Privatordner&) = delete;

    explicit operator bool() const { return static_cast<bool>(fd_); }
    // Why it could not be taken, and what that concerns ("der Ordner /home/anna/.local/state").
    Dateifehler fehler() const { return fehler_; }
    const QString& datei() const { return datei_; }
    const QString& pfad() const { return pfad_; }
    int fd() const { return fd_.fd(); }

    // A file in it, as the other calls of this module take one.
    Dateiort ort(const std::string& name, Benennung benennen) const;
    // The names in it that begin with vorsilbe, of whatever kind.
    std::vector<std::string> namen(std::string_view vorsilbe) const;

private:
    Deskriptor fd_;
    Dateifehler fehler_ = Dateifehler::keiner;
    QString datei_;
    QString pfad_;
};

} // namespace taku
