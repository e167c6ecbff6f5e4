#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The row of letters a syllable game builds a syllabified name from: the
// name's Hungarian letters with its first doubled long consonant split in
// two, and a hyphen the child may put after any label but the last. The
// picture editors propose only what such a row can build, so a picture is
// never left out of that game.
namespace szótagsor {

// One label of the row: its text, and whether it is the second half of a
// split doubled long consonant ("sz" of "s", "sz").
struct Sorcímke {
    QString szöveg;
    bool második_fél = false;
    bool operator==(const Sorcímke&) const = default;
};

// Where the first doubled long consonant ("ccs", "ggy", "lly", "nny",
// "ssz", "tty", "zzs") stands among the letters, counted from 1; 0 for none.
int hosszú_mássalhangzó_helye(const QStringList& betűk);
// The name's letters, with the first doubled long consonant split into its
// first character and its last two, unless it is the first letter: only
// then can a hyphen or a missing letter come between the two halves.
QList<Sorcímke> felbontott_betűk(const QString& név);
QString összefűzve(const QList<Sorcímke>& betűk);

// Whether the row's own moves can turn the name into the syllabified name:
// each label but the last stands as it is or takes a hyphen, a label
// before a second half turning into the full digraph with it (s becomes
// sz-). A syllabified name that differs in anything but the hyphens, or
// divides a long consonant the row does not split, can never be built.
bool szótagolható(const QString& név, const QString& szótagolva);

} // namespace szótagsor
