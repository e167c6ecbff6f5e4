#include "shared/windows/caption_buttons.h"
#include "testsupport/varakozas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace windows;

namespace {

constexpr Qt::WindowFlags kJátékablak = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
constexpr Qt::WindowFlags kBezárógombNélkül =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

TEST(CaptionButtons, ChosenHintsNameExactlyTheButtonsAndUnchosenOnesLeaveThemToTheManager)
{
    struct Eset {
        const char* név;
        Qt::WindowFlags flags;
        bool felirat;
        CaptionButtons gombok;
    };
    const Eset esetek[] = {
        {"game window", kJátékablak, true, {false, false, true}},
        {"settings dialog without close box", kBezárógombNélkül, true, {}},
        {"dialog with a minimise button", kBezárógombNélkül | Qt::WindowMinimizeButtonHint, true, {true, false, false}},
        {"main window's full set", Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint,
         true, {true, true, true}},
        {"plain window, hints not chosen", Qt::Window, true, {true, true, true}},
        {"plain dialog, hints not chosen", Qt::Dialog, true, {true, true, true}},
        {"close box named without chosen hints", Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
         true, {false, false, true}},
        {"frameless backdrop", Qt::Tool | Qt::FramelessWindowHint, false, {}},
        {"chosen hints without a title", Qt::Dialog | Qt::CustomizeWindowHint, false, {}},
        {"popup", Qt::Popup, false, {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        EXPECT_EQ(hasCaptionBar(e.flags), e.felirat);
        const CaptionButtons b = captionButtons(e.flags);
        EXPECT_EQ(b.minimise, e.gombok.minimise);
        EXPECT_EQ(b.maximise, e.gombok.maximise);
        EXPECT_EQ(b.close, e.gombok.close);
    }
}

TEST(CaptionButtons, OnlyOpenboxIsToldOfAToolbarAndOnlyForWindowsWithoutEitherButton)
{
    const QByteArrayList eszköztár{QByteArrayLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR")};
    struct Eset {
        const char* kezelő;
        Qt::WindowFlags flags;
        QByteArrayList típusok;
    };
    const Eset esetek[] = {
        {"Openbox", kJátékablak, eszköztár},
        {"openbox", kBezárógombNélkül, eszköztár},
        {"Openbox", kJátékablak | Qt::WindowMinimizeButtonHint, {}},
        {"Openbox", kJátékablak | Qt::WindowMaximizeButtonHint, {}},
        {"Openbox", Qt::Window, {}},
        {"Openbox", Qt::Tool | Qt::FramelessWindowHint, {}},
        {"IceWM", kJátékablak, {}},
        {"Xfwm4", kBezárógombNélkül, {}},
        {"", kJátékablak, {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kezelő);
        SCOPED_TRACE(int(e.flags));
        EXPECT_EQ(extraWindowTypes(QString::fromLatin1(e.kezelő), e.flags), e.típusok);
    }
}

// Off X11 there is neither a manager to name nor a type to announce.
TEST(CaptionButtons, OffscreenKnowsNoWindowManager) { EXPECT_TRUE(windowManagerName().isEmpty()); }

// Minimising as the desktop does it: through the platform window, so that
// the widget hears of it as of any change the desktop makes.
void asztalról_kis_méretre(QWidget& w)
{
    w.windowHandle()->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
}

// While a game holds the screen the desktop's minimising is undone; with no
// game on, a window is the user's to hide as any other program's (showing
// the desktop), and stays so, unless nothing would lead back to it.
TEST(CaptionButtons, AWindowWithoutAMinimiseButtonComesBackFromTheDesktopsMinimisingDuringAGameOrWhereNothingLeadsBack)
{
    keepWindowsWithinReach();
    keepWindowsWithinReach();  // installed once, however often asked
    enum class Ki { asztal, program };
    struct Eset {
        const char* név;
        Qt::WindowFlags flags;
        Ki ki;
        bool játék_közben;
        bool visszajön;
    };
    const Eset esetek[] = {
        {"game window, by the desktop", kJátékablak, Ki::asztal, true, true},
        {"dialog without close box, by the desktop", kBezárógombNélkül, Ki::asztal, true, true},
        {"frameless backdrop, by the desktop", Qt::Tool | Qt::FramelessWindowHint, Ki::asztal, true, true},
        {"window with a minimise button, by the desktop", kJátékablak | Qt::WindowMinimizeButtonHint, Ki::asztal,
         true, false},
        // A window state the program was started with stays as asked.
        {"game window, by the program", kJátékablak, Ki::program, true, false},
        {"main window without a minimise button, by the desktop, no game on", kBezárógombNélkül, Ki::asztal,
         false, false},
        // No task bar or Alt+Tab would lead back to it.
        {"note out of the task bar, by the desktop, no game on", Qt::Tool | Qt::FramelessWindowHint, Ki::asztal,
         false, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        QObject tartó;
        std::unique_ptr<QObject> játék(e.játék_közben ? holdTheScreen(tartó) : nullptr);
        QDialog w(nullptr, e.flags);
        w.resize(200, 100);
        w.show();
        ASSERT_TRUE(testsupport::megjelenik(&w));
        if (e.ki == Ki::asztal)
            asztalról_kis_méretre(w);
        else
            w.setWindowState(w.windowState() | Qt::WindowMinimized);
        EXPECT_TRUE(w.isMinimized()) << "the minimising itself did not arrive";
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(!w.isMinimized(), e.visszajön);
        EXPECT_TRUE(w.isVisible());
    }
}

} // namespace
