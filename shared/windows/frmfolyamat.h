#pragma once

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/dialogs.h"
#include "shared/windows/profile.h"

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
    // The second collection's status line between the frame and the bar:
    // how many of the pictures are read. Hidden in the first collection's.
    QLabel label_kijelző;

    void Form_Load();

    // How far a loader has got: `kész` of `összes` items done. Shows the
    // bar as the table's indices (0 to the last index) and repaints at once,
    // since no events run while the table loads. A set of fewer than two
    // items shows an empty bar before and a full one after.
    void haladás(int kész, int összes);

    // The second collection's build of the window: styled with its profile,
    // the maker's name label left as designed, its own name and the status
    // line. Set once at start-up, before the window first loads; nullptr,
    // as at first, is the first collection's build.
    static void második_gyűjtemény(const windows::Profile* profil);
};

} // namespace közös

namespace Module_hasznos {

// Loads the picture table behind the progress window "Adatfeldolgozás...":
// shows it centred, follows the loader's progress, unloads it when done.
void képadatbázis_betöltés_folyamatablakkal(const QString& adatgyökér,
                                            const Olvasásmód& mód = Olvasásmód::első());

} // namespace Module_hasznos
