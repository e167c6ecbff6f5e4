// The file menu of the main window: new, open, a recent file, append, save,
// save as, the name prompt, and the two state files beside them.
#include "dictionary/allapotfajlok.h"
#include "dictionary/tests/zivera_fixture.h"
#include "platform/paths.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace {

using szótár::zivera;

// Chooses a path in the file dialog that comes up; `javaslat`, when given,
// is checked against what the dialog proposed first.
Modálisok::Lépés választ(const QString& út, const QString& javaslat = {})
{
    return [út, javaslat](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nameFilters(), QStringList({"Szószedet fájl (*.szs)"}));
        if (!javaslat.isEmpty()) {
            EXPECT_EQ(d->selectedFiles().value(0), javaslat);
        }
        // Typed, as a user would: the dialog takes a selected file over a
        // typed name only while the name box has no focus.
        auto* név = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(név, nullptr);
        név->setText(út);
        static_cast<QDialog*>(d)->accept();
    };
}
const Modálisok::Lépés mégsem = [](QWidget* w) { static_cast<QDialog*>(w)->reject(); };

class ZiveraFajlok : public Zivera {
protected:
    QStringList párok(const zivera& w)
    {
        QStringList l;
        for (const auto& p : w.szószedet_párok().párok())
            l << p.angol + ":" + p.magyar;
        return l;
    }
    QString glosszárium(const char* név, const QByteArray& tartalom)
    {
        const QString út = driveC() + "/szavak/" + u(név);
        writeFile(út, textfile::encode(QString::fromUtf8(tartalom)));
        return út;
    }
    // The file opened, then "dog" added from the look-up: a named glossary
    // with a change.
    void megnyitva_bővítve(zivera& w, const QString& út)
    {
        szótár::szószedetfájlnév = út;
        ASSERT_TRUE(w.fájlmegnyit());
        w.angolszó.setText("dog");
        w.hozzáad_Click();
    }
    // A glossary on drive C is named to the user as "c:\...", never by the
    // folder that stands for the drive.
    QString látszó(const QString& út)
    {
        QString név = út;
        if (név.startsWith(driveC() + "/"))
            név = "c:\\" + név.mid(driveC().size() + 1).replace('/', '\\');
        return név;
    }
    QString cím(const QString& út) { return "Lomirka Angol-Magyar szótár - " + látszó(út) + " szószedet"; }
    QStringList menü(const zivera& w)
    {
        QStringList l;
        for (const QAction* a : w.mnufájlfájl)
            if (a->isVisible())
                l << a->text();
        return l;
    }
    // The recent menu's items for these files, "&1: c:\szavak\1.szs"; an
    // ampersand in a name is doubled, so that it shows instead of marking
    // the next letter as the item's key.
    QStringList menüpontok(const QStringList& utak)
    {
        QStringList l;
        for (int k = 0; k < utak.size(); ++k)
            l << QString("&%1: ").arg(k + 1) + látszó(utak[k]).replace("&", "&&");
        return l;
    }
};

// New asks first; Cancel, or a save that did not go through, stops it.
// After it the glossary is empty, unnamed and unchanged.
TEST_F(ZiveraFajlok, NewAsksAndStopsWhenTheSaveDoesNotGoThrough)
{
    const QString régi = glosszárium("régi.szs", "cat:macska\r\n");
    const struct {
        const char* eset;
        QMessageBox::StandardButton gomb;
        bool elérhető;  // the file's folder is still there
        bool ürít;
        QByteArray fájlban;
    } esetek[] = {
        {"cancel", QMessageBox::Cancel, true, false, "cat:macska\r\n"},
        {"no", QMessageBox::No, true, true, "cat:macska\r\n"},
        {"yes", QMessageBox::Yes, true, true, "cat:macska\r\ndog:kutya\r\n"},
        {"yes, the save fails", QMessageBox::Yes, false, false, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        writeFile(régi, "cat:macska\r\n");
        auto w = ablak();
        megnyitva_bővítve(*w, régi);
        if (!e.elérhető)
            QDir(driveC() + "/szavak").removeRecursively();
        bool kész = false;
        if (e.elérhető) {
            Modálisok m{válasz(u("Akarja menteni"), e.gomb)};
            kész = w->mnufájlúj_Click();
        } else {
            Modálisok m{válasz(u("Akarja menteni"), e.gomb), válasz(paths::shownPath(régi))};
            kész = w->mnufájlúj_Click();
        }
        EXPECT_EQ(kész, e.ürít);
        EXPECT_EQ(readFile(régi), e.fájlban);
        if (e.ürít) {
            EXPECT_EQ(w->szószedet.count(), 0);
            EXPECT_TRUE(szótár::szószedetfájlnév.isEmpty());
            EXPECT_EQ(szótár::szószedet_változott, 0);
            EXPECT_EQ(w->windowTitle(), zivera::kNévtelenCím);
            EXPECT_FALSE(w->mnufájlment->isEnabled());
        } else {
            EXPECT_EQ(párok(*w), QStringList({"cat:macska", "dog:kutya"}));
            EXPECT_EQ(szótár::szószedetfájlnév, régi);
            EXPECT_EQ(szótár::szószedet_változott, 1);
        }
    }
}

// Open replaces the glossary only with a file that was chosen and read; the
// file then heads the recent menu.
TEST_F(ZiveraFajlok, OpenReplacesTheGlossaryOnlyOnceAFileIsChosen)
{
    const QString régi = glosszárium("régi.szs", "cat:macska\r\n");
    const QString új = glosszárium("új.szs", "a:b:c\r\nalone\r\n");
    auto w = ablak();
    megnyitva_bővítve(*w, régi);
    {
        Modálisok m{válasz(u("Akarja menteni"), QMessageBox::No), mégsem};
        w->mnufájlmegnyit_Click();
    }
    EXPECT_EQ(párok(*w), QStringList({"cat:macska", "dog:kutya"}));
    EXPECT_EQ(szótár::szószedetfájlnév, régi);
    EXPECT_EQ(szótár::szószedet_változott, 1);
    EXPECT_EQ(readFile(régi), "cat:macska\r\n");

    {
        Modálisok m{válasz(u("Akarja menteni"), QMessageBox::No), választ(új, régi)};
        w->mnufájlmegnyit_Click();
    }
    EXPECT_EQ(párok(*w), QStringList({"a:b:c", "alone:"}));
    EXPECT_EQ(szótár::szószedetfájlnév, új);
    EXPECT_EQ(w->windowTitle(), cím(új));
    EXPECT_EQ(szótár::szószedet_változott, 0);
    EXPECT_EQ(kijelölt(w->szószedet), "a");
    EXPECT_EQ(menü(*w), menüpontok({új}));
    // Menu items that never held a path are empty lines.
    EXPECT_EQ(textfile::readLines(driveC() + "/ozvelfnh.ini"), QStringList({új, "", "", "", ""}));
}

// The recent menu: the file opened comes first, the others move down, a
// fifth drops off; missing files are not shown; a click opens one. Its items
// name the files as the family names paths, its file keeps them as stored.
TEST_F(ZiveraFajlok, TheRecentMenuFollowsWhatWasOpened)
{
    QStringList utak;
    for (const char* n : {"1.szs", "2.szs", "kés&villa.szs", "4.szs"})
        utak << glosszárium(n, QByteArray(n) + ":x\r\n");
    const QString hiányzó = driveC() + "/szavak/nincs.szs";
    writeFile(driveC() + "/ozvelfnh.ini",
              textfile::encode(QStringList({"", utak[0], hiányzó, utak[1], utak[2], utak[3]}).join("\r\n")));
    const QString ötödik = glosszárium("ötödik.szs", "5:x\r\n");

    auto w = ablak();
    EXPECT_EQ(menü(*w), menüpontok(utak));
    {
        Modálisok m{választ(ötödik)};
        w->mnufájlmegnyit_Click();
    }
    EXPECT_EQ(menü(*w), menüpontok({ötödik, utak[0], utak[1], utak[2]}));

    w->mnufájlfájl[2]->trigger();
    EXPECT_EQ(szótár::szószedetfájlnév, utak[1]);
    EXPECT_EQ(párok(*w), QStringList({"2.szs:x"}));
    EXPECT_EQ(menü(*w), menüpontok({utak[1], ötödik, utak[0], utak[2]}));
    // The file keeps the paths as it always held them, so that a list
    // written before still opens its files.
    EXPECT_EQ(textfile::readLines(driveC() + "/ozvelfnh.ini"), QStringList({utak[1], ötödik, utak[0], utak[2]}));
    // A name with an ampersand opens as well.
    w->mnufájlfájl[3]->trigger();
    EXPECT_EQ(szótár::szószedetfájlnév, utak[2]);
    EXPECT_EQ(menü(*w), menüpontok({utak[2], utak[1], ötödik, utak[0]}));

    // A file gone since does nothing when clicked.
    QFile::remove(utak[0]);
    w->mnufájlfájl[3]->trigger();
    EXPECT_EQ(szótár::szószedetfájlnév, utak[2]);
}

// An unnamed glossary is named in the prompt: it proposes the first English
// word in the dictionary's folder, asks before overwriting, takes dotted
// folders, adds ".szs" and says why a name is refused.
TEST_F(ZiveraFajlok, TheNamePromptProposesAsksBeforeOverwritingAndSaysWhy)
{
    auto w = ablak();
    szószedet_betöltése(*w, {"../apple:alma", "pear:körte"}, false);
    const QString javaslat = gyökér_ + "angol/apple.szs";
    const QString pontos = driveC() + "/.local/a.b/szavak";
    QDir().mkpath(driveC() + "/.local/a.b");
    {
        Modálisok m{választ(driveC() + "/x.y.szs", javaslat), válasz(u("nem állhat pont")),
                    választ(pontos, driveC() + "/x.y.szs")};
        w->mnufájlment_Click();
    }
    EXPECT_EQ(szótár::szószedetfájlnév, pontos + ".szs");
    EXPECT_EQ(readFile(pontos + ".szs"), textfile::encode(u("../apple:alma\r\npear:körte\r\n")));
    EXPECT_EQ(w->windowTitle(), cím(pontos + ".szs"));
    EXPECT_EQ(szótár::szószedet_változott, 0);

    // Overwriting: No brings the dialog back, Yes writes.
    const QString meglévő = glosszárium("meglévő.szs", "old:régi\r\n");
    const QString kérdés = u("A ") + paths::shownPath(meglévő) + u(" szószedet fájl már létezik. Felülírja?");
    {
        Modálisok m{választ(meglévő), válasz(kérdés, QMessageBox::No), mégsem};
        w->mnufájlmentmásként_Click();
    }
    EXPECT_EQ(readFile(meglévő), textfile::encode(u("old:régi\r\n")));
    EXPECT_EQ(szótár::szószedetfájlnév, pontos + ".szs");
    {
        Modálisok m{választ(meglévő), válasz(kérdés, QMessageBox::Yes)};
        w->mnufájlmentmásként_Click();
    }
    EXPECT_EQ(readFile(meglévő), textfile::encode(u("../apple:alma\r\npear:körte\r\n")));
    EXPECT_EQ(szótár::szószedetfájlnév, meglévő);
    EXPECT_EQ(menü(*w).value(0), menüpontok({meglévő}).value(0));
}

// A cancelled Save as keeps the name, and the next Save writes there.
TEST_F(ZiveraFajlok, ACancelledSaveAsKeepsTheName)
{
    const QString út = glosszárium("a.szs", "cat:macska\r\n");
    auto w = ablak();
    megnyitva_bővítve(*w, út);
    {
        Modálisok m{mégsem};
        w->mnufájlmentmásként_Click();
    }
    EXPECT_EQ(szótár::szószedetfájlnév, út);
    EXPECT_EQ(w->windowTitle(), cím(út));
    EXPECT_EQ(szótár::szószedet_változott, 1);
    {
        Modálisok m{};
        w->mnufájlment_Click();
    }
    EXPECT_EQ(readFile(út), "cat:macska\r\ndog:kutya\r\n");
    EXPECT_EQ(szótár::szószedet_változott, 0);
}

// A save that fails names the file, keeps the changes marked, and at the
// exit keeps the program open.
TEST_F(ZiveraFajlok, AFailingSaveAtTheExitKeepsTheProgramOpen)
{
    const QString út = glosszárium("a.szs", "cat:macska\r\n");
    auto w = ablak();
    megnyitva_bővítve(*w, út);
    QDir(driveC() + "/szavak").removeRecursively();
    // The folder's name taken by a file: nothing can be written there.
    writeFile(driveC() + "/szavak", "x");
    {
        Modálisok m{válasz(u("Akarja menteni"), QMessageBox::Yes), válasz(u("nem menthető ide:\n") + paths::shownPath(út))};
        w->kilép_Click();
    }
    EXPECT_EQ(véget_ért, 0);
    EXPECT_TRUE(w->kilépés_megszakítva);
    EXPECT_EQ(szótár::szószedet_változott, 1);
    EXPECT_EQ(w->szószedet.count(), 2);
    {
        Modálisok m{válasz(paths::shownPath(út))};
        w->mnufájlment_Click();
    }
    EXPECT_EQ(szótár::szószedet_változott, 1);
}

TEST_F(ZiveraFajlok, AppendAddsEveryPairAndNamesOnlyAnUnnamedGlossary)
{
    const QString másik = glosszárium("másik.szs", "cat:cica\r\ndog:kutya\r\n");
    for (bool névvel : {true, false}) {
        SCOPED_TRACE(névvel);
        auto w = ablak();
        szószedet_betöltése(*w, {"cat:macska"}, névvel);
        const QString név = szótár::szószedetfájlnév;
        {
            Modálisok m{választ(másik)};
            w->mnufájlhozzáfűz_Click();
        }
        // Duplicates are not merged.
        EXPECT_EQ(párok(*w), QStringList({"cat:macska", "cat:cica", "dog:kutya"}));
        EXPECT_EQ(szótár::szószedet_változott, 1);
        EXPECT_EQ(szótár::szószedetfájlnév, névvel ? név : másik);
        if (!névvel) {
            EXPECT_EQ(w->windowTitle(), cím(másik));
        }
    }
}

// The mini window's place and mode in memory outlive a write of the recent
// list; the exit writes them into its folder.
TEST_F(ZiveraFajlok, TheMiniWindowStateSurvivesARecentListWrite)
{
    const QString ini = driveC() + "/ozvel/angol/kisablak.ini";
    writeFile(ini, " 1200 \r\n 900 \r\n 0 \r\n");
    auto w = ablak();
    EXPECT_EQ(szótár::kisablak_bal, 1200);
    EXPECT_EQ(szótár::kisablak_fent, 900);
    szótár::kisablak_bal = 300;
    szótár::kisablak_mód = 1;
    szószedet_betöltése(*w, {"cat:macska"});
    w->mnufájlment_Click();
    EXPECT_TRUE(QFile::exists(driveC() + "/ozvelfnh.ini"));
    EXPECT_EQ(szótár::kisablak_bal, 300);
    EXPECT_EQ(szótár::kisablak_mód, 1);
    w->kilép_Click();
    EXPECT_EQ(véget_ért, 1);
    EXPECT_EQ(readFile(ini), " 300 \r\n 900 \r\n 1 \r\n");
}

// The dictionary as it ships: pairs gathered by look-up are saved, and a
// new window opens them again as they were.
TEST_F(ZiveraTest, GlossariesRoundTripOnTheShippedWordFiles)
{
    adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
    const QString út = driveC() + u("/állatok.szs");
    std::vector<szótár::Szószedet::Pár> gyűjtött;
    {
        zivera w;
        w.programvége = [] {};
        for (const char* szó : {"cat", "dog", "play"}) {
            w.angolszó.setText(szó);
            for (int i = 0; i < std::min(2, w.magyarlist.count()); ++i) {
                w.magyarlist.setCurrentRow(i);
                w.hozzáad_Click();
            }
        }
        w.nyelv[1].setChecked(true);
        w.angolszó.setText(u("ló"));
        w.hozzáad_Click();
        gyűjtött = w.szószedet_párok().párok();
        ASSERT_GE(gyűjtött.size(), 4u);
        Modálisok m{választ(út)};
        ASSERT_TRUE(w.szószedetmentés());
    }
    szótár::szószedetfájlnév = út;
    zivera másik;
    másik.programvége = [] {};
    ASSERT_TRUE(másik.fájlmegnyit());
    EXPECT_EQ(másik.szószedet_párok().párok(), gyűjtött);
}

} // namespace
