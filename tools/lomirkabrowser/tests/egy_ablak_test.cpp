// The help browser on a real X display (Xvfb of the test's own, no window
// manager): the page's view needs a window that can draw with OpenGL, and a
// window made without it is destroyed and made again once the first page
// draws, which the user sees as a flash and a jump. Skipped where Xvfb is
// missing; every wait is bounded.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#ifdef OZVEL_HAVE_XCB
#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Óra = std::chrono::steady_clock;

void leállítás(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

class EgyAblak : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        // A display the server finds free itself, and names once it listens:
        // a number chosen here could be chosen by another test program at the
        // same moment, and both would then share one server.
        x_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (x_.waitForStarted(testsupport::eseményHatárMs)) {
            const auto határ = Óra::now() + testsupport::eseményHatár;
            while (!x_.canReadLine() && x_.state() == QProcess::Running && Óra::now() < határ)
                x_.waitForReadyRead(50);
        }
        if (x_.canReadLine()) {
            kijelző_ = QLatin1Char(':') + QString::fromLatin1(x_.readLine().trimmed());
            xcb_connection_t* c = xcb_connect(qPrintable(kijelző_), nullptr);
            if (xcb_connection_has_error(c))
                xcb_disconnect(c);
            else
                c_ = c;
        }
        if (!c_)
            leállítás(x_);
        ASSERT_TRUE(c_) << "Xvfb did not start";
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        // Every window made, mapped or destroyed at the top.
        const uint32_t maszk = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &maszk);
        xcb_flush(c_);
    }

    void TearDown() override
    {
        leállítás(böngésző_);
        if (c_)
            xcb_disconnect(c_);
        leállítás(x_);
        TempDriveTest::TearDown();
    }

    xcb_atom_t atom(const char* név)
    {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(név)), név), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    std::vector<uint32_t> állapot(xcb_window_t w)
    {
        std::vector<uint32_t> elemek;
        auto* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr);
        if (r && r->format == 32) {
            const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r));
            elemek.assign(d, d + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return elemek;
    }

    QString kijelző_;
    QProcess x_;
    QProcess böngésző_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
};

TEST_F(EgyAblak, TheBrowserMapsOneWindowOnceAndMaximisedUntilItsPageHasDrawn)
{
    const QString oldal = driveC() + "/ozvel/forgol/help/Forgolin - A feladat.mht";
    ASSERT_TRUE(QDir().mkpath(driveC() + "/ozvel/forgol/help"));
    ASSERT_TRUE(QFile::copy(OZVEL_SOURCE_DATA "forgol/help/Forgolin - A feladat.mht", oldal));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), kijelző_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("OZVEL_WINDOW_STATE"));
    böngésző_.setProcessEnvironment(env);
    böngésző_.setProcessChannelMode(QProcess::MergedChannels);
    böngésző_.start(QStringLiteral(LOMIRKABROWSER_PROGRAM), {oldal});
    ASSERT_TRUE(böngésző_.waitForStarted(testsupport::eseményHatárMs));

    const xcb_atom_t vízszintes = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_atom_t függőleges = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    int leképezések = 0;
    int nem_maximalizálva = 0;
    QString kimenet;
    // Until the page has been opened and a little after, for a window made
    // anew once it has drawn.
    auto határ = Óra::now() + testsupport::eseményHatár;
    bool megnyitva = false;
    while (Óra::now() < határ && böngésző_.state() == QProcess::Running) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!m->override_redirect) {
                    ++leképezések;
                    const std::vector<uint32_t> á = állapot(m->window);
                    if (std::find(á.begin(), á.end(), vízszintes) == á.end()
                        || std::find(á.begin(), á.end(), függőleges) == á.end())
                        ++nem_maximalizálva;
                }
            }
            std::free(e);
        }
        böngésző_.waitForReadyRead(20);
        kimenet += QString::fromUtf8(böngésző_.readAll());
        if (!megnyitva && kimenet.contains(QStringLiteral("Megnyitva:"))) {
            megnyitva = true;
            határ = Óra::now() + std::chrono::milliseconds(1500);
        }
    }
    ASSERT_TRUE(megnyitva) << kimenet.toStdString();
    EXPECT_EQ(leképezések, 1);
    EXPECT_EQ(nem_maximalizálva, 0);
}

} // namespace
#else
TEST(EgyAblak, TheBrowserMapsOneWindowOnceAndMaximisedUntilItsPageHasDrawn)
{
    GTEST_SKIP() << "built without X11";
}
#endif
