/*
 * Plays the game through its window with keys, clicks and timers, and checks the labels, pictures
 * and sounds that come of them. The picture table is filled first, because opening the window
 * shows a random letter at once. Settings changed through élő() take effect at the next letter,
 * and the table may be swapped under the open window. Timer handlers are called directly instead
 * of being waited for, except where a test has to show that a stopped timer stays silent.
 */
#include "nezegeto_fixture.h"

#include "shared/core/adatgyoker.h"

#include <QMap>
#include <QMenu>
#include <QSignalSpy>

namespace {

using Nezegeto = NezegetoTeszt;

TEST_F(Nezegeto, OpensWithARandomLetterAndItsMenus)
{
    kilenc_kép();
    auto& w = látható_játék();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Forgolin - Betűnézegető"));
    QStringList pontok;
    for (QAction* a : w.mnu_fájl.actions())
        pontok << (a->isSeparator() ? QStringLiteral("-") : a->text());
    for (QAction* a : w.mnu_súgó.actions())
        pontok << a->text() + QLatin1Char('/') + a->shortcut().toString();
    EXPECT_EQ(pontok, (QStringList{QStringLiteral("&Beállítások"), QStringLiteral("-"),
                                   QStringLiteral("&Kilép") + QString(37, QLatin1Char(' ')),
                                   QStringLiteral("&Súgó") + QString(46, QLatin1Char(' ')) + QStringLiteral("/F1")}));
    // The opening letter makes one sound, the same sign of a new letter that the other tests
    // count.
    EXPECT_EQ(mozgáshangok(), 1);
    EXPECT_TRUE(forgolin::véletlenbetűk(false).contains(w.Label_kisbetű.text()));
    // Raising the whole label is right here only because random letters are single characters; a
    // typed "sz" would give "Sz".
    EXPECT_EQ(w.Label_nagybetű.text(), w.Label_kisbetű.text().toUpper());
    // Either a picture with its name, or for a letter without one the empty
    // box: never the choice, which is off.
    EXPECT_TRUE(w.kép.isVisibleTo(&w));
    EXPECT_FALSE(w.lbl_feladat.isVisibleTo(&w));
    EXPECT_EQ(w.lbl_feladat.text(),
              QStringLiteral("Keresd meg azt a képet, melynek nevét a képek alatt látod!"));

    QTest::keyClick(&w, Qt::Key_F1);
    // The size is asserted before started[0] is read, so a help key that starts nothing fails here
    // and does not index an empty list.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].argumentumok,
              QStringList{adatgyökér() + QStringLiteral("forgol/help/Betűnézegető - a feladat.mht")});
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
}

// What a typed key shows, in Hungarian and anywhere in the name.
TEST_F(Nezegeto, TypedKeysShowTheLetterItsPictureAndTheNameWithTheLetterInRed)
{
    kilenc_kép();
    auto& w = látható_játék();
    // Without syllables the row holds the plain name, so no "-" stands among the letters compared
    // below.
    élő().chk_szótagolva = false;

    gépel(QLatin1Char('7'));
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("sz"));
    EXPECT_EQ(w.Label_nagybetű.text(), QStringLiteral("Sz"));
    // Two pictures hold "sz" and either may come up, so the expected row is chosen by the name
    // that did.
    const QString első = név(w.nézegetés().kép());
    EXPECT_TRUE(első == QStringLiteral("kosz") || első == QString::fromUtf8("szósz")) << első.toStdString();
    EXPECT_EQ(névsor(), első == QStringLiteral("kosz") ? QStringLiteral("k|o|[sz]")
                                                       : QString::fromUtf8("[sz]|ó|[sz]"));
    EXPECT_EQ(w.kép.Tag.toString(), QString::number(w.nézegetés().kép()));
    EXPECT_TRUE(w.kép.hasPicture());

    // Shift gives the same letter, whose pictures are sas, kosár and sí.
    const QMap<QString, QString> sorok{{QStringLiteral("sas"), QStringLiteral("[s]|a|[s]")},
                                       {QString::fromUtf8("kosár"), QString::fromUtf8("k|o|[s]|á|r")},
                                       {QString::fromUtf8("sí"), QString::fromUtf8("[s]|í")}};
    gépel(QLatin1Char('S'), Qt::ShiftModifier);
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("s"));
    EXPECT_EQ(w.Label_nagybetű.text(), QStringLiteral("S"));
    const QString s = név(w.nézegetés().kép());
    ASSERT_TRUE(sorok.contains(s)) << s.toStdString();
    EXPECT_EQ(névsor(), sorok[s]);

    // An ignored key sounds and changes nothing.
    const int hangok = mozgáshangok();
    // Each of the three keys sounds, so the count grows by three, while letter and name row stay.
    for (QChar c : {QChar(u'0'), QChar(u' '), QChar(u'!')})
        gépel(c);
    EXPECT_EQ(mozgáshangok(), hangok + 3);
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("s"));
    EXPECT_EQ(névsor(), sorok[s]);

    // A letter without a picture: an empty box, no name, the last picture
    // still remembered.
    karakter(QChar(u'ű'));
    EXPECT_EQ(w.Label_nagybetű.text(), QString::fromUtf8("Ű"));
    EXPECT_FALSE(w.kép.hasPicture());
    EXPECT_TRUE(w.kép.isVisibleTo(&w));
    EXPECT_EQ(névsor(), QString());
    // The box is empty, yet its Tag still holds the index of the last picture shown.
    EXPECT_EQ(név(w.kép.Tag.toInt()), s);
}

TEST_F(Nezegeto, NameRowStandsCentredUnderThePictureAndApartWhenAsked)
{
    nevek({{"asszony", "woman", "asz-szony"}});
    auto& w = látható_játék();
    karakter(QLatin1Char('a'));
    // In the syllabified name the long "ssz" is written out as "sz-sz", which makes six labels.
    EXPECT_EQ(névsor(), QStringLiteral("[a]|sz|-|sz|o|ny"));
    const QRect kép = w.kép.geometry();
    // A reference, so after the next letter it shows the rebuilt row of four labels without being
    // fetched again.
    const auto& címkék = w.Label_betű;
    ASSERT_EQ(címkék.size(), 6u);
    const int bal = címkék.front()->geometry().left();
    const int jobb = címkék.back()->geometry().right();
    // The middle of the whole row, from the first label's left edge to the last one's right, is
    // compared with the picture's middle; three pixels allow for rounding.
    EXPECT_NEAR((bal + jobb) / 2.0, kép.center().x(), 3);
    for (const auto& l : címkék) {
        // QRect::bottom() is the last pixel row inside, so + 1 means that the labels begin right
        // below the picture.
        EXPECT_EQ(l->geometry().top(), kép.bottom() + 1);
        EXPECT_EQ(l->frameShape(), QFrame::NoFrame);
        // The row fills most of the room between the picture and the letters.
        EXPECT_LT(l->geometry().bottom(), w.Label_kisbetű.geometry().top());
    }
    EXPECT_GT(címkék[0]->font().pointSize(), 8);

    élő().chk_betűk_szétválasztása = true;
    élő().chk_szótagolva = false;
    karakter(QLatin1Char('a'));
    EXPECT_EQ(névsor(), QStringLiteral("[a]|ssz|o|ny"));
    for (std::size_t i = 0; i < címkék.size(); ++i) {
        EXPECT_EQ(címkék[i]->frameShape(), QFrame::Box);
        if (i > 0) {
            // Framed letters still stand side by side without a gap; one pixel is allowed for
            // rounding.
            EXPECT_NEAR(címkék[i]->geometry().left(), címkék[i - 1]->geometry().right() + 1, 1);
        }
    }
}

TEST_F(Nezegeto, ClickedLettersBringTheirLetterAgainWithAnotherPicture)
{
    kilenc_kép();
    auto& w = látható_játék();
    élő().chk_szótagolva = false;
    karakter(QLatin1Char('k'));
    const int első = w.nézegetés().kép();
    QTest::mouseClick(&w.Label_nagybetű, Qt::LeftButton);
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("k"));
    // The click asks for "k" again, and because more than one picture has a "k", the one just seen
    // may not return.
    EXPECT_NE(w.nézegetés().kép(), első);

    // The "ssz" of asszony stands for "s"; the "sz" of kosz for "sz".
    nevek({{"asszony", "woman", "asz-szony"}, {"kosz", "dirt", "kosz"}});
    karakter(QLatin1Char('o'));
    // Both names hold an "o", so either may come. asszony gives four labels with "ssz" at 1, kosz
    // gives three with "sz" at 2.
    const int ssz = int(w.Label_betű.size()) == 4 ? 1 : 2;
    // Read before the click, because the click brings a new letter and with it a new row.
    const QString előtte = w.Label_betű[std::size_t(ssz)]->text();
    QTest::mouseClick(w.Label_betű[std::size_t(ssz)].get(), Qt::LeftButton);
    EXPECT_EQ(w.Label_kisbetű.text(), előtte == QStringLiteral("ssz") ? QStringLiteral("s") : QStringLiteral("sz"));
    // A click on the picture brings a random letter.
    const int hangok = mozgáshangok();
    QTest::mouseClick(&w.kép, Qt::LeftButton);
    // The sound is counted and not the letter compared, since a random letter may happen to be the
    // same again.
    EXPECT_EQ(mozgáshangok(), hangok + 1);
}

TEST_F(Nezegeto, ChoiceAmongEightPicturesJudgedByClickAndRightClickNamesIt)
{
    kilenc_kép();
    auto& w = látható_játék();
    élő().chk_képválasztás = true;
    karakter(QLatin1Char('k'));
    ASSERT_EQ(w.nézegetés().nézet(), Nézet::választás);
    EXPECT_EQ(látható_választóképek(), 8);
    EXPECT_FALSE(w.kép.isVisibleTo(&w));
    EXPECT_TRUE(w.lbl_feladat.isVisibleTo(&w));
    EXPECT_FALSE(névsor().isEmpty()); // the name to read stays
    const QString jó = QString::number(w.nézegetés().kép());
    int jó_hely = -1, rossz_hely = -1;
    // Finds the right slot by comparing each Tag with the shown picture's index; rossz_hely ends
    // as the last wrong slot.
    for (int i = 0; i < forgolin::kVálasztékméret; ++i) {
        const auto& v = w.választáskép[std::size_t(i)];
        EXPECT_EQ(v.toolTip(), név(v.Tag.toInt()));
        EXPECT_TRUE(v.hasPicture());
        (v.Tag.toString() == jó ? jó_hely : rossz_hely) = i;
    }
    ASSERT_GE(jó_hely, 0);

    // A wrong picture only beeps: the choice stays open and may be tried again.
    QTest::mouseClick(&w.választáskép[std::size_t(rossz_hely)], Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(w.nézegetés().nézet(), Nézet::választás);

    {
        QString felirat;
        Modálisok m{[&](QWidget* ü) {
            auto* üz = dynamic_cast<forgolin::üzenet*>(ü);
            ASSERT_NE(üz, nullptr);
            felirat = üz->üzenet_szöveg.text();
            EXPECT_TRUE(üz->üzenet_kép.hasPicture());
            üz->Command1.click();
        }};
        // A right click names the picture in a message box and judges nothing, so the choice still
        // stands afterwards.
        QTest::mouseClick(&w.választáskép[std::size_t(rossz_hely)], Qt::RightButton);
        EXPECT_EQ(felirat, név(w.választáskép[std::size_t(rossz_hely)].Tag.toInt()));
    }
    EXPECT_EQ(w.nézegetés().nézet(), Nézet::választás);

    egy_dicsérőhang();
    QTest::mouseClick(&w.választáskép[std::size_t(jó_hely)], Qt::LeftButton);
    EXPECT_TRUE(szólt(QStringLiteral("béka.wav")));
    EXPECT_TRUE(w.kép.isVisibleTo(&w));
    EXPECT_EQ(látható_választóképek(), 0);
    EXPECT_TRUE(w.lbl_feladat.isVisibleTo(&w));
    // A right answer shows the picture and starts Timer1. Its handler stops it and asks for the
    // same letter again, which brings another picture and a fresh choice.
    EXPECT_TRUE(w.Timer1.isActive());
    const int első = w.nézegetés().kép();
    w.Timer1_Timer();
    EXPECT_FALSE(w.Timer1.isActive());
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("k"));
    EXPECT_NE(w.nézegetés().kép(), első);
    EXPECT_EQ(w.nézegetés().nézet(), Nézet::választás);
}

TEST_F(Nezegeto, SmallTablesGiveFewerChoicePicturesOrThePictureAtOnce)
{
    nevek({{"sas", "eagle", "sas"}, {"kosz", "dirt", "kosz"}, {"sí", "ski", "sí"}, {"tó", "lake", "tó"}});
    auto& w = látható_játék();
    élő().chk_képválasztás = true;
    karakter(QLatin1Char('k'));
    // kosz is picture 1 and its fillers can only be 2 and 3, which makes three.
    EXPECT_EQ(látható_választóképek(), 3); // never picture 0 beside it
    nevek({{"sas", "eagle", "sas"}, {"kosz", "dirt", "kosz"}});
    karakter(QLatin1Char('k')); // over the choice: the reveal first
    // Ends the reveal by hand; the key held back is taken now and meets the table of two names,
    // where no filler is left, so the picture shows without a task.
    w.timer_megold_Timer();
    EXPECT_EQ(látható_választóképek(), 0);
    EXPECT_TRUE(w.kép.isVisibleTo(&w));
    EXPECT_FALSE(w.lbl_feladat.isVisibleTo(&w));
    EXPECT_EQ(névsor(), QStringLiteral("[k]|o|sz"));
}

// A key over the choice reveals the right picture for a second, then takes
// the key; the window never waits inside a loop of its own.
TEST_F(Nezegeto, KeyOverTheChoiceRevealsTheAnswerForASecondFirst)
{
    kilenc_kép();
    auto& w = látható_játék();
    élő().chk_képválasztás = true;
    karakter(QLatin1Char('k'));
    const int kép = w.nézegetés().kép();
    const int hangok = mozgáshangok();
    gépel(QLatin1Char('t'));
    EXPECT_TRUE(w.timer_megold.isActive());
    EXPECT_TRUE(w.kép.isVisibleTo(&w));
    EXPECT_EQ(látható_választóképek(), 0);
    // Revealing changes what is seen, not the letter or its picture, and makes no sound: the key
    // has not been taken yet.
    EXPECT_EQ(w.nézegetés().kép(), kép);
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("k"));
    EXPECT_EQ(mozgáshangok(), hangok);

    // A key during the second is taken at once; the first one at its end.
    gépel(QLatin1Char('l'));
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("l"));
    w.timer_megold_Timer();
    EXPECT_FALSE(w.timer_megold.isActive());
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("t"));
    EXPECT_EQ(név(w.nézegetés().kép()), QString::fromUtf8("tó"));
    EXPECT_EQ(mozgáshangok(), hangok + 2);
}

// Closing has to stop the timer, or the waiting "t" would be taken by a window already closed and
// its settings dialog loaded again.
TEST_F(Nezegeto, ClosingDuringTheRevealEndsItWithTheWindow)
{
    kilenc_kép();
    auto& w = látható_játék();
    élő().chk_képválasztás = true;
    karakter(QLatin1Char('k'));
    gépel(QLatin1Char('t'));
    ASSERT_TRUE(w.timer_megold.isActive());
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.timer_megold.isActive());
    EXPECT_FALSE(windows::isLoaded<forgolin::frm_betűnézegető_beáll>());
    const int hangok = mozgáshangok();
    // A real wait, a little longer than the one second of the reveal, so a timer still running
    // would have fired and changed the letter or the count.
    QTest::qWait(1100);
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("k"));
    EXPECT_EQ(mozgáshangok(), hangok);
}

TEST_F(Nezegeto, EnglishModeShowsTheEnglishNameCutTheHungarianWay)
{
    nevek({{"póni", "pony", "pó-ni"}, {"ló", "horse", "ló"}});
    auto& w = látható_játék();
    élő().opt_nyelv = 1;
    karakter(QLatin1Char('n'));
    EXPECT_EQ(név(w.nézegetés().kép()), QString::fromUtf8("póni"));
    // The search goes by characters and finds the "n" in "pony", but the row is cut into Hungarian
    // letters, where "ny" is one letter and not equal to "n".
    EXPECT_EQ(névsor(), QStringLiteral("p|o|ny")); // found by its characters, no red "ny"
    const QString előtte = w.Label_kisbetű.text();
    // "6" stands for "ny" and "ő" for itself only in Hungarian; here both are ignored and the
    // letter stays.
    for (QChar c : {QChar(u'6'), QChar(u'ő')})
        karakter(c);
    EXPECT_EQ(w.Label_kisbetű.text(), előtte);
    // The language was changed after the window had opened, so the random letters have to follow
    // the current setting; thirty draws make a stray Hungarian letter likely to show.
    for (int i = 0; i < 30; ++i) {
        w.véletlenkép();
        EXPECT_TRUE(forgolin::véletlenbetűk(true).contains(w.Label_kisbetű.text()));
    }
}

TEST_F(Nezegeto, NoPictureAtAllStillShowsEveryLetter)
{
    // The table is empty before the window opens, so the random opening letter has to manage
    // without a picture too.
    nevek({});
    auto& w = látható_játék();
    for (QChar c : {QChar(u'a'), QChar(u'3'), QChar(u'z')}) {
        karakter(c);
        EXPECT_FALSE(w.kép.hasPicture());
        EXPECT_EQ(névsor(), QString());
        // No picture has been shown yet, so there is no earlier index for the Tag to keep and it
        // stays at -1.
        EXPECT_EQ(w.kép.Tag.toString(), QStringLiteral("-1"));
    }
    EXPECT_EQ(w.Label_nagybetű.text(), QStringLiteral("Z"));
    // Even an empty row keeps its first label, so there is something to click; its empty caption
    // stands for no key and the letter remains.
    QTest::mouseClick(w.Label_betű[0].get(), Qt::LeftButton); // the empty row stands for nothing
    EXPECT_EQ(w.Label_kisbetű.text(), QStringLiteral("z"));
}

TEST_F(Nezegeto, ScreenshotsOfALetterWithItsPictureAndOfTheChoice)
{
    // Prepares a picture set before the window opens, in place of the bare names used elsewhere.
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    auto& w = látható_játék();
    élő().chk_szótagolva = false;
    karakter(QLatin1Char('7'));
    képernyőkép(w, "betunezegeto_kep");
    élő().chk_képválasztás = true;
    élő().chk_betűk_szétválasztása = true;
    karakter(QLatin1Char('a'));
    // The images are only saved here, not compared, so the count of eight is what confirms that
    // the second one shows a full choice.
    EXPECT_EQ(látható_választóképek(), 8);
    képernyőkép(w, "betunezegeto_valasztas");
}

} // namespace
