#pragma once

#include "shared/windows/dialogs.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <functional>

namespace közös {

// The progress window that the picture table's loading shows: the family's
// logo and names in a frame, and a progress bar below it.
class FrmFolyamat : public windows::CallerClosesDialog {
public:
    FrmFolyamat();

    QGroupBox Frame1;
    QLabel imgLogo;
    QLabel lblCompanyProduct;
    QLabel lblProductName;
    QLabel lblPlatform;
    QLabel lblVersion;
    QLabel lblNév;
    QLabel lblCompany0;
    QLabel lblCompany1;
    QProgressBar ProgressBar;

    void Form_Load();

    // How far a loader has got: `kész` of `összes` items done. Shows the
    // bar as the table's indices (0 to the last index) and repaints at once,
    // since no events run while the table loads. A set of fewer than two
    // items shows an empty bar before and a full one after.
    void haladás(int kész, int összes);
};

} // namespace közös

namespace Module_hasznos {

// Loads the picture table behind the progress window "Adatfeldolgozás...":
// shows it centred, follows the loader's progress, unloads it when done.
void képadatbázis_betöltés_folyamatablakkal(const QString& adatgyökér);

} // namespace Module_hasznos
