#pragma once

#include "platform/rnd.h"
#include "shared/windows/geometry.h"
#include "testsupport/modalis.h"
#include "testsupport/temp_drive.h"
#include "tools/vevad/cetlifajl.h"
#include "tools/vevad/global.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QWindow>
#include <functional>

// A screen of a fixed size, the program's state as at start-up, and a
// counter in place of ending the program.
class CetliTeszt : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        windows::setScreenTwips(QSizeF(28800, 16200));
        rnd::seed(7);
        vevad::vevad_fájlnév.clear();
        vevad::változott = false;
        régi_vég_ = vevad::programvég();
        vevad::programvég() = [this] { ++végek; };
    }
    void TearDown() override
    {
        vevad::programvég() = régi_vég_;
        windows::setScreenTwips({});
        windows::setClientOriginProbe({});
        TempDriveTest::TearDown();
    }

    QString út(const char* név) const { return driveC() + '/' + QString::fromUtf8(név); }
    // The window manager frames the shown note and places it at `hol` (in
    // pixels), where the display server has it, while Qt's own idea of its
    // place is left at 0,0, as openbox leaves it.
    static void keretezve(QWidget& cetli, QPoint hol)
    {
        cetli.windowHandle()->setFramePosition(QPoint(0, 0));
        QCoreApplication::processEvents();
        windows::setClientOriginProbe([&cetli, hol](const QWidget* w) -> std::optional<QPoint> {
            if (w == &cetli)
                return hol;
            return std::nullopt;
        });
    }
    void ozvel_mappa() const { QDir().mkpath(driveC() + QStringLiteral("/ozvel")); }

    // A step for Modálisok: a message box with this text, answered with `gomb`.
    static Modálisok::Lépés válasz(const QString& szöveg, QMessageBox::StandardButton gomb = QMessageBox::Ok,
                                   const QString& cím = vevad::kCím)
    {
        return [=](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->text(), szöveg);
            EXPECT_EQ(m->windowTitle(), cím);
            m->button(gomb)->click();
        };
    }

    // The closing question, answered with `gomb`.
    static Modálisok::Lépés mentési_kérdés(QMessageBox::StandardButton gomb)
    {
        return válasz(QStringLiteral("Menti a változásokat?"), gomb, QStringLiteral("Lomirka  - Vevad"));
    }

    int végek = 0;

private:
    std::function<void()> régi_vég_;
};
