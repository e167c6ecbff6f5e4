#include "shared/gamekit/jatekablak.h"

#include "platform/form.h"
#include "shared/gamekit/gyujtemeny.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/taskbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace játékkészlet {

Játékablak::Játékablak() : menüsor(this), ügyfélterület(this)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    windows::keepOutOfTaskbar(*this);
    // Every game takes the reference window's back colour when it styles
    // itself, once its controls are made, and a colour given to a window
    // then is handed down to each control with an event: hundreds in a
    // game of many labels. Given now, before there are any, the styling
    // finds it in place, and each control takes it as it is made.
    windows::setBackColor(this, windows::window<közös::frm_referencia>().backColor());
}

QAction* Játékablak::menüpont(QMenu& menü, const QString& felirat, const QKeySequence& gyorsbillentyű,
                              std::function<void()> kezelő)
{
    QAction* pont = menü.addAction(felirat);
    if (!gyorsbillentyű.isEmpty()) {
        pont->setShortcut(gyorsbillentyű);
        pont->setShortcutContext(Qt::WindowShortcut);
    }
    connect(pont, &QAction::triggered, this, [kezelő = std::move(kezelő)] { kezelő(); });
    // A shortcut reaches the window only through an action it holds.
    addAction(pont);
    return pont;
}

void Játékablak::menü_igazítás() { windows::placeMenuBar(this, menüsor, ügyfélterület); }

void Játékablak::méretezés(double arány)
{
    const double képernyő =
        windows::screenTwips().height() - windows::frameOf(windows::borderOf(this)).height();
    const double menü = form::pixelsToTwips(menüsor.sizeHint().height());
    if (képernyő > menü)
        arány *= (képernyő - menü) / képernyő;
    Module_hasznos::ablak_méretezés(*this, arány, profil());
}

void Játékablak::billentyűelőnézet()
{
    if (előnézet_)
        return;
    előnézet_ = true;
    qApp->installEventFilter(this);
}

bool Játékablak::Form_KeyDown(QKeyEvent&) { return false; }

void Játékablak::closeEvent(QCloseEvent* event)
{
    if (bezárás())
        event->accept();
    else
        event->ignore();
}

void Játékablak::keyPressEvent(QKeyEvent* event)
{
    if (!előnézet_ && Form_KeyDown(*event))
        return;
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool Játékablak::eventFilter(QObject* watched, QEvent* event)
{
    if (előnézet_ && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        auto* e = static_cast<QKeyEvent*>(event);
        // The application's filter sees a key again at every parent it is
        // offered to on its way up; the game takes it once, where it first
        // arrives.
        const bool továbbadva = e == előző_.esemény && e->timestamp() == előző_.idő && előző_.címzett
                                && w != előző_.címzett && w->isAncestorOf(előző_.címzett);
        előző_ = {e, e->timestamp(), w};
        if (!továbbadva && w->window() == this)
            return Form_KeyDown(*e);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace játékkészlet
