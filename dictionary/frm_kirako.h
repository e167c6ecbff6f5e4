#pragma once

#include "dictionary/frm_kirako_beall.h"
#include "dictionary/kirakas.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/windows/picture_box.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

class QMouseEvent;

namespace szótár {

// A letter tile: the press and the moves of the mouse go to the game, and
// none of them reaches the tray below.
class Betűlapka : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(QMouseEvent&)> lenyomáskor;
    std::function<void(QMouseEvent&)> mozgáskor;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The letter puzzle: a word of a pair is shown, the letters of its partner
// lie scattered on the tray, and the child drags them into a row.
class frm_kirakó : public QDialog {
public:
    explicit frm_kirakó(const Szószedet& szószedet);
    ~frm_kirakó() override;

    static inline const QString kNév = QStringLiteral("frm_kirakó");

    QMenuBar menüsor;
    QMenu mnu_fájl;
    QAction* mnu_fájl_újrakezd = nullptr;
    QAction* mnu_fájl_beáll = nullptr;
    QAction* mnu_fájl_kilép = nullptr;
    QWidget ügyfélterület;

    QLabel Label_főcím;
    windows::PictureBox pic_keret;
    // The tray's inner area: the tiles lie on it, 0 at the tray's inner
    // edge; a click on it is a click on the free tray.
    játékkészlet::Kattintható<QWidget> keretbelső;
    // Element 0 is designed; the others are made for every word.
    std::vector<std::unique_ptr<Betűlapka>> Label_betű;
    windows::PictureBox pic_feladvány;
    QLabel Label_info;
    QPushButton cmd_ok;

    const Kirakás& játék() const { return játék_; }
    // The settings dialog, loaded hidden on the first read of the direction.
    frm_kirakó_beáll& beállítás();

    void újrakezd();
    void cmd_ok_Click();
    void pic_keret_Click();
    void Label_betű_MouseDown(int index, QMouseEvent& e);
    void Label_betű_MouseMove(int index, QMouseEvent& e);
    void mnu_fájl_beáll_Click();
    void mnu_fájl_kilép_Click() { bezárás(); }
    // Lines the tiles up and reads the row.
    QString kirakott_szó();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { bezárás(); }

private:
    void következő_szó();
    void betűk_szórása();
    void bezárás();

    Kirakás játék_;
    QSize lapkaméret_;
    QPoint fogás_;
    bool bezárva_ = false;
};

} // namespace szótár
