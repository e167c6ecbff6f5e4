#pragma once

#include "shared/windows/dialogs.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QPushButton>

namespace mobrit {

// The help window "Forgolin Üzenet": a card's picture at its own size and
// its word under it. Shown modally, centred; "Ok" closes it.
class üzenet : public windows::ClosesAsOkDialog {
public:
    üzenet();

    windows::PictureBox üzenet_kép;
    QLabel üzenet_szöveg;
    QPushButton Command1;

    void Command1_Click();

protected:
    void closeAsOk() override { Command1_Click(); }
};

// The text message window "Forgolin Üzenet": a word-wrapped text and an "Ok"
// that Enter presses.
class szövegüzenet : public windows::ClosesAsOkDialog {
public:
    szövegüzenet();

    QLabel szöveg;
    QPushButton Command1;

    void Command1_Click();

protected:
    void closeAsOk() override { Command1_Click(); }
};

// Both windows: a fixed single border, no minimise or maximise box, out of
// the task bar, centred on the screen.
void üzenetablak(QDialog& ablak, double szélesség, double magasság);

// Shows the help for a picture: its word, and its picture when it loads.
void segítség(const QString& szó, const QString& képútvonal);

// Shows a text and returns when it is closed.
void szöveges_üzenet(const QString& szöveg);

} // namespace mobrit
