/*
 * Shows one tip at a time from a text file holding a tip on each line, and keeps the choice
 * whether tips open at start-up. The constructor lays out the window, loads the file and shows a
 * random tip; the next button repeats only the drawing, from the list already in memory. When
 * loading fails, the tip's label explains why instead. The check box is saved on each click, not
 * when the window closes, so closing it has nothing left to store.
 */
#include "launcher/zizava/frmtip.h"

#include "launcher/zizava/indito.h"
#include "platform/large_image.h"
#include "platform/paths.h"
#include "shared/editor_support/frm_folyamat.h"
#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "shared/windows/geometry.h"
#include "shared/windows/mentesi_hiba.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QFileInfo>
#include <QLocale>
#include <QPixmap>
#include <QSignalBlocker>

namespace zizava {

// The result counts from 1, and is 1 even for an empty list, so the caller must still check it
// against the list.
int tippválasztás(int darab, int előző)
{
    if (darab <= 1)
        return 1;
    // Drawn among the others, rather than drawing again until it differs.
    if (előző >= 1 && előző <= darab) {
        // With 5 tips and tip 3 shown, the draw gives 1 to 4: 1 and 2 stay, 3 becomes 4 and 4
        // becomes 5. Tip 3 cannot come again and the other four keep equal chances.
        int k = rnd::below(darab - 1) + 1;
        if (k >= előző)
            ++k;
        return k;
    }
    // No valid previous tip, so there is nothing to leave out of the draw.
    return rnd::below(darab) + 1;
}

frmTip::frmTip(QWidget* owner, const QString& mappa)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Napi ötlet"));
    windows::setupWindow(this, 5415, 3285, windows::BorderStyle::fixedDialog);
    windows::setOuterSize(this, 5415, 3285);
    windows::setBackColor(this, QColor(255, 192, 128));

    panel.setParent(this);
    windows::place(&panel, 120, 120, 3735, 2715);
    windows::setBackColor(&panel, Qt::white);
    imgÖtlet.setParent(&panel);
    windows::place(&imgÖtlet, 60, 60, 360, 360);
    imgÖtlet.setScaledContents(true);
    lblHeading.setParent(&panel);
    lblHeading.setText(QStringLiteral("Tudta?"));
    windows::place(&lblHeading, 420, 60, 2655, 255);
    QFont heading(QStringLiteral("Times New Roman"), 12);
    heading.setBold(true);
    lblHeading.setFont(heading);
    lblTipText.setParent(&panel);
    windows::place(&lblTipText, 60, 720, 3255, 1635);
    lblTipText.setWordWrap(true);
    lblTipText.setTextFormat(Qt::PlainText);
    lblTipText.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText.setFont(QFont(QStringLiteral("Times New Roman"), 11));

    cmdOK.setParent(this);
    cmdOK.setText(QStringLiteral("OK"));
    windows::place(&cmdOK, 4080, 120, 1215, 375);
    cmdOK.setDefault(true);
    cmdNextTip.setParent(this);
    cmdNextTip.setText(QStringLiteral("&Következő"));
    windows::place(&cmdNextTip, 4080, 600, 1215, 375);
    chkLoadTipsAtStartup.setParent(this);
    chkLoadTipsAtStartup.setText(QStringLiteral("&Ötletek kezdéskor"));
    windows::place(&chkLoadTipsAtStartup, 120, 2910, 2055, 315);

    connect(&cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(&cmdNextTip, &QPushButton::clicked, this, [this] { cmdNextTip_Click(); });
    // clicked comes only from the user; setChecked does not emit it. Connected to toggled, the
    // handler would also run when the constructor sets the box below.
    connect(&chkLoadTipsAtStartup, &QCheckBox::clicked, this,
            [this] { chkLoadTipsAtStartup_Click(); });

    // Form_Load. The value is written straight back, so it exists in the
    // store from the first showing on; the user changed nothing yet, so a
    // store that cannot be written is not worth a message here.
    chkLoadTipsAtStartup.setChecked(ötletbeállítás_olvasás() != 0);
    // Must follow setChecked: it stores the box's present state, so run earlier it would replace
    // the saved choice with an unticked box.
    ötletbeállítás_írás();

    if (owner)
        setWindowIcon(owner->windowIcon());
    // Must come before LoadTips, which already draws the first tip.
    rnd::randomize();

    const QString folder = mappa.isEmpty() ? futás().indítómappa : mappa;
    const QString tipFile = paths::local(paths::withSeparator(folder) + kÖtletfájl);
    const QString picture =
        paths::local(paths::withSeparator(folder) + QStringLiteral("indító/otlet.png"));
    // Read through the one door: a pipe in the picture's place would hold
    // the launcher as the tip opens.
    imgÖtlet.setPixmap(QPixmap::fromImage(large_image::read(picture)));
    if (!LoadTips(tipFile)) {
        // A file that is there but cannot be read is not called missing:
        // the teacher would create a file that already exists.
        QString ok = olvashatatlan_ötletfájl(tipFile);
        // An empty answer means there is no regular file at that path, which leaves the not-found
        // text.
        if (ok.isEmpty())
            ok = QStringLiteral("That the ") + kÖtletfájl
                 + QStringLiteral(" file was not found? \r\n\r\nCreate a text file named ") + kÖtletfájl
                 + QStringLiteral(" using NotePad with 1 tip per line. Then place it in "
                                  "the same directory as the application. ");
        lblTipText.setText(ok);
    }

    if (owner) {
        // move() takes the top left corner, so half of this window's size is taken off the owner's
        // centre.
        const QRect o = owner->frameGeometry();
        move(o.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    } else {
        indító::középre(*this);
    }
}

// Explains a load that has already failed and does not try to read the file itself: for a readable
// file of allowed size it would still say that it cannot be read. Empty when there is no such
// file.
QString olvashatatlan_ötletfájl(const QString& útvonal)
{
    const QFileInfo fájl(útvonal);
    if (útvonal.isEmpty() || !fájl.isFile())
        return {};
    // The same limit LoadTips passes to readLines; a file of exactly that size is not reported as
    // too large.
    if (fájl.size() > kLegnagyobbÖtletfájl) {
        const QLocale magyar(QLocale::Hungarian, QLocale::Hungary);
        return QStringLiteral("Az ötletfájl (%1) túl nagy (%2), ezért nem olvasható be. "
                              "Legfeljebb %3 lehet, soronként egy ötlettel.")
            .arg(kÖtletfájl, magyar.formattedDataSize(fájl.size(), 1, QLocale::DataSizeTraditionalFormat),
                 magyar.formattedDataSize(kLegnagyobbÖtletfájl, 0, QLocale::DataSizeTraditionalFormat));
    }
    return QStringLiteral("Az ötletfájl (%1) megvan, de nem olvasható.").arg(kÖtletfájl);
}

// On false the list and the label are left untouched, so the caller can put its own message there.
// On true a tip has already been picked.
bool frmTip::LoadTips(const QString& sFile)
{
    if (sFile.isEmpty() || !QFileInfo(sFile).isFile())
        return false;
    const auto lines = textfile::readLines(sFile, kLegnagyobbÖtletfájl);
    if (!lines)
        return false;
    // Appends, so a second load adds to the tips already held instead of replacing them.
    TipList.append(*lines);
    PickRandomTip();
    return true;
}

void frmTip::DisplayCurrentTip()
{
    // An empty list still gets index 1 from tippválasztás, and this check keeps at(0) from being
    // reached. The label then keeps its text, so after a failed load the next button leaves the
    // explanation standing.
    if (!TipList.isEmpty() && ShownTipIndex >= 1 && ShownTipIndex <= TipList.size())
        lblTipText.setText(TipList.at(ShownTipIndex - 1));
}

void frmTip::PickRandomTip()
{
    // The old index goes in as the one to avoid, so with two or more tips the next button always
    // changes the tip.
    ShownTipIndex = tippválasztás(int(TipList.size()), ShownTipIndex);
    DisplayCurrentTip();
}

void frmTip::cmdNextTip_Click() { PickRandomTip(); }

void frmTip::cmdOK_Click() { accept(); }

void frmTip::chkLoadTipsAtStartup_Click()
{
    if (ötletbeállítás_írás())
        return;
    windows::beállítás_nem_menthető(this, settings_store::fileOf(futás().alkalmazásnév));
    // The tick shows what the next start will do.
    const QSignalBlocker csend(chkLoadTipsAtStartup);
    chkLoadTipsAtStartup.setChecked(ötletbeállítás_olvasás() != 0);
}

// Takes its value from the check box, so the box must be set first. False means the choice was not
// stored: the click handler reports that, while the constructor ignores it.
bool frmTip::ötletbeállítás_írás()
{
    return settings_store::setValue(futás().alkalmazásnév, kBeállításSzakasz, kÖtletKulcs,
                                    chkLoadTipsAtStartup.isChecked() ? QStringLiteral("1")
                                                                     : QStringLiteral("0"));
}

} // namespace zizava
