#include "ekezet_fixture.h"

#include "shared/gamekit/huzas.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/frm_uzenet.h"
#include "testsupport/egerhuzas.h"
#include "zendro/ekezetpotlo/ekezetrajz.h"
#include "testsupport/varakozas.h"

#include <QFontMetricsF>
#include <QMouseEvent>

namespace {

using namespace ékezetpótló;

using testsupport::húzás;

// Whether a pixel is ink rather than the white ground.
bool tinta(QRgb p) { return qGray(p) < 210; }

// The rows of an image that hold ink: the first and the last, -1 for none.
std::pair<int, int> tintasorok(const QImage& k)
{
    int első = -1;
    int utolsó = -1;
    for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < k.width(); ++x)
            if (tinta(k.pixel(x, y))) {
                if (első < 0)
                    első = y;
                utolsó = y;
                break;
            }
    return {első, utolsó};
}

class EkezetAblak : public EkezetTeszt {
protected:
    static frm_ékezetpótló& j() { return windows::window<frm_ékezetpótló>(); }
    // The game on the screen and active, as the child finds it.
    static frm_ékezetpótló& látható()
    {
        frm_ékezetpótló& w = j();
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(testsupport::aktívvá_válik(&w));
        return w;
    }
    static Betűdoboz& doboz(int k) { return *j().Pic_betű[std::size_t(k)]; }
    static void jel(int jel, int betű) { húzás(&j().Pic_ékezet[std::size_t(jel)], &doboz(betű)); }
    static QString mutatott(int k)
    {
        const auto& p = doboz(k).printed();
        return p.empty() ? QString() : p.front().text;
    }
    // Puts the right mark on every letter that lacks it.
    static void helyes_jelölés()
    {
        const Feladat& f = j().feladat();
        for (int k = 0; k < f.darab(); ++k)
            if (f.állapot(k) != ékezetfajta(f.betűk()[k]))
                jel(ékezetfajta(f.betűk()[k]), k);
    }
    static void kész() { QTest::mouseClick(&j().cmd_kész, Qt::LeftButton); }
};

TEST_F(EkezetAblak, TheWordStandsInLetterBoxesWithThePractisedLettersBare)
{
    képtábla({{QStringLiteral("kád"), QStringLiteral("kád")}});
    csak({QStringLiteral("á")});
    frm_ékezetpótló& w = látható();
    képernyőkép(w, "ekezetpotlo");

    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Ékezetpótló")));
    EXPECT_EQ(w.Label_feladat.text(), QStringLiteral("Pótold a hiányzó ékezeteket!"));
    EXPECT_TRUE(w.cmd_kész.isDefault());
    EXPECT_TRUE(w.Pic_kép.hasPicture());
    EXPECT_EQ(w.képindex(), 0);
    ASSERT_EQ(int(w.Pic_betű.size()), 3);
    EXPECT_EQ(mutatott(0), QStringLiteral("k"));
    EXPECT_EQ(mutatott(1), QStringLiteral("a"));
    EXPECT_EQ(mutatott(2), QStringLiteral("d"));
    EXPECT_EQ(w.feladat().állapot(1), kNincsJel);
    const QRect sáv = w.Pic_képnév.rect();
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(doboz(k).isVisible());
        EXPECT_FALSE(doboz(k).bordered());
        EXPECT_TRUE(sáv.contains(doboz(k).geometry())) << k;
        if (k > 0) {
            EXPECT_EQ(doboz(k).x(), doboz(k - 1).geometry().right() + 1) << "right after the one before";
        }
    }
    for (int i = 0; i < frm_ékezetpótló::kHelyek; ++i)
        EXPECT_EQ(w.Pic_megold[std::size_t(i)].Tag.toInt(), -1);
}

TEST_F(EkezetAblak, TheRightMarkSolvesTheWordAndTheWrongOneChangesNothing)
{
    képtábla({{QStringLiteral("kád"), QStringLiteral("kád")}});
    csak({QStringLiteral("á")});
    frm_ékezetpótló& w = látható();

    jel(kKétPont, 1);
    EXPECT_EQ(w.feladat().állapot(1), kKétPont);
    EXPECT_TRUE(doboz(1).van_jel());
    rec->clear();
    kész();
    EXPECT_TRUE(szólt(QStringLiteral("rossz.wav")));
    EXPECT_EQ(w.feladat().állapot(1), kKétPont) << "a wrong answer leaves the marks";
    EXPECT_EQ(w.kitöltött_helyek(), 0);

    // The last mark wins; a click on the letter takes it back to the start.
    jel(kVessző, 0);
    EXPECT_EQ(w.feladat().állapot(0), kVessző);
    QTest::mouseClick(&doboz(0), Qt::LeftButton);
    EXPECT_EQ(w.feladat().állapot(0), kNincsJel);
    EXPECT_FALSE(doboz(0).van_jel());
    jel(kVessző, 1);
    EXPECT_EQ(w.feladat().állapot(1), kVessző);

    // A press and release on a mark box is no drop.
    QTest::mouseClick(&w.Pic_ékezet[2], Qt::LeftButton);
    // A drop anywhere but on a letter does nothing.
    húzás(&w.Pic_ékezet[2], &w.Pic_kép);
    EXPECT_EQ(w.feladat().állapot(1), kVessző);

    rec->clear();
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(szólt(QStringLiteral("hangok/jo.wav")));
    EXPECT_FALSE(szólt(QStringLiteral("rossz.wav")));
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.Pic_megold[0].Tag.toInt(), 0);
    EXPECT_TRUE(w.Pic_megold[0].hasPicture());
    EXPECT_EQ(w.feladat().állapot(1), kNincsJel) << "a new task follows";
}

TEST_F(EkezetAblak, EscSetsEveryLetterBack)
{
    képtábla({{QStringLiteral("tűzoltó"), QStringLiteral("tűz-ol-tó")}});
    csak({QStringLiteral("ű"), QStringLiteral("ó")});
    d().beállítások.betűmax = 7;
    frm_ékezetpótló& w = látható();
    ASSERT_EQ(w.feladat().darab(), 7);
    jel(kKettősVessző, 1);
    jel(kIPont, 2);
    jel(kVessző, 6);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible()) << "Esc never closes the game";
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(w.feladat().állapot(k), kNincsJel) << k;
        EXPECT_FALSE(doboz(k).van_jel()) << k;
    }
}

TEST_F(EkezetAblak, TheSixthWordBringsThePanelWithoutPraiseAndEmptiesTheRow)
{
    képtábla({{QStringLiteral("kád"), QStringLiteral("kád")}, {QStringLiteral("ló"), QStringLiteral("ló")}});
    frm_ékezetpótló& w = látható();
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        rec->clear();
        helyes_jelölés();
        kész();
        EXPECT_EQ(panelek, n >= 6 ? 1 : 0);
        const int kitöltve = n == 6 ? 0 : n % 6;
        EXPECT_EQ(w.kitöltött_helyek(), kitöltve);
        for (int h = 0; h < frm_ékezetpótló::kHelyek; ++h)
            EXPECT_EQ(w.Pic_megold[std::size_t(h)].hasPicture(), h < kitöltve) << h;
        EXPECT_EQ(szólt(QStringLiteral("hangok/jo.wav")), n != 6);
        if (n == 3)
            képernyőkép(w, "ekezetpotlo_harom_megoldott");
    }
    // A new game and the settings' OK leave the row as it is.
    QTest::keyClick(&w, Qt::Key_F2);
    d().cmd_ok_Click();
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_TRUE(w.Pic_megold[0].hasPicture());
}

TEST_F(EkezetAblak, APictureClickShowsTheSyllabifiedNameWhenAsked)
{
    képtábla({{QStringLiteral("csónak"), QStringLiteral("csó-nak")}});
    d().beállítások.szótagolva = true;
    frm_ékezetpótló& w = látható();
    EXPECT_EQ(w.feladat().betűk().join('|'), QStringLiteral("cs|ó|-|n|a|k"));
    EXPECT_EQ(mutatott(1), QStringLiteral("o"));
    QString név;
    Modálisok m{[&](QWidget* ü) {
        auto* u = dynamic_cast<közös::frm_üzenet*>(ü);
        ASSERT_NE(u, nullptr);
        név = u->név.text();
        u->cmd_ok.click();
    }};
    QTest::mouseClick(&w.Pic_kép, Qt::LeftButton);
    EXPECT_EQ(név, QStringLiteral("csó-nak"));

    // The solved slot shows the plain name.
    helyes_jelölés();
    kész();
    EXPECT_EQ(w.kitöltött_helyek(), 1);
}

TEST_F(EkezetAblak, WithNothingToPlayTheGameSaysSoAndStaysOpen)
{
    képtábla({{QStringLiteral("kutya"), QStringLiteral("ku-tya")}});
    bool üzent = false;
    Modálisok m{[&](QWidget* w) {
        auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
        ASSERT_NE(ü, nullptr);
        üzent = ü->pic_üzenet.Tag.toString() == játékkészlet::kNincsFeladat;
        ü->cmd_ok.click();
    }};
    frm_ékezetpótló& w = j();
    EXPECT_TRUE(üzent);
    EXPECT_FALSE(w.feladat().van());
    EXPECT_EQ(w.képindex(), -1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    rec->clear();
    w.cmd_kész_Click();
    EXPECT_FALSE(szólt(QStringLiteral("rossz.wav")));
}

// The marks are cut out of printed letters: each box holds its mark alone,
// within the top share that a drop lays over a letter.
TEST_F(EkezetAblak, EachMarkBoxHoldsOnlyItsMarkWithinTheDroppedShare)
{
    képtábla({{QStringLiteral("kád"), QStringLiteral("kád")}});
    frm_ékezetpótló& w = látható();
    for (int i = 0; i < kJelek; ++i) {
        SCOPED_TRACE(i);
        const QImage k = belső_kép(w.Pic_ékezet[std::size_t(i)]);
        if (!qEnvironmentVariable("OZVEL_SCREENSHOTS").isEmpty())
            k.scaled(k.size() * 6).save(qEnvironmentVariable("OZVEL_SCREENSHOTS") + QStringLiteral("/ekezetpotlo_jel%1.png").arg(i));
        const auto [első, utolsó] = tintasorok(k);
        ASSERT_GE(első, 0) << "the mark is there";
        EXPECT_LT(utolsó, kJelsáv * k.height()) << "nothing of the letter's body, nothing cut off";
    }
}

// Practised "i" and "í" show as a dotless stem; their mark puts the dot or
// the accent back over the stem.
TEST_F(EkezetAblak, CoversLeaveABareStemAndADroppedMarkLandsAboveIt)
{
    képtábla({{QStringLiteral("íj-bír-bicikli"), QStringLiteral("")}});
    csak({QStringLiteral("i"), QStringLiteral("í")});
    d().beállítások.betűmax = 12;
    frm_ékezetpótló& w = látható();
    const Feladat& f = w.feladat();
    ASSERT_EQ(f.betűk().join(""), QStringLiteral("íj-bír-bicikli"));
    const QFontMetricsF m(doboz(0).Font);
    for (int k : {0, 4, 8, 10, 13}) {
        SCOPED_TRACE(k);
        const QImage kép = doboz(k).kép();
        if (!qEnvironmentVariable("OZVEL_SCREENSHOTS").isEmpty())
            kép.scaled(kép.size() * 6).save(qEnvironmentVariable("OZVEL_SCREENSHOTS") + QStringLiteral("/ekezetpotlo_betu%1.png").arg(k));
        // The stem starts at the x-height; above it nothing may be left.
        const double alap = kép.height() * m.ascent() / m.height();
        const double xmagasság = alap - kép.height() * m.xHeight() / m.height();
        const auto [első, utolsó] = tintasorok(kép);
        EXPECT_GE(első, int(xmagasság) - 1) << "dot or accent left uncovered";
        EXPECT_GE(utolsó, int(alap) - 2) << "the stem stands";
        jel(ékezetfajta(f.betűk()[k]), k);
        const auto [jeles, jeles_vége] = tintasorok(doboz(k).kép());
        EXPECT_LT(jeles, int(xmagasság) - 1) << "the mark is above the stem";
        EXPECT_EQ(jeles_vége, utolsó);
    }
    EXPECT_TRUE(f.helyes());
}

// For a person to look at: the marks and a word with every practised
// letter, bare and with its mark.
TEST_F(EkezetAblak, AWordWithEveryPractisedLetterCanBeLookedAt)
{
    képtábla({{QStringLiteral("áéiíóöőúüű"), QStringLiteral("")}});
    d().beállítások.betűmax = 12;
    frm_ékezetpótló& w = látható();
    ASSERT_EQ(w.feladat().darab(), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(w.feladat().állapot(k), kNincsJel) << k;
    képernyőkép(w, "ekezetpotlo_csupasz");
    helyes_jelölés();
    képernyőkép(w, "ekezetpotlo_jelekkel");
    EXPECT_TRUE(w.feladat().helyes());
}

TEST_F(EkezetAblak, F1InTheGameAndTheDialogOpensItsHelpAndClosingUnloadsTheSettings)
{
    képtábla({{QStringLiteral("kád"), QStringLiteral("kád")}});
    frm_ékezetpótló& w = látható();
    ASSERT_TRUE(windows::isLoaded<frm_ékezetpótló_beáll>()) << "the first task read the settings";
    QTest::keyClick(&w.cmd_kész, Qt::Key_F1);
    d().cmd_súgó.click();
    QTest::keyClick(&d().Check_betű[3], Qt::Key_F1);
    ASSERT_EQ(started.size(), 3u);
    for (const testsupport::Indítás& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/ekezetpot.mht")));
    w.close();
    EXPECT_FALSE(windows::isLoaded<frm_ékezetpótló_beáll>());
}

// A box's inner picture is kept for the run by all the box is drawn from:
// a box printed alike gives the kept picture, one printed otherwise its own.
TEST(EkezetBelsoKep, KeptByAllTheBoxIsDrawnFrom)
{
    QWidget ablak;
    windows::PictureBox a(&ablak);
    windows::PictureBox b(&ablak);
    windows::PictureBox c(&ablak);
    for (windows::PictureBox* d : {&a, &b, &c}) {
        windows::place(d, 0, 0, 900, 900);
        d->Font.setPointSize(24);
    }
    a.print(60, 60, QStringLiteral("á"));
    b.print(60, 60, QStringLiteral("á"));
    c.print(60, 60, QStringLiteral("ö"));
    const QImage á = belső_kép(a);
    EXPECT_TRUE(belső_kép(b) == á);
    EXPECT_FALSE(belső_kép(c) == á);
    c.Cls();
    c.print(60, 60, QStringLiteral("á"));
    EXPECT_TRUE(belső_kép(c) == á);
}

// A mark's dragged picture is kept with the mark's image: the same image
// gives it again, a changed image its own.
TEST(EkezetHuzokep, FollowsTheMarksImage)
{
    QImage jel(20, 20, QImage::Format_RGB32);
    jel.fill(Qt::white);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            jel.setPixelColor(x, y, Qt::black);
    const QPixmap első = húzókép(jel);
    EXPECT_EQ(húzókép(jel).cacheKey(), első.cacheKey());
    EXPECT_EQ(első.toImage().pixelColor(10, 10).alpha(), 255) << "ink shows";
    EXPECT_EQ(első.toImage().pixelColor(3, 3).alpha(), 0) << "paper is see-through";

    jel.fill(Qt::white);
    EXPECT_EQ(húzókép(jel).toImage().pixelColor(10, 10).alpha(), 0) << "the mark is gone";
}

} // namespace
