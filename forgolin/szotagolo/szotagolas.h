#pragma once

#include "forgolin/kozos/betusor.h"

#include <QString>

// The rules of the syllabify game, apart from its window: the name's
// letters in a row, a hyphen put after a letter or taken away again.
namespace forgolin {

class Szótagolás : public Sorszabály {
public:
    explicit Szótagolás(const QString& név);

    const QList<Sorcímke>& betűk() const override { return betűk_; }
    // Right: a hyphen after label k - 1, unless one stands there already; in
    // front of a long consonant's second half its first half turns into the
    // full digraph (s becomes sz-). Left: that hyphen goes, and the digraph
    // turns back.
    Hatás húzás(int k, bool jobbra) override;
    QString küszöbszöveg(int k) const override { return betűk_[k].szöveg; }
    double küszöbarány() const override { return 0.25; }

    bool jó(const QString& szótagolva) const { return szó() == szótagolva; }

private:
    QList<Sorcímke> betűk_;
};

// Whether the game's own moves can turn the name's row into the
// syllabified name (the row's rule, which the editors' proposals keep to).
using szótagsor::szótagolható;

} // namespace forgolin
