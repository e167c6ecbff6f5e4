/*
 * Drives the high-score table and its name prompt as real windows over a temporary drive, and
 * checks both what they show and what the file holds afterwards. A modal call blocks, so a test
 * first hands a Modálisok object the steps for the windows it expects, in the order they open, and
 * then makes the call. The factories név, táblázat and üzenet build the usual steps;
 * megmutat_és_utána serves the cases where the table must outlive its message boxes. The file is
 * prepared with lista and read back with sorok.
 */
#include "platform/textfile.h"
#include "shared/core/adatgyoker.h"
#include "shared/records/frm_rekord.h"
#include "shared/records/frm_rekord_nevbekeres.h"
#include "testsupport/modalis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "testsupport/irasvedett_mappa.h"
#include "testsupport/temp_drive.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The name fájl() falls back on; lista and sorok work on this file only.
const QString kFájl = QStringLiteral("zuhatag.rec");

class FrmRekordTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        // The screen size and the data folder are set before a test makes its first window, since
        // the prompt loads its picture already in its constructor.
        windows::setScreenTwips(QSizeF(15360, 11520));
        adatgyökér_beállítás(QStringLiteral(OZVEL_SOURCE_DATA));
    }
    void TearDown() override
    {
        windows::unload<frm_rekord>();
        // Outside an event loop a pending deleteLater would wait; it is run here, so that no
        // window of this test lives on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows::setScreenTwips(QSizeF());
        TempDriveTest::TearDown();
    }
    QString fájl(const QString& név = kFájl) const { return driveC() + "/ozvel/zendro/" + név; }
    void lista(std::initializer_list<std::pair<const char*, int>> bejegyzések)
    {
        // The bytes are put together here and not by rekordok::mentés, so the starting file does
        // not depend on the code under test. With fewer than ten entries the file is short, and
        // the remaining places read as blank.
        QByteArray b;
        for (const auto& [név, pont] : bejegyzések)
            b += textfile::encode(QString::fromUtf8(név)) + "\r\n" + textfile::encode(textfile::formatNumber(pont)) + "\r\n";
        writeFile(fájl(), b);
    }
    // A missing file gives an empty list here, not a failure; the test of a missing list uses that
    // to see that this file was not created.
    QStringList sorok() const { return textfile::readLines(fájl()).value_or(QStringList()); }

    // Types a name into the prompt and confirms it.
    static Modálisok::Lépés név(const QString& n)
    {
        // The name is captured by value, because the step runs long after this function has
        // returned.
        return [n](QWidget* w) {
            // The dialog declares no Q_OBJECT, so qobject_cast cannot be used for it. A failed
            // ASSERT leaves only this step, not the test.
            auto* kérdés = dynamic_cast<frm_rekord_névbekérés*>(w);
            ASSERT_NE(kérdés, nullptr) << w->windowTitle().toStdString();
            kérdés->Text_név.setFocus();
            // The test keyboard knows ASCII keys only; other letters come
            // as the input method would give them, over the selection.
            bool ascii = true;
            for (QChar c : n)
                ascii = ascii && c.unicode() < 128;
            if (ascii)
                QTest::keyClicks(&kérdés->Text_név, n);
            else
                kérdés->Text_név.insert(n);
            // Return in the field presses the default button, "OK", as long as that is enabled.
            QTest::keyClick(&kérdés->Text_név, Qt::Key_Return);
        };
    }
    static Modálisok::Lépés táblázat(std::function<void(frm_rekord&)> nézd)
    {
        return [nézd](QWidget* w) {
            auto* t = dynamic_cast<frm_rekord*>(w);
            ASSERT_NE(t, nullptr) << w->windowTitle().toStdString();
            // Looked at before the click, since "OK" closes the table.
            nézd(*t);
            QTest::mouseClick(&t->cmd_ok, Qt::LeftButton);
        };
    }
    static Modálisok::Lépés üzenet(const QString& szöveg, QMessageBox::StandardButton gomb,
                                   const QString& cím = frm_rekord::kMegerősítés)
    {
        return [szöveg, gomb, cím](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->text(), szöveg);
            EXPECT_EQ(m->windowTitle(), cím);
            QTest::mouseClick(m->button(gomb), Qt::LeftButton);
        };
    }
    // Shows the list and, once the `lépésszám` modal windows of `m` have
    // been answered and the table is the active window again (however slow
    // the machine), hands the table to `nézd` and closes it. False when the
    // table was never the active window again.
    bool megmutat_és_utána(const Modálisok& m, int lépésszám, std::function<void(frm_rekord&)> nézd)
    {
        bool láttam = false;
        QTimer figyelő;
        figyelő.setInterval(20);
        // The timer fires inside the event loop that megmutat runs while it blocks; this is how
        // the check gets in while the table is up.
        QObject::connect(&figyelő, &QTimer::timeout, [&] {
            auto& t = windows::window<frm_rekord>();
            if (m.lefutott() < lépésszám || QApplication::activeModalWidget() != &t)
                return;
            // Stopped before `nézd` runs, so that events handled inside it cannot start this check
            // a second time.
            figyelő.stop();
            láttam = true;
            nézd(t);
            // Closing the table is what lets the blocked megmutat below return.
            t.cmd_ok_Click();
        });
        figyelő.start();
        windows::window<frm_rekord>().megmutat(kFájl, QStringLiteral("Zuhatag"));
        return láttam;
    }
};

// The new 80 meets two equal scores. The first entry below 80 is Dani's 50 at index 3, so the
// newcomer stands fourth and Dani moves to index 4.
TEST_F(FrmRekordTest, ANewHighScoreAsksTheNameAndStandsInRed)
{
    lista({{"Anna", 100}, {"Béla", 80}, {"Cili", 80}, {"Dani", 50}, {"Edit", 40},
           {"Feri", 30}, {"Gabi", 20}, {"Hédi", 10}, {"Imre", 5}, {"Juli", 3}});
    bool láttam = false;
    {
        Modálisok m{név(QStringLiteral("Zsófi")), táblázat([&](frm_rekord& t) {
                        láttam = true;
                        EXPECT_EQ(t.Label_főcím.text(), QStringLiteral("Zuhatag"));
                        // Below both 80s, in red; the row above stays black.
                        EXPECT_EQ(t.Pic_név[3].Tag.toString(), QStringLiteral("Zsófi"));
                        EXPECT_EQ(t.Pic_pontszám[3].Tag.toString(), QStringLiteral("80 pont"));
                        EXPECT_EQ(t.Pic_helyezés[3].Tag.toString(), QStringLiteral("4."));
                        for (auto* d : {&t.Pic_helyezés[3], &t.Pic_név[3], &t.Pic_pontszám[3]})
                            EXPECT_EQ(d->ForeColor, QColor(255, 0, 0));
                        EXPECT_EQ(t.Pic_név[2].ForeColor, QColor(Qt::black));
                        EXPECT_EQ(t.Pic_név[4].Tag.toString(), QStringLiteral("Dani"));
                        képernyőkép(t, "frm_rekord");
                    })};
        windows::window<frm_rekord>().játékosbesorolás(kFájl, QStringLiteral("Zuhatag"), 80);
    }
    EXPECT_TRUE(láttam);
    const QStringList s = sorok();
    ASSERT_EQ(s.size(), 20);
    EXPECT_EQ(s.mid(4, 6), (QStringList{"Cili", " 80 ", "Zsófi", " 80 ", "Dani", " 50 "}));
    EXPECT_EQ(s.mid(18), (QStringList{"Imre", " 5 "}));  // Juli fell off
    // Closing the table also unloads it, so the next call of windows::window starts from a new
    // one.
    EXPECT_FALSE(windows::isLoaded<frm_rekord>());
}

// The score 3 equals the last entry and so does not beat it; 0 and -4 lie below the whole list.
TEST_F(FrmRekordTest, AScoreThatBeatsNoEntryShowsNothingAndWritesNothing)
{
    lista({{"Anna", 100}, {"Béla", 80}, {"Cili", 80}, {"Dani", 50}, {"Edit", 40},
           {"Feri", 30}, {"Gabi", 20}, {"Hédi", 10}, {"Imre", 5}, {"Juli", 3}});
    const QByteArray előtte = readFile(fájl());
    // The time is kept beside the bytes, because rewriting the same list would leave the bytes
    // equal.
    const QDateTime idő = QFileInfo(fájl()).lastModified();
    for (int pont : {3, 0, -4}) {
        // No steps are given, since no window is expected to open.
        Modálisok m{};
        windows::window<frm_rekord>().játékosbesorolás(kFájl, QStringLiteral("Zuhatag"), pont);
    }
    EXPECT_EQ(readFile(fájl()), előtte);
    EXPECT_EQ(QFileInfo(fájl()).lastModified(), idő);
}

// The empty places of a new list hold 0, so a score of 0 beats none of them, while 1 beats the
// first and goes to the top.
TEST_F(FrmRekordTest, AFreshListTakesAnyPositiveScoreAtTheTop)
{
    {
        Modálisok m{};
        windows::window<frm_rekord>().játékosbesorolás(kFájl, QStringLiteral("Zuhatag"), 0);
    }
    // The call still leaves a new list behind, untouched by the zero.
    QStringList üres;
    for (int i = 0; i < 10; ++i)
        üres << " " << " 0 ";
    EXPECT_EQ(sorok(), üres);

    {
        Modálisok m{[](QWidget* w) {
                        auto* k = dynamic_cast<frm_rekord_névbekérés*>(w);
                        ASSERT_NE(k, nullptr);
                        // "Valaki" offered whole, so that typing replaces it.
                        EXPECT_EQ(k->Text_név.text(), QStringLiteral("Valaki"));
                        EXPECT_EQ(k->Text_név.selectedText(), QStringLiteral("Valaki"));
                        EXPECT_TRUE(k->OKButton.isEnabled());
                        képernyőkép(*k, "frm_rekord_nevbekeres");
                        // No leaving without a name: not by Esc, not by Enter.
                        k->Text_név.clear();
                        EXPECT_FALSE(k->OKButton.isEnabled());
                        // Three ways out are tried on the empty field: Esc ends in the empty
                        // reject(), Return finds "OK" disabled, and close() is refused by
                        // closeEvent.
                        QTest::keyClick(&k->Text_név, Qt::Key_Escape);
                        QTest::keyClick(&k->Text_név, Qt::Key_Return);
                        k->close();
                        EXPECT_TRUE(k->isVisible());
                        // A name of blanks only is a name.
                        QTest::keyClicks(&k->Text_név, QStringLiteral("   "));
                        QTest::mouseClick(&k->OKButton, Qt::LeftButton);
                    },
                    táblázat([](frm_rekord&) {})};
        windows::window<frm_rekord>().játékosbesorolás(kFájl, QStringLiteral("Zuhatag"), 1);
    }
    // The three blanks are stored as typed, untrimmed. The second entry is still an empty place,
    // with its single blank and 0.
    EXPECT_EQ(sorok().mid(0, 4), (QStringList{"   ", " 1 ", " ", " 0 "}));
}

// "Ö" is not ASCII, so the step uses insert(), which replaces the selection as typing does; were
// "Valaki" not selected, both names would end up in the line. The score lies close to the upper
// end of the 32-bit range and must come back whole.
TEST_F(FrmRekordTest, TypingReplacesTheOfferedName)
{
    {
        Modálisok m{név(QStringLiteral("Ödön")), táblázat([](frm_rekord&) {})};
        windows::window<frm_rekord>().játékosbesorolás(kFájl, QStringLiteral("Zuhatag"), 2000000000);
    }
    EXPECT_EQ(sorok().mid(0, 2), (QStringList{"Ödön", " 2000000000 "}));
}

// A name pasted from elsewhere may carry line breaks; the file must keep
// its twenty lines, or every entry below would read a name as a score.
TEST_F(FrmRekordTest, APastedNameWithLineBreaksKeepsTheFileInShape)
{
    lista({{"Anna", 100}, {"Béla", 80}});
    {
        Modálisok m{[](QWidget* w) {
                        auto* k = dynamic_cast<frm_rekord_névbekérés*>(w);
                        ASSERT_NE(k, nullptr);
                        // Both kinds of break character are in the text, one pair inside the name
                        // and a single one at its end.
                        QGuiApplication::clipboard()->setText(QStringLiteral("Kis\r\nPista\n"));
                        k->Text_név.setFocus();
                        k->Text_név.selectAll();
                        k->Text_név.paste();
                        QTest::keyClick(&k->Text_név, Qt::Key_Return);
                    },
                    táblázat([](frm_rekord&) {})};
        windows::window<frm_rekord>().játékosbesorolás(kFájl, QStringLiteral("Zuhatag"), 90);
    }
    const QStringList s = sorok();
    ASSERT_EQ(s.size(), 20);
    // Each break character has become one blank: two after "Kis", one after "Pista". The score 90
    // beats 80 but not 100, so the entry is second and Béla's two lines follow in step.
    EXPECT_EQ(s.mid(0, 6), (QStringList{"Anna", " 100 ", "Kis  Pista ", " 90 ", QString::fromUtf8("Béla"), " 80 "}));
}

// Uses another file name than the default, so that the file created can be told from one made
// under a fixed name.
TEST_F(FrmRekordTest, ShowingAMissingListCreatesItWithBlankRows)
{
    bool láttam = false;
    {
        Modálisok m{táblázat([&](frm_rekord& t) {
            láttam = true;
            // legfile keeps the bare name as it was passed, not the full path.
            EXPECT_EQ(t.legfile, QStringLiteral("doboz12.leg"));
            EXPECT_EQ(t.Label_főcím.text(), QStringLiteral("Befőttesüvegek"));
            for (int i = 0; i < 10; ++i) {
                EXPECT_EQ(t.Pic_helyezés[std::size_t(i)].Tag.toString(), QString::number(i + 1) + ".");
                EXPECT_EQ(t.Pic_név[std::size_t(i)].Tag.toString(), QStringLiteral(" "));
                EXPECT_EQ(t.Pic_pontszám[std::size_t(i)].Tag.toString(), QStringLiteral("0 pont"));
            }
            // Rows follow each other 20 twips apart.
            const windows::Twips első = windows::placeOf(&t.Pic_név[0]);
            const windows::Twips második = windows::placeOf(&t.Pic_név[1]);
            // The gap grows with the row: at a row height of 375 it must be 20, at 750 it must be
            // 40, give or take 1.
            EXPECT_NEAR(második.top - első.top - első.height,
                        20 * első.height / 375, 1);
        })};
        windows::window<frm_rekord>().megmutat(QStringLiteral("doboz12.leg"), QStringLiteral("Befőttesüvegek"));
    }
    EXPECT_TRUE(láttam);
    EXPECT_EQ(sorok().size(), 0);  // kFájl untouched
    EXPECT_EQ(textfile::readLines(fájl(QStringLiteral("doboz12.leg")))->size(), 20);
}

// After a refusal the table stays open, so the call would block for good if nobody closed it;
// megmutat_és_utána waits for the three steps, looks at the table and closes it.
TEST_F(FrmRekordTest, ClearingAsksFirstAndCancelKeepsTheList)
{
    lista({{"Anna", 100}, {"Béla", 80}});
    const QByteArray előtte = readFile(fájl());
    bool nyitva = false;
    {
        // trigger() returns only when the message boxes it opens are answered, so the next two
        // steps run while this one is still under way.
        Modálisok m{[](QWidget* w) { dynamic_cast<frm_rekord*>(w)->mnu_fájl_rekordok_törlése->trigger(); },
                    [](QWidget* w) {
                        auto* q = qobject_cast<QMessageBox*>(w);
                        ASSERT_NE(q, nullptr);
                        // With "No" as the default, a hasty Enter cannot wipe the list.
                        EXPECT_EQ(q->defaultButton(), q->button(QMessageBox::No));
                        EXPECT_EQ(q->icon(), QMessageBox::Question);
                        QTest::keyClick(q, Qt::Key_Return);  // the default: No
                    },
                    üzenet(QStringLiteral("Rekordok törlése megszakítva!"), QMessageBox::Ok)};
        // The table is still up afterwards, with the old list.
        EXPECT_TRUE(megmutat_és_utána(m, 3, [&](frm_rekord& t) {
            nyitva = t.isVisible() && t.Pic_név[0].Tag.toString() == QStringLiteral("Anna");
        }));
    }
    EXPECT_TRUE(nyitva);
    // Compared byte for byte, so that a list rewritten in another form would show too.
    EXPECT_EQ(readFile(fájl()), előtte);
}

// There is no step to close the table: after the last message it must close by itself, or megmutat
// would not return.
TEST_F(FrmRekordTest, ClearingWithYesLeavesABlankListAndClosesTheTable)
{
    lista({{"Anna", 100}, {"Béla", 80}});
    {
        Modálisok m{[](QWidget* w) { dynamic_cast<frm_rekord*>(w)->mnu_fájl_rekordok_törlése->trigger(); },
                    üzenet(QStringLiteral("Valóban törölni szeretné a rekordokat?"), QMessageBox::Yes),
                    üzenet(QStringLiteral("Rekordok törölve!"), QMessageBox::Ok)};
        windows::window<frm_rekord>().megmutat(kFájl, QStringLiteral("Zuhatag"));
    }
    QStringList üres;
    for (int i = 0; i < 10; ++i)
        üres << " " << " 0 ";
    // The file is there again with ten empty places, not merely removed.
    EXPECT_EQ(sorok(), üres);
    EXPECT_FALSE(windows::isLoaded<frm_rekord>());
}

// On a folder the teacher may not write, "Igen" removes nothing: the file
// and the table keep the old list, and the message says so instead of
// "Rekordok törölve!".
TEST_F(FrmRekordTest, ClearingOnAWriteProtectedFolderKeepsTheListAndSaysSo)
{
    lista({{"Anna", 100}, {"Béla", 80}});
    const QByteArray előtte = readFile(fájl());
    bool nyitva = false;
    {
        // Protected only after `lista` has written the file, which could not be done in a
        // protected folder.
        const testsupport::ÍrásvédettMappa védett(driveC() + "/ozvel/zendro");
        Modálisok m{[](QWidget* w) { dynamic_cast<frm_rekord*>(w)->mnu_fájl_rekordok_törlése->trigger(); },
                    üzenet(QStringLiteral("Valóban törölni szeretné a rekordokat?"), QMessageBox::Yes),
                    üzenet(QStringLiteral("A rekordokat nem sikerült törölni: c:\\ozvel\\zendro\\zuhatag.rec"),
                           QMessageBox::Ok, QStringLiteral("Csúcstartók"))};
        // The failure leaves the table open, as a cancelled clearing does, so it is looked at and
        // closed the same way.
        EXPECT_TRUE(megmutat_és_utána(m, 3, [&](frm_rekord& t) {
            képernyőkép(t, "frm_rekord_irasvedett");
            // The second row is checked as well, to see that the rows were not blanked in part.
            nyitva = t.isVisible() && t.Pic_név[0].Tag.toString() == QStringLiteral("Anna")
                     && t.Pic_pontszám[1].Tag.toString() == QStringLiteral("80 pont");
        }));
    }
    EXPECT_TRUE(nyitva);
    EXPECT_EQ(readFile(fájl()), előtte);
}

// A score of 50 would enter a blank list, so it is the refused name alone that keeps the prompt
// away. The single step answers the message; no second window may follow.
TEST_F(FrmRekordTest, AFileNameThatLeavesTheFolderIsRefused)
{
    // One name climbs with backslashes, one with a slash, one names a drive, and the last is
    // empty.
    for (const QString& rossz : {QStringLiteral("..\\..\\betpoty.leg"), QStringLiteral("../x.leg"),
                                 QStringLiteral("c:\\x.leg"), QString()}) {
        {
            Modálisok m{[](QWidget* w) {
                auto* b = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(b, nullptr);
                EXPECT_TRUE(b->text().startsWith(QStringLiteral("A rekordfájl neve nem használható")));
                b->accept();
            }};
            windows::window<frm_rekord>().játékosbesorolás(rossz, QStringLiteral("Zuhatag"), 50);
        }
        EXPECT_FALSE(windows::window<frm_rekord>().isVisible());
    }
    // These are the places the names would lead to from ozvel/zendro: two folders up is the root
    // of the drive, one up is ozvel, and the drive path is the root again.
    EXPECT_FALSE(QFileInfo::exists(driveC() + "/betpoty.leg"));
    EXPECT_FALSE(QFileInfo::exists(driveC() + "/ozvel/x.leg"));
    EXPECT_FALSE(QFileInfo::exists(driveC() + "/x.leg"));
}

} // namespace
