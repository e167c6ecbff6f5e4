/*
 * Builds a fixed-size dialog of three centred lines, a name field, a picture and one button. The
 * constructor places the controls, connects the signals and then runs Form_Load, which puts in the
 * starting name. Each showing goes through showEvent to Form_Activate, which focuses and selects
 * that name. The button handler only hides the dialog, so the typed text stays in Text_név for the
 * caller to read.
 */
#include "shared/records/frm_rekord_nevbekeres.h"

#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QCloseEvent>
#include <QFocusEvent>

frm_rekord_névbekérés::frm_rekord_névbekérés()
    : Label1(this), Label2(this), Label3(this), Text_név(this), OKButton(this), Image1(this)
{
    setWindowTitle(QStringLiteral("Rekord"));
    // No close box: the prompt is left through "OK" only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    // The given size is that of the whole window, so the frame comes off to leave the client area.
    windows::setupWindow(this, 8220 - keret.width(), 3075 - keret.height(),
                         windows::BorderStyle::fixedDialog);

    const std::pair<QLabel*, const char*> címkék[] = {
        {&Label1, "Ez igen!"}, {&Label2, "Benne vagy a legjobb tízben!"}, {&Label3, "Kérlek, írd be a neved!"}};
    double top = 120;
    for (const auto& [címke, szöveg] : címkék) {
        windows::place(címke, 120, top, 5775, 495);
        címke->setAlignment(Qt::AlignCenter);
        címke->setText(QString::fromUtf8(szöveg));
        // The labels stand at 120, 720 and 1320; the next step, 1920, is where the name field
        // begins.
        top += 600;
    }

    windows::place(&Text_név, 120, 1920, 5775, 495);
    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(20.25);
    Text_név.setFont(betű);
    Text_név.installEventFilter(this);

    windows::place(&OKButton, 2400, 2640, 1215, 375);
    OKButton.setText(QStringLiteral("OK"));
    OKButton.setDefault(true);

    windows::place(&Image1, 6000, 120, 2130, 2805);
    Image1.setBordered(false);
    Image1.loadPicture(adatgyökér() + QStringLiteral("dicskép/korona.gif"));

    connect(&Text_név, &QLineEdit::textChanged, this, &frm_rekord_névbekérés::Text_név_Change);
    connect(&OKButton, &QPushButton::clicked, this, &frm_rekord_névbekérés::OKButton_Click);
    Form_Load();
}

void frm_rekord_névbekérés::Form_Load()
{
    Module_hasznos::ablak_formázás(*this);
    windows::setBackColor(&Image1, windows::backColor(this));
    for (QLabel* címke : {&Label1, &Label2, &Label3})
        Module_hasznos::szöveg_illesztés(*címke, QString());
    Text_név.setText(QStringLiteral("Valaki"));
    // setText reports a change only when the text differs, so the button state is also set here
    // directly.
    Text_név_Change();
}

void frm_rekord_névbekérés::Form_Activate()
{
    Text_név.setFocus(Qt::OtherFocusReason);
    // Focus given while the window is not yet active arrives later; the
    // name is selected now all the same.
    Text_név_GotFocus();
}

void frm_rekord_névbekérés::Text_név_GotFocus()
{
    // From its start to its end, so that typing replaces the whole name.
    Text_név.selectAll();
}

void frm_rekord_névbekérés::Text_név_Change()
{
    OKButton.setEnabled(!Text_név.text().isEmpty());
}

void frm_rekord_névbekérés::OKButton_Click()
{
    // A disabled button sends no click of its own; this holds for direct calls of the handler.
    if (!OKButton.isEnabled())
        return;
    // Hiding a dialog also ends its running exec().
    hide();
}

void frm_rekord_névbekérés::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

void frm_rekord_névbekérés::closeEvent(QCloseEvent* e)
{
    // The window system's close gesture does not leave the prompt either.
    e->ignore();
}

void frm_rekord_névbekérés::reject()
{
    // Esc does not leave the prompt.
}

bool frm_rekord_névbekérés::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == &Text_név && e->type() == QEvent::FocusIn) {
        const bool kattintás = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
        // A mouse click puts the cursor where the player points, and selecting everything would
        // undo that.
        if (!kattintás)
            Text_név_GotFocus();
    }
    return QDialog::eventFilter(watched, e);
}
