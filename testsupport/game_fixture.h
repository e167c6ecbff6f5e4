#pragma once

#include "platform/mci/mci.h"
#include "platform/mci/recording.h"
#include "platform/process.h"
#include "testsupport/temp_drive.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace testsupport {

// What a test sees of the programs a collection starts.
struct Indítás {
    QString gyökér;
    QString program;
    QStringList argumentumok;
    process::Show megjelenés;
    bool fókusz;
};

// A data root in a scratch folder, the recording media backend, a recorder
// in place of starting programs, and the shared windows unloaded around
// every test: what every test of a collection or a game stands on.
class JátékTeszt : public TempDriveTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void unloadAll();

    // A collection's start-up, tried with the real shared steps: the user's
    // music settings with `zeneFájl` as their switch line, an autosave of
    // the drawing board, a countdown left from elsewhere, nothing recorded.
    void indulás_előtt(const QString& zeneFájl);
    // What the shared steps have left when the main window would show: the
    // countdown at 5, the playlist timer as music is set, both settings
    // dialogs loaded hidden, the wave device opened with the silent file
    // before anything else and then the one start click, nothing started.
    void indulás_után(bool időzítő);
    // The way out: both devices closed, the autosave gone, the launcher
    // started once with "klki" in a normal window with focus.
    void kilépés_után();

    QString root;
    mci::RecordingBackend* rec = nullptr;
    std::vector<Indítás> started;
    bool startSucceeds = true;

private:
    std::unique_ptr<mci::Backend> previous_;
    std::function<bool(const QString&, const QString&, const QStringList&, const process::WindowState&)>
        previousStarter_;
};

} // namespace testsupport
