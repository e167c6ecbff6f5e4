/*
 * Tests the settings dialog through its real widgets and real files. Each test gets the dialog
 * from `beállító()`, changes controls or clicks them, and checks the widgets, the selected pairs
 * or the file written. The dialog reads its files when it is built, so a test that prepares its
 * own files must write them before asking for the dialog.
 */
#include "valogato_fixture.h"

#include "platform/textfile.h"
#include "testsupport/varakozas.h"

#include <QTest>

namespace {

using forgolin::frm_betűválogatás_beállítás;

QStringList sorok(std::initializer_list<const char*> l)
{
    QStringList s;
    for (const char* x : l)
        s << QString::fromUtf8(x);
    return s;
}

class ValogatoBeallitasTeszt : public ValogatoTeszt {
protected:
    // The shipped default lies under `root`, apart from the user's own file at `ini_fájl()`.
    QString szállított() const { return root + QStringLiteral("forgol/betűválogató.ini"); }
    void szállított_fájl(const QStringList& s) const
    {
        QFile::remove(szállított());
        // Lines are joined with CR LF and the last one is closed as well, so six strings make six
        // complete lines.
        writeFile(szállított(), textfile::encode(s.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    void saját_fájl(const QStringList& s) const
    {
        writeFile(ini_fájl(), textfile::encode(s.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
};

// The adult's file wins over the shipped one; with neither, the built-in
// values hold, and a file that chooses no language means "Magyar".
TEST_F(ValogatoBeallitasTeszt, ReadsTheOwnFileElseTheShippedDefaultAndClampsIt)
{
    struct Eset {
        const char* név;
        // No value means that the file must not exist for this case.
        std::optional<QStringList> szállított;
        std::optional<QStringList> saját;
        bool animáció;
        int finomság;
        int nyelv;
        int szóhossz;
    };
    // The six lines are animation, fineness, Hungarian, English, syllables and word length. So " 1
    // ", " 2 ", "False", "True", " 0 ", " 9 " means animation on, fineness 2, English and nine
    // letters. In the last case fineness 9 is cut to 5, length 2 is raised to 5, and two "False"
    // lines give language 0.
    const Eset esetek[] = {
        {"neither file", std::nullopt, std::nullopt, false, 3, 0, 14},
        {"only the shipped one", sorok({" 1 ", " 2 ", "False", "True", " 0 ", " 9 "}), std::nullopt, true, 2, 1, 9},
        {"both", sorok({" 1 ", " 2 ", "False", "True", " 0 ", " 9 "}),
         sorok({" 0 ", " 4 ", "True", "False", " 1 ", " 7 "}), false, 4, 0, 7},
        {"clamped, no language", std::nullopt, sorok({" 1 ", " 9 ", "False", "False", " 0 ", " 2 "}), true, 5, 0, 5},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        windows::unload<frm_betűválogatás_beállítás>();
        // No event loop runs between cases, so a deferred deletion has to be carried out by hand;
        // otherwise the old dialog could still be around when the next one is asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both files go first, so no case sees what the one before it wrote.
        QFile::remove(ini_fájl());
        QFile::remove(szállított());
        if (e.szállított)
            szállított_fájl(*e.szállított);
        if (e.saját)
            saját_fájl(*e.saját);
        auto& d = beállító();
        EXPECT_EQ(d.chk_animáció.isChecked(), e.animáció);
        EXPECT_EQ(d.scrollbar_finomság.value(), e.finomság);
        EXPECT_TRUE(d.opt_nyelv[std::size_t(e.nyelv)].isChecked());
        EXPECT_EQ(d.udszóhossz.Value(), e.szóhossz);
        EXPECT_EQ(d.labszóhossz.text(), QString::number(e.szóhossz));
        // Every row of the chosen language is selected, so OK can be pressed.
        EXPECT_EQ(d.lst_betűpárok.count(), e.nyelv == 0 ? 31 : 18);
        EXPECT_EQ(d.kijelölt_sorok().size(), d.lst_betűpárok.count());
        EXPECT_TRUE(d.Ok.isEnabled());
    }
}

TEST_F(ValogatoBeallitasTeszt, OkWritesTheSixLinesUnderTheCollectionsFolderOnly)
{
    auto& d = beállító();
    // All three values differ from the shipped file's 1, 3 and 14, so the line check below cannot
    // pass on untouched defaults.
    d.chk_animáció.setChecked(false);
    d.scrollbar_finomság.setValue(5);
    d.udszóhossz.setValue(8);
    d.Ok.click();
    EXPECT_EQ(textfile::readLines(ini_fájl()), sorok({" 0 ", " 5 ", "True", "False", " 0 ", " 8 "}));
    EXPECT_EQ(d.Ok_Tag, QStringLiteral("ok"));
    // The shipped default stays as shipped.
    EXPECT_EQ(textfile::readLines(szállított()), sorok({" 1 ", " 3 ", "True", "False", " 0 ", " 14 "}));
}

TEST_F(ValogatoBeallitasTeszt, EnglishOffersOnlyPlainPairsAndGreysOutSyllables)
{
    auto& d = beállító();
    d.chk_szótagolva.setChecked(true);
    // The selection is emptied first, so the 18 selected rows below can only come from the refill.
    d.cmd_egy_sem_Click();
    // A real click is needed: `setChecked` sends no `clicked`, and the list would not be refilled.
    d.opt_nyelv[1].click();
    EXPECT_EQ(d.lst_betűpárok.count(), 18);
    EXPECT_TRUE(d.lst_betűpárok.findItems(QStringLiteral("s - sz"), Qt::MatchExactly).isEmpty());
    EXPECT_EQ(d.kijelölt_sorok().size(), 18);
    EXPECT_FALSE(d.chk_szótagolva.isEnabled());
    EXPECT_TRUE(d.chk_szótagolva.isChecked());
    d.opt_nyelv[0].click();
    EXPECT_EQ(d.lst_betűpárok.count(), 31);
    EXPECT_TRUE(d.chk_szótagolva.isEnabled());
}

TEST_F(ValogatoBeallitasTeszt, OkNeedsASelectedPair)
{
    auto& d = beállító();
    d.cmd_egy_sem_Click();
    EXPECT_FALSE(d.Ok.isEnabled());
    // The click goes to the viewport because `visualItemRect` uses its coordinates. It reaches OK
    // through the list's signal, not through one of the button handlers.
    QTest::mouseClick(d.lst_betűpárok.viewport(), Qt::LeftButton, {},
                      d.lst_betűpárok.visualItemRect(d.lst_betűpárok.item(3)).center());
    EXPECT_EQ(d.kijelölt_sorok(), QStringList{d.lst_betűpárok.item(3)->text()});
    EXPECT_TRUE(d.Ok.isEnabled());
    d.cmd_megfordít_Click();
    // One of 31 rows was selected, so inverting leaves the other 30.
    EXPECT_EQ(d.kijelölt_sorok().size(), 30);
}

TEST_F(ValogatoBeallitasTeszt, TheFinenessHasANameAndRestsWithTheAnimation)
{
    auto& d = beállító();
    const char* nevek[] = {"Nagyon durva", "Durva", "Darabos", "Finom", "Mmmmm..."};
    for (int v = 1; v <= 5; ++v) {
        d.scrollbar_finomság.setValue(v);
        EXPECT_EQ(d.label_finomság.text(), QString::fromUtf8(nevek[v - 1]));
    }
    // Ticked first, whatever the file said, so that the click is certain to switch the animation
    // off.
    d.chk_animáció.setChecked(true);
    d.chk_animáció.click();
    EXPECT_FALSE(d.scrollbar_finomság.isEnabled());
    EXPECT_FALSE(d.label_finomság.isEnabled());
    EXPECT_FALSE(d.Label3.isEnabled());
    // The loop above ended at 5; disabling the scroll bar must not change its value.
    EXPECT_EQ(d.scrollbar_finomság.value(), 5);
    d.chk_animáció.click();
    EXPECT_TRUE(d.scrollbar_finomság.isEnabled());
}

// The word length shows white in its box, as designed, and the box and its
// spinner reach into the language frame below: drawn over the frame, their
// lower edges stay whole.
TEST_F(ValogatoBeallitasTeszt, TheWordLengthStandsWhiteAndWholeOverTheLanguageFrame)
{
    auto& d = beállító();
    d.show();
    ASSERT_TRUE(testsupport::megjelenik(&d));
    for (QWidget* w : std::initializer_list<QWidget*>{&d.labszóhossz, &d.udszóhossz}) {
        // The middle of the lower edge, the part that would vanish if the frame were drawn on top.
        const QPoint alja(w->geometry().center().x(), w->geometry().bottom());
        // Without the overlap the next check would pass whatever the stacking order, so the test
        // insists on it first.
        ASSERT_TRUE(d.frm_nyelv.geometry().contains(alja)) << "the design's overlap is gone";
        QWidget* fölül = d.frm_szavak.childAt(alja);
        // The spinner may have child widgets of its own, so a hit on one of them counts too.
        EXPECT_TRUE(fölül == w || w->isAncestorOf(fölül));
    }
    const QImage kép = d.grab().toImage();
    // Three pixels in from the left edge and halfway down lies inside the box's border but clear
    // of the centred number.
    const QPoint belül = d.labszóhossz.mapTo(&d, QPoint(3, d.labszóhossz.height() / 2));
    EXPECT_EQ(kép.pixelColor(belül), QColor(Qt::white));
    d.hide();
}

} // namespace
