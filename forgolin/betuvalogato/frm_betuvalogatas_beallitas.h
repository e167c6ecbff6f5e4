#pragma once

#include "forgolin/betuvalogato/betuvalogatas.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <vector>

namespace forgolin {

// The six values of "betűválogató.ini", in file order. A file that chooses
// neither language means "Magyar": the pair list would stay empty otherwise.
struct BetűválogatóBeállítások {
    static constexpr int kLegrövidebb = 5;
    static constexpr int kLeghosszabb = 14;

    bool animáció = false;
    int finomság = 3;
    int nyelv = -1;  // 0 "Magyar", 1 "Angol", -1 neither
    bool szótagolva = false;
    int szóhossz = kLeghosszabb;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.jelölő(animáció).szám(finomság, 1, 5).opció(nyelv, 0).opció(nyelv, 1).jelölő(szótagolva)
            .szám(szóhossz, kLegrövidebb, kLeghosszabb);
    }
    void kapcsolatok()
    {
        if (nyelv < 0)
            nyelv = 0;
    }
    Szóválasztás szóválasztás() const { return {nyelv == 0, szótagolva, szóhossz}; }
};

// "Forgolin Betűválogató Beállítások": the pairs that may be drawn, the
// words' language, form and length, the flight and its fineness, and
// direction practice. The pair selection and direction practice live only
// while the dialog stays loaded. Its "Mégsem" reads nothing back: the game
// puts back what it kept (`megtartás`, `visszaállítás`).
class frm_betűválogatás_beállítás : public játékkészlet::Beállítóablak<BetűválogatóBeállítások> {
public:
    frm_betűválogatás_beállítás();

    QGroupBox frm_szavak;
    QLabel Label1;
    QLabel labszóhossz;
    játékkészlet::UpDown udszóhossz;
    QGroupBox frm_nyelv;
    std::array<QRadioButton, 2> opt_nyelv;
    QCheckBox chk_szótagolva;
    QGroupBox frm_tábla;
    QCheckBox chk_animáció;
    QLabel Label3;
    QScrollBar scrollbar_finomság;
    QLabel label_finomság;
    QCheckBox chk_iránygyakoroltatása;
    QGroupBox Frame1;
    QListWidget lst_betűpárok;
    QPushButton cmd_összes;
    QPushButton cmd_egy_sem;
    QPushButton cmd_megfordít;
    QPushButton cancel;
    QPushButton Ok;
    QPushButton cmd_súgó;
    // "ok" after OK, until the game clears it.
    QString Ok_Tag;

    void Ok_Click();
    void cancel_Click();
    void opt_nyelv_Click(int index);
    void cmd_összes_Click();
    void cmd_egy_sem_Click();
    void cmd_megfordít_Click();
    void chk_animáció_Click();
    void cmd_súgó_Click();

    // The selected rows of the pair list, as they read.
    QStringList kijelölt_sorok() const;
    bool irány_gyakorlás() const { return chk_iránygyakoroltatása.isChecked(); }

    // What the game keeps before it shows the dialog, and puts back after
    // "Mégsem": the selection goes back by the rows' texts, to the rows the
    // list holds now.
    struct Megtartott {
        QStringList kijelölt;
        int finomság = 3;
        bool animáció = false;
        int szóhossz = BetűválogatóBeállítások::kLeghosszabb;
    };
    Megtartott megtartás() const;
    void visszaállítás(const Megtartott& m);

    static QString finomságnév(int érték);

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;

private:
    void ok_engedélyezés();
    void finomság_kiírása();

    std::vector<Betűpár> párok_;
    // The language the list was filled for; -1 before the first filling.
    int lista_nyelve_ = -1;
};

} // namespace forgolin
