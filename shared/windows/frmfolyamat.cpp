/*
 * Loads the picture table while a window shows the progress. The function at the end shows the
 * window, gives the loader a callback and unloads the window when the loader returns. The callback
 * drops steps that would not change the bar and passes the others to haladás(), which sets the bar
 * and repaints. Which look the window gets hangs on one shared pointer, read by both the
 * constructor and Form_Load().
 */
#include "shared/windows/frmfolyamat.h"

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/family_art.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFontMetricsF>

namespace közös {

namespace {

// Sets font and text together, since autoSized() measures both and so has to be called after this.
void boldLabel(QLabel& label, const QString& text, double points, Qt::Alignment alignment)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    f.setPointSizeF(points);
    label.setFont(f);
    label.setText(text);
    label.setAlignment(alignment | Qt::AlignVCenter);
}

// A label sized to its text, its left edge where the design puts it.
void autoSized(QLabel& label, double left, double top)
{
    // Measured in pixels with 4 to spare, then turned into twips for place(): at 96 dots per inch
    // a pixel is 15 twips, so a 100 pixel text gets 104 * 15 = 1560.
    const QFontMetricsF m(label.font());
    const double toTwips = 1440.0 / label.logicalDpiX();
    windows::place(&label, left, top, (m.horizontalAdvance(label.text()) + 4) * toTwips,
                   m.height() * toTwips);
}

// Returned by reference, so that the same function reads and sets it. Only the pointer is kept:
// the profile must outlive every use of the window.
const windows::Profile*& másodikProfil()
{
    static const windows::Profile* profil = nullptr;
    return profil;
}

} // namespace

FrmFolyamat::FrmFolyamat()
    : Frame1(this), imgLogo(&Frame1), lblCompanyProduct(&Frame1), lblProductName(&Frame1),
      lblPlatform(&Frame1), lblVersion(&Frame1), lblNév(&Frame1), lblCompany0(&Frame1),
      lblCompany1(&Frame1), ProgressBar(this), label_kijelző(this)
{
    setWindowTitle(QStringLiteral("Ad"));
    // No close box: the loading ends the window, not the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    windows::keepOutOfTaskbar(*this);
    // Wide enough for the bar below the frame, as the design lays it out.
    windows::setupWindow(this, 7335, 5055, windows::BorderStyle::fixedDialog);
    windows::place(&Frame1, 120, 120, 7080, 4050);
    windows::place(&imgLogo, 120, 795, 2895, 2385);
    imgLogo.setPixmap(windows::familyIcon().pixmap(256));
    imgLogo.setScaledContents(true);

    // The labels are measured only after setupWindow(), which waits for the fonts to be preloaded.
    boldLabel(lblCompanyProduct, QStringLiteral("Lomirka"), 18, Qt::AlignLeft);
    autoSized(lblCompanyProduct, 3240, 720);
    boldLabel(lblProductName, QStringLiteral("Zendró"), 32.25, Qt::AlignHCenter);
    windows::place(&lblProductName, 3720, 1140, 2415, 735);
    boldLabel(lblPlatform, QStringLiteral("Kvarda Programcsalád "), 15.75, Qt::AlignRight);
    // Wider to the left than designed, so that the whole name shows.
    windows::place(&lblPlatform, 3480, 2040, 3525, 720);
    boldLabel(lblVersion, QStringLiteral("2026"), 12, Qt::AlignRight);
    autoSized(lblVersion, 5820, 2760);
    boldLabel(lblNév, QStringLiteral("a készítők"), 8.25, Qt::AlignRight);
    autoSized(lblNév, 5820, 3060);
    boldLabel(lblCompany0, QStringLiteral("szabad szoftver"), 8.25, Qt::AlignRight);
    windows::place(&lblCompany0, 4560, 3270, 2415, 255);
    boldLabel(lblCompany1, QStringLiteral("gyerekeknek és tanáraiknak"), 8.25, Qt::AlignRight);
    windows::place(&lblCompany1, 4560, 3480, 2415, 255);

    windows::place(&ProgressBar, 120, 4440, 7095, 495);
    ProgressBar.setTextVisible(false);
    ProgressBar.setRange(0, 1);
    ProgressBar.setValue(0);
    windows::place(&label_kijelző, 120, 4185, 7080, 240);
    label_kijelző.setAlignment(Qt::AlignCenter);
    label_kijelző.setVisible(másodikProfil() != nullptr);
    // The other name needs no new measuring, because this label has a fixed box and centred text.
    if (másodikProfil())
        lblProductName.setText(QStringLiteral("Forgolin"));
    Form_Load();
}

void FrmFolyamat::Form_Load()
{
    if (const windows::Profile* profil = másodikProfil()) {
        Module_hasznos::ablak_formázás(*this, *profil);
        return;
    }
    Module_hasznos::ablak_formázás(*this);
    // Changes the family alone, after the styling; the label's size and weight stay as they are.
    QFont f = lblNév.font();
    f.setFamily(QStringLiteral("Times New Roman CE"));
    lblNév.setFont(f);
}

void FrmFolyamat::második_gyűjtemény(const windows::Profile* profil) { másodikProfil() = profil; }

void FrmFolyamat::haladás(int kész, int összes)
{
    // With 100 items the bar runs from 0 to 99, and 40 done shows 39. None done and one done both
    // show 0.
    const int last = összes - 1;
    // With one item the range would be 0 to 0, which Qt draws as a busy indicator; 0 to 1 avoids
    // that. With no items the bar stays empty.
    if (last < 1) {
        ProgressBar.setRange(0, 1);
        ProgressBar.setValue(kész >= összes && összes > 0 ? 1 : 0);
    } else {
        ProgressBar.setRange(0, last);
        ProgressBar.setValue(std::clamp(kész - 1, 0, last));
    }
    // isVisibleTo() asks whether the label itself is hidden, whether or not the window is on
    // screen yet. The inner max() keeps the upper bound of clamp() from falling below its lower
    // one.
    if (label_kijelző.isVisibleTo(this))
        label_kijelző.setText(QStringLiteral("%1 / %2 kép").arg(std::clamp(kész, 0, std::max(összes, 0))).arg(összes));
    ProgressBar.repaint();
    repaint();
}

} // namespace közös

namespace Module_hasznos {

void képadatbázis_betöltés_folyamatablakkal(const QString& adatgyökér, const Olvasásmód& mód)
{
    közös::FrmFolyamat& ablak = windows::window<közös::FrmFolyamat>();
    ablak.setWindowTitle(QStringLiteral("Adatfeldolgozás..."));
    const QSizeF screen = windows::screenTwips();
    windows::moveWindow(&ablak, screen.width() / 2 - windows::outerWidth(&ablak) / 2,
                        screen.height() / 2 - windows::outerHeight(&ablak) / 2);
    ablak.show();
    ablak.repaint();
    QPointer<közös::FrmFolyamat> guard(&ablak);
    // The bar is redrawn only when its filled part grows by a pixel: with
    // thousands of pictures most steps would draw the very same bar again,
    // and the loading would wait for it.
    const int sáv = std::max(1, ablak.ProgressBar.width());
    // No real width is -1, so the first width worked out is drawn even when it is 0. The callback
    // holds this by reference and must not outlive the function.
    int kitöltve = -1;
    képadatbázis_betöltés(adatgyökér, [guard, sáv, &kitöltve](int kész, int összes) {
        if (!guard)
            return;
        const int utolsó = összes - 1;
        // The start, the last step and sets of fewer than two items skip this test and are passed
        // on each time.
        if (kész > 0 && kész < összes && utolsó >= 1) {
            // With 1001 items and a 500 pixel bar, 2 done gives 1 * 500 / 1000 = 0 and is dropped,
            // while 3 done gives 1 and is drawn. The status line skips the same steps. The 64-bit
            // product cannot overflow.
            const int k = static_cast<int>(qint64(std::clamp(kész - 1, 0, utolsó)) * sáv / utolsó);
            if (k == kitöltve)
                return;
            kitöltve = k;
        }
        guard->haladás(kész, összes);
    }, mód);
    windows::unload<közös::FrmFolyamat>();
}

} // namespace Module_hasznos
