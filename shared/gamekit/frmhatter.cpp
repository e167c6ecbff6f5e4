#include "shared/gamekit/frmhatter.h"

#include "shared/windows/caption_buttons.h"
#include "shared/windows/manager_profiles.h"
#include "shared/windows/manager_states.h"
#include "shared/windows/owner.h"
#include "shared/windows/single_window.h"
#include "shared/windows/stand_in.h"
#include "shared/windows/taskbar.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace közös {

namespace {

// Ends a local loop when the watched window hides or goes away, whichever
// way it closes itself.
class Bezárásfigyelő : public QObject {
public:
    Bezárásfigyelő(QWidget& ablak, QEventLoop& hurok) : hurok_(hurok)
    {
        ablak.installEventFilter(this);
        connect(&ablak, &QObject::destroyed, &hurok, [this] { hurok_.quit(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hurok_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& hurok_;
};

void modálisan(QWidget& ablak)
{
    if (auto* párbeszéd = qobject_cast<QDialog*>(&ablak)) {
        párbeszéd->exec();
        return;
    }
    QPointer<QWidget> őr(&ablak);
    ablak.setWindowModality(Qt::ApplicationModal);
    ablak.show();
    if (!őr || !ablak.isVisible())
        return;
    QEventLoop hurok;
    Bezárásfigyelő figyelő(ablak, hurok);
    hurok.exec();
}

// How long a game's window waits for the backdrop to be mapped under it.
constexpr int kMapWaitMs = 1000;

} // namespace

frmháttér::frmháttér()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), label_óra(this)
{
    setWindowTitle(QStringLiteral("frmháttér"));
    windows::keepWindowsWithinReach();
    // A game sent to another desktop would leave the main window blocked
    // by it, with no way to reach it: the backdrop, the game and the
    // windows over the game stand on every desktop.
    windows::keepOnEveryDesktop(*this);
    setWindowModality(Qt::ApplicationModal);
    windows::keepOutOfTaskbar(*this);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Painted by hand: see paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    if (QScreen* képernyő = QGuiApplication::primaryScreen())
        setGeometry(képernyő->geometry());

    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(8.25);
    label_óra.setFont(betű);
    label_óra.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette óra_pal = label_óra.palette();
    óra_pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    óra_pal.setColor(QPalette::Window, Qt::black);
    label_óra.setPalette(óra_pal);
    label_óra.setAutoFillBackground(true);

    Timer_óra.setInterval(30000);
    connect(&Timer_óra, &QTimer::timeout, this, &frmháttér::Timer_óra_Timer);
}

bool frmháttér::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && frm)
        QTimer::singleShot(0, this, &frmháttér::játék_előre);
    return QDialog::event(event);
}

void frmháttér::játék_előre()
{
    // Only a game that is on: the backdrop is activated first while a game
    // opens, before the game is shown.
    if (!isVisible() || !frm || !frm->isVisible())
        return;
    windows::bringForward(*frm);
    QWidget* felül = QApplication::activeModalWidget();
    if (felül && felül != this && felül != frm && felül->isVisible())
        windows::bringForward(*felül);
}

void frmháttér::showEvent(QShowEvent* event)
{
    // Part of the game, not a window of its own: a manager that lists it
    // offers the child a black screen to go to.
    windows::keepOutOfWindowLists(*this);
    windows::announceAsGameWindow(*this);
    QDialog::showEvent(event);
    Timer_óra.start();
    qApp->installEventFilter(this);
    delete rendben_.data();
    rendben_ = windows::keepInOrder(*this, [this] { return QWidgetList{főablak.data(), this, frm.data()}; });
}

bool frmháttér::eventFilter(QObject* watched, QEvent* event)
{
    // The game's own window is about to be mapped, the game shown already:
    // the backdrop's activation, which the toolkit holds back until it reads
    // the backdrop mapped, reaches the manager first. After the game's, it
    // made the backdrop the active window for a moment at every opening
    // (IceWM, JWM), and an Alt+Tab begun then stepped onto it.
    if (event->type() == QEvent::Show && frm && watched == frm->windowHandle() && windowHandle())
        windows::letHeldActivationGoFirst(*windowHandle(), *frm, kMapWaitMs);
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        QWindow* ablak = w->isWindow() ? w->windowHandle() : nullptr;
        const bool modális = w == frm || w->isModal() || w->windowModality() != Qt::NonModal;
        const bool előtte_is = w == főablak || előtte_látszók.contains(w);
        if (ablak && modális && !előtte_is) {
            windows::announceAsGameWindow(*w);
            // Shown before it is modal: the top modal window is still the
            // one it will stand over. Where the manager's profile says so,
            // every window of the game belongs to the backdrop itself.
            const bool háttéré = windows::runningManagerProfile().gameBelongsToBackdrop;
            QWidget* alatta = w == frm || háttéré ? this : QApplication::activeModalWidget();
            const bool gazdátlan = w == frm || háttéré || !ablak->transientParent();
            if (gazdátlan && alatta && alatta != w && alatta->windowHandle()
                && ablak->transientParent() != alatta->windowHandle()) {
                // What it belonged to before goes back when the game ends: a
                // window shared by the games must not stay with one of them.
                QPointer<QWindow> előző(ablak->transientParent());
                if (windows::setOwner(*ablak, alatta->windowHandle()))
                    eredeti_gazdák_.append(qMakePair(QPointer<QWindow>(ablak), előző));
            }
            const auto tartva = [w](const QPointer<QObject>& őr) { return őr && őr->parent() == w; };
            if (std::none_of(minden_asztalon_.cbegin(), minden_asztalon_.cend(), tartva))
                if (QObject* őr = windows::keepOnEveryDesktop(*w))
                    minden_asztalon_.append(őr);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmháttér::paintEvent(QPaintEvent* event)
{
    // Shown again for the next game at the same size, Qt's image of the
    // window (its backing store, which outlives hiding) still holds the
    // black of the last time, and nothing else draws into it: filling the
    // whole screen anew cost every opening as much as the game's own
    // window. A drawing into anything else (a grab) is filled.
    const bool saját_másolat = backingStore() && redirected(nullptr) == backingStore()->paintDevice();
    if (saját_másolat && feketére_festve_ == size())
        return;
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    if (saját_másolat && event->rect().contains(rect()))
        feketére_festve_ = size();
}

void frmháttér::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    delete rendben_.data();
    // Undone last change first: each window ends with the owner it had
    // before the game.
    for (auto i = eredeti_gazdák_.crbegin(); i != eredeti_gazdák_.crend(); ++i)
        if (i->first)
            i->first->setTransientParent(i->second);
    eredeti_gazdák_.clear();
    // A dialog the games share goes back to the desktop it is opened on.
    for (const QPointer<QObject>& őr : std::as_const(minden_asztalon_))
        delete őr.data();
    minden_asztalon_.clear();
    Timer_óra.stop();
    QDialog::hideEvent(event);
}

std::function<QTime()>& frmháttér::óra()
{
    static std::function<QTime()> most = [] { return QTime::currentTime(); };
    return most;
}

QString frmháttér::óraszöveg(const QTime& idő) { return idő.toString(QStringLiteral("HH:mm")); }

void frmháttér::óra_frissítés()
{
    label_óra.setText(óraszöveg(óra()()));
    label_óra.adjustSize();
    label_óra.move(width() - label_óra.width(), height() - label_óra.height());
}

void frmháttér::Timer_óra_Timer() { óra_frissítés(); }

void frmháttér::Form_Activate()
{
    raise();
    activateWindow();
    óra_frissítés();
    // Clicks beside the game reach nothing.
    setEnabled(false);
    if (frm)
        modálisan(*frm);
}

void frmháttér::closeEvent(QCloseEvent* event) { event->ignore(); }

void játék_megjelenítés(QWidget& játékablak, const std::function<void()>& kiürítés, QWidget* főablak)
{
    // A second game would take the backdrop away when it ends, while the
    // first is still open.
    if (játék_fut())
        return;
    frmháttér& háttér = windows::window<frmháttér>();
    // The window the game was opened from, which comes back after it.
    const QPointer<QWidget> vissza(főablak && főablak != &háttér && főablak != &játékablak ? főablak->window()
                                                                                          : nullptr);
    // What stood on a single desktop stands on every desktop while the game
    // is on, as the backdrop does, and goes back to one, the one in view,
    // when the game ends. A manager may move the main window with the
    // backdrop (openbox); one that leaves it on the desktop the game was
    // opened on, the view moved, may fail as the game's windows that belong
    // to it go away (Fluxbox ended with it), and would leave the child
    // before an empty desktop.
    QList<QPointer<QWidget>> előtte;
    QList<QPointer<QWidget>> egy_asztalon;
    // Each window's layer and lists as the game found them: a manager may
    // move the window the backdrop belongs to onto the backdrop's layer,
    // above every other program (Fluxbox), and leave it there.
    QList<QPair<QPointer<QWidget>, windows::ManagerStates>> állapotok;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &háttér && w->isVisible()) {
            előtte.append(w);
            állapotok.append(qMakePair(QPointer<QWidget>(w), windows::managerStates(*w)));
            if (!windows::onEveryDesktop(*w))
                egy_asztalon.append(w);
        }
    // Until the game is over and its windows are gone: a window the desktop
    // minimises meanwhile comes back, even the backdrop's, which hears of
    // its minimising as of its hiding.
    const std::unique_ptr<QObject> képernyő(windows::holdTheScreen(háttér));
    QList<QPointer<QObject>> mindenhol;
    for (const QPointer<QWidget>& w : std::as_const(egy_asztalon))
        if (QObject* őr = windows::keepOnEveryDesktop(*w))
            mindenhol.append(őr);
    háttér.főablak = vissza;
    háttér.előtte_látszók = előtte;
    // The backdrop belongs to that window while the game is on, but where
    // the manager's profile says otherwise: a manager keeps it, and the
    // game and its windows that belong to it in turn, above that window
    // whatever it does with it (a raise after showing the desktop, a switch
    // of desktops, a click on its taskbar button). Said before the backdrop
    // is mapped, which is when the manager reads it.
    háttér.winId();
    if (QWindow* ablak = háttér.windowHandle())
        windows::setOwner(*ablak, vissza && vissza->windowHandle()
                                          && !windows::runningManagerProfile().backdropBelongsToNoWindow
                                      ? vissza->windowHandle()
                                      : nullptr);
    QPointer<QWidget> játék(&játékablak);
    háttér.frm = játék;
    // The game is what the user goes to and from while it is on: the
    // window it was opened from, which it blocks, leaves the lists until
    // the game is over (its states come back with the others').
    const QPointer<QObject> listázva(windows::standInWindowLists(játékablak, vissza));
    háttér.showFullScreen();
    háttér.Form_Activate();
    if (kiürítés)
        kiürítés();
    else if (játék)
        játék->hide();
    háttér.frm = nullptr;
    delete listázva.data();
    háttér.hide();
    háttér.főablak = nullptr;
    háttér.előtte_látszók.clear();
    // The next game may be opened from another window.
    if (QWindow* ablak = háttér.windowHandle())
        windows::setOwner(*ablak, nullptr);
    for (const QPointer<QObject>& őr : std::as_const(mindenhol))
        delete őr.data();
    for (const QPointer<QWidget>& w : std::as_const(egy_asztalon))
        if (w && w->isVisible())
            windows::leaveEveryDesktop(*w);
    for (const auto& [w, állapot] : std::as_const(állapotok))
        if (w)
            windows::restoreManagerStates(*w, állapot);
    // Meanwhile the desktop may have minimised it (showing the desktop,
    // then going back to the game alone) or left it on another desktop:
    // nothing else would show it again, and the child would face an
    // empty screen.
    if (vissza && vissza->isVisible())
        windows::bringForward(*vissza);
}

bool háttér_látszik() { return windows::isLoaded<frmháttér>() && windows::window<frmháttér>().isVisible(); }

bool játék_fut() { return háttér_látszik() && windows::window<frmháttér>().frm; }

} // namespace közös
