/*
 * Checks the window that pages through the pictures' definitions and true and false statements and
 * lets them be edited. The tests open it over five records whose list order differs from the table
 * order, then use its buttons and keys. They compare the boxes, the table, the .wms files and what
 * is reported on closing. In the window képid is a list position and megjelenített_index the table
 * index found there. Saving writes the file and the table, and the saved table indices are
 * gathered until the closing callback hands them over.
 */
#include "launcher/maintenance/frm_meghatarozasnezegeto.h"
#include "launcher/maintenance/tests/keszlet_fixture.h"

#include "shared/pictureset/leirasfajl.h"
#include "shared/windows/fitting.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

using namespace karbantartás;
using namespace karbantartás_teszt;
using képkészlet::szerkesztő_képtábla;

// Paging forward looks at the true statement, so igazzal decides whether a picture is skipped.
szerkesztő_képadat kép(const QString& név, bool igazzal)
{
    szerkesztő_képadat a = teljes(név);
    if (!igazzal)
        a.igaz.clear();
    return a;
}

class Nézegető : public KészletTeszt {
protected:
    void SetUp() override
    {
        KészletTeszt::SetUp();
        // Table order differs from the sorted list's order.
        felvesz("1", kép("dinnye", true));
        // File names count from 1 and table indices from 0, so alma is index 1 with the file
        // 2.wms.
        felvesz("2", kép("alma", true));
        felvesz("3", kép("eper", false));
        felvesz("4", kép("banán", false));
        felvesz("5", kép("citrom", false));
        // The list positions are therefore alma 0, banán 1, citrom 2, dinnye 3 and eper 4; alma
        // and dinnye alone have a true statement.
        lista.indexek = {1, 3, 4, 0, 2};  // alma banán citrom dinnye eper
    }
    void TearDown() override
    {
        // The window goes before the base class empties the table that it shows.
        windows::unload<frm_meghatározásnézegető>();
        // Deferred deletion otherwise waits for an event loop to run, so it is forced here and no
        // window lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KészletTeszt::TearDown();
    }

    // Connects the window to the list, sets the starting position and then shows it; pending
    // events are run so that the focus is settled before a test looks at it.
    frm_meghatározásnézegető& nyit(int képid)
    {
        auto& ablak = windows::window<frm_meghatározásnézegető>();
        ablak.kapcsolat(lista.kapcsolat(), [this](const std::vector<int>& m) { bezárások.push_back(m); });
        ablak.képid = képid;
        ablak.show();
        QApplication::processEvents();
        return ablak;
    }
    // Reads the lines back from the disk and not from the table, so a test can tell whether a save
    // reached the file. The result is dereferenced unchecked, so the file must be readable.
    QStringList leírás(int index)
    {
        return *képkészlet::leírás_sorai(szerkesztő_képtábla[std::size_t(index)].leírásútvonal);
    }

    Lista lista;
    std::vector<std::vector<int>> bezárások;
};

TEST_F(Nézegető, AKépidHelyénÁllóKépetMutatja)
{
    auto& v = nyit(0);
    // Position 0 leads to table index 1, which is alma and not the first record, dinnye.
    EXPECT_EQ(v.megjelenített_index, 1);
    EXPECT_EQ(v.txt_meghatározás.text(), "ez egy alma");
    EXPECT_EQ(v.txt_igaz.text(), "A alma igaz.");
    EXPECT_EQ(v.txt_hamis.text(), "A alma hamis.");
    EXPECT_EQ(v.kép.Tag.toInt(), 1);
    ASSERT_FALSE(v.kép.printed().empty());
    // The name is printed last, on top of its white halo, so it is the back entry.
    EXPECT_EQ(v.kép.printed().back().text, "alma");
    EXPECT_EQ(v.kép.printed().back().color, QColor(Qt::black));
    EXPECT_EQ(v.focusWidget(), &v.txt_meghatározás);
    EXPECT_EQ(v.txt_meghatározás.cursorPosition(), 0);
    EXPECT_EQ(v.windowTitle(), "Képszerkesztő - Meghatározásnézegető");
}

TEST_F(Nézegető, LapozásElőreÁtugorjaAzIgazNélkülieketHátraNem)
{
    struct Eset {
        const char* miért;
        int kezdet;
        bool előre;
        int várt;
    };
    // Forward from 0 passes 1 and 2, which have no true statement, and stops at 3. From 3 it
    // reaches 4, which has none either but is the last entry. Backward goes a single step, from 3
    // to 2.
    const Eset esetek[] = {
        {"banán and citrom have no true statement", 0, true, 3},
        {"the last entry is shown even without one", 3, true, 4},
        {"forward from the last entry does nothing", 4, true, 4},
        {"backward shows the one before, statement or not", 3, false, 2},
        {"backward from the first does nothing", 0, false, 0},
    };
    auto& v = nyit(0);
    for (const Eset& e : esetek) {
        // Setting képid alone does not change the picture; nézegető_megjelenítés has to follow.
        v.képid = e.kezdet;
        v.nézegető_megjelenítés();
        e.előre ? v.Command2_Click() : v.Command1_Click();
        EXPECT_EQ(v.képid, e.várt) << e.miért;
        EXPECT_EQ(v.megjelenített_index, lista.indexek[std::size_t(e.várt)]) << e.miért;
    }
}

TEST_F(Nézegető, MentésEgészLeírástÍrÉsTovábblép)
{
    auto& v = nyit(0);
    v.txt_meghatározás.setText("piros gyümölcs");
    v.txt_igaz.setText("Az alma fán terem.");
    v.txt_hamis.setText("Az alma kék.");
    QTest::mouseClick(&v.cmd_ment_és_következő, Qt::LeftButton);

    // The save steps forward by the same rule as paging, so it passes banán and citrom and lands
    // on dinnye.
    EXPECT_EQ(v.képid, 3);
    const QStringList sorok = leírás(1);
    // The whole description is written again, so lines that the window does not show must survive
    // with the edited ones at 5, 6 and 7.
    ASSERT_EQ(sorok.size(), 11);
    EXPECT_EQ(sorok[5], "piros gyümölcs");
    EXPECT_EQ(sorok[6], "Az alma fán terem.");
    EXPECT_EQ(sorok[7], "Az alma kék.");
    EXPECT_EQ(sorok[8], "tárgy");  // category, related and unrelated words kept
    EXPECT_EQ(sorok[9], "egy, kettő");
    EXPECT_EQ(sorok[10], "három");
    EXPECT_EQ(szerkesztő_képtábla[1].meghatározás, "piros gyümölcs");
    EXPECT_EQ(v.mentett_indexek(), std::vector<int>{1});

    // Save and back, from dinnye to citrom.
    v.txt_hamis.setText("A dinnye apró.");
    QTest::mouseClick(&v.cmd_ment_és_előző, Qt::LeftButton);
    EXPECT_EQ(v.képid, 2);
    EXPECT_EQ(leírás(0)[7], "A dinnye apró.");
    // The indices are kept in the order of saving: alma is 1, dinnye is 0.
    EXPECT_EQ(v.mentett_indexek(), (std::vector<int>{1, 0}));
}

TEST_F(Nézegető, LefelényílEldobjaEnterMenti)
{
    auto& v = nyit(0);
    const QStringList előtte = leírás(1);

    v.txt_igaz.setFocus();
    v.txt_igaz.setText("eldobott szöveg");
    // Down moves on without saving: the typed text reaches neither the table nor the file.
    QTest::keyClick(&v.txt_igaz, Qt::Key_Down);
    EXPECT_EQ(v.képid, 3);
    EXPECT_EQ(szerkesztő_képtábla[1].igaz, "A alma igaz.");
    EXPECT_EQ(leírás(1), előtte);

    QTest::keyClick(&v.txt_meghatározás, Qt::Key_Up);
    EXPECT_EQ(v.képid, 2);
    // Up went back one step to citrom, which has no true statement, so the box must be emptied and
    // not keep the text of dinnye.
    EXPECT_EQ(v.txt_igaz.text(), "");

    v.txt_igaz.setText("A citrom savanyú.");
    // Enter saves the shown picture and steps forward, from position 2 to 3.
    QTest::keyClick(&v.txt_igaz, Qt::Key_Return);
    EXPECT_EQ(leírás(4)[6], "A citrom savanyú.");
    EXPECT_EQ(v.képid, 3);
}

TEST_F(Nézegető, SikertelenMentésNemLépÉsSzól)
{
    auto& v = nyit(0);
    QFile::remove(kepek() + "/2.wms");
    // A folder under the name of alma's file makes the write fail.
    QDir().mkpath(kepek() + "/2.wms");  // cannot be written over
    v.txt_igaz.setText("új állítás");
    Üzenetek üzenetek;
    QTest::mouseClick(&v.cmd_ment_és_következő, Qt::LeftButton);

    ASSERT_EQ(üzenetek.szövegek.size(), 1);
    EXPECT_TRUE(üzenetek.szövegek[0].contains("2.wms"));
    // After a failure the picture and the typed text stay, so the user can try again. The table
    // keeps the old statement, so it may be changed only once the file has been written.
    EXPECT_EQ(v.képid, 0);
    EXPECT_EQ(v.txt_igaz.text(), "új állítás");
    EXPECT_EQ(szerkesztő_képtábla[1].igaz, "A alma igaz.");
    EXPECT_TRUE(v.mentett_indexek().empty());
}

TEST_F(Nézegető, LegalábbEgyCsoportLátszik)
{
    auto& v = nyit(0);
    // Hiding the group that has the focus must move the focus to a box that is still visible.
    v.chk_meghatározás_megjelenítése.click();
    EXPECT_TRUE(v.txt_meghatározás.isHidden());
    EXPECT_TRUE(v.chk_igaz_hamis_megjelenítése.isChecked());
    EXPECT_EQ(v.focusWidget(), &v.txt_igaz);

    // Clearing the statements brings the definition back.
    v.chk_igaz_hamis_megjelenítése.click();
    EXPECT_TRUE(v.txt_igaz.isHidden());
    EXPECT_TRUE(v.txt_hamis.isHidden());
    EXPECT_TRUE(v.chk_meghatározás_megjelenítése.isChecked());
    EXPECT_FALSE(v.txt_meghatározás.isHidden());
    EXPECT_EQ(v.focusWidget(), &v.txt_meghatározás);

    // And clearing the definition now shows the statements again.
    v.chk_meghatározás_megjelenítése.click();
    EXPECT_TRUE(v.txt_meghatározás.isHidden());
    EXPECT_FALSE(v.txt_igaz.isHidden());
    EXPECT_FALSE(v.txt_hamis.isHidden());
    EXPECT_EQ(v.focusWidget(), &v.txt_igaz);

    // Going on to another picture puts the caret in the visible box.
    v.Command2_Click();
    EXPECT_EQ(v.focusWidget(), &v.txt_igaz);
}

TEST_F(Nézegető, EscÉsBezárógombKijelöliAzUtolsótÉsJelenti)
{
    for (const bool esc : {true, false}) {
        // Both records are emptied for each pass, so the counts below belong to one closing.
        lista.kiválasztások.clear();
        bezárások.clear();
        auto& v = nyit(0);
        v.txt_igaz.setText("mentve");
        v.cmd_ment_és_következő_Click();  // alma saved, dinnye shown
        if (esc)
            QTest::keyClick(&v.txt_hamis, Qt::Key_Escape);
        else
            v.close();
        // The selection is a list position, 3 for dinnye, while the report holds table indices, 1
        // for alma.
        EXPECT_EQ(lista.kiválasztások, std::vector<int>{3});
        ASSERT_EQ(bezárások.size(), 1u);
        EXPECT_EQ(bezárások[0], std::vector<int>{1});
        EXPECT_FALSE(windows::isLoaded<frm_meghatározásnézegető>());
        // The closed window already counts as not loaded; running its deferred deletion removes it
        // before the next pass opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The editor's side of the closing: its boxes show its loaded record, and
// the viewer's report tells it to reread them, so that a later save of the
// editor's fields cannot write the old texts back.
TEST_F(Nézegető, MegnyitásMentésUtánASzerkesztőMezőiFrissülnek)
{
    const int betöltött = 1;  // alma, loaded in the editor
    QLineEdit szerkesztő_meghatározás(szerkesztő_képtábla[betöltött].meghatározás);
    // Reloads the box just when the loaded record is among the saved ones, comparing table indices
    // on both sides.
    const auto bezárva = [&](const std::vector<int>& mentett) {
        bezárások.push_back(mentett);
        if (std::find(mentett.begin(), mentett.end(), betöltött) != mentett.end())
            szerkesztő_meghatározás.setText(szerkesztő_képtábla[betöltött].meghatározás);
    };

    lista.kiválasztott = -1;
    // The opening call blocks until the modal window is closed, so the steps are queued beforehand
    // and run in its event loop.
    QTimer::singleShot(0, [] {
        auto& v = windows::window<frm_meghatározásnézegető>();
        EXPECT_TRUE(v.isModal());
        EXPECT_EQ(v.képid, 0);
        v.txt_meghatározás.setText("új meghatározás");
        // Enter saves alma and moves on to position 3, where Escape then closes the window.
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Return);
        QTest::keyClick(&v.txt_meghatározás, Qt::Key_Escape);
    });
    meghatározásnézegető_megnyitás(lista.kapcsolat(), bezárva);

    // First selected because nothing was, then the last viewed on closing.
    EXPECT_EQ(lista.kiválasztások, (std::vector<int>{0, 3}));
    ASSERT_EQ(bezárások.size(), 1u);
    EXPECT_EQ(szerkesztő_meghatározás.text(), "új meghatározás");
    EXPECT_EQ(leírás(betöltött)[5], "új meghatározás");
}

TEST_F(Nézegető, ÜresListánálNemNyílikMeg)
{
    lista.indexek.clear();
    // No timer is needed, as the call returns at once when there is nothing to show.
    meghatározásnézegető_megnyitás(lista.kapcsolat(), {});
    EXPECT_FALSE(windows::isLoaded<frm_meghatározásnézegető>());
}

// Every character 10 twips wide and 23 high per point.
class Betűmérő : public windows::FontMeasurer {
public:
    // Sizes grow evenly with the point size, so the expected font size and place can be worked out
    // without real fonts.
    windows::TextSize measure(const QFont&, int points, const QString& text) override
    {
        return {double(text.size()) * 10 * points, 23.0 * points};
    }
};

TEST_F(Nézegető, NévbeírásMéretÉsGlória)
{
    Betűmérő mérő;
    // The measurer is a local object that the library holds by pointer, so it is taken out again
    // at the end of the test.
    windows::setMeasurer(&mérő);
    auto& v = nyit(0);
    const double szél = v.kép.scaleWidth();
    const double mag = v.kép.scaleHeight();

    struct Eset {
        const char* miért;
        QString név;
        int pont;
    };
    // A line is 23 high per point, so a box 2300 high would allow 575 / 23 = 25 points. The 80
    // letters take 800 in width per point, 6400 at 8 points and 5600 at 7.
    const Eset esetek[] = {
        {"a short name grows until a quarter of the height", "ló", int((mag / 4) / 23)},
        {"a name too long at 8 points is drawn at 7", QString(80, 'm'), 7},
    };
    for (const Eset& e : esetek) {
        szerkesztő_képtábla[1].név = e.név;
        frm_meghatározásnézegető::névbeírás(v.kép, 1, true, false);
        const auto& p = v.kép.printed();
        // The count is 42 in both passes, so each drawing replaces the one before.
        ASSERT_EQ(p.size(), 42u) << e.miért;  // 41 halo copies and the name
        EXPECT_EQ(p.back().points, e.pont) << e.miért;
        const double w = double(e.név.size()) * 10 * e.pont;
        // The name is centred across the box and rests on its lower edge, rounded to whole units.
        const QPointF hely(std::nearbyint(szél / 2 - w / 2), std::nearbyint(mag - 23.0 * e.pont));
        EXPECT_EQ(p.back().at, hely) << e.miért;
        EXPECT_EQ(p.front().at, hely + QPointF(0, std::nearbyint(szél / 100))) << e.miért;
        EXPECT_EQ(p.front().color, QColor(Qt::white));
    }

    // Syllabified, without a halo: a white block under the text.
    szerkesztő_képtábla[1].szótagolva = "al-ma";
    // The two flags are swapped here: no halo, and the syllabified text in place of the name.
    frm_meghatározásnézegető::névbeírás(v.kép, 1, false, true);
    ASSERT_EQ(v.kép.printed().size(), 2u);
    EXPECT_TRUE(v.kép.printed()[0].filled);
    EXPECT_EQ(v.kép.printed()[1].text, "al-ma");

    // No picture: the box is left alone.
    frm_meghatározásnézegető::névbeírás(v.kép, -1, true, false);
    // The two entries of the last drawing are still there, so index -1 returns before anything is
    // cleared.
    EXPECT_EQ(v.kép.printed().size(), 2u);
    windows::setMeasurer(nullptr);
}

} // namespace
