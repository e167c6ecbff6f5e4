#pragma once

#include "dictionary/memoria.h"
#include "shared/gamekit/updown.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

namespace szótár {

// The word-pair memory's settings: the board size, limited to what the
// glossary can fill, and the reveal time. The game reads both from these
// controls; "OK" stores them and deals again, "Mégsem" brings the stored
// ones back.
class frm_memory_beáll : public QDialog {
public:
    // `szószám`: the game's highest word index.
    explicit frm_memory_beáll(int szószám);

    static inline const QString kNév = QStringLiteral("frm_memory_beáll");

    QGroupBox Frame1;
    std::array<QRadioButton, kTáblaméretek.size()> Option_méret;
    QGroupBox Frame2;
    QLabel Label1;
    QLabel label_idő;
    játékkészlet::UpDown UpDown_idő;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;

    // The index of the first selected size.
    int méret() const;
    // The reveal time in tenths of a second.
    int felfedési_idő() const { return UpDown_idő.Value(); }
    // The game's new deal, which "OK" starts.
    std::function<void()> beállítás;

    void cmd_ok_Click();
    void cmd_mégsem_Click();
    void UpDown_idő_Change();

protected:
    void reject() override { cmd_mégsem_Click(); }

private:
    void memória_beállítások_betöltés();

    int szószám_;
};

} // namespace szótár
