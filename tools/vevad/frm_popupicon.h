#pragma once

#include "platform/process.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

namespace vevad {

class frmcetli;

// The note's menu: a borderless light-grey window at the pointer with seven
// items, the one under the pointer highlighted. It closes when an item has
// run, and by itself as soon as another window is active.
class frm_popupicon : public QWidget {
public:
    enum Elem { Új, Ment, Megnyit, Szín, Betűtípus, Tálcára, Alapértelmezett, kElemszám };

    // The captions, each led by five blanks; "&" marks the access key.
    static const std::array<QString, kElemszám>& feliratok();

    // Form_Load, over the note.
    explicit frm_popupicon(frmcetli& cetli);
    ~frm_popupicon() override;

    std::array<QLabel, kElemszám> Label_popup;
    QLabel Label_kék;
    QLabel Label_fehér;
    QTimer Timer1;
    int kiemelt = -1;

    // Runs an item as if it had been clicked; the menu closes afterwards.
    void Label_popup_Click(int index);
    void Label_popup_MouseMove(int index);
    void Form_MouseMove();
    void Timer1_Timer();

    // The window the desktop counts as active; tests put a fake here.
    static std::function<QWidget*()>& aktív_ablak();
    // Starting a program; tests put a recorder here.
    using Indító = std::function<bool(const QString& program, const QStringList& argumentumok,
                                      process::WindowState állapot)>;
    static Indító& indító();

    // Opens the menu over the note with its top-left corner at `hol`.
    static frm_popupicon& megnyitás(frmcetli& cetli, QPointF hol);
    // Closes the menu, when it is open.
    static void bezárás();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void magát_bezár();
    void színezés(QLabel& elem, const QLabel& minta);
    void új_vevad();
    void mentés();
    void megnyitás_fájlból();
    void színválasztás();
    void betűválasztás();

    frmcetli& cetli_;
};

} // namespace vevad
