#include "bongeszo_fixture.h"

#include "platform/form.h"
#include "platform/settings_store.h"
#include "shared/about/keszito.h"
#include "shared/browser/cim.h"
#include "testsupport/nem_rendes_fajl.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

using böngésző::frmBrowser;

class FrmBrowserTest : public BöngészőTest {
protected:
    void SetUp() override
    {
        BöngészőTest::SetUp();
        settings_store::setValue("zizava", "Options", "Maker Address", honlap());
    }
    std::unique_ptr<frmBrowser> ablak_ = std::make_unique<frmBrowser>();
};

TEST_F(FrmBrowserTest, AnEmptyCommandLineOpensTheMakersSite)
{
    ablak_->Form_Load({});
    EXPECT_EQ(ablak_->StartingAddress, névjegy::készítő_címe());
    ASSERT_EQ(ablak_->cboAddress.count(), 1);
    EXPECT_EQ(ablak_->cboAddress.itemText(0), névjegy::készítő_címe());
    ASSERT_TRUE(betöltve(*ablak_));
    EXPECT_EQ(ablak_->windowTitle(), "A készítő honlapja");
    EXPECT_EQ(ablak_->brwWebBrowser.url(), QUrl::fromLocalFile(honlap()));
}

// The page is one shipped the way the collections ship theirs, with a
// blank in its name; its picture comes out of the archive.
TEST_F(FrmBrowserTest, AHelpPageWithABlankInItsNameOpensWithItsPicture)
{
    const QString oldal = mht(scratch() + "/ozvel/forgol/help/forgolin súgó.mht", "Forgolin súgó");
    ablak_->Form_Load(böngésző::böngésző_parancssor(oldal.split(' ')));
    EXPECT_EQ(ablak_->cboAddress.itemText(0), oldal);
    EXPECT_TRUE(ablak_->timTimer.isActive());
    ASSERT_TRUE(betöltve(*ablak_));
    EXPECT_EQ(ablak_->windowTitle(), "Forgolin súgó");
    // Help pages run no scripts, so the picture is looked for on the screen.
    EXPECT_TRUE(vár([&] { return zöld_képpontok(*ablak_) >= 40 * 30; })) << zöld_képpontok(*ablak_);
}

TEST_F(FrmBrowserTest, TheCaptionReadsWorkingWhileLoadingAndThePageTitleAfter)
{
    const QString oldal = mht(scratch() + "/a.mht", "Első oldal");
    ablak_->timTimer.start();
    ablak_->Navigate(oldal);
    ablak_->timTimer_Timer();
    EXPECT_EQ(ablak_->windowTitle(), "Working...");
    EXPECT_TRUE(ablak_->timTimer.isActive());
    ASSERT_TRUE(vár([&] { return !ablak_->Busy(); }));
    ablak_->timTimer_Timer();
    EXPECT_FALSE(ablak_->timTimer.isActive());
    EXPECT_EQ(ablak_->windowTitle(), "Első oldal");
}

TEST_F(FrmBrowserTest, ARefusedAddressShowsOurOwnPage)
{
    for (const char* cím : {"javascript:document.title='x'", "data:text/html,<title>x</title>", "ftp://example.org/"}) {
        ablak_->Navigate(QString::fromUtf8(cím));
        ASSERT_TRUE(betöltve(*ablak_)) << cím;
        EXPECT_EQ(ablak_->windowTitle(), böngésző::kElutasítóCím) << cím;
        EXPECT_NE(ablak_->brwWebBrowser.url().scheme(), "javascript") << cím;
    }
    // And a proper address after it opens as usual.
    ablak_->Navigate(honlap());
    ASSERT_TRUE(betöltve(*ablak_));
    EXPECT_EQ(ablak_->windowTitle(), "A készítő honlapja");
}

// The engine's error page, in Hungarian whatever the machine's locale.
TEST_F(FrmBrowserTest, AMissingPageIsTheEnginesErrorPageUnderItsName)
{
    ablak_->Navigate(scratch() + "/nincs ilyen.mht");
    ASSERT_TRUE(betöltve(*ablak_));
    EXPECT_EQ(ablak_->windowTitle(), ablak_->LocationName());
    EXPECT_FALSE(ablak_->windowTitle().isEmpty());
    QString szöveg;
    ablak_->brwWebBrowser.page()->toPlainText([&szöveg](const QString& s) { szöveg = s; });
    ASSERT_TRUE(vár([&] { return !szöveg.isEmpty(); }));
    EXPECT_FALSE(szöveg.contains("couldn't be accessed")) << szöveg.toStdString();
    EXPECT_TRUE(szöveg.contains(QString::fromUtf8("nem sikerült"))) << szöveg.toStdString();
}

// A pipe under a help page's name held the page loading for ever: it is
// refused at once with our own page, and the window is ready for the next.
TEST_F(FrmBrowserTest, APipeNamedLikeAPageIsRefusedAtOnce)
{
    const QString cső = scratch() + "/cso.mht";
    QStringList csövek;
    ASSERT_TRUE(testsupport::készít(testsupport::NemRendes::cső, cső, csövek));
    ablak_->Navigate(cső);
    const bool kész = betöltve(*ablak_);
    if (!kész)
        testsupport::elenged(csövek); // so that the engine is not left waiting
    ASSERT_TRUE(kész);
    EXPECT_EQ(ablak_->windowTitle(), böngésző::kElutasítóCím);
    ablak_->Navigate(honlap());
    ASSERT_TRUE(betöltve(*ablak_));
    EXPECT_EQ(ablak_->windowTitle(), "A készítő honlapja");
}

TEST_F(FrmBrowserTest, TheWindowOpensMaximisedWithFocusAndRestoresToTheCentre)
{
    ablak_->Form_Load(honlap(), std::nullopt);
    EXPECT_TRUE(ablak_->isVisible());
    EXPECT_TRUE(ablak_->isMaximized());
    EXPECT_FALSE(ablak_->isMinimized());
    EXPECT_FALSE(ablak_->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(testsupport::aktívvá_válik(ablak_.get()));
    // 0.9 of the 19200 x 14400 twip screen, centred.
    const QRect hely = frmBrowser::visszaállított_hely();
    EXPECT_EQ(hely, QRect(windows::toPixels(960), windows::toPixels(720), windows::toPixels(17280),
                          windows::toPixels(12960)));
    EXPECT_EQ(ablak_->normalGeometry(), hely);
}

// The state a starter sends stands over the load's maximised window; a
// minimised one comes back maximised.
TEST_F(FrmBrowserTest, TheStateTheStarterSendsIsTheStateTheWindowShowsIn)
{
    const struct {
        const char* küldött;
        bool minimised, maximised, activates;
    } esetek[] = {
        {"minimized,focus", true, true, false},
        {"minimized,nofocus", true, true, false},
        {"maximized,focus", false, true, true},
        {"maximized,nofocus", false, true, false},
        {"normal,focus", false, false, true},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.küldött);
        frmBrowser ablak;
        ablak.Form_Load(honlap(), process::decode(QString::fromLatin1(e.küldött)));
        EXPECT_TRUE(ablak.isVisible());
        EXPECT_EQ(ablak.isMinimized(), e.minimised);
        EXPECT_EQ(ablak.isMaximized(), e.maximised);
        EXPECT_EQ(ablak.testAttribute(Qt::WA_ShowWithoutActivating), !QString(e.küldött).endsWith(",focus"));
        if (e.activates) {
            EXPECT_TRUE(testsupport::aktívvá_válik(&ablak));
        }
        if (!e.maximised && !e.minimised) {
            EXPECT_EQ(ablak.geometry(), frmBrowser::visszaállított_hely());
        }
    }
}

TEST_F(FrmBrowserTest, OnlyThePageShowsInsetByFiftyTwipsAtEveryResize)
{
    ablak_->Form_Load(honlap());
    for (QSize méret : {QSize(800, 600), QSize(500, 420)}) {
        ablak_->showNormal();
        ablak_->resize(méret);
        ablak_->Form_Resize();
        const windows::Twips oldal = windows::placeOf(&ablak_->brwWebBrowser);
        EXPECT_EQ(oldal.left, 50);
        EXPECT_EQ(oldal.top, 50);
        EXPECT_DOUBLE_EQ(oldal.width, form::pixelsToTwips(méret.width()) - 100);
        EXPECT_DOUBLE_EQ(oldal.height, form::pixelsToTwips(méret.height()) - 100);
        EXPECT_FALSE(ablak_->tbToolBar.isVisible());
        EXPECT_FALSE(ablak_->lblAddress.isVisible());
        EXPECT_FALSE(ablak_->cboAddress.isVisible());
    }
}

TEST_F(FrmBrowserTest, TheWebWindowKeepsItsToolbarAndAddressRow)
{
    frmBrowser web(frmBrowser::Elrendezés::címsorral);
    web.resize(900, 700);
    web.show();
    web.Form_Resize();
    const windows::Twips oldal = windows::placeOf(&web.brwWebBrowser);
    EXPECT_EQ(oldal.left, 45);
    EXPECT_EQ(oldal.top, 1200);
    EXPECT_DOUBLE_EQ(oldal.width, form::pixelsToTwips(900) - 100);
    EXPECT_DOUBLE_EQ(oldal.height, form::pixelsToTwips(700) - (540 + 675) - 100);
    EXPECT_DOUBLE_EQ(windows::placeOf(&web.cboAddress).width, form::pixelsToTwips(900) - 100);
    EXPECT_TRUE(web.tbToolBar.isVisible());
    EXPECT_TRUE(web.lblAddress.isVisible());
    EXPECT_TRUE(web.cboAddress.isVisible());
    // The buttons keep their keys and tell the user, in Hungarian, what they do.
    QStringList súgók;
    for (const QString& kulcs : frmBrowser::gombkulcsok())
        súgók << web.gomb(kulcs)->toolTip();
    EXPECT_EQ(súgók, QStringList({"Vissza", "Előre", "Leállítás", "Frissítés", "Kezdőlap", "Keresés"}));
}

// Minimised or dragged smaller than the margins, the window keeps its last
// sizes and goes on working.
TEST_F(FrmBrowserTest, ATinyOrMinimisedWindowKeepsWorking)
{
    ablak_->Form_Load(honlap());
    ablak_->showNormal();
    ablak_->resize(600, 400);
    ablak_->Form_Resize();
    const windows::Twips előtte = windows::placeOf(&ablak_->brwWebBrowser);
    ablak_->setMinimumSize(0, 0);
    ablak_->resize(3, 2);
    ablak_->Form_Resize();
    EXPECT_EQ(windows::placeOf(&ablak_->brwWebBrowser), előtte);
    ablak_->showMinimized();
    ablak_->Form_Resize();
    ablak_->showMaximized();
    ablak_->Navigate(honlap());
    EXPECT_TRUE(betöltve(*ablak_));
    EXPECT_EQ(ablak_->windowTitle(), "A készítő honlapja");
}

TEST_F(FrmBrowserTest, ToolbarBackForwardHomeStopAndTheDisabledSearch)
{
    ASSERT_EQ(ablak_->tbToolBar.actions().size(), 6);
    EXPECT_FALSE(ablak_->gomb("Search")->isEnabled());
    // Back with no earlier page: nothing happens, nothing breaks.
    ablak_->tbToolBar_ButtonClick("Back");
    ablak_->timTimer_Timer();
    EXPECT_FALSE(ablak_->timTimer.isActive());

    const QString első = mht(scratch() + "/első.mht", "Első");
    const QString második = mht(scratch() + "/második.mht", "Második");
    ablak_->Navigate(első);
    ASSERT_TRUE(betöltve(*ablak_));
    ablak_->Navigate(második);
    ASSERT_TRUE(betöltve(*ablak_));
    ablak_->tbToolBar_ButtonClick("Back");
    ASSERT_TRUE(vár([&] { return ablak_->LocationName() == "Első"; }));
    ASSERT_TRUE(betöltve(*ablak_));
    EXPECT_EQ(ablak_->windowTitle(), "Első");
    ablak_->tbToolBar_ButtonClick("Forward");
    ASSERT_TRUE(vár([&] { return ablak_->LocationName() == "Második"; }));
    // The history's title comes before the page has finished loading; a
    // finish still on its way would end the next wait at once.
    ASSERT_TRUE(betöltve(*ablak_));
    ablak_->tbToolBar_ButtonClick("Home");
    ASSERT_TRUE(vár([&] { return ablak_->LocationName() == "A készítő honlapja"; }));
    ASSERT_TRUE(betöltve(*ablak_));
    EXPECT_EQ(ablak_->windowTitle(), "A készítő honlapja");
    ablak_->tbToolBar_ButtonClick("Stop");
    EXPECT_FALSE(ablak_->timTimer.isActive());
    EXPECT_EQ(ablak_->windowTitle(), ablak_->LocationName());
}

// Keys go where a user's keys go: to the widget that holds the focus after
// a click into the box (the combo box, which hands them to its line edit
// itself), not to the line edit directly.
TEST_F(FrmBrowserTest, TheAddressBoxOpensWhatIsTypedOnEnter)
{
    // Typed letter by letter (the key names cover plain ASCII only) as a
    // file address with its blanks as they are.
    const QString oldal = mht(scratch() + "/help/Hol van - a feladat.mht", "Gépelt");
    const QString gépelt = "file://" + oldal;
    frmBrowser web(frmBrowser::Elrendezés::címsorral);
    web.resize(800, 600);
    web.show();
    QApplication::setActiveWindow(&web);
    ASSERT_TRUE(testsupport::aktívvá_válik(&web));
    QTest::mouseClick(web.cboAddress.lineEdit(), Qt::LeftButton);
    QWidget* fókusz = QApplication::focusWidget();
    ASSERT_TRUE(fókusz == &web.cboAddress || fókusz == web.cboAddress.lineEdit());
    QTest::keyClicks(fókusz, gépelt);
    ASSERT_EQ(web.cboAddress.currentText(), gépelt);
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "Enter");
        web.setWindowTitle({});
        QTest::keyClick(QApplication::focusWidget(), enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(web.timTimer.isActive());
        ASSERT_TRUE(betöltve(web));
        EXPECT_EQ(web.windowTitle(), "Gépelt");
        EXPECT_EQ(web.brwWebBrowser.url().toString(), QUrl::fromLocalFile(oldal).toString());
    }
    // Navigation adds nothing to the list, and the box shows the page's path.
    EXPECT_EQ(web.cboAddress.count(), 0);
    EXPECT_EQ(web.cboAddress.currentText(), oldal);
}

// Wherever the page on view came from, the box shows its address, so that
// Enter opens that page again and not the one typed before.
TEST_F(FrmBrowserTest, TheAddressBoxFollowsThePageOnView)
{
    const QString mappa = scratch() + "/ozvel/forgol/help/";
    const QString második = mht(mappa + "Hol van - a feladat.mht", "Hol van");
    const QString első = mht(mappa + "helpindex.mht", "Tartalom", "Hol%20van%20-%20a%20feladat.mht");
    frmBrowser web(frmBrowser::Elrendezés::címsorral);
    web.resize(800, 600);
    web.show();
    web.cboAddress.setEditText(első);
    web.cboAddress_KeyPress(13);
    ASSERT_TRUE(betöltve(web));
    ASSERT_TRUE(link_látszik(web, QPoint(60, 60)));
    const struct {
        const char* lépés;
        std::function<void()> tesz;
        QString cím;
        const char* oldal;
    } lépések[] = {
        {"link", [&] { QTest::mouseClick(web.brwWebBrowser.focusProxy(), Qt::LeftButton, {}, QPoint(60, 60)); },
         második, "Hol van"},
        {"Back", [&] { web.tbToolBar_ButtonClick("Back"); }, első, "Tartalom"},
        {"Forward", [&] { web.tbToolBar_ButtonClick("Forward"); }, második, "Hol van"},
        {"Home", [&] { web.tbToolBar_ButtonClick("Home"); }, honlap(), "A készítő honlapja"},
    };
    for (const auto& l : lépések) {
        SCOPED_TRACE(l.lépés);
        l.tesz();
        ASSERT_TRUE(vár([&] { return web.LocationName() == QString::fromUtf8(l.oldal); }))
            << web.LocationName().toStdString();
        ASSERT_TRUE(betöltve(web));
        EXPECT_EQ(web.cboAddress.currentText(), l.cím);
    }
    // Enter on what the box shows opens the page on view.
    web.cboAddress_KeyPress(13);
    ASSERT_TRUE(betöltve(web));
    EXPECT_EQ(web.brwWebBrowser.url(), QUrl::fromLocalFile(honlap()));
    // A refused address stays in the box as it was typed.
    web.cboAddress.setEditText("javascript:alert(1)");
    web.cboAddress_KeyPress(13);
    ASSERT_TRUE(betöltve(web));
    EXPECT_EQ(web.windowTitle(), böngésző::kElutasítóCím);
    EXPECT_EQ(web.cboAddress.currentText(), "javascript:alert(1)");
}

TEST_F(FrmBrowserTest, AHelpPageLinksToTheNextOneBesideIt)
{
    const QString mappa = scratch() + "/ozvel/zendro/help/";
    mht(mappa + "kakukktojás.mht", "Kakukktojás");
    const QString index = mht(mappa + "helpindex.mht", "Tartalom", "kakukktoj%C3%A1s.mht");
    ablak_->Form_Load(index);
    ASSERT_TRUE(betöltve(*ablak_));
    ASSERT_TRUE(link_látszik(*ablak_, QPoint(60, 60)));
    QTest::mouseClick(ablak_->brwWebBrowser.focusProxy(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_TRUE(vár([&] { return ablak_->LocationName() == "Kakukktojás"; })) << ablak_->LocationName().toStdString();
}

// Outside drive C and the data root, a local file or folder gets our
// refusal, typed or reached from a page (a link, a script); inside them a
// page opens.
TEST_F(FrmBrowserTest, ALocalFileOutsideDriveCIsRefusedTypedOrReachedFromAPage)
{
    const QString beállítások = qEnvironmentVariable("XDG_CONFIG_HOME") + "/ozvel/zizava.ini";
    ASSERT_TRUE(QFile::exists(beállítások));
    frmBrowser web(frmBrowser::Elrendezés::címsorral);
    web.resize(800, 600);
    web.show();
    for (const QString& cím : {QStringLiteral("/etc/hostname"), QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("file:///etc/"), beállítások, "file://" + beállítások,
                               driveC() + "/../config/ozvel/zizava.ini"}) {
        SCOPED_TRACE(cím.toStdString());
        web.cboAddress.setEditText(cím);
        web.cboAddress_KeyPress(13);
        ASSERT_TRUE(betöltve(web));
        EXPECT_EQ(web.windowTitle(), böngésző::kElutasítóCím);
        EXPECT_EQ(web.cboAddress.currentText(), cím);
    }

    // A folder is no page, drive C's own included: the engine would list it.
    web.cboAddress.setEditText(driveC());
    web.cboAddress_KeyPress(13);
    ASSERT_TRUE(betöltve(web));
    EXPECT_EQ(web.windowTitle(), böngésző::kElutasítóCím);

    // A page of drive C with a link up to the folder above it.
    writeFile(driveC() + "/lap.html", "<html><head><title>Lap</title></head><body>"
                                      "<a id='parentDirLink' href='../' style='display:block;height:200px;background:#c00'>Fel</a>"
                                      "</body></html>");
    const auto listázás = [&] {
        web.cboAddress.setEditText(driveC() + "/lap.html");
        web.cboAddress_KeyPress(13);
        ASSERT_TRUE(betöltve(web));
        ASSERT_EQ(web.brwWebBrowser.url(), QUrl::fromLocalFile(driveC() + "/lap.html"));
    };

    // Up out of drive C by the page's link, clicked, and by the
    // page sent to the machine's files: the refusal, with what was asked
    // for in the box.
    const QString fölötte = QFileInfo(driveC()).absolutePath();
    const struct {
        const char* hogyan;
        std::function<void()> tesz;
        QString cím;
    } lépések[] = {
        {"the parent folder's link",
         [&] {
             const QVariantList hely =
                 szkript(web, "(function(){const r=document.getElementById('parentDirLink').getBoundingClientRect();"
                              "return [r.x+r.width/2,r.y+r.height/2];})()")
                     .toList();
             ASSERT_EQ(hely.size(), 2);
             const QPoint pont(hely[0].toInt(), hely[1].toInt());
             ASSERT_TRUE(link_látszik(web, pont));
             QTest::mouseClick(web.brwWebBrowser.focusProxy(), Qt::LeftButton, {}, pont);
         },
         fölötte},
        {"a script", [&] { szkript(web, "window.location.href = 'file:///etc/hostname'"); }, "/etc/hostname"},
    };
    for (const auto& l : lépések) {
        SCOPED_TRACE(l.hogyan);
        listázás();
        l.tesz();
        ASSERT_TRUE(vár([&] { return web.LocationName() == böngésző::kElutasítóCím; }))
            << web.LocationName().toStdString();
        ASSERT_TRUE(betöltve(web));
        QString cím = web.cboAddress.currentText();
        if (cím.size() > 1 && cím.endsWith('/'))
            cím.chop(1);
        EXPECT_EQ(cím, l.cím);
    }
}
} // namespace
