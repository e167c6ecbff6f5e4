#include "forgolin/parosito/frm_parosito.h"
#include "forgolin/parosito/frm_parosito_beall.h"
#include "forgolin/parosito/parositas.h"

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/layout_guard.h"
#include "testsupport/modalis.h"

#include <QCoreApplication>
#include <QTest>
#include <set>

namespace {

namespace mh = Module_hasznos;
namespace pa = forgolin::parosito;
using forgolin::frm_párosító;
using forgolin::frm_párosító_beáll;
using pa::Oszlop;

class Parosito
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<frm_párosító, frm_párosító_beáll>> {
protected:
    Parosito() : ForgolinJátékteszt(QStringLiteral("paros.ini")) {}

    void TearDown() override
    {
        windows::unload<frm_párosító>();
        windows::unload<frm_párosító_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::képtábla_ürítés();
        ForgolinJátékteszt::TearDown();
    }

    static void meghatározások(const QStringList& m) { testsupport::meghatározások(m); }
    static QStringList hét()
    {
        return {"Ugat.", "Nyávog.", "", "Röfög.", "Bőg, ha éhes, és a réten legel.", "Mekeg.", "Brekeg.", "Hápog."};
    }

    static int tag(const windows::PictureBox& p) { return p.Tag.toString().toInt(); }
    // The definition box of the record shown in picture box `kép`.
    static int párja(const frm_párosító& w, int kép)
    {
        for (int i = 0; i < pa::kPárok; ++i)
            if (tag(w.lbl_feladvány[std::size_t(i)]) == tag(w.pic_feladvány[std::size_t(kép)]))
                return i;
        return -1;
    }
    static QPoint közepe(const frm_párosító& w, const QWidget& d)
    {
        return d.mapTo(&w.ügyfélterület, d.rect().center());
    }
    // A line drawn with the mouse from the middle of `honnan` to `hová`,
    // points of the client area.
    static void vonal(frm_párosító& w, QWidget& honnan, QPoint hová)
    {
        // The pressed box keeps the mouse, so every event of the line is
        // its own, wherever the pointer goes.
        const QPoint innen = honnan.rect().center();
        const QPoint oda = honnan.mapFrom(&w.ügyfélterület, hová);
        QTest::mousePress(&honnan, Qt::LeftButton, {}, innen);
        QTest::mouseMove(&honnan, (innen + oda) / 2);
        QTest::mouseMove(&honnan, oda);
        QTest::mouseRelease(&honnan, Qt::LeftButton, {}, oda);
    }
    static void pár(frm_párosító& w, int kép, int meghatározás)
    {
        vonal(w, w.pic_feladvány[std::size_t(kép)], közepe(w, w.lbl_feladvány[std::size_t(meghatározás)]));
    }
    static int vonalak(const frm_párosító& w, bool törlő)
    {
        int n = 0;
        for (const auto& v : w.rajzlap.vonalak)
            n += v.törlő == törlő ? 1 : 0;
        return n;
    }
    static void mód(bool mindenkor) { beállító().beállítások.Option_ellenőr0 = mindenkor; }
};

// Five records, every definition different even where records share one,
// each in both columns once.
TEST_F(Parosito, BoardsHoldFiveDifferentDefinitionsInBothColumns)
{
    meghatározások({"Ugat.", "Ugat.", "Nyávog.", "", "Röfög.", "Ugat.", "Bőg.", "Mekeg."});
    std::set<int> látott;
    int egyforma = 0;
    for (int kör = 0; kör < 300; ++kör) {
        const std::optional<pa::Tábla> t = pa::tábla();
        ASSERT_TRUE(t);
        std::set<QString> szövegek;
        for (int k : t->meghatározások)
            szövegek.insert(pa::meghatározása(k));
        EXPECT_EQ(szövegek.size(), 5u);
        EXPECT_FALSE(szövegek.contains(QString()));
        EXPECT_EQ(std::set<int>(t->képek.begin(), t->képek.end()),
                  std::set<int>(t->meghatározások.begin(), t->meghatározások.end()));
        látott.insert(t->meghatározások.begin(), t->meghatározások.end());
        egyforma += t->képek == t->meghatározások ? 1 : 0;
    }
    EXPECT_LT(egyforma, 20) << "the columns are shuffled apart";
    EXPECT_TRUE(látott.contains(7)) << "the last record can come";
    meghatározások({"Ugat.", "Ugat.", "Nyávog.", "Röfög.", "Bőg.", ""});
    EXPECT_FALSE(pa::tábla());
}

TEST_F(Parosito, ReleaseTargetIsStrictlyInsideTheFirstBox)
{
    const std::array<QRect, pa::kPárok> d = {QRect(10, 10, 20, 20), QRect(10, 40, 20, 20), QRect(10, 70, 20, 20),
                                             QRect(10, 100, 20, 20), QRect(10, 130, 20, 20)};
    const std::vector<std::pair<QPoint, int>> esetek = {
        {{20, 20}, 0}, {{11, 11}, 0}, {{10, 20}, -1}, {{30, 20}, -1}, {{20, 30}, -1},
        {{20, 50}, 1}, {{20, 139}, 4}, {{20, 35}, -1}, {{0, 0}, -1}};
    for (const auto& [p, várt] : esetek)
        EXPECT_EQ(pa::célpont(d, p), várt) << p.x() << ',' << p.y();
}

// Judging a line: either end, both modes, the column used up.
TEST_F(Parosito, LinesAreJudgedInBothModesAndAUsedUpColumnRestarts)
{
    const pa::Tábla t{{10, 11, 12, 13, 14}, {14, 13, 12, 11, 10}};
    pa::Játszma j(t);
    // Right from either end; a closed box can still be a target.
    pa::Lezárás l = j.vonal(Oszlop::kép, 0, 4, true);
    EXPECT_TRUE(l.jó);
    EXPECT_FALSE(j.nyitott(Oszlop::kép, 0));
    EXPECT_FALSE(j.nyitott(Oszlop::meghatározás, 4));
    l = j.vonal(Oszlop::meghatározás, 3, 1, true);
    EXPECT_TRUE(l.jó);
    EXPECT_EQ(j.megoldott(), 2);
    // Checked at once: a wrong line goes, its boxes stay open.
    l = j.vonal(Oszlop::kép, 2, 0, true);
    EXPECT_TRUE(l.hiba && l.törlés);
    EXPECT_TRUE(j.nyitott(Oszlop::kép, 2));
    // No target: erased silently.
    l = j.vonal(Oszlop::kép, 2, -1, false);
    EXPECT_TRUE(l.törlés && !l.hiba && !l.jó);
    EXPECT_TRUE(j.nyitott(Oszlop::kép, 2));
    // Checked at the end: a wrong line stays and closes both.
    l = j.vonal(Oszlop::kép, 2, 0, false);
    EXPECT_TRUE(l.hiba && !l.törlés && !l.újrakezdés);
    EXPECT_FALSE(j.nyitott(Oszlop::kép, 2));
    EXPECT_FALSE(j.nyitott(Oszlop::meghatározás, 0));
    // The last open picture used, wrongly: the same board again.
    EXPECT_FALSE(j.vonal(Oszlop::kép, 3, 2, false).újrakezdés);
    l = j.vonal(Oszlop::kép, 4, 1, false);
    EXPECT_TRUE(l.hiba && l.újrakezdés);
    EXPECT_EQ(j.megoldott(), 0);
    for (int i = 0; i < pa::kPárok; ++i)
        EXPECT_TRUE(j.nyitott(Oszlop::kép, i) && j.nyitott(Oszlop::meghatározás, i));
    EXPECT_EQ(j.tábla().képek, t.képek);
    // Five right pairs: done.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(j.vonal(Oszlop::kép, i, 4 - i, false).kész);
    l = j.vonal(Oszlop::meghatározás, 0, 4, false);
    EXPECT_TRUE(l.jó && l.kész && !l.újrakezdés);
}

// One size for all five, grown from 8 to the first that overflows; too long
// even at 8 stays at 8.
TEST_F(Parosito, TheDefinitionsShareTheSizeOfTheWidest)
{
    // A fake font: every character 100 twips wide per point, 20 high per point.
    struct Mérő : windows::FontMeasurer {
        windows::TextSize measure(const QFont&, int p, const QString& t) override
        {
            return {double(t.size()) * 10 * p, 20.0 * p};
        }
    } m;
    const QFont f;
    const std::array<QString, 5> rövidek = {"ab", "abcd", "a", "abc", "abcd"};
    // abcd: 40p twips wide; 0.9 × 1000 = 900 → 22 fits (880), 23 (920) is kept.
    EXPECT_EQ(pa::pontméret(m, f, rövidek, 1000, 5000), 23);
    const std::array<QString, 5> hosszú = {"a", "b", QString(200, 'x'), "c", "d"};
    EXPECT_EQ(pa::pontméret(m, f, hosszú, 1000, 5000), 8);
}

// Lines drawn with the mouse: from either end, a release on the own column
// or on the background erases silently, a wrong line checked at once goes.
TEST_F(Parosito, MouseLinesFromEitherEndAndSilentErasing)
{
    meghatározások(hét());
    egy_dicsérőhang();
    mód(true);
    frm_párosító& w = látható_játék();
    rec->clear();
    // Own column, background: erased, no sound.
    vonal(w, w.pic_feladvány[0], közepe(w, w.pic_feladvány[3]));
    vonal(w, w.pic_feladvány[0], QPoint(w.lbl_feladvány[0].x() - 20, w.pic_feladvány[0].y() + 10));
    EXPECT_EQ(vonalak(w, false), 2);
    EXPECT_EQ(vonalak(w, true), 2);
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_TRUE(w.pic_feladvány[0].isEnabled());
    // Wrong, checked at once: the error sound, the line goes, boxes open.
    const int rossz = (párja(w, 0) + 1) % pa::kPárok;
    pár(w, 0, rossz);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(vonalak(w, true), 3);
    EXPECT_TRUE(w.pic_feladvány[0].isEnabled());
    EXPECT_TRUE(w.lbl_feladvány[std::size_t(rossz)].isEnabled());
    // Right from the definition's end.
    const int jó = párja(w, 1);
    vonal(w, w.lbl_feladvány[std::size_t(jó)], közepe(w, w.pic_feladvány[1]));
    EXPECT_FALSE(w.pic_feladvány[1].isEnabled());
    EXPECT_FALSE(w.lbl_feladvány[std::size_t(jó)].isEnabled());
    EXPECT_EQ(w.játszma().megoldott(), 1);
    EXPECT_EQ(vonalak(w, false), 4);
    // A closed box begins no line.
    vonal(w, w.pic_feladvány[1], közepe(w, w.lbl_feladvány[0]));
    EXPECT_EQ(vonalak(w, false), 4);
    // Only the left button begins a line.
    QTest::mousePress(&w.ügyfélterület, Qt::RightButton, {}, közepe(w, w.pic_feladvány[2]));
    QTest::mouseRelease(&w.ügyfélterület, Qt::RightButton, {}, közepe(w, w.pic_feladvány[2]));
    EXPECT_EQ(vonalak(w, false), 4);
}

// Checked at the end: a wrong line stays; the last picture used with a
// wrong pair among the lines brings the same board again, with two error
// sounds when the last line is wrong itself.
TEST_F(Parosito, UsedUpColumnRestartsTheSameBoard)
{
    meghatározások(hét());
    mód(false);
    frm_párosító& w = látható_játék();
    std::array<int, 5> képek, szövegek;
    for (int i = 0; i < 5; ++i) {
        képek[std::size_t(i)] = tag(w.pic_feladvány[std::size_t(i)]);
        szövegek[std::size_t(i)] = tag(w.lbl_feladvány[std::size_t(i)]);
    }
    rec->clear();
    // Each picture to the definition of the next: all wrong.
    std::array<int, 5> célok;
    for (int i = 0; i < 5; ++i)
        célok[std::size_t(i)] = párja(w, (i + 1) % 5);
    for (int i = 0; i < 4; ++i)
        pár(w, i, célok[std::size_t(i)]);
    EXPECT_EQ(rec->beeps(), 4);
    EXPECT_EQ(vonalak(w, false), 4);
    EXPECT_EQ(vonalak(w, true), 0);
    EXPECT_FALSE(w.pic_feladvány[0].isEnabled());
    képernyőkép(w, "forgolin_parosito_vonalak");
    pár(w, 4, célok[4]);
    EXPECT_EQ(rec->beeps(), 6);
    EXPECT_TRUE(w.rajzlap.vonalak.empty());
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(w.pic_feladvány[std::size_t(i)].isEnabled());
        EXPECT_EQ(tag(w.pic_feladvány[std::size_t(i)]), képek[std::size_t(i)]);
        EXPECT_EQ(tag(w.lbl_feladvány[std::size_t(i)]), szövegek[std::size_t(i)]);
    }
}

// The fifth right pair: the panel over the five lines, then a new board.
// "Újrakezdi" and "Új játék" play nothing.
TEST_F(Parosito, FifthRightPairOpensThePanelAndTheMenuPlaysNoSound)
{
    meghatározások(hét());
    egy_dicsérőhang();
    mód(false);
    frm_párosító& w = látható_játék();
    int panelkor = -1;
    játékkészlet::gratuláció() = [&] { panelkor = vonalak(w, false); };
    rec->clear();
    for (int i = 0; i < 5; ++i)
        pár(w, i, párja(w, i));
    EXPECT_EQ(panelkor, 5);
    EXPECT_TRUE(w.rajzlap.vonalak.empty());
    EXPECT_EQ(w.játszma().megoldott(), 0);
    EXPECT_EQ(rec->beeps(), 0);
    int dicséret = 0;
    for (const QString& a : rec->actions())
        dicséret += a.contains(QStringLiteral("béka.wav")) && a.startsWith(QStringLiteral("open")) ? 1 : 0;
    EXPECT_EQ(dicséret, 5);

    pár(w, 0, párja(w, 0));
    const int kép0 = tag(w.pic_feladvány[0]);
    rec->clear();
    QTest::keyClick(&w, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(w.rajzlap.vonalak.empty());
    EXPECT_TRUE(w.pic_feladvány[0].isEnabled());
    EXPECT_EQ(tag(w.pic_feladvány[0]), kép0);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(rec->beeps(), 0);
}

// OK brings a new board even unchanged and writes the line; "Mégsem" keeps
// the board. A later game keeps the dialog's option without reading again.
TEST_F(Parosito, OkReplacesTheBoardAndCancelDoesNot)
{
    meghatározások(hét());
    frm_párosító& w = látható_játék();
    pár(w, 0, párja(w, 0));
    {
        Modálisok m{[](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }};
        beállító().megjelenítés();
    }
    EXPECT_EQ(w.rajzlap.vonalak.size(), 1u);
    {
        Modálisok m{[](QWidget* d) {
            dynamic_cast<frm_párosító_beáll&>(*d).Option_ellenőr[0].setChecked(true);
            QTest::keyClick(d, Qt::Key_Return);
        }};
        beállító().megjelenítés();
    }
    EXPECT_TRUE(w.rajzlap.vonalak.empty());
    EXPECT_EQ(ini_sorai(), QStringList({"True"}));
    ini({"False"});
    windows::unload<frm_párosító>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    játék();
    EXPECT_TRUE(beállító().beállítások.Option_ellenőr0);
}

TEST_F(Parosito, SettingsFileAndTooFewDefinitions)
{
    const std::vector<std::pair<QStringList, bool>> esetek = {
        {{"True"}, true}, {{"False"}, false}, {{"igen"}, false}, {{}, false}};
    for (const auto& [sorok, várt] : esetek) {
        ini(sorok);
        EXPECT_EQ(beállító().beállítások.Option_ellenőr0, várt) << sorok.join('|').toStdString();
        EXPECT_EQ(beállító().Option_ellenőr[1].isChecked(), !várt);
        windows::unload<frm_párosító_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    meghatározások({"Egy.", "Egy.", "Kettő.", "Három.", "Négy."});
    frm_párosító& w = látható_játék();
    EXPECT_FALSE(w.van_feladat());
    vonal(w, w.pic_feladvány[0], közepe(w, w.lbl_feladvány[0]));
    EXPECT_EQ(rec->beeps(), 0);
}

TEST_F(Parosito, WindowAndDialogLayout)
{
    ASSERT_EQ(testsupport::useFamilyFonts(), "");
    meghatározások(hét());
    frm_párosító& w = látható_játék();
    QCoreApplication::processEvents();
    testsupport::LayoutExceptions k;
    for (const auto& d : w.pic_feladvány)
        k.overlap(&w.rajzlap, &d, QStringLiteral("the lines lie under the boxes"));
    for (const auto& d : w.lbl_feladvány)
        k.overlap(&w.rajzlap, &d, QStringLiteral("the lines lie under the boxes"));
    k.overlap(&w.rajzlap, &w.label_feladat, QStringLiteral("the lines lie under the boxes"));
    const auto leletek = testsupport::layoutFindings(&w, k);
    EXPECT_TRUE(leletek.isEmpty()) << testsupport::describe(leletek);
    frm_párosító_beáll& d = beállító();
    d.show();
    QCoreApplication::processEvents();
    const auto dleletek = testsupport::layoutFindings(&d);
    EXPECT_TRUE(dleletek.isEmpty()) << testsupport::describe(dleletek);
    képernyőkép(d, "forgolin_parosito_beall");
    d.hide();
}

} // namespace
