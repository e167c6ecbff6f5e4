// The main window's side of the mini window: "Kisablak", Esc, and the start
// straight into the mini window.
#include "dictionary/frm_kisablak.h"
#include "dictionary/global.h"
#include "dictionary/zivera.h"
#include "shared/windows/single_window.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace szótár {

namespace {

// The main window hidden behind the mini window is withdrawn; a pager or a
// script that activates it anyway maps it behind the program's back (a map
// request of its own), and the window would stand on the screen with its
// inside never painted, as the program holds it hidden. Mapped so, it is
// shown as "Nagy" shows it.
class Kisablakból_nagy : public QObject {
public:
    Kisablakból_nagy(zivera& főablak, QWindow& ablak) : QObject(&ablak), fő_(főablak)
    {
        ablak.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Hidden by the program, the window hears of its unmapping too.
        if (event->type() == QEvent::Expose && !fő_.isVisible() && kisablak_mód == 1)
            QTimer::singleShot(0, this, [this, ablak = QPointer<QWindow>(static_cast<QWindow*>(watched))] {
                if (!ablak || !ablak->isExposed() || fő_.isVisible() || kisablak_mód != 1)
                    return;
                if (!windows::isLoaded<frm_kisablak>()) {
                    fő_.show();
                    return;
                }
                frm_kisablak& kisablak = windows::window<frm_kisablak>(fő_);
                kisablak.cmd_kilép_Click();
                // At once: the window already stands on the screen.
                kisablak.siklás_befejezése();
            });
        return QObject::eventFilter(watched, event);
    }

private:
    zivera& fő_;
};

} // namespace

void zivera::cmd_kisablak_Click()
{
    hide();
    kisablak_mód = 1;
    QWindow* ablak = windowHandle();
    if (ablak && !ablak->findChild<Kisablakból_nagy*>(QString(), Qt::FindDirectChildrenOnly))
        new Kisablakból_nagy(*this, *ablak);
    frm_kisablak& kisablak = windows::window<frm_kisablak>(*this);
    kisablak.show();
    kisablak.raise();
    kisablak.activateWindow();
}

void zivera::megjelenítés()
{
    if (kisablak_mód == 1)
        cmd_kisablak_Click();
    else
        show();
}

} // namespace szótár
