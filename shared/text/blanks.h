#pragma once

#include <QString>

namespace blanks {

// Removes blanks (spaces only, not tabs or line ends) at both ends, as the
// word lists and sentences are cleaned; QString::trimmed would also eat other
// white space that belongs to the text.
inline QString trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace blanks
