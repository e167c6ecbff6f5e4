/*
 * Exercises the frmcetli note window from outside: its look, layout, place, text editing, note
 * files and the questions asked on closing. Most tests write a note file with jegyzet and
 * cetlifájl_írás, build an frmcetli on it or none, act on its controls, then check the window, the
 * file and what lies outside the window object: vevad_fájlnév, the change flag változott and the
 * count végek. A loop that builds several notes has to reset what it compares from those. Modal
 * dialogs would hold up the call that opens them, so their answers are lined up in a Modálisok
 * object beforehand, one per dialog in order of appearance. Places and sizes are in twips, while
 * mouse positions and window-system positions are in pixels and need converting.
 */
#include "cetli_fixture.h"
#include "platform/form.h"
#include "platform/textfile.h"
#include "shared/windows/taskbar.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/tele_lemez.h"
#include "testsupport/varakozas.h"
#include "tools/vevad/cetlimuveletek.h"
#include "tools/vevad/frmcetli.h"
#include "tools/vevad/mentes.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

namespace vevad {
namespace {

using Cetli = CetliTeszt;

// Sample note for the file tests; place and size are left to the caller because those are what the
// tests vary. The other values are fixed, so a test can tell a value read from the file from one
// the note already had: the font size 10 here against the 12 that stays when a file breaks off
// early.
Cetliadat jegyzet(double bal, double fent, double szél, double mag)
{
    Cetliadat c;
    c.bal = bal;
    c.fent = fent;
    c.megjelenés.szélesség = szél;
    c.megjelenés.magasság = mag;
    // Colours carry red in the lowest byte and blue in the third. This green reads the same either
    // way round, so the byte order is tested by TheDefaultLookAppliesAndANoteFileOverridesIt, with
    // 0x00FFC0C0.
    c.megjelenés.háttérszín = 0x00C0FFC0;
    c.megjelenés.betűnév = QStringLiteral("Liberation Sans");
    c.megjelenés.betűméret = 10;
    c.megjelenés.félkövér = true;
    c.megjelenés.szövegszín = 0x00800000;
    // The leading blank belongs to the label: a fresh note's own time label starts with one too.
    c.idő = QStringLiteral(" 2026.01.02. 08:30");
    // Line breaks are \r\n in the note's text and its data, but \n in the window title.
    c.szöveg = QStringLiteral("Bevásárlás:\r\ntej, kenyér");
    return c;
}

// True when the whole note, not just its corner, lies on a screen of 28800 by 16200 twips, which
// is 1920 by 1080 pixels at 96 dpi. A note that touches the right or lower edge still counts as on
// it.
bool képernyőn(const frmcetli& c)
{
    return windows::windowLeft(&c) >= 0 && windows::windowTop(&c) >= 0
        && windows::windowLeft(&c) + windows::scaleWidth(&c) <= 28800
        && windows::windowTop(&c) + windows::scaleHeight(&c) <= 16200;
}

// The note is the program's one window: an ordinary one in the task bar,
// as out of it some desktops would list it nowhere.
TEST_F(Cetli, StartsWithTheBuiltInLookOnTopAsAnOrdinaryWindow)
{
    frmcetli c;
    EXPECT_EQ(c.megjelenés(), Megjelenés{});
    EXPECT_EQ(c.windowTitle(), kCím);
    EXPECT_TRUE(c.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(c.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(c.windowType(), Qt::Window);
    EXPECT_FALSE(windows::outOfTaskbar(c));
    EXPECT_EQ(c.Label_fejléc.text(), kCím);
    EXPECT_EQ(c.label_átméretez.toolTip(), QStringLiteral("Ide kattintva átméretezheti a cetlit."));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d$"))
                    .match(c.Label_idő.text())
                    .hasMatch())
        << c.Label_idő.text().toStdString();
    EXPECT_TRUE(képernyőn(c));
    // Building a note must leave the change flag alone, or an untouched note would ask about
    // saving when closed.
    EXPECT_FALSE(változott);
    EXPECT_TRUE(vevad_fájlnév.isEmpty());
}

// The controls follow the note's size: the buttons at the right, the title
// between icon and buttons, the grip in the corner, the text between.
TEST_F(Cetli, TheLayoutFollowsTheSize)
{
    frmcetli c;
    Megjelenés m;
    m.szélesség = 3000;
    m.magasság = 2400;
    c.megjelenés_beállítás(m);
    // The three buttons are 210 wide and set from the right edge: 3000 - 210 = 2790, then 2580,
    // then 2370.
    EXPECT_EQ(windows::placeOf(&c.Label_bezár), (windows::Twips{2790, 0, 210, 255}));
    EXPECT_EQ(windows::placeOf(&c.Label_súgó), (windows::Twips{2580, 0, 210, 255}));
    EXPECT_EQ(windows::placeOf(&c.Label_kicsi), (windows::Twips{2370, 0, 210, 255}));
    // The title fills what is left of its row, from 225 to the leftmost button: 2370 - 225 = 2145.
    EXPECT_EQ(windows::placeOf(&c.Label_fejléc), (windows::Twips{225, 0, 2145, 255}));
    // The text box gets the height without the title row and the time row: 2400 - 255 - 255 =
    // 1890.
    EXPECT_EQ(windows::placeOf(&c.Txt_feljegyzés), (windows::Twips{0, 255, 3000, 1890}));
    EXPECT_EQ(windows::placeOf(&c.label_átméretez), (windows::Twips{2745, 2145, 255, 255}));
    // The time label runs the full width, so the grip shares its right end and the two overlap
    // there.
    EXPECT_EQ(windows::placeOf(&c.Label_idő), (windows::Twips{0, 2145, 3000, 255}));
    // The line crosses the grip's square from its lower left to its upper right corner.
    EXPECT_EQ(c.Line1[4], QLineF(2745, 2400, 3000, 2145));
}

TEST_F(Cetli, TheDefaultLookAppliesAndANoteFileOverridesIt)
{
    Megjelenés alap;
    alap.szélesség = 2500;
    alap.háttérszín = 0x00FFC0C0;
    alap.dőlt = true;
    // The folder has to be there first; writing the default look does not create it, as
    // SavingTheDefaultLookNeedsTheFolder shows.
    ozvel_mappa();
    ASSERT_TRUE(alapértelmezés_írás(kAlapértelmezésFájl, alap));
    {
        frmcetli c;
        EXPECT_EQ(c.megjelenés(), alap);
        // 0x00FFC0C0 comes out as red 192, green 192, blue 255, which pins down the byte order of
        // the stored colours.
        EXPECT_EQ(c.Txt_feljegyzés.palette().color(QPalette::Base), QColor(192, 192, 255));
    }
    const Cetliadat j = jegyzet(3000, 2000, 2200, 2600);
    ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), j));
    // The default-look file is still in place here, so this also shows that the note's own file
    // wins over it.
    frmcetli c(út("j.vevad"));
    EXPECT_EQ(c.megjelenés(), j.megjelenés);
    EXPECT_EQ(c.szöveg(), j.szöveg);
    EXPECT_EQ(c.Label_idő.text(), j.idő);
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Bevásárlás:\ntej, kenyér"));
    EXPECT_EQ(vevad_fájlnév, út("j.vevad"));
    EXPECT_FALSE(változott);
}

// A broken default look keeps what it had read before the fault; a
// default-look file without its mark is passed over without a word.
TEST_F(Cetli, ABrokenDefaultLookKeepsTheBuiltInLookForTheRest)
{
    ozvel_mappa();
    writeFile(driveC() + QStringLiteral("/ozvel/vevad.def"),
              textfile::encode(QString::fromUtf8("cetlialapértelmezés\r\n 2000 \r\n magas \r\n")));
    {
        frmcetli c;
        Megjelenés várt;
        // The width 2000 stands before the fault and is kept; "magas" is no number, so reading
        // stops there and the remaining values stay built in.
        várt.szélesség = 2000;
        EXPECT_EQ(c.megjelenés(), várt);
    }
    // The width 2000 is well formed, but with a wrong first line it must not be taken over.
    writeFile(driveC() + QStringLiteral("/ozvel/vevad.def"), QByteArray("valami\r\n 2000 \r\n"));
    frmcetli c;
    EXPECT_EQ(c.megjelenés(), Megjelenés{});
}

TEST_F(Cetli, SavingTheDefaultLookNeedsTheFolder)
{
    frmcetli c;
    {
        // Without the folder the save ends in this message, and the check below makes sure it did
        // not create the folder on the way.
        Modálisok m{válasz(kAlapértelmezésNemMenthető)};
        alapértelmezés_mentés(c);
    }
    EXPECT_FALSE(QFile::exists(driveC() + QStringLiteral("/ozvel")));

    ozvel_mappa();
    Megjelenés más;
    más.szélesség = 2800;
    más.aláhúzott = true;
    c.megjelenés_beállítás(más);
    {
        Modálisok m{válasz(kAlapértelmezettLett)};
        alapértelmezés_mentés(c);
    }
    // Starts from the built-in look, so the changed width and underline can only have come from
    // the file.
    Megjelenés olvasott;
    EXPECT_EQ(alapértelmezés_olvasás(kAlapértelmezésFájl, olvasott), Olvasás::rendben);
    EXPECT_EQ(olvasott, más);
}

// A stored place is used only when the whole note lies on the screen;
// otherwise the note opens at a random place, wholly on the screen.
TEST_F(Cetli, AStoredPlaceIsUsedOnlyWhenTheWholeNoteIsOnTheScreen)
{
    // Each note is 2000 by 2200, so the limits are exact: 26800 + 2000 = 28800 and 14000 + 2200 =
    // 16200 still fit, while 27000 + 2000 = 29000 and 14500 + 2200 = 16700 do not.
    const struct {
        double bal, fent;
        bool marad;
    } esetek[] = {
        {3000, 2000, true},   {0, 0, true},          {26800, 14000, true}, {27000, 2000, false},
        {3000, 14500, false}, {-100, 2000, false},   {3000, -1, false},    {-50000, -50000, false},
    };
    for (const auto& e : esetek) {
        ASSERT_TRUE(cetlifájl_írás(út("h.vevad"), jegyzet(e.bal, e.fent, 2000, 2200)));
        frmcetli c(út("h.vevad"));
        // Every refused place lies partly or wholly off the screen, so a random place on the
        // screen cannot match it by chance.
        EXPECT_EQ(windows::windowLeft(&c) == e.bal && windows::windowTop(&c) == e.fent, e.marad)
            << e.bal << ", " << e.fent;
        EXPECT_TRUE(képernyőn(c)) << e.bal << ", " << e.fent;
    }
}

TEST_F(Cetli, OpenedLaterTheNoteKeepsItsPlace)
{
    frmcetli c;
    windows::moveWindow(&c, 5000, 4000);
    // The stored place 100, 100 would be a usable one, so the note staying put comes from the
    // false passed below and not from a refused place.
    ASSERT_TRUE(cetlifájl_írás(út("h.vevad"), jegyzet(100, 100, 2000, 2200)));
    EXPECT_TRUE(cetlifájl_betöltés(c, út("h.vevad"), false));
    EXPECT_EQ(windows::windowLeft(&c), 5000);
    EXPECT_EQ(windows::windowTop(&c), 4000);
    // The look is taken from the file all the same; the place is what is left out.
    EXPECT_EQ(c.megjelenés().szélesség, 2000);
}

TEST_F(Cetli, ANoteMovedByTheWindowManagerIsSavedWhereItStands)
{
    frmcetli c;
    windows::moveWindow(&c, 5000, 4000);
    c.show();
    ASSERT_TRUE(testsupport::megjelenik(&c));
    // The window manager puts the frame elsewhere, as a placing one does.
    c.windowHandle()->setFramePosition(QPoint(769, 154));
    // The move reaches the widget as an event, so it has to be processed before the note is asked
    // for its data.
    QCoreApplication::processEvents();
    // cetliadat must give the place where the window is now, not the 5000, 4000 it was last moved
    // to by the program.
    const Cetliadat adat = c.cetliadat();
    EXPECT_EQ(adat.bal, form::pixelsToTwips(769));
    EXPECT_EQ(adat.fent, form::pixelsToTwips(154));
    ASSERT_TRUE(cetlifájl_írás(út("hely.vevad"), adat));
    frmcetli újra(út("hely.vevad"));
    EXPECT_EQ(windows::windowLeft(&újra), form::pixelsToTwips(769));
    EXPECT_EQ(windows::windowTop(&újra), form::pixelsToTwips(154));
}

TEST_F(Cetli, ANoteFramedByTheWindowManagerIsSavedAndReopensWhereItStands)
{
    frmcetli c;
    windows::moveWindow(&c, 5000, 4000);
    c.show();
    ASSERT_TRUE(testsupport::megjelenik(&c));
    keretezve(c, QPoint(769, 154));
    QTest::keyClicks(&c.Txt_feljegyzés, QStringLiteral("Holnap fogorvos"));
    // Saved through filement, as a user's save would be, so the place is the one that the note
    // itself puts into the file.
    ASSERT_TRUE(filement(c, út("keretezve.vevad")));
    frmcetli újra(út("keretezve.vevad"));
    EXPECT_EQ(windows::windowLeft(&újra), form::pixelsToTwips(769));
    EXPECT_EQ(windows::windowTop(&újra), form::pixelsToTwips(154));
}

TEST_F(Cetli, ANoteFileThatCannotBeUsedIsReportedAndChangesNothing)
{
    ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), jegyzet(3000, 2000, 2200, 2600)));
    QByteArray bájtok = readFile(út("j.vevad"));
    // One changed byte at the very start is enough for the file to be refused as a wrong format,
    // though the rest of it is intact.
    bájtok[0] = 'C';
    writeFile(út("rossz.vevad"), bájtok);
    {
        // Has to exist before the note, since the message comes up while the constructor is still
        // running.
        Modálisok m{válasz(kRosszFormátum)};
        frmcetli c(út("rossz.vevad"));
        EXPECT_EQ(c.megjelenés(), Megjelenés{});
        EXPECT_TRUE(c.szöveg().isEmpty());
        // The name must stay empty: a changed note with a file name is written there on closing
        // without asking for a name, and would overwrite the file that could not be read.
        EXPECT_TRUE(vevad_fájlnév.isEmpty());
        EXPECT_TRUE(képernyőn(c));
    }
    Modálisok m{válasz(kNemOlvasható)};
    frmcetli c(út("nincs ilyen.vevad"));
    EXPECT_TRUE(vevad_fájlnév.isEmpty());
}

// A file that breaks off in its header keeps the values before the fault;
// the note stays at its random place and gets no file.
TEST_F(Cetli, ANoteFileThatEndsEarlyKeepsWhatWasRead)
{
    ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), jegyzet(3000, 2000, 2200, 2600)));
    const QStringList sorok = *textfile::readLines(út("j.vevad"));
    // Seven lines reach as far as the font name; the font size comes after the cut.
    ASSERT_TRUE(textfile::writeLines(út("j.vevad"), sorok.mid(0, 7)));
    frmcetli c(út("j.vevad"));
    EXPECT_EQ(c.megjelenés().szélesség, 2200);
    EXPECT_EQ(c.megjelenés().háttérszín, 0x00C0FFC0);
    EXPECT_EQ(c.megjelenés().betűnév, QStringLiteral("Liberation Sans"));
    // The file had 10, but that line is gone, so the size the note had before loading stays.
    EXPECT_EQ(c.megjelenés().betűméret, 12);
    EXPECT_NE(windows::windowLeft(&c), 3000);
    EXPECT_TRUE(vevad_fájlnév.isEmpty());
}

// A file without a text line, its last line the time label, is a whole
// note with an empty text: opened over a written note, it empties it and
// gives it the file's name.
TEST_F(Cetli, ANoteFileWithoutATextLineOpensAsAnEmptyNote)
{
    ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), jegyzet(3000, 2000, 2200, 2600)));
    const QStringList sorok = *textfile::readLines(út("j.vevad"));
    // Fourteen lines take in the whole header and the time label and leave out the two lines of
    // text. The seven lines of the test above end inside the header, which is why that file counts
    // as broken and this one does not.
    ASSERT_TRUE(textfile::writeLines(út("üres.vevad"), sorok.mid(0, 14)));
    frmcetli c;
    // Old text is put in first, so the empty text afterwards shows that loading cleared the box.
    c.szöveg_beállítás(QStringLiteral("régi jegyzet"));
    EXPECT_TRUE(cetlifájl_betöltés(c, út("üres.vevad"), false));
    EXPECT_TRUE(c.szöveg().isEmpty());
    EXPECT_EQ(c.megjelenés().szélesség, 2200);
    EXPECT_EQ(vevad_fájlnév, út("üres.vevad"));
}

TEST_F(Cetli, ASizeFromAFileStaysWithinTheLimits)
{
    frmcetli minta;
    const QSizeF legkisebb = minta.legkisebb_méret();
    // The narrowest note has room for the icon (225) and the three buttons (3 * 210), 855 in all,
    // and something beyond them for the title.
    EXPECT_GT(legkisebb.width(), 225 + 3 * 210);
    // 3.5 rows of 255 make 892.5: the title row, the time row and one and a half rows of text.
    EXPECT_EQ(legkisebb.height(), 3.5 * 255);
    // Sizes too small or too large are brought to the nearest limit, each dimension by itself: in
    // the last case the negative width becomes the smallest one and the height 3000 stays. The
    // largest size fills the screen, so it fits at 0, 0 and nowhere else.
    const struct {
        double szél, mag, várt_szél, várt_mag;
    } esetek[] = {
        {10, 10, legkisebb.width(), legkisebb.height()},
        {1e9, 1e9, 28800, 16200},
        {-5000, 3000, legkisebb.width(), 3000},
    };
    for (const auto& e : esetek) {
        ASSERT_TRUE(cetlifájl_írás(út("m.vevad"), jegyzet(0, 0, e.szél, e.mag)));
        frmcetli c(út("m.vevad"));
        EXPECT_EQ(c.megjelenés().szélesség, e.várt_szél) << e.szél;
        EXPECT_EQ(c.megjelenés().magasság, e.várt_mag) << e.mag;
        EXPECT_TRUE(képernyőn(c));
    }
}

// The grip resizes by the pointer's travel, each dimension within its own
// limit: a move past one limit still changes the other.
TEST_F(Cetli, TheGripResizesWithinTheLimits)
{
    frmcetli c;
    const QSizeF legkisebb = c.legkisebb_méret();
    // The grip's handlers take points in pixels, while the limits and the look are in twips.
    auto px = [](int twip) { return windows::toPixels(twip); };
    const QPoint kezdet(px(100), px(100));
    c.label_átméretez_MouseDown(Qt::LeftButton, kezdet);
    EXPECT_TRUE(változott);
    const double W = c.megjelenés().szélesség;
    const double H = c.megjelenés().magasság;
    c.label_átméretez_MouseMove(Qt::LeftButton, kezdet + QPoint(px(600), px(300)));
    // Converting to whole pixels and back may lose a little, hence the tolerance of 15 twips, one
    // pixel at 96 dpi.
    EXPECT_NEAR(c.megjelenés().szélesség, W + 600, 15);
    EXPECT_NEAR(c.megjelenés().magasság, H + 300, 15);

    const double W2 = c.megjelenés().szélesség;
    // Points are relative to the grip, which has moved along with the corner, so each travel adds
    // to the size reached so far: the height goes from H + 300 to H + 400. The width would fall
    // below its limit and keeps its last value; it is not pulled to the limit. Two conversions
    // have added up by now, hence the wider tolerance.
    c.label_átméretez_MouseMove(Qt::LeftButton, kezdet + QPoint(-px(3000), px(100)));
    EXPECT_EQ(c.megjelenés().szélesség, W2);
    EXPECT_NEAR(c.megjelenés().magasság, H + 400, 30);
    // The same with the roles exchanged: the height refuses the step of 5000 and stays above its
    // minimum, while the width shrinks by 100.
    c.label_átméretez_MouseMove(Qt::LeftButton, kezdet + QPoint(-px(100), -px(5000)));
    EXPECT_GT(c.megjelenés().magasság, legkisebb.height());
    EXPECT_GT(c.megjelenés().szélesség, legkisebb.width());
    EXPECT_LT(c.megjelenés().szélesség, W2);

    const auto előtte = c.megjelenés();
    // Moving over the grip without a button held must not resize the note.
    c.label_átméretez_MouseMove(Qt::NoButton, kezdet + QPoint(px(900), px(900)));
    EXPECT_EQ(c.megjelenés(), előtte);
}

TEST_F(Cetli, TheTitleMovesTheNoteAndAPressCountsAsAChange)
{
    frmcetli c;
    windows::moveWindow(&c, 5000, 4000);
    c.show();
    const QPoint kezdet(20, 5);
    testsupport::egér(&c.Label_fejléc, QEvent::MouseButtonPress, kezdet, Qt::LeftButton);
    EXPECT_TRUE(változott);
    const int lépés = form::pixelsToTwips(30);
    // Dragging by 30 pixels right and 10 up moves the window by the same distance, converted to
    // twips.
    testsupport::egér(&c.Label_fejléc, QEvent::MouseMove, kezdet + QPoint(30, -10), Qt::LeftButton);
    EXPECT_EQ(windows::windowLeft(&c), 5000 + lépés);
    EXPECT_EQ(windows::windowTop(&c), 4000 - form::pixelsToTwips(10));
    testsupport::egér(&c.Label_fejléc, QEvent::MouseMove, kezdet, Qt::NoButton);
    EXPECT_EQ(windows::windowLeft(&c), 5000 + lépés);

    // Cleared, as the first press has already set it; a press of the right button has to set it
    // again.
    változott = false;
    testsupport::egér(&c.Label_fejléc, QEvent::MouseButtonPress, kezdet, Qt::RightButton);
    EXPECT_TRUE(változott);
}

TEST_F(Cetli, TheCaptionIsTheTextWithoutItsBlanks)
{
    frmcetli c;
    const struct {
        const char* szöveg;
        const char* felirat;
    } esetek[] = {{"  szia  ", "szia"}, {"     ", "Vevad"}, {"", "Vevad"}, {"két szó ", "két szó"}};
    for (const auto& e : esetek) {
        változott = false;
        // Puts another caption in between. Without it the empty text would find "Vevad" left over
        // from the blank one before it, and the check would pass even if the caption were not
        // renewed.
        c.Txt_feljegyzés.setPlainText(QStringLiteral("x"));
        c.Txt_feljegyzés.setPlainText(QString::fromUtf8(e.szöveg));
        EXPECT_EQ(c.windowTitle(), QString::fromUtf8(e.felirat)) << e.szöveg;
        EXPECT_TRUE(változott);
    }
}

// A note of one long line froze the box for a minute: the box shows such a
// line in pieces of a few hundred characters, and the text is read back
// whole, also after an edit.
TEST_F(Cetli, ALongLineIsShownInPiecesAndReadBackWhole)
{
    frmcetli c;
    const QString szavak = QStringLiteral("alma körte ").repeated(300);
    const QString szó = QString(2500, QLatin1Char('x'));
    // Mixes short lines, an empty line and a long one, so real line breaks have to be kept while
    // the cuts are taken out again.
    const QString vegyes = QStringLiteral("eleje\r\n") + szó + QStringLiteral("\r\n\r\nvége ") + szavak;
    for (const QString& szöveg : {szavak, szó, vegyes}) {
        c.szöveg_beállítás(szöveg);
        EXPECT_EQ(c.szöveg(), szöveg);
        EXPECT_GT(c.Txt_feljegyzés.blockCount(), 2);
        // A piece holds at most 1000 characters of text. The zero-width space that marks a cut and
        // the block's own separator, which length() counts, bring it to 1002.
        for (QTextBlock b = c.Txt_feljegyzés.document()->begin(); b.isValid(); b = b.next())
            EXPECT_LE(b.length(), 1002);
    }
    c.szöveg_beállítás(szavak);
    // With 11 characters to a round, 90 rounds make 990 and "alma " makes 995; "körte " would
    // reach 1001, past the 1000 allowed, so the cut falls after "alma ".
    EXPECT_TRUE(c.Txt_feljegyzés.document()->begin().text().endsWith(QStringLiteral("alma ") + QChar(0x200B)))
        << "a piece ends after a blank, as the wrapping would";

    // A line break typed inside a piece is the only change.
    c.szöveg_beállítás(szó);
    // Block 1 is the second piece and starts at character 1000 of the line, so ten steps to the
    // right put the break at 1010.
    QTextCursor kurzor(c.Txt_feljegyzés.document()->findBlockByNumber(1));
    kurzor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 10);
    c.Txt_feljegyzés.setTextCursor(kurzor);
    QTest::keyClick(&c.Txt_feljegyzés, Qt::Key_Return);
    // One break appears at 1010; the cuts at 1000 and 2000 still leave no trace in the text.
    EXPECT_EQ(c.szöveg(), szó.left(1010) + QStringLiteral("\r\n") + szó.mid(1010));
    EXPECT_EQ(c.windowTitle(), szó.left(1010) + QStringLiteral("\n") + szó.mid(1010));

    // What is copied out is the note's text, not its pieces.
    c.Txt_feljegyzés.selectAll();
    // The clipboard must hold neither the cuts nor their zero-width spaces. Its line break is \n,
    // unlike the \r\n that szöveg gives.
    c.Txt_feljegyzés.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), szó.left(1010) + QStringLiteral("\n") + szó.mid(1010));
}

// Where a long line is cut into pieces, the child sees one line: typing,
// Delete, Backspace and the arrows there act as within a line, and no line
// break creeps into the note.
TEST_F(Cetli, EditingWhereALongLineIsCutChangesOnlyTheLetters)
{
    frmcetli c;
    const QString szó = QString(1500, QLatin1Char('x'));
    c.szöveg_beállítás(szó);
    // The 1500 letters make pieces of 1000 and 500, so there is one cut, at 1000, and the expected
    // texts below are split there.
    ASSERT_EQ(c.Txt_feljegyzés.blockCount(), 2);
    c.Txt_feljegyzés.setFocus();
    c.Txt_feljegyzés.moveCursor(QTextCursor::Start);
    // End stops at the end of the piece, so what is typed next lands right at the cut.
    QTest::keyClick(&c.Txt_feljegyzés, Qt::Key_End);
    QTest::keyClicks(&c.Txt_feljegyzés, "yz");
    EXPECT_EQ(c.szöveg(), szó.left(1000) + "yz" + szó.mid(1000));

    // Right from the end of the piece goes on to the next one.
    QTest::keyClick(&c.Txt_feljegyzés, Qt::Key_Right);
    EXPECT_EQ(c.Txt_feljegyzés.textCursor().blockNumber(), 1);
    EXPECT_EQ(c.Txt_feljegyzés.textCursor().positionInBlock(), 0);
    // From the start of the second piece Backspace has to reach over the cut and take the "z"
    // before it; removing just the cut would leave the letters unchanged.
    QTest::keyClick(&c.Txt_feljegyzés, Qt::Key_Backspace);
    EXPECT_EQ(c.szöveg(), szó.left(1000) + "y" + szó.mid(1000));

    c.szöveg_beállítás(szó);
    c.Txt_feljegyzés.moveCursor(QTextCursor::Start);
    QTest::keyClick(&c.Txt_feljegyzés, Qt::Key_End);
    // Delete at the end of the first piece likewise takes the first letter of the next one,
    // leaving 1499 letters.
    QTest::keyClick(&c.Txt_feljegyzés, Qt::Key_Delete);
    EXPECT_EQ(c.szöveg(), szó.left(1000) + szó.mid(1001));
    EXPECT_FALSE(c.szöveg().contains(QLatin1Char('\n')));
}

TEST_F(Cetli, TheTextGetsTheFocusWithAllOfItSelectedFromTheStart)
{
    ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), jegyzet(3000, 2000, 2200, 2600)));
    frmcetli c(út("j.vevad"));
    c.show();
    // A widget gets the keyboard focus only in an active window, and it arrives with later events,
    // hence the wait below.
    QApplication::setActiveWindow(&c);
    ASSERT_TRUE(testsupport::megvárja([&] { return c.Txt_feljegyzés.hasFocus(); }));
    const QTextCursor kurzor = c.Txt_feljegyzés.textCursor();
    // Everything is selected with the cursor at the start and the anchor at the end, so typing
    // replaces the text while the box still shows its beginning.
    EXPECT_EQ(kurzor.position(), 0);
    EXPECT_EQ(kurzor.selectedText().size(), c.Txt_feljegyzés.toPlainText().size());
}

TEST_F(Cetli, TheCommandLineIsOnePath)
{
    // Arguments are joined with a blank, so a path with a blank that arrived in two parts is whole
    // again. Quotes around the whole path are taken off, those inside it stay, and a lone quote
    // gives an empty path.
    const struct {
        QStringList argumentumok;
        const char* út;
    } esetek[] = {
        {{}, ""},
        {{QStringLiteral("/home/a/jegyzet.vevad")}, "/home/a/jegyzet.vevad"},
        {{QStringLiteral("\"/home/a/két szó.vevad\"")}, "/home/a/két szó.vevad"},
        {{QStringLiteral("/home/a/két"), QStringLiteral("szó.vevad")}, "/home/a/két szó.vevad"},
        {{QStringLiteral("/a/\"idéz\".vevad")}, "/a/\"idéz\".vevad"},
        {{QStringLiteral("\"")}, ""},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(vevad_parancssor(e.argumentumok), QString::fromUtf8(e.út)) << e.út;
}

// A minimised note can be found again in the task bar, and is back where
// it stood, still on top.
TEST_F(Cetli, AMinimisedNoteCanBeFoundInTheTaskbar)
{
    frmcetli c;
    windows::moveWindow(&c, 5000, 4000);
    c.show();
    QTest::mouseClick(&c.Label_kicsi, Qt::LeftButton);
    EXPECT_TRUE(c.isMinimized());
    EXPECT_FALSE(windows::outOfTaskbar(c));
    // Takes the place of a click in the task bar; the window state settles once the events have
    // been processed.
    c.showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(windows::outOfTaskbar(c));
    EXPECT_TRUE(c.isVisible());
    EXPECT_FALSE(c.isMinimized());
    EXPECT_TRUE(c.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(windows::windowLeft(&c), 5000);
}

// ---- Closing ----------------------------------------------------------------

TEST_F(Cetli, AnUnchangedNoteClosesWithoutAQuestion)
{
    frmcetli c;
    c.show();
    QTest::mouseClick(&c.Label_bezár, Qt::LeftButton);
    // végek counts how often the program was told to end, so a test can see it without the test
    // program itself ending.
    EXPECT_EQ(végek, 1);
    EXPECT_FALSE(c.isVisible());
}

TEST_F(Cetli, AChangedNoteAnsweredNoEndsWithoutWriting)
{
    frmcetli c;
    c.show();
    c.Txt_feljegyzés.setPlainText(QStringLiteral("tej"));
    {
        Modálisok m{mentési_kérdés(QMessageBox::No)};
        c.vevad_bezárás();
    }
    EXPECT_EQ(végek, 1);
    // Looks for any file at all, not just one with an expected name.
    EXPECT_TRUE(QDir(driveC()).entryList(QDir::Files).isEmpty());
}

// Esc, and the question's own close box, are the way back to the note: as
// No they would end it with what she wrote lost.
TEST_F(Cetli, EscOnTheClosingQuestionKeepsTheNoteOpen)
{
    const std::function<void(QMessageBox*)> visszautak[] = {
        [](QMessageBox* m) { QTest::keyClick(m, Qt::Key_Escape); },
        [](QMessageBox* m) { m->close(); },
    };
    for (const auto& vissza : visszautak) {
        végek = 0;
        frmcetli c;
        c.show();
        c.Txt_feljegyzés.setPlainText(QStringLiteral("tej"));
        // Filled in while the question is open and compared afterwards; if no question came up, it
        // stays empty and the comparison fails.
        QString kérdés;
        {
            Modálisok m{[&](QWidget* w) {
                auto* mb = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(mb, nullptr);
                kérdés = mb->text();
                vissza(mb);
            }};
            c.vevad_bezárás();
        }
        EXPECT_EQ(kérdés, QStringLiteral("Menti a változásokat?"));
        EXPECT_EQ(végek, 0);
        EXPECT_TRUE(c.isVisible());
        // The flag has to stay set, or the next attempt to close would drop the text without
        // asking.
        EXPECT_TRUE(változott);
        EXPECT_EQ(c.szöveg(), QStringLiteral("tej"));
        EXPECT_TRUE(QDir(driveC()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(Cetli, AChangedNoteWithAFileIsWrittenThere)
{
    ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), jegyzet(3000, 2000, 2200, 2600)));
    frmcetli c(út("j.vevad"));
    c.show();
    c.Txt_feljegyzés.setPlainText(QStringLiteral("új szöveg"));
    {
        // One answer is enough: with a file name known, no dialog asks for one.
        Modálisok m{mentési_kérdés(QMessageBox::Yes)};
        c.vevad_bezárás();
    }
    EXPECT_EQ(végek, 1);
    Cetliadat olvasott;
    ASSERT_EQ(cetlifájl_olvasás(út("j.vevad"), olvasott).állapot, Olvasás::rendben);
    EXPECT_EQ(olvasott.szöveg, QStringLiteral("új szöveg"));
}

// A write that fails is reported, and the note stays open with its text:
// under the note's name stands a folder, or the disk is full, where the old
// note stays as it was.
TEST_F(Cetli, ANoteWhoseWriteFailsStaysOpen)
{
    ASSERT_TRUE(cetlifájl_írás(út("régi.vevad"), jegyzet(3000, 2000, 2200, 2600)));
    const QByteArray régi = readFile(út("régi.vevad"));
    // Each case makes the write fail in its own way: a folder already has the name, with no limit
    // on space, or the space is limited to 100 while the text alone has 407 characters.
    const struct {
        const char* eset;
        QString fájl;
        rlim_t hely;
    } esetek[] = {
        {"a folder under the name", út("mappa.vevad"), RLIM_INFINITY},
        {"a full disk", út("régi.vevad"), 100},
    };
    QDir().mkpath(út("mappa.vevad"));
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        végek = 0;
        frmcetli c;
        c.show();
        c.Txt_feljegyzés.setPlainText(QStringLiteral("fontos ") + QString(400, QLatin1Char('x')));
        // Set by hand after the note is built, so closing takes it for the note's file without
        // anything having been loaded from it.
        vevad_fájlnév = e.fájl;
        QString jelentés;
        {
            Modálisok m{mentési_kérdés(QMessageBox::Yes), [&jelentés](QWidget* w) {
                            auto* mb = qobject_cast<QMessageBox*>(w);
                            ASSERT_NE(mb, nullptr);
                            jelentés = mb->text();
                            mb->button(QMessageBox::Ok)->click();
                        }};
            // The limit holds just while the note is closing and is lifted at the end of the
            // block, before the checks read files again.
            const testsupport::TeleLemez tele(e.hely);
            c.vevad_bezárás();
        }
        // Only the beginning is compared, as more may follow the fixed words.
        EXPECT_TRUE(jelentés.startsWith(kMentésiHiba)) << jelentés.toStdString();
        EXPECT_EQ(végek, 0);
        EXPECT_TRUE(c.isVisible());
        EXPECT_TRUE(változott);
        EXPECT_EQ(c.szöveg(), QStringLiteral("fontos ") + QString(400, QLatin1Char('x')));
        // Byte for byte the old file, so a failed write must not have emptied or shortened it
        // first.
        EXPECT_TRUE(readFile(út("régi.vevad")) == régi);
    }
}

// Without a file the save dialog proposes the caption; a cancelled dialog
// ends the note without writing, a name typed without an extension gets
// ".vevad".
TEST_F(Cetli, ANoteWithoutAFileAsksForAName)
{
    // The cancelled round has to come first: the other one leaves lista.vevad behind, and the
    // check that no such file exists would then fail.
    for (const bool mégse : {true, false}) {
        végek = 0;
        frmcetli c;
        c.show();
        c.Txt_feljegyzés.setPlainText(QStringLiteral("  bevásárlás "));
        QString javaslat;
        Modálisok m{mentési_kérdés(QMessageBox::Yes),
                    [&](QWidget* w) {
                        auto* d = qobject_cast<QFileDialog*>(w);
                        ASSERT_NE(d, nullptr);
                        // fileNameEdit is the object name of the name field in Qt's own file
                        // dialog; a native dialog would have no such child.
                        javaslat = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                        if (mégse) {
                            d->reject();
                            return;
                        }
                        d->setDirectory(driveC());
                        // Typed without an extension.
                        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("lista"));
                        // accept is protected in QFileDialog, so it is called by name through the
                        // meta-object.
                        QMetaObject::invokeMethod(d, "accept");
                    }};
        c.vevad_bezárás();
        // The proposal is the caption, without the blanks around the text, plus the extension.
        EXPECT_EQ(javaslat, QStringLiteral("bevásárlás.vevad"));
        EXPECT_EQ(végek, 1);
        EXPECT_EQ(QFile::exists(út("lista.vevad")), !mégse);
    }
}

// Two notes side by side, for a person to look at.
TEST_F(Cetli, TwoNotes)
{
    ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), jegyzet(3000, 2000, 2600, 2200)));
    frmcetli egyik(út("j.vevad"));
    frmcetli másik;
    másik.Txt_feljegyzés.setPlainText(QString::fromUtf8("Holnap 8-kor:\nhívd fel Ödönt!\n\nŐszi szünet: ű ő"));
    egyik.show();
    másik.show();
    const QPixmap a = egyik.grab();
    const QPixmap b = másik.grab();
    EXPECT_EQ(a.size(), egyik.size());
    // The frame is drawn on top: the corner pixel is black.
    EXPECT_EQ(a.toImage().pixelColor(0, 0), QColor(Qt::black));
    // The picture is written only when this variable names a folder; otherwise the test ends after
    // the checks above.
    const QString mappa = qEnvironmentVariable("OZVEL_SCREENSHOTS");
    if (mappa.isEmpty())
        return;
    // The 30 extra pixels in width are a margin of 10 at the left, between the notes and at the
    // right, so the second note starts at a.width() + 20. The 20 in height are the margins above
    // and below.
    QImage kép(a.width() + b.width() + 30, std::max(a.height(), b.height()) + 20, QImage::Format_RGB32);
    kép.fill(QColor(60, 90, 130));
    QPainter p(&kép);
    p.drawPixmap(10, 10, a);
    p.drawPixmap(a.width() + 20, 10, b);
    // Painting has to be finished before the image is saved.
    p.end();
    QDir().mkpath(mappa);
    kép.save(mappa + QStringLiteral("/vevad-ket-cetli.png"));
}

} // namespace
} // namespace vevad
