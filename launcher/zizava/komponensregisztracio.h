#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The first-run set-up of a computer that has no settings folder
// "c:\ozvel\" yet: the folder is made and the shared components of the installation
// medium's "ic" folder are copied into it. Nothing is registered on Linux,
// and nothing copied is ever run: the copies are plain data, never made
// executable.
namespace zizava {

// The medium's component folder for a data root: the part up to and
// including the separator in front of the first "\ozvel", then "ic" and a
// separator (D:\ozvel\ gives D:\ic\). A data root whose "ozvel" is spelled
// in other letters is searched again ignoring case, so the result is always
// absolute and never a folder relative to wherever the program happens to
// be started from.
QString médiamappa(const QString& adatgyökér);

struct Regisztráció {
    bool rendben = false;      // the folder exists and every file was copied
    QStringList másolt;        // names copied, in listing order
    QString hiba;              // a Hungarian message when not `rendben`
};

// Makes c:\ozvel\ and copies every regular file of the medium's folder into
// it under the same name, hidden files included, folders and links left out.
// A missing or empty medium folder copies nothing and is fine. When the
// folder cannot be made or a copy fails, the result says so; when this run
// made the folder, it takes its copies and the folder back, so that the next
// start tries the set-up again instead of counting it done.
Regisztráció komponensregisztráció(const QString& adatgyökér);

// The same with the copy of one file (from, to) given, so that a failing
// disk can be shown in a test.
using Másoló = std::function<bool(const QString& honnan, const QString& hova)>;
Regisztráció komponensregisztráció(const QString& adatgyökér, const Másoló& másoló);

// True when the set-up has not yet run on this computer.
bool első_indítás();

} // namespace zizava
