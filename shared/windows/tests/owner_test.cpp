#include "shared/windows/owner.h"

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Three windows, each owning the next: a main window, the backdrop over it,
// the game over the backdrop. An owner that already belongs to the window,
// however far up, is refused; any other is given.
TEST(Gazda, AnOwnerThatAlreadyBelongsToTheWindowIsRefused)
{
    struct Eset {
        const char* név;
        int ablak;
        int gazda;  // -1: none
        bool adva;
    };
    const Eset esetek[] = {
        {"the main window to the game above it", 0, 2, false},
        {"the main window to the backdrop right above it", 0, 1, false},
        {"a window to itself", 1, 1, false},
        {"the game to the main window below it", 2, 0, true},
        {"no owner at all", 0, -1, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        QWindow ablakok[3];
        ablakok[1].setTransientParent(&ablakok[0]);
        ablakok[2].setTransientParent(&ablakok[1]);
        QWindow* const előtte = ablakok[e.ablak].transientParent();
        QWindow* const gazda = e.gazda < 0 ? nullptr : &ablakok[e.gazda];
        EXPECT_EQ(windows::setOwner(ablakok[e.ablak], gazda), e.adva);
        EXPECT_EQ(ablakok[e.ablak].transientParent(), e.adva ? gazda : előtte);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(windows::ownsThroughChain(ablakok[i], ablakok[i].transientParent())) << i;
    }
}

} // namespace

namespace {

// A message shown while none of the program's other windows is on the
// screen is a window of its own, with the icon of the window it belongs
// to; beside another window of the program it belongs to its owner, as the
// toolkit makes it.
TEST(Gazda, AMessageShownWhileNoOtherWindowIsOnTheScreenIsAWindowOfItsOwn)
{
    windows::keepMessagesListed();
    enum class Főablak { rejtve, látszik, kicsinyítve };
    struct Eset {
        const char* név;
        Főablak főablak;
        bool gazdával;  // the message belongs to the main window
        bool sajátja;   // shown as a window of its own
    };
    const Eset esetek[] = {
        {"the main window not shown yet", Főablak::rejtve, true, true},
        {"the main window minimised", Főablak::kicsinyítve, true, true},
        {"the main window on the screen", Főablak::látszik, true, false},
        {"no owner, nothing on the screen", Főablak::rejtve, false, true},
        {"no owner, the main window on the screen", Főablak::látszik, false, false},
    };
    QPixmap kép(16, 16);
    kép.fill(Qt::red);
    const QIcon ikon(kép);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        QWidget főablak;
        főablak.setWindowIcon(ikon);
        főablak.setWindowTitle(QStringLiteral("Főablak"));
        if (e.főablak == Főablak::látszik)
            főablak.show();
        else if (e.főablak == Főablak::kicsinyítve)
            főablak.showMinimized();
        QMessageBox üzenet(QMessageBox::NoIcon, QStringLiteral("Üzenet"), QStringLiteral("Sikertelen fájlmegnyitás!"),
                           QMessageBox::Ok, e.gazdával ? &főablak : nullptr);
        üzenet.show();
        QWindow* ablak = üzenet.windowHandle();
        ASSERT_NE(ablak, nullptr);
        const Qt::WindowType típus = ablak->type();
        if (e.sajátja) {
            EXPECT_EQ(ablak->transientParent(), nullptr);
            EXPECT_EQ(típus, Qt::Window);
            if (e.gazdával) {
                EXPECT_EQ(ablak->icon().pixmap(16).toImage().pixel(0, 0), kép.toImage().pixel(0, 0));
            }
        } else {
            EXPECT_EQ(típus, Qt::Dialog);
            if (e.gazdával) {
                EXPECT_EQ(ablak->transientParent(), főablak.windowHandle());
            }
        }
        // Still a message box to the program: modal, with its buttons.
        EXPECT_EQ(üzenet.windowType(), Qt::Dialog);
        // Shown again once the main window is, it belongs to it again.
        üzenet.hide();
        főablak.showNormal();
        üzenet.show();
        EXPECT_EQ(ablak->type(), Qt::Dialog);
        if (e.gazdával) {
            EXPECT_EQ(ablak->transientParent(), főablak.windowHandle());
        }
    }
}

// Windows that are parts of another, or whose owner the program gave
// itself, are left as they are even alone on the screen.
TEST(Gazda, AWindowWithoutCaptionOrWithAnOwnerOfTheProgramsKeepsItsKind)
{
    windows::keepMessagesListed();
    QWindow gazda;
    QDialog játék(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    játék.winId();
    windows::setOwner(*játék.windowHandle(), &gazda);
    játék.show();
    EXPECT_EQ(játék.windowHandle()->transientParent(), &gazda);
    EXPECT_EQ(játék.windowHandle()->type(), Qt::Dialog);
    QDialog keret_nélkül(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    játék.hide();
    keret_nélkül.show();
    EXPECT_EQ(keret_nélkül.windowHandle()->type(), Qt::Dialog);
}

} // namespace
