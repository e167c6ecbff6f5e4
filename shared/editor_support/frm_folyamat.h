#pragma once

#include "shared/windows/dialogs.h"

#include <QDialog>
#include <QProgressBar>
#include <functional>

namespace indító {

// Centres a launcher window on the screen by its outer size in twips.
void középre(QWidget& ablak);

// The launcher's progress window "Adatfeldolgozás...": one progress bar
// whose range and value the caller sets. Only centred; the user cannot
// close it, its caller unloads it when done.
class frm_folyamat : public windows::CallerClosesDialog {
public:
    frm_folyamat();

    QProgressBar prgbar_folyamat;

    void Form_Load();

    // A loader's progress (`kész` of `összes` done): the bar runs from 0 to
    // `összes`, and the window repaints at once, since the loader lets no
    // events run.
    void haladás(int kész, int összes);
};

// Runs `munka` behind the progress window captioned `felirat`: the window is
// shown centred, follows the progress that `munka` reports through the
// function it is handed (done, total), and is unloaded when `munka` returns.
void folyamatablakkal(const QString& felirat,
                      const std::function<void(const std::function<void(int, int)>&)>& munka);

} // namespace indító
