#pragma once

#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace játékkészlet {

// What every game window does alike. Esc is an ordinary key of the game
// (several use it), never a way out; every way of closing, the exit menu
// item, the close box and Alt+F4, runs the window's one close handler. The
// window stays out of the taskbar: the backdrop and the game are one task.
class Játékablak : public QDialog {
public:
    Játékablak();

    QMenuBar menüsor;
    // The controls lie on this area, below the menu bar.
    QWidget ügyfélterület;

    // A menu item with its shortcut, calling `kezelő` when chosen.
    QAction* menüpont(QMenu& menü, const QString& felirat, const QKeySequence& gyorsbillentyű,
                      std::function<void()> kezelő);
    // Lays out the menu bar over the client area; call after scaling.
    void menü_igazítás();
    // `ablak_méretezés` with the menu bar counted in, as part of the frame:
    // the client area and the menu bar above it together take `arány` of
    // the screen, so a window scaled to nearly the whole screen keeps its
    // bottom row on it.
    void méretezés(double arány);

    // Lets the window see every key before the focused control does, as the
    // games that steer with arrows and Space need.
    void billentyűelőnézet();

protected:
    // The close handler: unload the settings dialog and whatever else the
    // game leaves behind. Returning false keeps the window open.
    virtual bool bezárás() { return true; }
    // A key pressed in the window (or, with the preview, anywhere in it);
    // true when the game took it.
    virtual bool Form_KeyDown(QKeyEvent& event);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool előnézet_ = false;
    struct {
        const QEvent* esemény = nullptr;
        quint64 idő = 0;
        QPointer<QWidget> címzett;
    } előző_;
};

} // namespace játékkészlet
