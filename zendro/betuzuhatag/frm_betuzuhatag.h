#pragma once

#include "shared/gamekit/jatekablak.h"
#include "zendro/betuzuhatag/betumezo.h"
#include "zendro/betuzuhatag/zuhatag.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <array>

namespace zendro {

inline const QString kZuhatagSúgó = QStringLiteral("zuhatag.mht");

// The high-score table of each goal: its file and its title.
struct Zuhatagrekord {
    QString fájl;
    QString cím;
};
Zuhatagrekord zuhatagrekord(Zuhatagcél cél);

// "Betűzuhatag": a square field of five letters. The pointer shows the group
// of the same letter under it in red with the points it would bring; a
// click removes it, the letters above fall and empty columns close to the
// left. When no two neighbours match, the score goes into the goal's
// high-score table, the congratulation panel comes and a new game starts.
class frm_betűzuhatag : public játékkészlet::Játékablak {
    // First, since the field paints from it.
    Zuhatag zuhatag_;

public:
    frm_betűzuhatag();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label_főcím;
    Betűmező pic_mező;
    QGroupBox Frame_pontok;
    QLabel Label_pontszám;
    QGroupBox Frame_várható;
    QLabel Label_várható;
    QGroupBox Frame_maradék;
    std::array<QLabel, kZuhatagBetűszám> Label_visszabetű;
    std::array<QLabel, kZuhatagBetűszám> Label_maradékszám;
    QLabel Label_összfelirat;
    QLabel Label_össz;
    QGroupBox Frame_feladat;
    QLabel Label_feladatleírás;
    QLabel Label_súgó;

    // A new game with the letters and the goal the settings hold now.
    void beáll();

    void pic_betű_MouseMove(int Index);
    void pic_betű_Click(int Index);
    void mnu_sikerlista_Click();
    void Label_súgó_Click();

    // The rules the field shows; a test may lay out a position on them.
    Zuhatag& zuhatag() { return zuhatag_; }

protected:
    bool bezárás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bal_oszlop_elrendezése();
    void mező_építés();
    void maradék_elrendezése();
    void betűméret();
    void feladatleírás_betűmérete();
    void kijelzés();
    void játékvég();
};

} // namespace zendro
