/*
 * Puts a modal pause panel over a game window and takes it down at the next press. mutatás()
 * attaches the panel to its owner, centres it and waits in exec(). Presses on the panel itself,
 * presses the event filter catches on its two children, and reject() all end in szünet_bezárás().
 * Hiding a dialog ends its exec(), so mutatás() returns 0 without any call of done().
 */
#include "shared/windows/frm_szunet.h"

#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace közös {

frm_szünet::frm_szünet() : pic_szünet(this), lbl_háttér(this)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    windows::setupWindow(this, 5205, 3120, windows::BorderStyle::none);
    windows::setBackColor(this, QColor(255, 0, 0));
    // The picture box keeps the system's window and text colours.
    const QPalette system = QApplication::palette();
    windows::setBackColor(&pic_szünet, system.color(QPalette::Base));
    pic_szünet.ForeColor = system.color(QPalette::Text);
    pic_szünet.installEventFilter(this);
    lbl_háttér.installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    Form_Load();
}

void frm_szünet::Form_Load()
{
    const double w = windows::scaleWidth(this);
    const double h = windows::scaleHeight(this);
    windows::place(&lbl_háttér, 0, 0, w, h);
    lbl_háttér.setFrameShape(QFrame::Box);
    lbl_háttér.setAutoFillBackground(false);
    windows::place(&pic_szünet, 120, 120, w - 240, h - 240);
    // lbl_háttér is created later and so lies above its sibling; unless raised, the picture box
    // would be covered and get no clicks.
    pic_szünet.raise();
    Module_hasznos::szöveg_illesztés(pic_szünet, QStringLiteral("Szünet"));
}

int frm_szünet::mutatás(QWidget& tulajdonos)
{
    QWidget* owner = tulajdonos.window();
    // setParent() without flags would turn the panel into a plain child of its owner, so its own
    // flags are handed back.
    const Qt::WindowFlags flags = windowFlags();
    setParent(owner, flags);
    // In twips: an owner at 1000 and 9000 wide puts the 5205 wide panel at 1000 + 3795 / 2 =
    // 2897.5.
    windows::moveWindow(this,
                        windows::windowLeft(owner)
                            + (windows::outerWidth(owner) - windows::outerWidth(this)) / 2,
                        windows::windowTop(owner)
                            + (windows::outerHeight(owner) - windows::outerHeight(this)) / 2);
    setFocus();
    return exec();
}

void frm_szünet::szünet_bezárás()
{
    hide();
    windows::unload<frm_szünet>();
}

void frm_szünet::Form_Click() { szünet_bezárás(); }
void frm_szünet::Form_KeyDown(int) { szünet_bezárás(); }
void frm_szünet::pic_szünet_Click() { szünet_bezárás(); }

bool frm_szünet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == &pic_szünet)
            pic_szünet_Click();
        else
            Form_Click();
        // Consumed here, or a child could pass the press on to the panel, which would then close a
        // second time.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_szünet::keyPressEvent(QKeyEvent* event)
{
    // Every key ends the pause, Esc and Enter included.
    Form_KeyDown(event->key());
}

void frm_szünet::mousePressEvent(QMouseEvent*)
{
    Form_Click();
}

void frm_szünet::reject()
{
    szünet_bezárás();
}

} // namespace közös
