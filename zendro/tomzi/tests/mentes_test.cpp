/*
 * Checks saving, opening and closing through the menus of the game window, and the adding of
 * unknown words in maintenance mode. The file dialogs are replaced by a function that records each
 * request and returns the path a test has put into válasz. Modal questions and messages are
 * answered in order by the steps given to a Modálisok object. Most tests start from játszott(), a
 * game with one unsaved word, and use állás() to see whether the board, the score and the settings
 * have changed.
 */
#include "tomzi_fixture.h"

#include "shared/core/adatgyoker.h"
#include "zendro/tomzi/frm_tomzi_szo_felvetele.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

// The game with a found word, so that it holds something unsaved, and the
// file dialogs answered by the test.
class MentesTeszt : public TomziTeszt {
protected:
    void SetUp() override
    {
        TomziTeszt::SetUp();
        // The immediate check is on, so kirak() alone finds a word and leaves the game unsaved.
        ini(true, u8("k,é,z,a,sz"), 10, 7, true, true);
        mappa = scratch() + QStringLiteral("/mentések");
        QDir().mkpath(mappa);
        // The function is static and shared by all windows, so it can be set before any window
        // exists. It captures this, and TearDown() has to take it out before the fixture is gone.
        zendro::frm_Tomzi::fájlpárbeszéd() = [this](bool ment, const QString& cím, const QString& szűrő,
                                                   const QString& kezdő, const QString& név) {
            // One entry for each dialog: the kind, title, filter, starting folder and suggested
            // name, separated by "|".
            párbeszédek << (ment ? QStringLiteral("mentés|") : QStringLiteral("megnyitás|")) + cím + "|" + szűrő
                               + "|" + kezdő + "|" + név;
            return válasz;
        };
    }
    void TearDown() override
    {
        zendro::frm_Tomzi::fájlpárbeszéd() = {};
        // Maintenance mode is switched on by the derived fixture; switching it off here keeps it
        // from reaching the tests that follow.
        karbantartó_mód_beállítás(false);
        TomziTeszt::TearDown();
    }
    // A game with "kéz" found, 6 points.
    zendro::frm_Tomzi& játszott()
    {
        // The checks below confirm the starting state, so a test does not go on quietly from a
        // game without an unsaved word.
        zendro::frm_Tomzi& j = játék();
        kirak({u8("k"), u8("é"), u8("z")});
        EXPECT_EQ(j.talált_szavak(), QStringList{u8("kéz")});
        EXPECT_FALSE(j.mentve);
        return j;
    }
    // Holds the path of the last game in its first line; it exists only after a game was saved or
    // opened.
    QString utolsó() const { return driveC() + QStringLiteral("/ozvel/zendro/tomzi_utolso.ini"); }
    // Makes a step that checks the question's text, title and icon and then presses the given
    // button. The button is captured by value because the step runs only when the box opens, after
    // this function has returned.
    static Modálisok::Lépés kérdés(QMessageBox::StandardButton gomb)
    {
        return [gomb](QWidget* w) {
            auto* k = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->text(), zendro::frm_Tomzi::kKérdés);
            EXPECT_EQ(k->windowTitle(), zendro::frm_Tomzi::kKérdéscím);
            EXPECT_EQ(k->icon(), QMessageBox::Warning);
            k->button(gomb)->click();
        };
    }
    // Any self-closing message, whatever it says.
    static Modálisok::Lépés bármi_üzenet()
    {
        return [](QWidget* w) {
            // The cast also proves that the modal window is the program's own message form and not
            // some other box.
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            EXPECT_FALSE(ü->pic_üzenet.Tag.toString().isEmpty());
            ü->cmd_ok.click();
        };
    }
    void mentés_ide(const QString& név, const QByteArray& bájtok) { writeFile(mappa + "/" + név, bájtok); }
    // What the board holds, as one text.
    static QString állás()
    {
        // The letter string of the settings is included, because opening a game changes that as
        // well as the tiles.
        zendro::frm_Tomzi& j = játék();
        QStringList b = lapkabetűk();
        return b.join(",") + " | " + j.talált_szavak().join(",") + " | " + j.Label_pontszám.text() + " | "
               + beáll().beállítások.betűsor;
    }

    QString mappa;
    // The path the next dialog returns; left empty, it stands for a dialog that was cancelled.
    QString válasz;
    QStringList párbeszédek;
};

TEST_F(MentesTeszt, ASavedGameHoldsEachLetterOnceAndBecomesTheLastGame)
{
    zendro::frm_Tomzi& j = játszott();
    // A doubled tile is saved once.
    egér(j.betű[0].get(), QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton);
    // The name has no extension: ".ddb" is added by the save and must appear in the file, the
    // record and the menu alike.
    válasz = mappa + "/első";
    j.mnu_fájl_ment->trigger();
    const QString fájl = mappa + "/első.ddb";
    EXPECT_EQ(textfile::readBytes(fájl).value_or("-"), textfile::encode(u8("k\r\né\r\nz\r\na\r\nsz\r\n-\r\nkéz\r\n-\r\n6\r\n")));
    EXPECT_TRUE(j.mentve);
    EXPECT_EQ(textfile::readLines(utolsó()).value_or(QStringList{}), QStringList{fájl});
    EXPECT_TRUE(j.mnu_fájl_utolsó->isVisible());
    EXPECT_EQ(j.mnu_fájl_utolsó->text(), fájl);
    EXPECT_TRUE(j.mnu_fájl_elválaszt1->isVisible());
    ASSERT_EQ(párbeszédek.size(), 1);
    // With no last game yet, the dialog starts in the home folder without a suggested name.
    EXPECT_EQ(párbeszédek[0], u8("mentés|Zendró - Tomzi - Játék mentése|Játékmentés *.ddb |*.ddb|") + QDir::homePath()
                                  + "|");
    // The next save starts in the last game's folder with the last name.
    j.mnu_fájl_ment->trigger();
    EXPECT_EQ(párbeszédek[1], u8("mentés|Zendró - Tomzi - Játék mentése|Játékmentés *.ddb |*.ddb|") + mappa
                                  + u8("|első.ddb"));
}

TEST_F(MentesTeszt, ANewGameWithoutWordsIsSavedAsLettersAndZero)
{
    zendro::frm_Tomzi& j = játék();
    válasz = mappa + "/üres.ddb";
    j.mnu_fájl_ment->trigger();
    EXPECT_EQ(textfile::readBytes(válasz).value_or("-"), textfile::encode(u8("k\r\né\r\nz\r\na\r\nsz\r\n-\r\n-\r\n0\r\n")));
}

TEST_F(MentesTeszt, ACancelledOrFailingSaveLeavesTheGameUnsaved)
{
    zendro::frm_Tomzi& j = játszott();
    // The sounds of finding the word are dropped, so that the beep counted below belongs to the
    // cancelled dialog.
    rec->clear();
    válasz.clear();
    j.mnu_fájl_ment->trigger();
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_FALSE(j.mentve);
    // The board is usable again after a cancelled dialog.
    EXPECT_TRUE(j.Pic_keret.isEnabled());

    válasz = mappa + "/nincs/ilyen/mappa/x.ddb";
    {
        Modálisok m{bármi_üzenet()};
        j.mnu_fájl_ment->trigger();
    }
    EXPECT_FALSE(j.mentve) << "the words are still unsaved";
    EXPECT_FALSE(QFileInfo::exists(utolsó())) << "nothing recorded as the last game";
    EXPECT_FALSE(j.mnu_fájl_utolsó->isVisible());
}

TEST_F(MentesTeszt, TheClosingQuestionGuardsEveryWayOut)
{
    zendro::frm_Tomzi& j = játszott();
    testsupport::aktív(j);
    // Esc is an ordinary key: no question, no closing.
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_TRUE(j.isVisible());
    {
        Modálisok m{kérdés(QMessageBox::Cancel)};
        j.mnu_fájl_kilép->trigger();
    }
    EXPECT_TRUE(j.isVisible());
    {
        // Yes, then a cancelled save dialog: the window stays.
        Modálisok m{kérdés(QMessageBox::Yes)};
        válasz.clear();
        j.close();
    }
    EXPECT_TRUE(j.isVisible());
    {
        // Esc on the question is Cancel.
        Modálisok m{[](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Escape);
        }};
        j.close();
    }
    EXPECT_TRUE(j.isVisible());
    {
        Modálisok m{kérdés(QMessageBox::Yes)};
        válasz = mappa + "/zárás.ddb";
        j.close();
    }
    // The window closes only now that the answer was Yes and the save succeeded.
    EXPECT_FALSE(j.isVisible());
    EXPECT_TRUE(QFileInfo::exists(válasz));
}

TEST_F(MentesTeszt, NoClosesWithoutSavingAndASavedGameClosesAtOnce)
{
    zendro::frm_Tomzi& j = játszott();
    j.show();
    {
        Modálisok m{kérdés(QMessageBox::No)};
        j.close();
    }
    EXPECT_FALSE(j.isVisible());
    EXPECT_TRUE(párbeszédek.isEmpty());
    j.show();
    // beáll() starts afresh with nothing unsaved, so the close() that follows needs no prepared
    // answer.
    j.beáll();
    j.close();
    EXPECT_FALSE(j.isVisible()) << "nothing unsaved: no question";
}

TEST_F(MentesTeszt, OpeningAGameTurnsTheSettingsToItsLetters)
{
    mentés_ide("kasza.ddb", textfile::encode(u8("k\r\na\r\nsz\r\na\r\n-\r\nkasza\r\nsza\r\n-\r\n22\r\n")));
    zendro::frm_Tomzi& j = játék();
    válasz = mappa + "/kasza.ddb";
    j.mnu_fájll_játékmegnyitás->trigger();
    // The file lists "a" twice: the letter string keeps both, as the file
    // stands; the tiles show it once.
    EXPECT_EQ(állás(), u8("k,a,sz | kasza,sza | 22 | k,a,sz,a,"));
    EXPECT_EQ(j.label_szószám.text(), "2");
    EXPECT_TRUE(j.mentve);
    EXPECT_TRUE(beáll().opt_megadott_betűkkel[0].isChecked());
    EXPECT_EQ(beáll().Text_betűsor.text(), u8("k,a,sz,a,"));
    EXPECT_TRUE(beáll().OKButton.isEnabled());
    // Opening changes the letters only in the open settings window; the file on disk keeps the
    // string written in SetUp().
    EXPECT_EQ(textfile::readLines(iniútvonal())->at(1), u8("k,é,z,a,sz")) << "the settings file is not written";
    EXPECT_EQ(j.mnu_fájl_utolsó->text(), válasz);
    ASSERT_EQ(párbeszédek.size(), 1);
    EXPECT_EQ(párbeszédek[0], u8("megnyitás|Zendró - Tomzi - Játék megnyitása|Játékmentés *.ddb|*.ddb|")
                                  + QDir::homePath() + "|");
    // "Új játék" deals the same letters with an empty list.
    j.mnu_fájl_újjáték->trigger();
    EXPECT_EQ(állás(), u8("k,a,sz |  | 0 | k,a,sz,a,"));
}

TEST_F(MentesTeszt, MalformedFilesLeaveTheGameUntouched)
{
    QByteArray ötszáz;
    for (int i = 0; i < 500; ++i)
        ötszáz += i % 2 ? "a\r\n" : "b\r\n";
    const struct {
        const char* név;
        QByteArray bájtok;
    } esetek[] = {
        {"nincsvonal.ddb", "k\r\na\r\nkasza\r\n"},
        {"q.ddb", "q\r\na\r\n-\r\n-\r\n0\r\n"},
        {"otszaz.ddb", ötszáz + "-\r\n-\r\n0\r\n"},
        {"binaris.ddb", QByteArray::fromHex("00ff10802d0d0a2d0d0a")},
        {"utvonal.ddb", "../../x\r\na\r\nb\r\n-\r\n-\r\n0\r\n"},
    };
    zendro::frm_Tomzi& j = játszott();
    // The unsaved game with "kéz" and 6 points is the state each refused file has to leave as it
    // was.
    const QString előtte = állás();
    for (const auto& e : esetek) {
        mentés_ide(e.név, e.bájtok);
        válasz = mappa + "/" + e.név;
        {
            // The unsaved word is asked about first; then the refusal.
            Modálisok m{kérdés(QMessageBox::No), bármi_üzenet()};
            j.mnu_fájll_játékmegnyitás->trigger();
        }
        EXPECT_EQ(állás(), előtte) << e.név;
        EXPECT_FALSE(j.mentve) << e.név;
        EXPECT_FALSE(QFileInfo::exists(utolsó())) << e.név;
    }
    // A missing file too.
    válasz = mappa + "/nincs.ddb";
    {
        Modálisok m{kérdés(QMessageBox::No), bármi_üzenet()};
        j.mnu_fájll_játékmegnyitás->trigger();
    }
    EXPECT_EQ(állás(), előtte);
}

TEST_F(MentesTeszt, CancelBeforeOpeningKeepsTheUnsavedGame)
{
    mentés_ide("kasza.ddb", "k\r\na\r\nsz\r\n-\r\n-\r\n0\r\n");
    zendro::frm_Tomzi& j = játszott();
    const QString előtte = állás();
    válasz = mappa + "/kasza.ddb";
    {
        Modálisok m{kérdés(QMessageBox::Cancel)};
        j.mnu_fájll_játékmegnyitás->trigger();
    }
    EXPECT_EQ(állás(), előtte);
    // Cancel on the question ends the action before the file dialog is even opened.
    EXPECT_TRUE(párbeszédek.isEmpty());
    EXPECT_TRUE(j.Pic_keret.isEnabled());
}

TEST_F(MentesTeszt, TheLastGameMenuItem)
{
    mentés_ide("kasza.ddb", "k\r\na\r\nsz\r\n-\r\n-\r\n0\r\n");
    // The record must be written before the window is loaded, because that is when the menu item
    // is set up from it.
    writeFile(utolsó(), textfile::encode(mappa + "/kasza.ddb\r\n"));
    zendro::frm_Tomzi& j = játszott();
    EXPECT_TRUE(j.mnu_fájl_utolsó->isVisible());
    EXPECT_EQ(j.mnu_fájl_utolsó->text(), mappa + "/kasza.ddb");
    {
        Modálisok m{kérdés(QMessageBox::Cancel)};
        j.mnu_fájl_utolsó->trigger();
    }
    EXPECT_EQ(j.talált_szavak(), QStringList{u8("kéz")}) << "Cancel keeps the unsaved game";
    {
        Modálisok m{kérdés(QMessageBox::No)};
        j.mnu_fájl_utolsó->trigger();
    }
    EXPECT_EQ(állás(), u8("k,a,sz |  | 0 | k,a,sz,"));

    // A last game whose file has gone hides the item and its separator.
    QFile::remove(mappa + "/kasza.ddb");
    // Whether the file still exists is looked up as the window loads, so a new window is needed to
    // see the change.
    windows::unload<zendro::frm_Tomzi>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(játék().mnu_fájl_utolsó->isVisible());
    EXPECT_FALSE(játék().mnu_fájl_elválaszt1->isVisible());
}

TEST_F(MentesTeszt, LettersOfASavedGameForTheSettings)
{
    mentés_ide("kasza.ddb", "k\r\na\r\nsz\r\n-\r\nkasza\r\n-\r\n22\r\n");
    // Its three lines are proper letters, but there is no "-" after them, so the settings cannot
    // take them.
    mentés_ide("rossz.ddb", "k\r\na\r\nsz\r\n");
    zendro::frm_Tomzi_beáll& d = beáll();
    válasz = mappa + "/kasza.ddb";
    d.cmd_betűsor_betöltése.click();
    EXPECT_EQ(d.Text_betűsor.text(), u8("k,a,sz,"));
    EXPECT_TRUE(d.label_figyelmeztetés.isHidden());

    válasz = mappa + "/rossz.ddb";
    {
        Modálisok m{üzenet(zendro::frm_Tomzi_beáll::kNincsBetűsor)};
        d.cmd_betűsor_betöltése.click();
    }
    // The refused file leaves the letters loaded before it in the field.
    EXPECT_EQ(d.Text_betűsor.text(), u8("k,a,sz,"));
    rec->clear();
    válasz.clear();
    d.cmd_betűsor_betöltése.click();
    EXPECT_EQ(rec->beeps(), 1);
}

// Adds maintenance mode to the saved-game tests: a word that is not in the list brings up a form
// that asks whether to add it. The list written here is sorted, so the place of a new word is
// known in advance.
class FelvetelTeszt : public MentesTeszt {
protected:
    void SetUp() override
    {
        MentesTeszt::SetUp();
        karbantartó_mód_beállítás(true);
        szólista({u8("alma"), u8("kéz"), u8("zab")});
    }
};

TEST_F(FelvetelTeszt, SzóAddsTheWordAndTheGameScoresIt)
{
    zendro::frm_Tomzi& j = játék();
    {
        // Two modal windows follow one another: the form for the new word, and after "szó" a
        // message that names the word between its new neighbours. Both open while kirak() is still
        // running, because the check is immediate.
        Modálisok m{[](QWidget* w) {
                        auto* f = dynamic_cast<zendro::frm_Tomzi_szó_felvétele*>(w);
                        ASSERT_NE(f, nullptr);
                        EXPECT_EQ(f->pic_szó.Tag.toString(), u8("szak"));
                        f->cmd_szó.click();
                    },
                    üzenet(u8("Felvéve: kéz - szak - zab"))};
        kirak({u8("sz"), u8("a"), u8("k")});
    }
    EXPECT_EQ(textfile::readLines(listaútvonal()).value_or(QStringList{}),
              (QStringList{u8("alma"), u8("kéz"), u8("szak"), u8("zab")}));
    EXPECT_EQ(j.talált_szavak(), QStringList{u8("szak")});
    // The word is scored in the same move that added it, without being laid out again: 13 points
    // for its four characters.
    EXPECT_EQ(j.Label_pontszám.text(), "13");
    EXPECT_FALSE(windows::isLoaded<zendro::frm_Tomzi_szó_felvétele>());
}

TEST_F(FelvetelTeszt, NemSzóLeavesTheListByteForByte)
{
    // Bytes are compared and not lines, so a list that was written again with the same words but
    // other line ends would be noticed.
    const QByteArray előtte = *textfile::readBytes(listaútvonal());
    zendro::frm_Tomzi& j = játék();
    {
        Modálisok m{[](QWidget* w) {
            auto* f = dynamic_cast<zendro::frm_Tomzi_szó_felvétele*>(w);
            ASSERT_NE(f, nullptr);
            f->cmd_nemszó.click();
        }};
        kirak({u8("sz"), u8("a"), u8("k")});
    }
    EXPECT_EQ(*textfile::readBytes(listaútvonal()), előtte);
    EXPECT_TRUE(j.talált_szavak().isEmpty());
    EXPECT_EQ(j.Label_pontszám.text(), "0");
}

} // namespace
