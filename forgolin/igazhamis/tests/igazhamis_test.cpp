#include "forgolin/igazhamis/frm_igazhamis.h"
#include "forgolin/igazhamis/igazhamis.h"

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/modalis.h"

#include <QCoreApplication>
#include <QTest>
#include <set>

namespace {

namespace mh = Module_hasznos;
using forgolin::frm_igazhamis;

class IgazHamis : public testsupport::ForgolinJátékteszt<> {
protected:
    IgazHamis() : ForgolinJátékteszt(QString()) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        frm_igazhamis::képindex = 0;
    }
    void TearDown() override
    {
        windows::unload<frm_igazhamis>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::képtábla_ürítés();
        ForgolinJátékteszt::TearDown();
    }

    // Records of a true and a false statement each, the picture a starter
    // picture; an empty text leaves the record without that line.
    void állítások(const std::vector<std::pair<QString, QString>>& párok)
    {
        mh::képadatbázis.clear();
        for (const auto& [igaz, hamis] : párok) {
            mh::képadat r;
            r[mh::mező_kép] = testsupport::forrásadatok() + "kepek/1.wmf";
            r[mh::mező_igaz] = igaz;
            r[mh::mező_hamis] = hamis;
            mh::képadatbázis.push_back(r);
        }
        mh::utolsó_képindex = std::int16_t(párok.size() - 1);
    }

    static frm_igazhamis& játék() { return windows::window<frm_igazhamis>(); }
    // The label showing the true statement, and the other one.
    static int igaz_helye(const frm_igazhamis& w)
    {
        const QString& igaz = mh::képadatbázis[std::size_t(frm_igazhamis::képindex)][mh::mező_igaz];
        return w.lbl_állítás[0].text() == igaz ? 0 : 1;
    }
    static void jó(frm_igazhamis& w) { w.lbl_állítás_Click(igaz_helye(w)); }
    static int kitöltve(const frm_igazhamis& w)
    {
        const int szabad = w.eredménysor.első_szabad();
        return szabad < 0 ? 6 : szabad;
    }
};

// Only a record with both statements is a task; the draw never repeats the
// previous picture while another fits, and the text decides the answer.
TEST_F(IgazHamis, RulesDrawOnlyWholeRecordsNeverThePreviousAndJudgeByExactText)
{
    állítások({{"A kutya ugat.", "A kutya repül."}, {"", "Hamis."}, {"Igaz.", ""},
               {"A cica nyávog.", "A cica ugat."}, {"Egyforma.", "Egyforma."}});
    for (int előző : {0, 3, 4})
        for (int n = 0; n < 100; ++n) {
            const std::optional<int> k = forgolin::igazhamis::kép_sorsolás(előző);
            ASSERT_TRUE(k);
            EXPECT_NE(*k, előző);
            EXPECT_TRUE(forgolin::igazhamis::jelölt(*k));
        }
    std::set<int> helyek;
    for (int n = 0; n < 50; ++n) {
        const forgolin::igazhamis::Feladat f = forgolin::igazhamis::feladat(0);
        helyek.insert(f.igaz_helye);
        EXPECT_EQ(f.állítások[std::size_t(f.igaz_helye)], "A kutya ugat.");
        EXPECT_EQ(f.állítások[std::size_t(1 - f.igaz_helye)], "A kutya repül.");
    }
    EXPECT_EQ(helyek.size(), 2u);
    EXPECT_TRUE(forgolin::igazhamis::helyes(0, "A kutya ugat."));
    EXPECT_FALSE(forgolin::igazhamis::helyes(0, "a kutya ugat."));
    EXPECT_FALSE(forgolin::igazhamis::helyes(0, "A kutya repül."));
    EXPECT_TRUE(forgolin::igazhamis::helyes(4, "Egyforma."));

    állítások({{"", "Hamis."}, {"Igaz.", ""}});
    EXPECT_FALSE(forgolin::igazhamis::kép_sorsolás(0));
}

// A wrong click beeps and keeps everything; the other one then counts. A
// record of two equal statements shows both, and either is right.
TEST_F(IgazHamis, AWrongClickKeepsTheTaskAndEqualStatementsAreBothRight)
{
    állítások({{"A", "x"}, {"A kutya ugat.", "A kutya tojást tojik."}});
    frm_igazhamis& w = játék();
    ASSERT_EQ(frm_igazhamis::képindex, 1) << "the first task never shows record 0 while another fits";
    const int igaz = igaz_helye(w);
    const QString hamis = w.lbl_állítás[std::size_t(1 - igaz)].text();
    EXPECT_EQ(hamis, "A kutya tojást tojik.");
    rec->clear();
    w.lbl_állítás_Click(1 - igaz);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(w.lbl_állítás[std::size_t(1 - igaz)].text(), hamis);
    EXPECT_EQ(kitöltve(w), 0);
    w.lbl_állítás_Click(igaz);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(kitöltve(w), 1);
    EXPECT_EQ(w.eredménysor.felirat[0].text(), "A kutya ugat.");
    EXPECT_TRUE(w.eredménysor.kép[0].hasPicture());

    for (int eset = 0; eset < 2; ++eset) {
        állítások({{"Egyforma.", "Egyforma."}, {"B", "y"}});
        frm_igazhamis::képindex = 1;
        w.mnu_file_új_játék_Click();
        ASSERT_EQ(frm_igazhamis::képindex, 0);
        EXPECT_EQ(w.lbl_állítás[0].text(), "Egyforma.");
        EXPECT_EQ(w.lbl_állítás[1].text(), "Egyforma.");
        w.lbl_állítás_Click(eset);
        EXPECT_EQ(kitöltve(w), 1) << eset;
    }
}

// The sixth right answer is praised, fills the sixth slot, and only then
// brings the panel over the full row; afterwards the row is empty and a new
// task stands. "Új játék" empties the row without a sound.
TEST_F(IgazHamis, TheSixthAnswerIsPraisedFilledThenThePanelAndNewGameEmptiesSilently)
{
    készlet(testsupport::Képkészlet::kezdő);
    egy_dicsérőhang();
    frm_igazhamis& w = játék();
    const auto dicséretek = [this] { return rec->actions().filter("open").filter("béka.wav").size(); };
    std::vector<int> panelkor;
    játékkészlet::gratuláció() = [&] { panelkor = {int(dicséretek()), kitöltve(w)}; };
    for (int i = 0; i < 5; ++i)
        jó(w);
    EXPECT_EQ(kitöltve(w), 5);
    EXPECT_TRUE(panelkor.empty());
    const int hatodik = frm_igazhamis::képindex;
    jó(w);
    EXPECT_EQ(panelkor, (std::vector<int>{6, 6}));
    EXPECT_EQ(kitöltve(w), 0);
    EXPECT_NE(frm_igazhamis::képindex, hatodik);
    EXPECT_FALSE(w.lbl_állítás[0].text().isEmpty());

    for (int i = 0; i < 3; ++i)
        jó(w);
    rec->clear();
    const int előtte = frm_igazhamis::képindex;
    w.mnu_file_új_játék_Click();
    EXPECT_EQ(kitöltve(w), 0);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FALSE(w.eredménysor.kép[i].hasPicture());
    EXPECT_NE(frm_igazhamis::képindex, előtte);
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(rec->beeps(), 0);
}

// The picture of the last task is the window's for the whole run: the first
// task of an opening is never the last one of the opening before.
TEST_F(IgazHamis, NoPictureTwiceInARowAcrossReopeningAndBothStatementsInOneSize)
{
    állítások({{"Rövid.", "Ez az állítás sokkal de sokkal hosszabb a másiknál, jóval több szóból áll."},
               {"A kutya ugat.", "A kutya tojást tojik."}});
    int előző = 0;
    for (int nyitás = 0; nyitás < 6; ++nyitás) {
        frm_igazhamis& w = játék();
        EXPECT_NE(frm_igazhamis::képindex, előző) << nyitás;
        EXPECT_EQ(w.lbl_állítás[0].font().pointSize(), w.lbl_állítás[1].font().pointSize());
        előző = frm_igazhamis::képindex;
        windows::unload<frm_igazhamis>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With no record of both statements the game says so, stays open with
// nothing to click, and "Új játék" tries again.
TEST_F(IgazHamis, WithoutAWholeRecordItSaysSoAndNewGameTriesAgain)
{
    állítások({{"", "Hamis."}});
    {
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        játék();
    }
    frm_igazhamis& w = játék();
    EXPECT_FALSE(w.van_feladat());
    EXPECT_TRUE(w.lbl_állítás[0].text().isEmpty());
    rec->clear();
    w.lbl_állítás_Click(0);
    EXPECT_EQ(rec->beeps(), 0);
    állítások({{"", "Hamis."}, {"A kutya ugat.", "A kutya repül."}});
    w.mnu_file_új_játék_Click();
    EXPECT_TRUE(w.van_feladat());
    EXPECT_EQ(frm_igazhamis::képindex, 1);
}

// The menus as the child sees them; F1 opens the game's page maximised, and
// "Kilép" closes the window.
TEST_F(IgazHamis, MenusHelpAndExit)
{
    állítások({{"A kutya ugat.", "A kutya repül."}, {"A cica nyávog.", "A cica ugat."}});
    frm_igazhamis& w = játék();
    testsupport::aktív(w);
    QStringList feliratok;
    for (QMenu* m : {&w.mnu_fájl, &w.mnu_súgó}) {
        feliratok << m->title();
        for (QAction* a : m->actions())
            feliratok << a->text();
    }
    EXPECT_EQ(feliratok, (QStringList{"Fájl", "Új játék", "", "Kilép", "&Súgó", "&Súgó" + QString(18, ' ')}));
    testsupport::billentyű(w, Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith("forgol/help/igazhamis - a feladat.mht"));
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
    w.mnu_fájl.actions().back()->trigger();
    EXPECT_FALSE(w.isVisible());
}

// The starter set as the child meets it, for a look at the window.
TEST_F(IgazHamis, Screenshot)
{
    készlet(testsupport::Képkészlet::kezdő);
    frm_igazhamis& w = játék();
    jó(w);
    jó(w);
    w.show();
    QTest::qWait(50);
    képernyőkép(w, "forgolin_igazhamis");
    EXPECT_EQ(kitöltve(w), 2);
}

} // namespace
