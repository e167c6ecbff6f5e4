#include "shared/windows/main_window.h"

#include "shared/windows/caption_buttons.h"
#include "shared/windows/taskbar.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace windows;

namespace {

// A main window built as a dialog or a tool window becomes an ordinary
// top-level window, in the task bar, that ends the program when it closes,
// and keeps every other hint it asked for.
TEST(MainWindow, ADialogOrAToolWindowBecomesAnOrdinaryWindowWithItsOtherHints)
{
    const Qt::WindowFlags gombok = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    struct Eset {
        const char* név;
        Qt::WindowFlags flags;
    };
    const Eset esetek[] = {
        {"a collection's main window, with a minimise button", Qt::Dialog | gombok | Qt::WindowMinimizeButtonHint},
        {"a map without a minimise button", Qt::Dialog | gombok},
        {"a tool window out of the task bar", Qt::Tool | gombok | Qt::MSWindowsFixedSizeDialogHint},
        {"a note: frameless, on top, out of the task bar", Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint},
        {"already an ordinary window", Qt::Window | gombok},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        QDialog ablak(nullptr, e.flags);
        showAsMainWindow(ablak);
        EXPECT_EQ(ablak.windowType(), Qt::Window);
        const Qt::WindowFlags kért = e.flags & ~Qt::WindowType_Mask;
        EXPECT_EQ(ablak.windowFlags() & kért, kért);
        EXPECT_FALSE(outOfTaskbar(ablak));
        EXPECT_TRUE(ablak.testAttribute(Qt::WA_QuitOnClose));
        EXPECT_EQ(captionButtons(ablak.windowFlags()), captionButtons(e.flags));
    }
}

// Runs `közben` once the window is waited on; returns what the wait gave.
int futtatás(QDialog& ablak, const std::function<void()>& közben)
{
    QTimer::singleShot(0, &ablak, közben);
    return runAsMainWindow(ablak);
}

// The wait ends as exec's does, with the window's result, whichever way the
// window is left; meanwhile the window is no modal one.
TEST(MainWindow, TheWaitIsNotModalAndEndsAsExecsDoesWithTheResult)
{
    struct Eset {
        const char* név;
        std::function<void(QDialog&)> vége;
        int eredmény;
    };
    const Eset esetek[] = {
        {"accepted", [](QDialog& d) { d.accept(); }, QDialog::Accepted},
        {"done with a code of its own", [](QDialog& d) { d.done(7); }, 7},
        {"rejected", [](QDialog& d) { d.reject(); }, QDialog::Rejected},
        {"closed by its close box", [](QDialog& d) { d.close(); }, QDialog::Rejected},
        {"hidden by the program", [](QDialog& d) { d.hide(); }, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        QDialog ablak(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        bool látta = false;
        const int eredmény = futtatás(ablak, [&] {
            látta = true;
            EXPECT_TRUE(ablak.isVisible());
            EXPECT_EQ(ablak.windowType(), Qt::Window);
            EXPECT_FALSE(ablak.isModal());
            EXPECT_EQ(ablak.windowModality(), Qt::NonModal);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(ablak.property(kWaitedOnProperty).toInt(), 1);
            e.vége(ablak);
        });
        EXPECT_TRUE(látta);
        EXPECT_EQ(eredmény, e.eredmény);
        EXPECT_FALSE(ablak.isVisible());
        EXPECT_FALSE(ablak.property(kWaitedOnProperty).isValid());
    }
}

// Minimised, the window is still the one waited on; a window opened from it
// and waited on in turn is waited on inside, and the outer wait goes on
// once it is done.
TEST(MainWindow, AMinimisedWindowIsStillWaitedOnAndWaitsNest)
{
    QDialog fő;
    QDialog helyette;
    bool lekicsinyítve_vár = false;
    int belső = -1;
    const int külső = futtatás(fő, [&] {
        fő.showMinimized();
        QApplication::processEvents();
        lekicsinyítve_vár = fő.property(kWaitedOnProperty).toInt() == 1;
        fő.showNormal();
        belső = futtatás(helyette, [&] {
            EXPECT_EQ(helyette.property(kWaitedOnProperty).toInt(), 2);
            helyette.accept();
        });
        EXPECT_TRUE(fő.isVisible());
        EXPECT_EQ(fő.property(kWaitedOnProperty).toInt(), 1);
        fő.done(3);
    });
    EXPECT_TRUE(lekicsinyítve_vár);
    EXPECT_EQ(belső, QDialog::Accepted);
    EXPECT_EQ(külső, 3);
}

} // namespace
