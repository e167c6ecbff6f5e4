/*
 * Builds the launcher's about box in its constructor and gives its two buttons their work: one
 * closes the box, the other starts the system information program. Texts go through one file-local
 * helper that sets wording, font, colour and place together. Positions are in twips and count from
 * the label's own parent, either the panel or the window. The version comes from the class's
 * constants and the contact lines from a shared list.
 */
#include "launcher/zizava/frmabout.h"

#include "launcher/zizava/indito.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/about/rendszerinformacio.h"
#include "shared/windows/family_art.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

namespace zizava {

namespace {

// `align` carries only the horizontal part, since vertical centring is added to whatever is
// passed. The default suits the panel's right-aligned column; the information and contact lines
// below it pass Qt::AlignLeft.
void label(QLabel& l, QWidget* parent, const QString& text, double points, double left,
           double top, double width, double height, Qt::Alignment align = Qt::AlignRight)
{
    l.setParent(parent);
    l.setText(text);
    l.setTextFormat(Qt::PlainText);
    l.setAlignment(align | Qt::AlignVCenter);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    l.setFont(font);
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l.setPalette(p);
    windows::place(&l, left, top, width, height);
}

} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    // Form_Load: the program's title, then " névjegy".
    setWindowTitle(QStringLiteral("zizava névjegy"));
    windows::setupWindow(this, 5730, 4650, windows::BorderStyle::fixedDialog);
    windows::setOuterSize(this, 5730, 4650);
    windows::setBackColor(this, QColor(255, 128, 0));

    const QIcon icon = owner ? owner->windowIcon() : windows::familyIcon();
    setWindowIcon(icon);
    picIcon.setParent(this);
    windows::place(&picIcon, 240, 240, 480, 480);
    picIcon.setScaledContents(true);
    // An owner can have no icon of its own, so the result may be null even when an owner was
    // given; the picture label then stays empty.
    if (!icon.isNull())
        picIcon.setPixmap(icon.pixmap(64, 64));

    // The credits are children of the panel and move with it: their left of 120 is 960 + 120 =
    // 1080 in the window, the same left edge the contact lines use below.
    panel.setParent(this);
    windows::place(&panel, 960, 120, 4680, 3255);
    windows::setBackColor(&panel, QColor(255, 192, 128));
    label(lblBrand, &panel, QStringLiteral("Lomirka"), 14.25, 120, 60, 4455, 360);
    label(lblTitle, &panel, QStringLiteral("Kvarda Programcsalád"), 14.25, 120, 420, 4455, 360);
    label(lblVersion, &panel, névjegy::verziószöveg(kFőszám, kAlszám, kKiadás), 15.75, 120, 800,
          4455, 400);
    label(lblLine1, &panel, QStringLiteral("Fejlesztő programok"), 12, 120, 1230, 4455, 300);
    label(lblLine2, &panel, QStringLiteral("részképességzavarral küzdők számára"), 12, 120, 1530,
          4455, 300);
    label(lblYears, &panel, QStringLiteral("2024–2026"), 15.75, 120, 1880, 4455, 400);
    label(lblCredit, &panel, QStringLiteral("Szakmai vezető:"), 12, 120, 2310, 4455, 300);
    label(lblLead, &panel, QStringLiteral("a programcsalád szakmai vezetője"), 12, 120, 2610, 4455,
          300);
    label(lblLeadRole, &panel, QStringLiteral("gyógypedagógus"), 12, 120, 2910, 4455, 300);

    // The etched line: grey over white.
    for (QFrame* line : {&lineGrey, &lineWhite}) {
        line->setParent(this);
        line->setFrameShape(QFrame::NoFrame);
    }
    // Two strips that touch: 3420 + 15 = 3435, where the white one starts. At 96 dpi 15 twips are
    // one pixel, so a changed height needs the second top changed too.
    windows::place(&lineGrey, 120, 3420, 5490, 15);
    windows::setBackColor(&lineGrey, QColor(128, 128, 128));
    windows::place(&lineWhite, 120, 3435, 5490, 15);
    windows::setBackColor(&lineWhite, Qt::white);

    label(lblInfo, this, QStringLiteral("Információ:"), 9.75, 120, 3480, 960, 255, Qt::AlignLeft);
    // value() gives an empty string past the end of the list, so a shorter list leaves a blank row
    // where at() would assert. The second row is fixed text, so entries 1 and 2 of the list land
    // in rows 2 and 3.
    const QStringList elérhetőség = névjegy::készítő_elérhetősége();
    const QString contact[4] = {
        elérhetőség.value(0),
        QStringLiteral("Kapcsolattartó: nincs megadva"),
        elérhetőség.value(1),
        elérhetőség.value(2),
    };
    // Rows are 255 high and 270 apart, so the last starts at 3480 + 3 * 270 = 4290. They end at
    // 1080 + 3100 = 4180, just left of the buttons at 4215.
    for (int i = 0; i < 4; ++i)
        label(lblContact[std::size_t(i)], this, contact[i], 9.75, 1080, 3480 + i * 270, 3100, 255,
              Qt::AlignLeft);

    cmdOK.setParent(this);
    cmdOK.setText(QStringLiteral("OK"));
    windows::place(&cmdOK, 4245, 3585, 1260, 345);
    cmdOK.setDefault(true);
    cmdSysInfo.setParent(this);
    cmdSysInfo.setText(QStringLiteral("&System Info..."));
    windows::place(&cmdSysInfo, 4215, 4035, 1290, 345);
    connect(&cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(&cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    indító::középre(*this);
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { névjegy::StartSysInfo(this, QStringLiteral("zizava")); }

} // namespace zizava
