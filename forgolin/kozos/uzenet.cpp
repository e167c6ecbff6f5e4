/*
 * Shows a picture above a boxed caption in a modal window. Both megjelenítés overloads fetch the
 * window, fill it and run it; the show event then fits the caption, and Ok hides and unloads the
 * window.
 */
#include "forgolin/kozos/uzenet.h"

#include "forgolin/kozos/hasznos.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QPainter>

namespace forgolin {

üzenet::üzenet() : üzenet_kép(this), üzenet_szöveg(this), Command1(this)
{
    setWindowTitle(QStringLiteral("Forgolin Üzenet"));
    windows::setupFixedDialogOutOfTaskbar(*this, 5925, 7515);
    windows::place(&üzenet_kép, 120, 120, 5415, 5415);
    windows::place(&üzenet_szöveg, 120, 5640, 5415, 855);
    üzenet_szöveg.setFrameShape(QFrame::Box);
    üzenet_szöveg.setAlignment(Qt::AlignCenter);
    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(21.75);
    betű.setBold(true);
    üzenet_szöveg.setFont(betű);
    windows::place(&Command1, 1920, 6600, 1815, 495);
    Command1.setText(QStringLiteral("Ok"));
    QFont gombbetű(QStringLiteral("Times New Roman"));
    gombbetű.setPointSize(12);
    Command1.setFont(gombbetű);
    Command1.setDefault(true);
    connect(&Command1, &QPushButton::clicked, this, &üzenet::Command1_Click);
    Form_Load();
}

void üzenet::Form_Load()
{
    ablak_méretezés(*this, 0.7);
    ablak_formázás(*this);
}

void üzenet::Form_Activate() { szöveg_illesztés(üzenet_szöveg, QString()); }

void üzenet::showEvent(QShowEvent* event)
{
    // Coming to the front is showing: a caption set before the show is
    // fitted as the child first sees it.
    windows::ClosesAsOkDialog::showEvent(event);
    Form_Activate();
}

void üzenet::Command1_Click()
{
    // Hiding ends the exec() that megjelenítés waits in. The unload comes last, and no member is
    // touched after it.
    hide();
    windows::unload<üzenet>();
}

void üzenet::megjelenítés(const QString& képfájl, const QString& szöveg)
{
    üzenet& w = windows::window<üzenet>();
    w.üzenet_kép.loadPicture(képfájl);
    w.üzenet_szöveg.setText(szöveg);
    // The show event fits the caption, so the text must be set before exec(). Ok unloads the
    // window, so w is not used afterwards.
    w.exec();
}

void üzenet::megjelenítés(const QPixmap& kép, const QString& szöveg)
{
    üzenet& w = windows::window<üzenet>();
    // A null pixmap empties the box. Otherwise the painter keeps its own copy of the pixmap, so it
    // can repaint later, and stretches the whole picture over the rectangle it is given.
    if (kép.isNull())
        w.üzenet_kép.clearPicture();
    else
        w.üzenet_kép.setPicture([kép](QPainter& p, const QRectF& hova) { p.drawPixmap(hova, kép, kép.rect()); },
                                kép.size());
    w.üzenet_szöveg.setText(szöveg);
    w.exec();
}

} // namespace forgolin
