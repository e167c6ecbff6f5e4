/*
 * Asks a yes-or-no question in a modal style window and leaves the answer in Tag. Both buttons
 * close it through accept(), so the result code does not tell them apart and the caller has to
 * look at Tag. Escape reaches the "No" handler through the reject() override, while the close box
 * takes its own path.
 */
#include "forgolin/ravodoz/frmveremigennem.h"

#include "forgolin/kozos/hasznos.h"
#include "shared/windows/geometry.h"

#include <QCloseEvent>

namespace forgolin {

frmveremigennem::frmveremigennem()
    : Label1(this), Command1(QStringLiteral("&Igen"), this), Command2(QStringLiteral("&Nem"), this)
{
    setWindowTitle(QStringLiteral("Forgolin"));
    windows::setupWindow(this, 7530, 3195, windows::BorderStyle::sizable);
    windows::place(&Label1, 120, 120, 7215, 1455);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setWordWrap(true);
    windows::place(&Command1, 1680, 1800, 1815, 855);
    windows::place(&Command2, 3840, 1800, 1815, 855);
    Command1.setDefault(true);
    connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(&Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(14.25);
    double alja = 0;
    // The window's height follows the lowest control: the buttons, placed at 1800 and 855 high,
    // reach 2655, which gives 3155 with the margin.
    for (QWidget* v : windows::controls(this)) {
        v->setFont(betű);
        alja = std::max(alja, windows::placeOf(v).top + windows::placeOf(v).height);
    }
    windows::setClientSize(this, windows::scaleWidth(this), alja + 500);
    ablak_formázás(*this);
}

void frmveremigennem::closeEvent(QCloseEvent* event)
{
    event->accept();
    // done() is called directly because reject() is overridden to record "False"; this way Tag
    // keeps what it held before.
    done(QDialog::Rejected);
}

void frmveremigennem::Command1_Click()
{
    Tag = QStringLiteral("True");
    accept();
}

void frmveremigennem::Command2_Click()
{
    Tag = QStringLiteral("False");
    accept();
}

} // namespace forgolin
