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
