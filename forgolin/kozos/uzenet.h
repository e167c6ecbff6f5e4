#pragma once

#include "shared/windows/dialogs.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace forgolin {

// The collection's picture message "Forgolin Üzenet": a picture with a
// caption under it, shown modally by `megjelenítés`; the caption is fitted
// each time the window comes up. "Ok" (Enter, Esc, the close box) unloads it.
class üzenet : public windows::ClosesAsOkDialog {
public:
    üzenet();

    windows::PictureBox üzenet_kép;
    QLabel üzenet_szöveg;
    QPushButton Command1;

    void Form_Load();
    void Form_Activate();
    void Command1_Click();

    // Shows the picture of a file (one that cannot be read leaves the box
    // empty) or a picture at hand, with `szöveg` under it, modally.
    static void megjelenítés(const QString& képfájl, const QString& szöveg);
    static void megjelenítés(const QPixmap& kép, const QString& szöveg);

protected:
    void closeAsOk() override { Command1_Click(); }
    void showEvent(QShowEvent* event) override;
};

} // namespace forgolin
