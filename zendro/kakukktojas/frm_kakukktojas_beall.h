#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace zendro {

// The values of "Kakukktojás", the eight lines of `kakukk.ini` in this
// order. Each option pair is kept as two switches, as the file has them: a
// file can say "False" for both, and then neither is chosen.
struct KakukkBeállítások {
    static constexpr int kKépekAlja = 4;
    static constexpr int kKépekTeteje = 9;
    static constexpr int kVálaszokAlja = 2;
    static constexpr int kVálaszokTeteje = 8;

    std::array<bool, 2> játékmenet{false, true};
    int képek_száma = 6;
    int válaszlehetőségek_száma = 5;
    std::array<bool, 2> szótagolva{false, true};
    std::array<bool, 2> háttér{true, false};

    void mezők(játékkészlet::Beállításmezők& m)
    {
        // The answer count is clamped too: 0 would leave the boxes no height
        // and 1 no room for the second right name.
        m.igaz_hamis(játékmenet[0]).igaz_hamis(játékmenet[1])
            .szám(képek_száma, kKépekAlja, kKépekTeteje)
            .szám(válaszlehetőségek_száma, kVálaszokAlja, kVálaszokTeteje)
            .igaz_hamis(szótagolva[0]).igaz_hamis(szótagolva[1])
            .igaz_hamis(háttér[0]).igaz_hamis(háttér[1]);
    }
    // Of a pair that both say "True", the later line decides.
    void kapcsolatok();

    // What the game asks.
    bool mondatkiegészítéssel() const { return játékmenet[1]; }
    bool glória() const { return háttér[0]; }
    bool szótagolt() const { return szótagolva[0]; }
};

// "Kakukktojás - Beállítások": the course of the game, the number of
// pictures and of answers, and the look of the captions.
class frm_kakukktojás_beáll : public játékkészlet::Beállítóablak<KakukkBeállítások> {
public:
    frm_kakukktojás_beáll();

    QGroupBox Frame_játékmenet;
    std::array<QRadioButton, 2> Option_játékmenet;
    QGroupBox Frame_kakukktojás;
    QLabel Label_képek;
    QLabel label_képekszáma;
    játékkészlet::UpDown UpDown_képekszáma;
    QGroupBox Frame_mondat;
    QLabel Label_válaszok;
    QLabel Label_válaszlehetőségekszáma;
    játékkészlet::UpDown UpDown_válaszlehetőségekszáma;
    QGroupBox Frame_megjelenítés;
    QGroupBox Frame_szótagolás;
    std::array<QRadioButton, 2> Option_szótagolva;
    QGroupBox Frame_háttér;
    std::array<QRadioButton, 2> Option_háttér;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    // Writes the file, starts a new task with the new values, then hides.
    void OKButton_Click();
    void cmd_súgó_Click();
    void UpDown_képekszáma_Change();
    void UpDown_válaszlehetőségekszáma_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace zendro
