#pragma once

#include "forgolin/kozos/betusor.h"

#include <QString>

// The rules of the missing-letter game, apart from its window: which names
// may come, which letter is taken out, and what a pull on a letter does.
namespace forgolin {

// Which label goes, for the highest label index `U` (three labels at least),
// the split long consonant's second half at `g` (0: none split) and a draw
// `r` in [0, 1): Int((U - 2) r + 1), so never the first and never one of the
// last two; a draw on the second half takes its first half instead.
int elvétel_helye(int U, int g, double r);

// Whether a name may come. Hungarian names are counted in Hungarian
// letters and may hold blanks, English ones in characters and hold none;
// neither holds "-". Either must give three labels at least, or there is
// nothing between the first and the last two to take out.
bool hiány_jelölt(const QString& név, bool angol, int legrövidebb, int leghosszabb);

// One word with a letter taken out and the row closed up over the gap.
class Hiány : public Sorszabály {
public:
    Hiány(const QString& név, double r);

    const QList<Sorcímke>& betűk() const override { return betűk_; }
    // Right: the missing text goes in at the end of the label in front of
    // label `k`, while that label holds one Hungarian letter. Left: it comes
    // out again, while that label holds more.
    Hatás húzás(int k, bool jobbra) override;
    QString küszöbszöveg(int) const override { return hiányzó_; }
    double küszöbarány() const override { return 0.4; }

    const QString& hiányzó() const { return hiányzó_; }

private:
    QList<Sorcímke> betűk_;
    QString hiányzó_;
};

} // namespace forgolin
