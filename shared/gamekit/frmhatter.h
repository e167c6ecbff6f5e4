#pragma once

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWindow>
#include <QTime>
#include <QTimer>
#include <functional>

namespace közös {

// The full-screen black backdrop every game of both collections is shown
// over, so that the child sees nothing but the game, with a small grey clock
// in the bottom-right corner. Loaded with the first game and kept hidden
// between games: a new full-screen window cost every opening about as much
// as the game's own window. Kept out of the taskbar, where it would only be
// a second entry of the game.
class frmháttér : public QDialog {
public:
    frmháttér();

    QLabel label_óra;
    QTimer Timer_óra;  // 30 seconds, running while the backdrop is shown
    // The game window the backdrop shows; set before the backdrop is shown.
    QPointer<QWidget> frm;
    // The main window the game was opened from, which the backdrop belongs
    // to while the game is on; set before the backdrop is shown.
    QPointer<QWidget> főablak;
    // The windows shown when the game began, set with `főablak`: none of
    // them is given to another window.
    QList<QPointer<QWidget>> előtte_látszók;

    // Brings the backdrop to the front, updates the clock, disables the
    // backdrop and shows `frm` modally; returns when the game has closed
    // (hidden or unloaded itself).
    void Form_Activate();
    void Timer_óra_Timer();

    // "hh:mm", hours 00 to 23.
    static QString óraszöveg(const QTime& idő);
    // The clock the backdrop reads; tests fix the time.
    static std::function<QTime()>& óra();

protected:
    // The close request of the desktop and Esc do nothing: only the game's
    // end takes the backdrop away.
    void closeEvent(QCloseEvent* event) override;
    // Activated (clicked, or reached through the desktop's window list)
    // while a game is on, it hands the focus back to the game, or to the
    // dialog over it, restoring them where a manager minimised them.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // While the backdrop is on, the game is shown as its window's own and
    // a modal window first shown over it (a message) as the one's below it,
    // so that the desktop, raising the backdrop on a click, raises them with
    // it, never over them; and each stands on every desktop, as the
    // backdrop does. A window's owner is given once, when it first shows:
    // one that has an owner, or stood before the game (the main window),
    // keeps what it has.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override {}

private:
    void óra_frissítés();
    void játék_előre();
    // The windows given an owner while the backdrop was on, with the owner
    // each had before.
    QList<QPair<QPointer<QWindow>, QPointer<QWindow>>> eredeti_gazdák_;
    // What keeps the game and the windows over it on every desktop while
    // the backdrop is on.
    QList<QPointer<QObject>> minden_asztalon_;
    // What keeps the main window, the backdrop, the game and the windows
    // over it in their order while the backdrop is on.
    QPointer<QObject> rendben_;

    // The size the screen's copy was last painted black at.
    QSize feketére_festve_;
};

// Shows a game window modally over the backdrop, then unloads the game
// (with `kiürítés`, or by hiding it when none is given) and hides the
// backdrop. While the backdrop stands, `főablak`, the main window the game
// was opened from, is the one it belongs to, so that a manager raising that
// window raises the backdrop and the game with it; the main window comes
// back to the front after the game, on the desktop the child played on.
// Called while a game is on, it does nothing: one game at a time.
void játék_megjelenítés(QWidget& játékablak, const std::function<void()>& kiürítés = {},
                        QWidget* főablak = nullptr);

// Whether the backdrop is on the screen: only while a game is.
bool háttér_látszik();

// Whether a game is on over the backdrop. A main window opens no game then,
// whatever reached it: a manager may bring it over the game and give it
// the keys.
bool játék_fut();

} // namespace közös
