#pragma once

#include "dictionary/parjatek.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>
#include <functional>

namespace szótár {

// The multiple choice's settings as the store keeps them.
struct Választásbeállítások {
    Nyelvirány nyelv = Nyelvirány::magyarról;
    // Words offered, 2 to 5.
    int választékszám = 5;
    // Answering by dragging the word into the frame.
    bool katt = false;

    // From the settings dialog's section of the store; a value that is out
    // of range or no value of its kind reads as its default.
    static Választásbeállítások olvas(const QWidget& ablak);
    void ír(QWidget& ablak) const;
};

// The multiple choice's settings dialog. The game reads its settings from
// these controls; "Ok" stores them and restarts the game.
class választás_beáll : public QDialog {
public:
    // `szószám`: the game's highest pair index; never more words are
    // offered than there are pairs.
    explicit választás_beáll(int szószám);

    static inline const QString kNév = QStringLiteral("választás_beáll");

    QGroupBox Frame1;
    std::array<QRadioButton, 3> nyelvoptb;
    QGroupBox Frame2;
    QLabel Label1;
    QLabel Label_választék_száma;
    QSlider Slider_választékszám;
    std::array<QRadioButton, 2> Opt_megoldástípus;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;

    // What the game runs on, as the controls show it.
    Választásbeállítások beállítások() const;
    // The game's restart, which "Ok" calls.
    std::function<void()> újrakezdés;

    void cmd_ok_Click();
    void cmd_mégsem_Click();

protected:
    void reject() override { cmd_mégsem_Click(); }

private:
    void kitöltés();
    void csúszka_korlát();

    int szószám_;
};

} // namespace szótár
