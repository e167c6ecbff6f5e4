#include "forgolin/mondatkep/frm_mondatkep.h"
#include "forgolin/mondatkep/mondatkep.h"

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/modalis.h"

#include <QCoreApplication>
#include <QTest>
#include <map>
#include <set>

namespace {

namespace mh = Module_hasznos;
using forgolin::frm_mondatkép;

class MondatKep : public testsupport::ForgolinJátékteszt<> {
protected:
    MondatKep() : ForgolinJátékteszt(QString()) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        frm_mondatkép::képindex = 0;
    }
    void TearDown() override
    {
        windows::unload<frm_mondatkép>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::képtábla_ürítés();
        ForgolinJátékteszt::TearDown();
    }

    static void meghatározások(const QStringList& m) { testsupport::meghatározások(m); }
    static QStringList nyolc() { return {"Egy.", "Kettő.", "", "Három.", "Négy.", "Öt.", "Hat.", "Hét.", "Nyolc."}; }

    static frm_mondatkép& játék() { return windows::window<frm_mondatkép>(); }
    static int tag(const windows::PictureBox& p) { return p.Tag.toString().toInt(); }
    // The candidate place of picture `kép`, -1 when it is not shown.
    static int helye(const frm_mondatkép& w, int kép)
    {
        for (int i = 0; i < 6; ++i)
            if (tag(w.pic_feladványkép[std::size_t(i)]) == kép)
                return i;
        return -1;
    }
    static int kitöltve(const frm_mondatkép& w)
    {
        const int szabad = w.eredménysor.első_szabad();
        return szabad < 0 ? 6 : szabad;
    }
};

// Six different pictures with definitions, the described one at every place
// about as often; a record without a definition is never shown.
TEST_F(MondatKep, SixDifferentCandidatesWithDefinitionsAndTheAnswerAnywhere)
{
    meghatározások(nyolc());
    std::map<int, int> helyek;
    int előző = 0;
    for (int n = 0; n < 600; ++n) {
        const std::optional<forgolin::mondatkep::Feladat> f = forgolin::mondatkep::feladat(előző);
        ASSERT_TRUE(f);
        EXPECT_NE(f->kép, előző);
        EXPECT_EQ(f->meghatározás, mh::képadatbázis[std::size_t(f->kép)][mh::mező_meghatározás]);
        const std::set<int> képek(f->képek.begin(), f->képek.end());
        EXPECT_EQ(képek.size(), 6u);
        EXPECT_FALSE(képek.contains(2)) << "no definition";
        EXPECT_FALSE(képek.contains(-1));
        for (int i = 0; i < 6; ++i)
            if (f->képek[std::size_t(i)] == f->kép)
                ++helyek[i];
        előző = f->kép;
    }
    ASSERT_EQ(helyek.size(), 6u);
    for (const auto& [hely, db] : helyek)
        EXPECT_NEAR(db, 100, 40) << hely;

    // Fewer pictures than places: each once, the rest left free.
    meghatározások({"Egy.", "", "Kettő."});
    const std::optional<forgolin::mondatkep::Feladat> f = forgolin::mondatkep::feladat(0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kép, 2);
    EXPECT_EQ(std::count(f->képek.begin(), f->képek.end(), -1), 4);
    meghatározások({"", ""});
    EXPECT_FALSE(forgolin::mondatkep::feladat(0));
}

// A wrong click beeps and keeps the task; a picture whose definition reads
// exactly like the printed one is right too and fills the next slot with
// the definition and the clicked picture.
TEST_F(MondatKep, AWrongClickKeepsTheTaskAndAnIdenticalDefinitionCountsAsRight)
{
    meghatározások({"Ugat.", "Ugat.", "Nyávog.", "Röfög.", "Bőg.", "Mekeg.", "Brekeg."});
    frm_mondatkép& w = játék();
    const auto ugat_mindkettő = [&] {
        return frm_mondatkép::képindex <= 1 && helye(w, 1 - frm_mondatkép::képindex) >= 0;
    };
    for (int kör = 0; kör < 50 && !ugat_mindkettő(); ++kör)
        w.Form_Click();
    const int leírt = frm_mondatkép::képindex;
    ASSERT_LE(leírt, 1);
    const int iker = helye(w, 1 - leírt);
    ASSERT_GE(iker, 0);
    EXPECT_EQ(w.lbl_meghatározás.Tag.toString(), "Ugat.");
    int rossz = 0;
    while (tag(w.pic_feladványkép[std::size_t(rossz)]) <= 1)
        ++rossz;
    rec->clear();
    w.pic_feladványkép_Click(rossz);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(frm_mondatkép::képindex, leírt);
    EXPECT_EQ(kitöltve(w), 0);
    w.pic_feladványkép_Click(iker);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(kitöltve(w), 1);
    EXPECT_EQ(w.eredménysor.felirat[0].text(), "Ugat.");
    EXPECT_TRUE(w.eredménysor.kép[0].hasPicture());
    EXPECT_NE(frm_mondatkép::képindex, leírt);
}

// A click on the background gives a new task without a sound and keeps the
// row; a click on a control is not the background. The sixth right answer
// brings the panel over the full row, after which it is empty.
TEST_F(MondatKep, ABackgroundClickKeepsTheRowAndTheSixthBringsThePanel)
{
    meghatározások(nyolc());
    egy_dicsérőhang();
    frm_mondatkép& w = játék();
    testsupport::aktív(w);
    const auto jó = [&] { w.pic_feladványkép_Click(helye(w, frm_mondatkép::képindex)); };
    jó();
    jó();
    rec->clear();
    const int előtte = frm_mondatkép::képindex;
    QTest::mouseClick(&w.ügyfélterület, Qt::LeftButton, {}, QPoint(2, w.ügyfélterület.height() / 2));
    EXPECT_NE(frm_mondatkép::képindex, előtte);
    EXPECT_EQ(kitöltve(w), 2);
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(rec->beeps(), 0);
    képernyőkép(w, "forgolin_mondatkep");
    const int most = frm_mondatkép::képindex;
    QTest::mouseClick(&w.lbl_meghatározás, Qt::LeftButton);
    EXPECT_EQ(frm_mondatkép::képindex, most);

    int panelkor = -1;
    játékkészlet::gratuláció() = [&] { panelkor = kitöltve(w); };
    for (int i = 0; i < 4; ++i)
        jó();
    EXPECT_EQ(panelkor, 6);
    EXPECT_EQ(kitöltve(w), 0);
}

// The described picture of the last task is the window's for the run: the
// first task never describes record 0, nor repeats across a reopening.
TEST_F(MondatKep, NoDescribedPictureTwiceInARowAcrossReopening)
{
    meghatározások({"Egy.", "Kettő."});
    int előző = 0;
    for (int nyitás = 0; nyitás < 6; ++nyitás) {
        játék();
        EXPECT_NE(frm_mondatkép::képindex, előző) << nyitás;
        előző = frm_mondatkép::képindex;
        windows::unload<frm_mondatkép>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
