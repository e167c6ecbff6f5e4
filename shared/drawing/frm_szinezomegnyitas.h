#pragma once

#include "platform/picture/picture.h"
#include "shared/windows/picture_door.h"
#include "shared/windows/profile.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class frm_rajz;

// Choosing a colouring page for the drawing board, with a preview. The
// chosen page replaces the board's content and protects its black lines.
class frm_színezőmegnyitás : public QDialog {
public:
    explicit frm_színezőmegnyitás(frm_rajz& tábla,
                                  const windows::Profile& profile = windows::Profile::firstCollection());

    QListWidget File1;
    QLabel kép;
    QPushButton cmd_ok;
    QPushButton cancelbutton;

    void Form_Load();
    void File1_Click();
    void File1_DblClick();
    void cmd_ok_Click();
    void CancelButton_Click();

    const QString& mappa() const { return mappa_; }

private:
    frm_rajz& tábla_;
    const windows::Profile& profile_;
    QString mappa_;
    picture::Picture előnézet_;
    // The preview is drawn off the window's thread: a costly page never
    // holds the list still.
    windows::WindowDrawing előnézet_rajza_{this};
};
