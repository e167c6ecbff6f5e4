#pragma once

#include <QString>

// Adds a word to the sorted word list at its place in code-point order,
// reading the list line by line into a whole-file save beside it: the list
// is never held in memory, and the old one stays whole until the new one
// is complete.
namespace tomzi {

struct Beszúrás {
    bool sikerült = false;
    // The word was already listed: nothing was written.
    bool megvolt = false;
    // Its neighbours in the new list (empty at either end).
    QString előző;
    QString következő;
    QString hiba;
};

// `lista` is read and `cél` written (the same file, but for tests).
Beszúrás szó_beszúrása(const QString& szó, const QString& lista, const QString& cél);

} // namespace tomzi
