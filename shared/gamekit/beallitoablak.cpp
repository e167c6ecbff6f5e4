#include "shared/gamekit/beallitoablak.h"

#include "shared/gamekit/gyujtemeny.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/mentesi_hiba.h"
#include "shared/windows/taskbar.h"

#include "platform/paths.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QShowEvent>

namespace játékkészlet {

QString tárolóalkalmazás() { return gyűjtemény().tárolóalkalmazás; }

Beállításhely Beállításhely::gyári_alappal(const QString& név) { return {beállításfájl(név), {}, adatfájl(név)}; }

QString Beállításhely::olvasandó() const
{
    if (gyári.isEmpty() || QFileInfo::exists(paths::local(fájl)))
        return fájl;
    return gyári;
}

BeállítóablakAlap::BeállítóablakAlap(Beállításhely hely, QString súgóoldal)
    : hely_(std::move(hely)), súgóoldal_(std::move(súgóoldal))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    windows::keepOutOfTaskbar(*this);
    setModal(true);
}

void BeállítóablakAlap::bezárógomb_kiürítéssel(std::function<void()> kiürítés)
{
    bezárógomb(true);
    kiürítés_ = std::move(kiürítés);
}

void BeállítóablakAlap::bezárógomb(bool van)
{
    bezárógomb_ = van;
    kiürítés_ = nullptr;
    Qt::WindowFlags f = windowFlags();
    f.setFlag(Qt::WindowCloseButtonHint, van);
    setWindowFlags(f);
}

void BeállítóablakAlap::beállítások_betöltése()
{
    olvasás();
    vezérlőkbe();
    // F1 reaches the dialog from whichever control has the focus, and Enter
    // presses only the button the dialog names, never the focused one.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    for (QPushButton* gomb : findChildren<QPushButton*>()) {
        gomb->setAutoDefault(false);
        gomb->setDefault(false);
    }
}

void BeállítóablakAlap::megjelenítés()
{
    vezérlőkbe();
    exec();
}

QString BeállítóablakAlap::mentés_helye() const
{
    return hely_.fájl.isEmpty() ? settings_store::fileOf(tárolóalkalmazás()) : hely_.fájl;
}

bool BeállítóablakAlap::beállítások_mentése()
{
    if (írás())
        return true;
    windows::beállítás_nem_menthető(this, mentés_helye());
    return false;
}

void BeállítóablakAlap::cmd_ok_Click()
{
    vezérlőkből();
    beállítások_mentése();
    if (!rejtés_után_)
        hide();
    alkalmazás();
    if (rejtés_után_)
        hide();
}

void BeállítóablakAlap::showEvent(QShowEvent* event)
{
    // What the dialog shows as it opens is what "Mégsem" goes back to while
    // nothing is stored yet. The window system's own show (after a restore)
    // opens nothing.
    if (!event->spontaneous())
        megnyitáskori_megjegyzés();
    QDialog::showEvent(event);
}

void BeállítóablakAlap::mégsem_értékei()
{
    // Only a dialog that stands was opened; what one kept from an earlier
    // opening is no longer what it shows. Hidden, the live values stand.
    if (!olvasás() && isVisible())
        megnyitáskori_vissza();
    vezérlőkbe();
}

void BeállítóablakAlap::cmd_mégsem_Click()
{
    mégsem_értékei();
    hide();
}

bool BeállítóablakAlap::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (!súgóoldal_.isEmpty())
            súgó_megnyitás(súgóoldal_);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void BeállítóablakAlap::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        if (!súgóoldal_.isEmpty())
            súgó_megnyitás(súgóoldal_);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (enter_ && enter_->isEnabled())
            enter_->click();
        return;
    case Qt::Key_Escape:
        if (esc_ && esc_->isEnabled())
            esc_->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void BeállítóablakAlap::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!bezárógomb_) {
        // No close box was asked for, but a window manager may draw one all
        // the same, or offer closing in its menu: its request (which comes
        // as a spontaneous event) is "Mégsem", never a dead button. The
        // program's own closing does not cancel anything.
        if (event->spontaneous() && isVisible())
            cmd_mégsem_Click();
        return;
    }
    if (kiürítés_) {
        hide();
        kiürítés_();
        return;
    }
    cmd_mégsem_Click();
}

} // namespace játékkészlet
