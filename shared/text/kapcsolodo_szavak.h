#pragma once

#include "shared/text/inout.h"

#include <QString>
#include <QStringList>

// A picture's related (or unrelated) words: one comma-separated line.
class kapcsolódó_szavak {
public:
    // Cuts the line at its commas; blanks around each word go.
    void value(const QString& vNewValue);
    // The words joined with ", ".
    QString value() const;

    // szószám + 1 distinct words in random order, joined with ", ". 0, or more
    // than the list holds, means all of them and is written back as the last
    // index; a negative number gives "".
    QString kevert_szólista(int& szószám) const;
    QString kevert_szólista(int&& szószám) const { return kevert_szólista(szószám); }
    template <inout::NumberVariable T>
    QString kevert_szólista(T& szószám) const
    {
        return inout::throughInt(szószám, [this](int& n) { return kevert_szólista(n); });
    }

    // The word at index sorszám (from 0), or "!!!HIBA!!!" outside the list.
    QString egy_szó(int sorszám) const;
    bool kapcsolódik_e(const QString& szó) const;
    // The last index: the number of words - 1.
    int szószám_első_tag_a_0() const;

private:
    QString m_szöveg;
    // Until the first value set the list reads as one made from "".
    QStringList m_szavak{QString()};
};
