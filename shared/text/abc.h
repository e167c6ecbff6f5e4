#pragma once

#include "shared/text/variant.h"

#include <QStringList>

// The Hungarian alphabet as a table indexed from 0: the small letters in
// alphabetical order, with or without q, w, x and y, and optionally the same
// letters capitalised after them.
class abc {
public:
    abc();

    // Each switch rebuilds the table at once; the switches cannot be read back.
    void nagybetűk_is(bool igen_nem);
    void qwxy_is(bool igen_nem);

    // The letter at index ident; empty beyond the table.
    Variant érték(int ident) const;
    // True for a single vowel, small or capital; beyond the table False.
    bool magánhangzó_e(int ident) const;
    int uboundbetű() const;

private:
    void betűsor_épít();

    QStringList m_betűk;
    bool m_nagybetűk_is = true;
    bool m_qwxy_is = true;
};
