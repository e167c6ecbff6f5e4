#include "launcher/zizava/frm_firststart.h"

#include "launcher/zizava/uzenet.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/windows/geometry.h"

#include <QCloseEvent>
#include <QTimer>

namespace zizava {

frm_firststart::frm_firststart(const QString& adatgyökér, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      adatgyökér_(adatgyökér)
{
    setWindowTitle(QStringLiteral("Lomirka Kvarda Programcsalád"));
    windows::setupWindow(this, 6765, 1905, windows::BorderStyle::fixedDialog);
    windows::setOuterSize(this, 6765, 1905);
    const struct {
        QLabel* label;
        const char* text;
        double top, height;
    } rows[] = {
        {&Label1, "Programcsalád első indítása...", 120, 495},
        {&Label2, "Programcsalád telepítése cd-ről való futtatáshoz", 720, 495},
        {&Label3, "Programösszetevők regisztrálása", 1320, 375},
    };
    for (const auto& row : rows) {
        row.label->setParent(this);
        row.label->setText(QString::fromUtf8(row.text));
        windows::place(row.label, 120, row.top, 6495, row.height);
    }
    setCursor(Qt::WaitCursor);
    indító::középre(*this);
}

void frm_firststart::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The work starts once the window is on the screen, as it did on its
    // first activation, so the user sees what is going on.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frm_firststart::Form_Activate()
{
    if (fut_ || kész_)
        return;
    fut_ = true;
    repaint();
    eredmény_ = komponensregisztráció(adatgyökér_);
    if (!eredmény_.rendben)
        üzenetablak(this, QMessageBox::Warning, windowTitle(), eredmény_.hiba);
    fut_ = false;
    kész_ = true;
    accept();
}

// The user cannot close the window while it works; it closes itself.
void frm_firststart::closeEvent(QCloseEvent* event)
{
    if (kész_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void frm_firststart::reject()
{
    if (kész_)
        QDialog::reject();
}

} // namespace zizava
