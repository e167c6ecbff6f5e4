#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "zendro/tomzi/tomzi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace zendro {

inline const QString kTomziSúgó = QStringLiteral("tomzi.mht");
inline const QString kAlapBetűsor = QString::fromUtf8("k,a,é,j,l,s,d,e,ú,sz,f,ó,r,u,p,v,á");

// A check box whose caption wraps onto as many lines as its place needs.
class SortördelőJelölő : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The values of "Tomzi kedvence", the 47 lines of `tomzi.ini`: the two
// option buttons around the given letters, the two counts, the two switches,
// then the ticks of the 26 consonants and the 14 vowels.
struct TomziBeállítások {
    static constexpr int kMássalhangzó = 26;
    static constexpr int kMagánhangzó = 14;
    static constexpr int kLegkevesebb = 2;
    static constexpr int kMássalhangzóTeteje = 13;
    static constexpr int kMagánhangzóTeteje = 7;

    TomziBeállítások();

    // 0: given letters, 1: random letters.
    int mód = 0;
    QString betűsor = kAlapBetűsor;
    int mássalhangzószám = 10;
    int magánhangzószám = 7;
    bool duplabetű = true;
    bool azonnal = true;
    std::array<bool, kMássalhangzó> mássalhangzók{};
    std::array<bool, kMagánhangzó> magánhangzók{};

    void mezők(játékkészlet::Beállításmezők& m);
    // A file that selects neither option deals the given letters; the counts
    // never exceed the ticked letters of their kind.
    void kapcsolatok();

    int mássalhangzó_max() const;
    int magánhangzó_max() const;
    // What a new game deals from.
    tomzi::Betűválasztás választás() const;
    // The records file of these settings; none for given letters that
    // cannot be dealt.
    std::optional<QString> rekordfájl_neve() const;
};

// "Tomzi - Beállítások": given letters or random ones, and two switches of
// play. Loaded hidden by the game's first read, it stays loaded until the
// program ends, so that a later game starts from it as it was left.
class frm_Tomzi_beáll : public játékkészlet::Beállítóablak<TomziBeállítások> {
public:
    frm_Tomzi_beáll();

    QGroupBox frame_betűk;
    std::array<QRadioButton, 2> opt_megadott_betűkkel;
    QLabel Label4;
    QLineEdit Text_betűsor;
    QPushButton cmd_betűsor_betöltése;
    QLabel label_figyelmeztetés;
    std::array<QLabel, 2> Label1;
    QLabel Label_mássalhangzó;
    játékkészlet::UpDown ud_mássalhangzó;
    QLabel Label_magánhangzó;
    játékkészlet::UpDown ud_magánhangzó;
    QLabel Label2;
    QListWidget List_mássalhangzók;
    QLabel Label3;
    QListWidget List_magánhangzók;
    QGroupBox frame_Vezérlés;
    QCheckBox chk_duplabetű;
    SortördelőJelölő chk_szóvizsgálat_azonnal;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    // The game's `beáll` first, then the file, then the dialog hides.
    void OKButton_Click();
    void CancelButton_Click();
    void cmd_súgó_Click();
    void opt_megadott_betűkkel_Click();
    // Lowers capitals at once, then shows the warning and sets OK.
    void betűsor_ellenőrzése();
    void maximumok_frissítése();
    static inline const QString kNincsBetűsor =
        QStringLiteral("Ez a fájl nem Tomzi-játékmentés: nincs benne betűsor. A betűsor nem változott.");
    // "Betűsor megnyitása": the letters of a saved game as the letter string.
    void cmd_betűsor_betöltése_Click();

    // What a saved game that was opened leaves here: given letters, each
    // followed by a comma; the file is not written.
    void betűsor_beállítása(const QString& betűsor);
    bool betűsor_hibás() const { return hibás_; }

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;

private:
    void mód_alkalmazása();
    void ok_állapot();
    bool hibás_ = false;
};

} // namespace zendro
