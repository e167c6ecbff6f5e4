/*
 * Drives the web window and the about box through a live main window, with clicks, menu triggers
 * and key presses, and reads back what they show. The fixture puts a page on the test's drive C
 * and its address, name and phone into the settings before a test builds any window, since the
 * windows show those values. Pages load while events run, so the tests poll for the expected title
 * instead of reading it at once. A closed window is deleted later, so its deferred deletion is
 * sent by hand before the next check.
 */
#include "dictionary/frm_sugo.h"
#include "dictionary/frmabout.h"
#include "dictionary/tests/zivera_fixture.h"
#include "dictionary/zivera.h"
#include "platform/settings_store.h"
#include "shared/browser/cim.h"
#include "shared/about/rendszerinformacio.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QMessageBox>
#include <QTest>

namespace {

using szótár::frm_súgó;
using szótár::frmAbout;

// The maker's site is a local page here, and its contact lines are set.
class WebÉsNévjegy : public ZiveraTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the page below is written under its drive C.
        ZiveraTest::SetUp();
        szótárfájlok();
        honlap_ = driveC() + "/honlap/index.html";
        writeFile(honlap_, "<html><head><meta charset=\"utf-8\"><title>A készítő honlapja</title></head>"
                           "<body>Honlap</body></html>");
        // Only the web address, name and phone are set, so the about box test also meets a line
        // left unset: "Cím: nincs megadva".
        settings_store::setValue("zizava", "Options", "Maker Address", honlap_);
        settings_store::setValue("zizava", "Options", "Maker Name", "Minta Kft.");
        settings_store::setValue("zizava", "Options", "Maker Phone", "Telefon: +36 1 000 0000");
    }
    void TearDown() override
    {
        // The web window outlives the test body that opened it. Left loaded, it would fail the
        // check in the first test that none is loaded yet.
        windows::unload<frm_súgó>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZiveraTest::TearDown();
    }

    // Runs the event loop in steps of 10 ms until the condition holds or the time limit passes.
    // The condition is called many times, so it may do work of its own, as the timer call below
    // does.
    static bool vár(const std::function<bool()>& feltétel)
    {
        QElapsedTimer óra;
        óra.start();
        while (!feltétel() && óra.elapsed() < testsupport::eseményHatárMs)
            QTest::qWait(10);
        // Asked once more, so that a condition met during the last wait still counts.
        return feltétel();
    }

    QString honlap_;
};

// Opened from the link label, then again from the "&Info" menu: one window,
// maximised, with its toolbar and address row, on the maker's site.
TEST_F(WebÉsNévjegy, TheWebWindowOpensOnTheMakersSiteAndIsReused)
{
    auto fő = std::make_unique<szótár::zivera>();
    fő->show();
    EXPECT_EQ(fő->Label4.text(), honlap_);
    EXPECT_EQ(fő->mnu_honlap->text(), honlap_);
    ASSERT_FALSE(windows::isLoaded<frm_súgó>());
    QTest::mouseClick(&fő->Label4, Qt::LeftButton);
    ASSERT_TRUE(windows::isLoaded<frm_súgó>());
    // Kept to compare addresses later: the same pointer proves that the menu reused this window.
    frm_súgó* első = &windows::window<frm_súgó>();
    EXPECT_TRUE(első->isVisible());
    EXPECT_TRUE(első->isMaximized());
    EXPECT_FALSE(első->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(első->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(első->cboAddress.currentText(), honlap_);
    EXPECT_TRUE(első->tbToolBar.isVisible());
    EXPECT_TRUE(első->cboAddress.isVisible());
    // No start page of its own: the address list stays empty.
    EXPECT_EQ(első->cboAddress.count(), 0);
    // Once the page is loaded, the timer's handler is called directly instead of waiting for its
    // interval. The wait ends when the handler has stopped the timer, and only then is the title
    // read.
    ASSERT_TRUE(vár([&] {
        if (első->Busy())
            return false;
        első->timTimer_Timer();
        return !első->timTimer.isActive();
    }));
    EXPECT_EQ(első->windowTitle(), "A készítő honlapja");

    // What is no web page and lies outside drive C gets our refusal: the
    // machine's own files, its folders, the programs' settings.
    for (const QString& cím : {QStringLiteral("javascript:alert(1)"), QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("/etc/hostname"), QStringLiteral("file:///etc/"),
                               qEnvironmentVariable("XDG_CONFIG_HOME") + "/ozvel/zizava.ini"}) {
        első->cboAddress.setEditText(cím);
        // 13 is the Enter key, which sends the typed address off.
        első->cboAddress_KeyPress(13);
        ASSERT_TRUE(vár([&] { return !első->Busy() && első->LocationName() == böngésző::kElutasítóCím; }))
            << cím.toStdString() << ": " << első->LocationName().toStdString();
        // Back to the maker's page after each refusal. Otherwise the refusal title left from one
        // address would satisfy the wait for the next one at once.
        első->cboAddress.setEditText(honlap_);
        első->cboAddress_KeyPress(13);
        ASSERT_TRUE(vár([&] { return !első->Busy() && első->LocationName() == "A készítő honlapja"; }));
    }

    fő->mnu_honlap->trigger();
    EXPECT_EQ(&windows::window<frm_súgó>(), első);
    EXPECT_EQ(első->cboAddress.currentText(), honlap_);
    EXPECT_TRUE(vár([&] { return első->LocationName() == "A készítő honlapja"; }));

    // Closing unloads it; the next opening loads a new one.
    első->close();
    // No event loop runs here to carry out the deletion. "első" must not be used after this line,
    // so the checks ask for the window by its type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows::isLoaded<frm_súgó>());
    frm_súgó::megnyitás();
    EXPECT_TRUE(windows::isLoaded<frm_súgó>());
}

TEST_F(WebÉsNévjegy, TheAboutBoxNamesTheProgramItsVersionAndItsMaker)
{
    EXPECT_EQ(frmAbout::verziófelirat(2, 3, 52), "Version: 2.3.52");
    auto fő = std::make_unique<szótár::zivera>();
    // The box is never shown here: its texts and colours must be complete once it is constructed.
    frmAbout doboz(fő.get());
    EXPECT_EQ(doboz.windowTitle(), "About Angol-Magyar szótár");
    EXPECT_EQ(doboz.lblTitle.text(), "Angol-Magyar szótár");
    EXPECT_EQ(doboz.lblVersion.text(), "Version: 2.3.52");
    EXPECT_EQ(doboz.lblDescription[0].text(),
              "Ziveraprogram szószedetkészítési lehetőséggel, szótanuló feladatokkal. ");
    EXPECT_EQ(doboz.lblDescription[1].text(), "Készítette:");
    EXPECT_EQ(doboz.lblDescription[2].text(), "Minta Kft.");
    EXPECT_EQ(doboz.lblDescription[3].text(), "Telefon: +36 1 000 0000");
    EXPECT_EQ(doboz.lblDescription[4].text(), "Cím: nincs megadva");
    EXPECT_TRUE(windows::outOfTaskbar(doboz));
    EXPECT_EQ(windows::backColor(&doboz), windows::backColor(fő.get()));
    EXPECT_FALSE(doboz.lblTitle.autoFillBackground());
    EXPECT_TRUE(doboz.cmdOK.isDefault());
}

// The "&Névjegy" item shows the box modally; with no system information
// program on this machine its button says so and the box stays open.
TEST_F(WebÉsNévjegy, NevjegyShowsTheBoxAndSystemInfoReportsWhenNoToolIsFound)
{
    const QByteArray régiPath = qgetenv("PATH");
    // A search by PATH finds no program here, whatever the machine has installed. The old value is
    // put back below, since the environment belongs to the whole process.
    qputenv("PATH", QFile::encodeName(scratch() + "/nincs"));
    auto fő = std::make_unique<szótár::zivera>();
    QString üzenet;
    bool nyitva_maradt = false;
    {
        // The handlers must stand ready before the trigger, which blocks while the box is open.
        // The first gets the about box, the second the message that its button brings up.
        Modálisok m{[&](QWidget* w) {
                        auto* doboz = dynamic_cast<frmAbout*>(w);
                        ASSERT_NE(doboz, nullptr);
                        // Somebody has to press OK, or the trigger would never return. The press
                        // is queued before the button is clicked, and with "doboz" as its context
                        // it is dropped if the box is gone.
                        QTimer::singleShot(0, doboz, [&, doboz] {
                            nyitva_maradt = doboz->isVisible();
                            doboz->cmdOK.click();
                        });
                        doboz->cmdSysInfo.click();
                    },
                    [&](QWidget* w) {
                        auto* box = qobject_cast<QMessageBox*>(w);
                        ASSERT_NE(box, nullptr);
                        üzenet = box->text();
                        box->accept();
                    }};
        fő->mnu_névjegy->trigger();
    }
    qputenv("PATH", régiPath);
    EXPECT_EQ(üzenet, névjegy::kNemElérhető);
    EXPECT_TRUE(nyitva_maradt);
}

} // namespace
