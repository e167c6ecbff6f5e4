#pragma once

#include <QString>

// The accusative and elative forms the picture-set editors propose while a
// name is typed. The rules look only at the end of the name and its last
// vowel: a fixed approximation the adult corrects, not a grammar. So some
// proposals are not standard Hungarian (házot, ingat, kulcsat).
namespace szóalakok {

enum class Eredmény {
    Üres,            // the name is empty: clear the derived boxes
    NincsMagánhangzó, // no lower-case vowel: leave the boxes as they are
    Képzett,          // both forms were derived
};

struct Alakok {
    Eredmény eredmény = Eredmény::Üres;
    QString tárgyeset; // accusative: the name with "t"
    QString bólből;    // elative: the name with "ból" or "ből"
};

// Only the fourteen lower-case vowels count; an upper-case vowel does not.
bool magánhangzó(QChar c);

Alakok képzés(const QString& név);

} // namespace szóalakok
