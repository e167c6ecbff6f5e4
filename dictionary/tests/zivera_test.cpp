#include "dictionary/zivera.h"
#include "dictionary/tests/zivera_fixture.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "testsupport/varakozas.h"
#include <QTest>

namespace {

using szótár::zivera;

TEST_F(Zivera, StartsSmallStyledAndReadyToType)
{
    auto w = ablak();
    EXPECT_EQ(w->windowTitle(),
              "Lomirka Angol-Magyar Zivera - Lomirka Angol-Magyar szótár - Névtelen szószedet");
    EXPECT_EQ(windows::window<közös::frm_referencia>().windowTitle(), szótár::kReferenciacím);
    EXPECT_EQ(windows::backColor(w.get()), szótár::kHáttérszín);
    EXPECT_EQ(szótár::szótármappa, gyökér_ + "angol");
    EXPECT_TRUE(w->nyelv[0].isChecked());
    EXPECT_FALSE(w->Ok.isEnabled());
    EXPECT_FALSE(w->hozzáad.isEnabled());
    EXPECT_FALSE(w->mnu_feladatok.isEnabled());
    // The window ends 120 twips under the button row, and the menu bar
    // sits above the controls.
    EXPECT_DOUBLE_EQ(windows::scaleHeight(w.get()), alsó(w->Ok) + 120);
    EXPECT_EQ(w->height(), w->menüsor.height() + w->ügyfélterület.height());
    EXPECT_LT(w->Ok.geometry().bottom(), w->ügyfélterület.height());
    // Scaled while it held both halves: with the margin and the frame they
    // took 85 % of the screen's height.
    const double k = (16200 - 60) * 0.85 / (6600 + 615 + 120);
    EXPECT_NEAR(alsó(w->módosít), (6600 + 615) * k, 2);
    // Labels let the window show through; option buttons wear its colour.
    EXPECT_FALSE(w->Label1.autoFillBackground());
    EXPECT_EQ(windows::backColor(&w->nyelv[1]), szótár::kHáttérszín);
    EXPECT_EQ(w->Label1.font().family(), "Times New Roman CE");
    EXPECT_EQ(w->Label4.text(), szótár::honlapcím());
}

// Shown as the program shows it at start, the window has the keys in its
// search box: a word typed at once is looked up, and a Space is part of it,
// not a press of "Kisablak".
TEST_F(Zivera, ShownAtStartTheSearchBoxHasTheKeys)
{
    auto w = ablak();
    w->megjelenítés();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_EQ(QApplication::focusWidget(), &w->angolszó);
    QTest::keyClicks(QApplication::focusWidget(), "cat eye");
    EXPECT_EQ(w->angolszó.text(), "cat eye");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(szótár::kisablak_mód, 0);
    // Tab goes on from there to the lists.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w->szólist);
}

TEST_F(Zivera, EveryKeystrokeLooksUpAndTheLastTextsResultsStay)
{
    auto w = ablak();
    w->show();
    QTest::keyClicks(&w->angolszó, "ca");
    EXPECT_EQ(elemek(w->szólist).size(), 8);
    EXPECT_EQ(w->Label3.text(), " 8 találat");
    QTest::keyClicks(&w->angolszó, "t");
    EXPECT_EQ(elemek(w->szólist), QStringList({"cat's eye", "cat", "caterpillar", "cattle"}));
    EXPECT_EQ(w->Label3.text(), " 4 találat");
    EXPECT_EQ(kijelölt(w->szólist), "cat");
    EXPECT_EQ(elemek(w->megoldlist).value(1), u("macska÷cica÷"));
    // The translations of the chosen headword, the first chosen.
    EXPECT_EQ(elemek(w->magyarlist), QStringList({"macska", "cica"}));
    EXPECT_EQ(w->magyarlist.currentRow(), 0);
    EXPECT_TRUE(w->hozzáad.isEnabled());
    EXPECT_TRUE(w->Ok.isEnabled());
    képernyőkép(*w, "zivera_talalatok");

    // Choosing another headword shows its translations.
    w->szólist.setCurrentRow(3);
    EXPECT_EQ(elemek(w->magyarlist), QStringList({"marha"}));

    QTest::keyClick(&w->angolszó, Qt::Key_X);
    EXPECT_EQ(w->szólist.count(), 0);
    EXPECT_EQ(w->magyarlist.count(), 0);
    EXPECT_EQ(w->Label3.text(), " 0 találat");
    EXPECT_FALSE(w->hozzáad.isEnabled());

    QTest::keyClick(&w->angolszó, Qt::Key_Backspace);
    EXPECT_EQ(w->szólist.count(), 4);
    // Emptying the box greys "Ok" and leaves the results on screen.
    w->angolszó.selectAll();
    QTest::keyClick(&w->angolszó, Qt::Key_Backspace);
    EXPECT_TRUE(w->angolszó.text().isEmpty());
    EXPECT_FALSE(w->Ok.isEnabled());
    EXPECT_EQ(w->szólist.count(), 4);
    EXPECT_EQ(w->Label3.text(), " 4 találat");
    // Enter with nothing typed does nothing either.
    QTest::keyClick(&w->angolszó, Qt::Key_Return);
    EXPECT_EQ(w->szólist.count(), 4);
}

TEST_F(Zivera, TheLanguageSwitchSwapsTheLabelsClearsTheListsAndKeepsTheCount)
{
    auto w = ablak();
    w->show();
    QTest::keyClicks(&w->angolszó, "dog");
    ASSERT_EQ(elemek(w->magyarlist), QStringList({"kutya", "eb"}));

    // On the round mark, which is sure to take the click.
    const QPoint jel(6, w->nyelv[1].height() / 2);
    QTest::mouseClick(&w->nyelv[1], Qt::LeftButton, {}, jel);
    EXPECT_TRUE(w->nyelv[1].isChecked());
    EXPECT_EQ(w->Label1.text(), "&Magyarul:");
    EXPECT_EQ(w->Label2.text(), "Angolul:");
    EXPECT_EQ(w->szólist.count(), 0);
    EXPECT_EQ(w->megoldlist.count(), 0);
    EXPECT_EQ(w->magyarlist.count(), 0);
    EXPECT_TRUE(w->angolszó.text().isEmpty());
    EXPECT_FALSE(w->Ok.isEnabled());
    EXPECT_FALSE(w->hozzáad.isEnabled());
    EXPECT_EQ(w->Label3.text(), " 1 találat");
    EXPECT_EQ(w->focusWidget(), &w->angolszó);

    QTest::keyClicks(&w->angolszó, "macska");
    EXPECT_EQ(elemek(w->szólist), QStringList({"macska", u("macskaköröm"), "macskaszem"}));
    EXPECT_EQ(kijelölt(w->szólist), "macska");
    EXPECT_EQ(elemek(w->magyarlist), QStringList({"cat"}));

    QTest::mouseClick(&w->nyelv[0], Qt::LeftButton, {}, jel);
    EXPECT_EQ(w->Label1.text(), "&Angolul:");
    EXPECT_EQ(w->Label2.text(), "Magyarul:");
    QTest::keyClicks(&w->angolszó, "cat");
    EXPECT_EQ(kijelölt(w->szólist), "cat");
}

TEST_F(Zivera, AMissingWordFileIsReportedOnceAndFindsNothing)
{
    QFile::remove(gyökér_ + "angol/am.txt");
    auto w = ablak();
    {
        Modálisok m{válasz(u("nem olvasható"))};
        QTest::keyClicks(&w->angolszó, "c");
    }
    {
        // Modálisok fails on any window it was not told of.
        Modálisok m{};
        QTest::keyClicks(&w->angolszó, "at");
    }
    EXPECT_EQ(w->szólist.count(), 0);
    EXPECT_EQ(w->Label3.text(), " 0 találat");
    // The other file is there and still works.
    w->nyelv[1].setChecked(true);
    QTest::keyClicks(&w->angolszó, "kutya");
    EXPECT_EQ(kijelölt(w->szólist), "kutya");
}

TEST_F(Zivera, TheHeightAndTheTaskMenuFollowTheGlossary)
{
    auto w = ablak();
    const double kicsi = alsó(w->Ok) + 120;
    const double nagy = alsó(w->módosít) + 120;
    ASSERT_DOUBLE_EQ(windows::scaleHeight(w.get()), kicsi);

    szószedet_betöltése(*w, {u("cat:macska, cica")});
    EXPECT_DOUBLE_EQ(windows::scaleHeight(w.get()), nagy);
    EXPECT_EQ(w->height(), w->menüsor.height() + w->ügyfélterület.height());
    EXPECT_TRUE(w->mnu_feladatok.isEnabled());
    // With no pair chosen, the first is.
    EXPECT_EQ(w->szószedet.currentRow(), 0);
    EXPECT_EQ(w->szóangtext.toPlainText(), "cat");
    EXPECT_EQ(w->szómagytext.toPlainText(), u("macska, cica"));

    w->sztöröl_Click();
    EXPECT_DOUBLE_EQ(windows::scaleHeight(w.get()), kicsi);
    EXPECT_FALSE(w->mnu_feladatok.isEnabled());
}

// The path comes as the program receives it: its arguments joined by single
// blanks, a quoted one without its quotes. Nothing is cut off its ends.
TEST_F(Zivera, TheCommandLineOpensAReadableGlossaryAndRefusesAnythingElse)
{
    const QString mappa = driveC() + "/saját szavak";
    writeFile(mappa + "/állatok.szs", textfile::encode(u("cat:macska, cica\r\na:b:c\r\ndog:kutya\r\n")));
    QDir().mkpath(driveC() + "/üres mappa");
    const struct {
        const char* eset;
        QStringList argumentumok;
        QString név; // the open glossary afterwards; empty: refused
    } esetek[] = {
        {"one quoted argument", {mappa + "/állatok.szs"}, mappa + "/állatok.szs"},
        {"unquoted, split at its blank", {driveC() + "/saját", "szavak/állatok.szs"}, mappa + "/állatok.szs"},
        {"Windows-style", {u("c:\\Saját szavak\\állatok.szs")}, u("c:\\Saját szavak\\állatok.szs")},
        {"missing file", {driveC() + "/nincs.szs"}, {}},
        {"a folder", {driveC() + u("/üres mappa")}, {}},
        {"quotes that came through", {QString("\"") + mappa + "/állatok.szs\""}, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        szótár::szószedetfájlnév.clear();
        auto w = ablak();
        const QString parancssor = zivera::szószedet_parancssor(e.argumentumok);
        if (e.név.isEmpty()) {
            Modálisok m{válasz(u("Sikertelen fájlmegnyitás!"))};
            w->parancssor_feldolgozás(parancssor);
            EXPECT_EQ(m.lefutott(), 1);
            EXPECT_TRUE(szótár::szószedetfájlnév.isEmpty());
            EXPECT_EQ(w->szószedet.count(), 0);
            EXPECT_DOUBLE_EQ(windows::scaleHeight(w.get()), alsó(w->Ok) + 120);
            continue;
        }
        w->parancssor_feldolgozás(parancssor);
        EXPECT_EQ(szótár::szószedetfájlnév, e.név);
        // Named as the family names paths, whichever way it came.
        EXPECT_EQ(w->windowTitle(), u("Lomirka Angol-Magyar szótár - c:\\saját szavak\\állatok.szs szószedet"));
        EXPECT_EQ(elemek(w->szószedet), QStringList({"cat", "a", "dog"}));
        EXPECT_EQ(elemek(w->szómagylist), QStringList({u("macska, cica"), "b:c", "kutya"}));
        EXPECT_DOUBLE_EQ(windows::scaleHeight(w.get()), alsó(w->módosít) + 120);
        EXPECT_TRUE(w->mnu_feladatok.isEnabled());
        EXPECT_EQ(szótár::szószedet_változott, 0);
    }
    auto w = ablak();
    w->parancssor_feldolgozás(zivera::szószedet_parancssor({}));
    EXPECT_EQ(w->szószedet.count(), 0);
}

// Exit, with the glossary changed: Cancel keeps the program; Yes saves first
// and keeps it when the save did not go through; No leaves without saving.
TEST_F(Zivera, TheExitAsksAboutUnsavedChanges)
{
    const QString fájl = driveC() + "/szavak.szs";
    const Modálisok::Lépés mégsem = [](QWidget* w) { static_cast<QDialog*>(w)->reject(); };
    const struct {
        const char* eset;
        QMessageBox::StandardButton gomb;
        bool névvel;
        bool vége;
        QByteArray mentve;
    } esetek[] = {
        {"cancel", QMessageBox::Cancel, true, false, {}},
        {"no", QMessageBox::No, true, true, {}},
        {"yes, named", QMessageBox::Yes, true, true, "cat:macska\r\ndog:kutya, eb\r\n"},
        // The name prompt comes up and is cancelled.
        {"yes, unnamed", QMessageBox::Yes, false, false, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        QFile::remove(fájl);
        véget_ért = 0;
        auto w = ablak();
        szószedet_betöltése(*w, {"cat:macska", "dog:kutya, eb"}, false);
        szótár::szószedetfájlnév = e.névvel ? fájl : QString();
        szótár::szószedet_változott = 1;
        w->show();
        if (e.névvel) {
            Modálisok m{válasz(u("Akarja menteni a változtatásokat?"), e.gomb)};
            QTest::mouseClick(&w->kilép, Qt::LeftButton);
        } else {
            Modálisok m{válasz(u("Akarja menteni a változtatásokat?"), e.gomb), mégsem};
            QTest::mouseClick(&w->kilép, Qt::LeftButton);
        }
        EXPECT_EQ(véget_ért, e.vége ? 1 : 0);
        EXPECT_EQ(w->kilépés_megszakítva, !e.vége);
        EXPECT_EQ(readFile(fájl), e.mentve);
    }

    // No changes: no question.
    véget_ért = 0;
    szótár::szószedet_változott = 0;
    auto w = ablak();
    w->kilép_Click();
    EXPECT_EQ(véget_ért, 1);
}

TEST_F(Zivera, TheCloseBoxRunsTheExitAndStaysOpenWhenItIsCancelled)
{
    auto w = ablak();
    w->show();
    szótár::szószedet_változott = 1;
    {
        Modálisok m{válasz(u("Akarja menteni"), QMessageBox::Cancel)};
        EXPECT_FALSE(w->close());
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(véget_ért, 0);
    {
        Modálisok m{válasz(u("Akarja menteni"), QMessageBox::No)};
        EXPECT_TRUE(w->close());
    }
    EXPECT_EQ(véget_ért, 1);
}

// The window has no minimise or maximise button, and says so through the
// buttons it asks for, as the program's ordinary main window. One that the
// desktop minimises all the same (openbox draws both buttons on every window
// whatever it asks, and showing the desktop minimises it) is the user's to
// hide with no game on, and comes straight back while a game holds the
// screen.
TEST_F(Zivera, TheMainWindowCannotBeMinimised)
{
    auto w = ablak();
    EXPECT_EQ(windows::captionButtons(w->windowFlags()), (windows::CaptionButtons{false, false, true}));
    EXPECT_EQ(w->windowType(), Qt::Window);
    for (const bool játék : {false, true}) {
        SCOPED_TRACE(játék ? "a game holds the screen" : "no game on");
        QObject tartó;
        if (játék)
            windows::holdTheScreen(tartó);
        w->showNormal();
        ASSERT_TRUE(testsupport::megjelenik(w.get()));
        // As the desktop minimises: through the platform window.
        w->windowHandle()->setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        ASSERT_TRUE(w->isMinimized()) << "the minimising did not arrive";
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(w->isMinimized(), !játék);
        EXPECT_TRUE(w->isVisible());
    }
}

// The shipped word files, both ways, as an installed dictionary reads them.
TEST_F(ZiveraTest, LooksWordsUpBothWaysInTheShippedWordFiles)
{
    adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
    zivera w;
    w.programvége = [] {};
    QTest::keyClicks(&w.angolszó, "cat");
    EXPECT_EQ(kijelölt(w.szólist), "cat");
    EXPECT_EQ(kijelölt(w.magyarlist), "macska");
    EXPECT_TRUE(w.Label3.text().endsWith(" találat"));
    w.nyelv[1].setChecked(true);
    QTest::keyClicks(&w.angolszó, "kutya");
    EXPECT_EQ(kijelölt(w.szólist), "kutya");
    EXPECT_EQ(kijelölt(w.magyarlist), "dog");
    // A verb by its word, the noun written so chosen.
    w.nyelv[0].setChecked(true);
    QTest::keyClicks(&w.angolszó, "play");
    EXPECT_TRUE(elemek(w.szólist).contains("to play"));
    EXPECT_EQ(kijelölt(w.szólist), "play");
}

// A word as a book writes it, a plural, a past or a comparative, shows its
// word's everyday sense first in the shipped files, both ways.
TEST_F(ZiveraTest, AWordsFormShowsTheWordsSenseFirstInTheShippedWordFiles)
{
    adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
    zivera w;
    w.programvége = [] {};
    const struct {
        int nyelv;
        const char* szó;
        const char* fordítás;
    } esetek[] = {
        {0, "apples", "alma"}, {0, "spoke", "beszélt"}, {0, "happier", "boldog"},
        {0, "dogs", "kutya"},  {1, "írt", "wrote"},     {1, "hidegebb", "colder"},
    };
    for (const auto& e : esetek) {
        w.nyelv[e.nyelv].setChecked(true);
        w.angolszó.clear();
        // keyClicks takes Latin-1 keys only: "í" goes in as the text of a key
        for (const QChar c : QString::fromUtf8(e.szó))
            QTest::sendKeyEvent(QTest::Click, &w.angolszó, Qt::Key_unknown, QString(c), Qt::NoModifier);
        EXPECT_EQ(kijelölt(w.szólist), QString::fromUtf8(e.szó));
        EXPECT_EQ(kijelölt(w.magyarlist), QString::fromUtf8(e.fordítás)) << e.szó;
    }
}

} // namespace
