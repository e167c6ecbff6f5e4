/*
 * Runs a job behind a small progress window: folyamatablakkal shows the window, hands the job a
 * callback that ends in haladás, and unloads the window once the job returns.
 */
#include "shared/editor_support/frm_folyamat.h"

#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QPointer>

namespace indító {

void középre(QWidget& ablak)
{
    const QSizeF screen = windows::screenTwips();
    windows::moveWindow(&ablak, (screen.width() - windows::outerWidth(&ablak)) / 2,
                        (screen.height() - windows::outerHeight(&ablak)) / 2);
}

frm_folyamat::frm_folyamat() : prgbar_folyamat(this)
{
    setWindowTitle(QStringLiteral("Adatfeldolgozás..."));
    // No control box: no close box and no system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    windows::setBorder(this, windows::BorderStyle::fixedDialog);
    windows::setOuterSize(this, 4680, 945);
    windows::place(&prgbar_folyamat, 360, 240, 3975, 375);
    prgbar_folyamat.setTextVisible(false);
    // Last, because centring measures the outer size set above.
    Form_Load();
}

void frm_folyamat::Form_Load()
{
    középre(*this);
}

void frm_folyamat::haladás(int kész, int összes)
{
    // The range comes first, since the bar ignores a value outside it. With 0 of 0 the range
    // becomes 0 to 1 and the bar stands empty; a range of 0 to 0 would show Qt's busy indicator.
    prgbar_folyamat.setRange(0, std::max(1, összes));
    prgbar_folyamat.setValue(std::clamp(kész, 0, std::max(1, összes)));
    prgbar_folyamat.repaint();
    repaint();
}

void folyamatablakkal(const QString& felirat,
                      const std::function<void(const std::function<void(int, int)>&)>& munka)
{
    frm_folyamat& ablak = windows::window<frm_folyamat>();
    ablak.setWindowTitle(felirat);
    ablak.prgbar_folyamat.setRange(0, 1);
    ablak.prgbar_folyamat.setValue(0);
    ablak.show();
    ablak.raise();
    ablak.repaint();
    // Becomes null if the window is destroyed while the job runs; later reports then do nothing.
    QPointer<frm_folyamat> guard(&ablak);
    munka([guard](int kész, int összes) {
        if (guard)
            guard->haladás(kész, összes);
    });
    windows::unload<frm_folyamat>();
}

} // namespace indító
