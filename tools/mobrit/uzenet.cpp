/*
 * Builds and runs two modal windows, one with a card's picture above its word and one with wrapped
 * text. Both constructors leave the frame, size and centring to üzenetablak and then place their
 * own controls in twips. segítség and szöveges_üzenet create the window on the stack, fill it and
 * stay in exec, so their caller goes on only after the player has closed it.
 */
#include "tools/mobrit/uzenet.h"

#include "platform/picture/picture.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/windows/geometry.h"
#include "shared/windows/taskbar.h"
#include "tools/mobrit/kepmegjelenites.h"

namespace mobrit {

namespace {

QFont times(double pont, bool félkövér = false)
{
    QFont f(QStringLiteral("Times New Roman"));
    // pont can be a fraction, such as the 21.75 of the help word, which the whole-number
    // setPointSize could not take.
    f.setPointSizeF(pont);
    f.setBold(félkövér);
    return f;
}

} // namespace

void üzenetablak(QDialog& ablak, double szélesség, double magasság)
{
    ablak.setWindowTitle(QStringLiteral("Forgolin Üzenet"));
    ablak.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint);
    windows::keepOutOfTaskbar(ablak);
    windows::setBorder(&ablak, windows::BorderStyle::fixedSingle);
    windows::setOuterSize(&ablak, szélesség, magasság);
    ablak.setModal(true);
    // Centring depends on the final size, so it comes after setOuterSize.
    indító::középre(ablak);
}

üzenet::üzenet() : üzenet_kép(this), üzenet_szöveg(this), Command1(this)
{
    üzenetablak(*this, 5925, 7515);
    windows::place(&üzenet_kép, 240, 240, 5415, 5415);
    üzenet_kép.setBordered(false);
    // The picture ends at 240 + 5415 = 5655, so the word's box starts 105 twips below it.
    windows::place(&üzenet_szöveg, 240, 5760, 5400, 690);
    üzenet_szöveg.setFrameShape(QFrame::Box);
    üzenet_szöveg.setAlignment(Qt::AlignCenter);
    üzenet_szöveg.setFont(times(21.75, true));
    windows::place(&Command1, 2355, 6660, 1215, 495);
    Command1.setText(QStringLiteral("Ok"));
    Command1.setFont(times(12));
    connect(&Command1, &QPushButton::clicked, this, &üzenet::Command1_Click);
}

// closeAsOk calls this too, so that way out also ends exec with an accepted result.
void üzenet::Command1_Click() { accept(); }

szövegüzenet::szövegüzenet() : szöveg(this), Command1(this)
{
    üzenetablak(*this, 6090, 4065);
    // Inside the window's right edge, which the box of the design width
    // passed by a pixel.
    windows::place(&szöveg, 120, 120, 5850, 3135);
    szöveg.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    szöveg.setWordWrap(true);
    szöveg.setFont(times(12));
    windows::place(&Command1, 2430, 3360, 1215, 495);
    Command1.setText(QStringLiteral("Ok"));
    Command1.setDefault(true);
    Command1.setAutoDefault(true);
    connect(&Command1, &QPushButton::clicked, this, &szövegüzenet::Command1_Click);
}

void szövegüzenet::Command1_Click() { accept(); }

void segítség(const QString& szó, const QString& képútvonal)
{
    üzenet ablak;
    ablak.üzenet_szöveg.setText(szó);
    // A picture that cannot be read leaves the word alone in the window.
    mutat_saját_méretben(ablak.üzenet_kép, picture::load(képútvonal));
    ablak.exec();
}

void szöveges_üzenet(const QString& szöveg)
{
    szövegüzenet ablak;
    ablak.szöveg.setText(szöveg);
    ablak.exec();
}

} // namespace mobrit
