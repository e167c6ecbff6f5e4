/*
 * Checks the settings dialog of the ékezetpótló game: its opening state, the coupling of its two
 * length spinners, the conditions that enable OK, and the way its values travel to and from the
 * ini file. The fixture lays down a table of three words, and the tests then work the dialog
 * returned by d() through its own buttons, boxes and spinners. Where a test needs a dialog that
 * loads its file afresh, it unloads the window and flushes the deferred deletion before calling
 * d() again.
 */
#include "ekezet_fixture.h"

#include "platform/textfile.h"

namespace {

using namespace ékezetpótló;

class EkezetBeallitas : public EkezetTeszt {
protected:
    void SetUp() override
    {
        EkezetTeszt::SetUp();
        // The order and the letters matter below: tűz, at index 2, is the only name with ű, no
        // name holds ü or ő, and csónakház is the only one longer than three letters.
        képtábla({{QStringLiteral("kád"), QStringLiteral("kád")},
                  {QStringLiteral("csónakház"), QStringLiteral("csó-nak-ház")},
                  {QStringLiteral("tűz"), QStringLiteral("tűz")}});
    }
    QString fájl() const { return driveC() + "/ozvel/zendro/ekezet.ini"; }
    // The last line gets its CR LF too, so the bytes can be compared directly with a file the
    // dialog wrote.
    static QByteArray sorok(const QStringList& s) { return textfile::encode(s.join("\r\n") + "\r\n"); }
    void fájlba(const QStringList& s) const
    {
        QDir().mkpath(driveC() + "/ozvel/zendro");
        writeFile(fájl(), sorok(s));
    }
    // Opens the dialog, runs `lépés` on it and leaves it with `gomb`.
    static void párbeszéd(const std::function<void(frm_ékezetpótló_beáll&)>& lépés,
                          QPushButton frm_ékezetpótló_beáll::*gomb)
    {
        // The handler has to stand before megjelenítés() runs, because its click on `gomb` is what
        // ends the modal dialog. The cast is unchecked, so no other modal window may come up while
        // `m` lives.
        Modálisok m{[&](QWidget* w) {
            auto& dd = *static_cast<frm_ékezetpótló_beáll*>(w);
            lépés(dd);
            QTest::mouseClick(&(dd.*gomb), Qt::LeftButton);
        }};
        d().megjelenítés();
    }
    // Steps the longest length towards `érték` as a user would, so the spinner's current limits
    // apply. A limit in the way leaves the value there, and the cap of 20 rounds ends the loop;
    // the callers check the value reached.
    static void maxra(int érték)
    {
        for (int i = 0; i < 20 && d().UpDown_betűmax.Value() != érték; ++i)
            d().UpDown_betűmax.Value() > érték ? d().UpDown_betűmax.stepDown() : d().UpDown_betűmax.stepUp();
    }
    // The same for the shortest length: with its upper limit at 5, minre(9) ends at 5.
    static void minre(int érték)
    {
        for (int i = 0; i < 20 && d().UpDown_betűmin.Value() != érték; ++i)
            d().UpDown_betűmin.Value() > érték ? d().UpDown_betűmin.stepDown() : d().UpDown_betűmin.stepUp();
    }
};

TEST_F(EkezetBeallitas, WithoutAFileTheDefaultsStandAndTheLettersLieInThreeColumns)
{
    frm_ékezetpótló_beáll& w = d();
    képernyőkép(w, "ekezetpotlo_beallitasok");
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Ékezetpótló - Beállítások")));
    QStringList feliratok;
    for (const QCheckBox& c : w.Check_betű) {
        feliratok << c.text();
        EXPECT_TRUE(c.isChecked());
    }
    // This order also fixes the indexes used throughout: á is 0, ő is 6, ü is 8 and ű is 9.
    EXPECT_EQ(feliratok.join(' '), QStringLiteral("á é i í ó ö ő ú ü ű"));
    const auto x = [&](int i) { return w.Check_betű[std::size_t(i)].x(); };
    // Indexes 0 to 3 form the first column, 4 to 6 the second and 7 to 9 the third.
    EXPECT_TRUE(x(0) == x(3) && x(4) == x(6) && x(7) == x(9));
    EXPECT_TRUE(x(0) < x(4) && x(4) < x(7));
    EXPECT_EQ(w.cmd_kijelöl[0].text(), QStringLiteral("Mindet kijelöli"));
    EXPECT_EQ(w.cmd_kijelöl[2].text(), QStringLiteral("Kijelölés megfordítása"));
    EXPECT_EQ(w.cmd_súgó.text(), QStringLiteral("Súgó    (F1)"));
    EXPECT_FALSE(w.Check_szótagolva.isChecked());
    EXPECT_EQ(w.UpDown_betűmax.Value(), 6);
    EXPECT_EQ(w.UpDown_betűmin.Value(), 2);
    EXPECT_EQ(w.label_betűmax.text(), QStringLiteral("6"));
    EXPECT_EQ(w.Label_betűmin.text(), QStringLiteral("2"));
    for (const QLabel* l : {&w.label_betűmax, &w.Label_betűmin}) {
        EXPECT_TRUE(l->autoFillBackground()) << "an opaque white box";
        EXPECT_EQ(l->palette().color(l->backgroundRole()), QColor(Qt::white));
    }
    EXPECT_TRUE(w.OKButton.isEnabled());
}

TEST_F(EkezetBeallitas, TheSpinnersAreCoupledAndTwelveReadsKorlatlan)
{
    frm_ékezetpótló_beáll& w = d();
    // The longest goes up first; at its default of 6 it would stop the shortest short of the 8
    // wanted next.
    maxra(12);
    EXPECT_EQ(w.label_betűmax.text(), QStringLiteral("korlátlan"));
    minre(8);
    EXPECT_EQ(w.Label_betűmin.text(), QStringLiteral("8"));
    EXPECT_EQ(w.UpDown_betűmax.Min(), 8) << "the shortest raises the lowest longest";
    maxra(4);
    EXPECT_EQ(w.UpDown_betűmax.Value(), 8);
    // The shortest has to come down before the longest can: at 8 it holds the longest at 8 or
    // more.
    minre(2);
    maxra(5);
    EXPECT_EQ(w.UpDown_betűmin.Max(), 5) << "the longest lowers the highest shortest";
    minre(9);
    EXPECT_EQ(w.UpDown_betűmin.Value(), 5);
    maxra(11);
    EXPECT_EQ(w.label_betűmax.text(), QStringLiteral("11"));
    maxra(12);
    EXPECT_EQ(w.UpDown_betűmin.Max(), 10) << "the shortest never above 10";
    minre(2);
    maxra(4);
    EXPECT_EQ(w.UpDown_betűmax.Min(), 4) << "the longest never below 4";
    w.UpDown_betűmax.stepDown();
    EXPECT_EQ(w.UpDown_betűmax.Value(), 4);
}

TEST_F(EkezetBeallitas, OkCanBePressedOnlyWhileSomePictureFits)
{
    frm_ékezetpótló_beáll& w = d();
    // csónakház is longer than the default limit of six, and the turned-over selection below needs
    // it to fit.
    maxra(12);
    w.cmd_kijelöl[1].click();
    for (const QCheckBox& c : w.Check_betű)
        EXPECT_FALSE(c.isChecked());
    EXPECT_FALSE(w.OKButton.isEnabled()) << "no letter";
    w.Check_betű[8].click();  // ü: no name holds it
    EXPECT_FALSE(w.OKButton.isEnabled());
    w.Check_betű[9].click();  // ű: "tűz"
    EXPECT_TRUE(w.OKButton.isEnabled());
    minre(4);
    EXPECT_FALSE(w.OKButton.isEnabled()) << "tűz has three letters";
    // Turning over switches ü and ű off and the other eight on. With four letters as the shortest,
    // kád stays out and csónakház alone keeps OK enabled.
    w.cmd_kijelöl[2].click();
    EXPECT_TRUE(w.OKButton.isEnabled()) << "turned over: á of csónakház";
    EXPECT_FALSE(w.Check_betű[9].isChecked());
    EXPECT_TRUE(w.Check_betű[0].isChecked());
    w.cmd_kijelöl[0].click();
    EXPECT_TRUE(w.OKButton.isEnabled());

    // A dimmed OK does nothing, also through Enter.
    w.cmd_kijelöl[1].click();
    // Return is tried first while OK is dimmed; the click on Cancel then lets exec() come back.
    Modálisok m{[](QWidget* ww) {
        auto& dd = *static_cast<frm_ékezetpótló_beáll*>(ww);
        QTest::keyClick(&dd, Qt::Key_Return);
        EXPECT_TRUE(dd.isVisible());
        QTest::mouseClick(&dd.CancelButton, Qt::LeftButton);
    }};
    w.exec();
    EXPECT_FALSE(QFile::exists(fájl()));
}

TEST_F(EkezetBeallitas, OkWritesThirteenLinesThatComeBackAndStartsANewTask)
{
    csak({QStringLiteral("á")});
    frm_ékezetpótló& játék = windows::window<frm_ékezetpótló>();
    // The checks on the new task below mean something only if a task was already running with á.
    ASSERT_TRUE(játék.feladat().van());
    párbeszéd(
        [](frm_ékezetpótló_beáll& w) {
            w.cmd_kijelöl[1].click();
            w.Check_betű[9].click();
            w.Check_betű[6].click();
            w.Check_szótagolva.click();
            maxra(12);
            minre(3);
        },
        &frm_ékezetpótló_beáll::OKButton);
    EXPECT_FALSE(d().isVisible());
    QStringList várt;
    // Ten letter lines come first, then the syllabified flag, the longest and the shortest, each
    // value with a space on both sides.
    for (int i = 0; i < kGyakorolhatóBetűk; ++i)
        várt << (i == 6 || i == 9 ? " 1 " : " 0 ");
    várt << " 1 " << " 12 " << " 3 ";
    EXPECT_EQ(readFile(fájl()), sorok(várt));
    // With only ő and ű on, tűz is the one name left, and its three letters just meet the new
    // shortest length.
    EXPECT_EQ(játék.képindex(), 2) << "the new task follows the new letters";
    EXPECT_EQ(játék.feladat().betűk().join(""), QStringLiteral("tűz"));

    // Both windows go and their deferred deletion is carried out at once, so the next d() builds a
    // dialog that can know the settings only from the file.
    windows::unload<frm_ékezetpótló>();
    windows::unload<frm_ékezetpótló_beáll>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frm_ékezetpótló_beáll& w = d();
    for (int i = 0; i < kGyakorolhatóBetűk; ++i)
        EXPECT_EQ(w.Check_betű[std::size_t(i)].isChecked(), i == 6 || i == 9) << i;
    EXPECT_TRUE(w.Check_szótagolva.isChecked());
    EXPECT_EQ(w.UpDown_betűmax.Value(), 12);
    EXPECT_EQ(w.label_betűmax.text(), QStringLiteral("korlátlan"));
    EXPECT_EQ(w.UpDown_betűmin.Value(), 3);
    EXPECT_TRUE(w.beállítások.szótagolva);
}

TEST_F(EkezetBeallitas, MegsemReadsTheFileBackOrWithoutOneBringsBackWhatTheDialogShowed)
{
    const bool első = d().beállítások.betűk[0];
    párbeszéd([](frm_ékezetpótló_beáll& w) { w.Check_betű[0].click(); }, &frm_ékezetpótló_beáll::CancelButton);
    EXPECT_EQ(d().beállítások.betűk[0], első) << "with no file the change is dropped";
    EXPECT_EQ(d().Check_betű[0].isChecked(), első);
    fájlba({" 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 0 ", " 7 ", " 3 "});
    // The spinner is moved to 9 while the file says 7; getting 7 shows that Cancel took the file's
    // value and not the one on screen.
    párbeszéd([](frm_ékezetpótló_beáll&) { maxra(9); }, &frm_ékezetpótló_beáll::CancelButton);
    EXPECT_TRUE(d().beállítások.betűk[0]);
    EXPECT_EQ(d().beállítások.betűmax, 7);
    EXPECT_EQ(d().UpDown_betűmax.Value(), 7);
}

TEST_F(EkezetBeallitas, ABadFileIsClampedAndCoupled)
{
    // The lines of a file, then what the dialog must make of them: the longest and shortest
    // length, whether á is on, and whether OK is enabled.
    struct Eset {
        QStringList sorok;
        int max, min;
        bool á;
        bool ok;
    };
    const QStringList tízegyes{" 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 0 "};
    // Each length is first brought into its own range, then the shortest is lowered to the
    // longest. So 2 and 12 become 4 and 4, and OK is dimmed because no name has four letters. A
    // word in place of a number, or a missing line, leaves the default: in the fourth case ű stays
    // on and tűz keeps OK enabled.
    const Eset esetek[] = {
        {tízegyes + QStringList{" 5 ", " 8 "}, 5, 5, true, false},       // the shortest above the longest
        {tízegyes + QStringList{" 30 ", " -4 "}, 12, 2, true, true},      // outside both ranges
        {tízegyes + QStringList{" 2 ", " 12 "}, 4, 4, true, false},
        {QStringList{" 0 ", "valami"}, 6, 2, false, true},               // short, with a word
        {QStringList(10, " 0 ") + QStringList{" 0 ", "x", " 3 "}, 6, 3, false, false},  // every letter off
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sorok.join('|').toStdString());
        fájlba(e.sorok);
        // The dialog left by the previous case would keep its values, so each case starts from a
        // newly built one.
        windows::unload<frm_ékezetpótló_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frm_ékezetpótló_beáll& w = d();
        EXPECT_EQ(w.UpDown_betűmax.Value(), e.max);
        EXPECT_EQ(w.UpDown_betűmin.Value(), e.min);
        EXPECT_EQ(w.beállítások.betűmax, e.max);
        EXPECT_EQ(w.beállítások.betűmin, e.min);
        EXPECT_EQ(w.Check_betű[0].isChecked(), e.á);
        EXPECT_EQ(w.OKButton.isEnabled(), e.ok);
    }
}

} // namespace
