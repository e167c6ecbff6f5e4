#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "zendro/ekezetpotlo/ekezetpotlas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace ékezetpótló {

// The values of the accent restorer, the 13 lines of `ekezet.ini`: the ten
// letters (á é i í ó ö ő ú ü ű, 0 or 1), the syllabified words, the longest
// word (4 to 12, 12 for no limit) and the shortest (2 to 10).
struct ÉkezetBeállítások {
    static constexpr int kLeghosszabbAlja = 4;
    static constexpr int kLegrövidebbAlja = 2;
    static constexpr int kLegrövidebbTeteje = 10;

    Betűválasztás betűk = [] {
        Betűválasztás mind;
        mind.fill(true);
        return mind;
    }();
    bool szótagolva = false;
    int betűmax = 6;
    int betűmin = 2;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        for (bool& b : betűk)
            m.jelölő(b);
        m.jelölő(szótagolva).szám(betűmax, kLeghosszabbAlja, kKorlátlan).szám(betűmin, kLegrövidebbAlja, kLegrövidebbTeteje);
    }
    // The shortest never exceeds the longest, as the coupled spinners keep
    // them: a file that says otherwise gets the shortest lowered.
    void kapcsolatok();

    Szókorlátok korlátok() const { return {betűmin, betűmax, szótagolva}; }
};

// "Ékezetpótló - Beállítások". Loaded hidden by the game's first task and
// unloaded when the game closes. OK can be pressed only while some picture
// fits the letters and lengths chosen.
class frm_ékezetpótló_beáll : public játékkészlet::Beállítóablak<ÉkezetBeállítások> {
public:
    frm_ékezetpótló_beáll();

    QGroupBox Frame1;
    std::array<QCheckBox, kGyakorolhatóBetűk> Check_betű;
    std::array<QPushButton, 3> cmd_kijelöl;
    QGroupBox Frame2;
    QCheckBox Check_szótagolva;
    QLabel Label2;
    QLabel label_betűmax;
    játékkészlet::UpDown UpDown_betűmax;
    QLabel Label1;
    QLabel Label_betűmin;
    játékkészlet::UpDown UpDown_betűmin;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    // The file first, then the game's new task, then the dialog hides.
    void cmd_ok_Click();
    // 0 turns every letter on, 1 every one off, 2 each one over.
    void cmd_kijelöl_Click(int index);
    void cmd_súgó_Click();
    void UpDown_betűmax_Change();
    void UpDown_betűmin_Change();
    // OK is enabled exactly when the controls' letters and lengths let some
    // picture come.
    void ok_engedélyezése();

    // The values the controls show now.
    ÉkezetBeállítások vezérlők_értéke() const;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace ékezetpótló
