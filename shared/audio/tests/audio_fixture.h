#pragma once

#include "platform/mci/mci.h"
#include "platform/mci/recording.h"
#include "platform/textfile.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/single_window.h"
#include "testsupport/temp_drive.h"

#include <QCoreApplication>
#include <QEvent>

// A data root in a scratch folder, the recording media backend, and the
// settings windows unloaded before and after each test.
class AudioTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        root = scratch() + "/ozvel/";
        adatgyökér_beállítás(root);
        auto owned = std::make_unique<mci::RecordingBackend>();
        rec = owned.get();
        previous_ = mci::installBackend(std::move(owned));
        // Leave the module's own flags as a fresh program has them.
        Module_hasznos::hang_lejátszás(QString());
        Module_hasznos::zene_lejátszás(QString());
        unloadAll();
        rec->clear();
    }
    void TearDown() override
    {
        unloadAll();
        mci::installBackend(std::move(previous_));
        TempDriveTest::TearDown();
    }
    static void unloadAll()
    {
        windows::unload<közös::frm_hangbeáll>();
        windows::unload<közös::frm_zenebeáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A sound file under the data root; the recording device reads no
    // content, but the names must exist as on a real disk.
    void sound(const QString& relative) { writeFile(root + relative, "RIFF"); }
    void textFile(const QString& path, const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += textfile::encode(l) + "\r\n";
        writeFile(path, bytes);
    }
    QString openCommand(const QString& path, const char* type, const char* alias) const
    {
        return "open \"" + path + "\" type " + type + " alias " + alias;
    }

    QString root;
    mci::RecordingBackend* rec = nullptr;

private:
    std::unique_ptr<mci::Backend> previous_;
};
