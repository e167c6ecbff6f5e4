/*
 * Checks how a settings struct is carried to a line-per-value text file or to the settings store,
 * and back. The struct's mezők registers its members with a Beállításmezők; olvasás and írás work
 * on a file from the struct itself, while sorokból, tárolóba and tárolóból are called on an object
 * mezők has already filled. A value is found by the position of its line in a file, but by its key
 * in the store. The file tests put exact bytes on a temporary drive and compare the members
 * afterwards, so both the text format and the fallback for bad lines are pinned.
 */
#include "shared/gamekit/beallitasfajl.h"

#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "testsupport/temp_drive.h"


namespace {

using játékkészlet::Beállításmezők;

// One member of every kind, as a game's settings struct names them.
struct Minden {
    int szint = 3;
    bool jelölt = true;
    bool opció = false;
    bool régi = true;
    QString név = QStringLiteral("alma");
    void mezők(Beállításmezők& m)
    {
        // The order of this chain is the order of the lines in the file, so moving a call changes
        // which line a member gets. The last argument is also the key in the settings store, as
        // with "Opció" below.
        m.szám(szint, 1, 5, "Szint").jelölő(jelölt, "Jelölt").igaz_hamis(opció, "Opció")
            .mínusz_egy(régi, "Régi").szöveg(név, "Név");
    }
};

class BeallitasfajlTest : public testsupport::TempDriveTest {
protected:
    // The same file under two names: this is the path the games use, helyi() the place on the
    // host's disk where the test reads or plants the bytes.
    QString fájl() const { return QStringLiteral("c:\\ozvel\\zendro\\próba.ini"); }
    QString helyi() const { return driveC() + "/ozvel/zendro/próba.ini"; }
};

TEST_F(BeallitasfajlTest, WritesEveryKindAsTheFamilysFilesDoAndReadsItBack)
{
    Minden m;
    m.név = QStringLiteral("őz és ló");
    ASSERT_TRUE(játékkészlet::írás(m, fájl()));  // the folder is made on the way
    EXPECT_EQ(readFile(helyi()), textfile::encode(" 3 \r\n 1 \r\nFalse\r\n-1 \r\nőz és ló\r\n"));

    // Every member starts different from what was written, so a read that skipped a line would
    // show.
    Minden vissza{1, false, true, false, {}};
    EXPECT_TRUE(játékkészlet::olvasás(vissza, fájl()));
    EXPECT_EQ(vissza.szint, 3);
    EXPECT_TRUE(vissza.jelölt);
    EXPECT_FALSE(vissza.opció);
    EXPECT_TRUE(vissza.régi);
    EXPECT_EQ(vissza.név, "őz és ló");
}

// Each file against what the members hold after reading it, starting from
// the defaults of `Minden`.
TEST_F(BeallitasfajlTest, KeepsTheValueOfEveryLineThatIsMissingOrNotOfItsKind)
{
    struct Eset {
        const char* leírás;
        QByteArray bájtok;
        int szint;
        bool jelölt, opció, régi;
        // Null marks the binary row: its bytes are written without encoding and the name is not
        // compared.
        const char* név;
    };
    // A number out of range is clamped, 99 to 5, and -2147483649, one below what a 32-bit int
    // holds, to 1. A line that is no number keeps the default 3. The other kinds do not clamp: -7
    // and 3 leave their flags as they were. The binary row needs its explicit length 6 because its
    // first byte is zero.
    const Eset esetek[] = {
        {"every line", " 4 \r\n 0 \r\nTrue\r\n 0 \r\nkörte\r\n", 4, false, true, false, "körte"},
        {"LF ends, blanks around numbers", "5\n0\ntrue\n0\nkörte", 5, false, true, false, "körte"},
        {"short file", " 2 \r\n", 2, true, false, true, "alma"},
        {"empty file", "", 3, true, false, true, "alma"},
        {"junk", "sok\r\nsemmi\r\n1\r\nigen\r\n", 3, true, false, true, "alma"},
        {"too large, too small", "99\r\n-7\r\nFALSE\r\n3\r\n", 5, true, false, true, "alma"},
        {"below the range", "-2147483649\r\n", 1, true, false, true, "alma"},
        {"binary", QByteArray("\x00\x01\xff\r\n\x00", 6), 3, true, false, true, nullptr},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.leírás);
        // The rows are written as code page 1250, as the games write them;
        // the binary row as it stands.
        writeFile(helyi(), e.név ? textfile::encode(QString::fromUtf8(e.bájtok)) : e.bájtok);
        Minden m;
        EXPECT_TRUE(játékkészlet::olvasás(m, fájl()));
        EXPECT_EQ(m.szint, e.szint);
        EXPECT_EQ(m.jelölt, e.jelölt);
        EXPECT_EQ(m.opció, e.opció);
        EXPECT_EQ(m.régi, e.régi);
        if (e.név) {
            EXPECT_EQ(m.név, QString::fromUtf8(e.név));
        }
    }
}

TEST_F(BeallitasfajlTest, LinesAlreadyReadFillTheFieldsAsAFileWould)
{
    Minden m;
    Beállításmezők mezők;
    // The fields stay tied to the members of m, which sorokból changes later, so m has to outlive
    // mezők.
    m.mezők(mezők);
    mezők.sorokból({QStringLiteral(" 4 "), QStringLiteral("igen"), QStringLiteral("True")});
    EXPECT_EQ(m.szint, 4);
    EXPECT_TRUE(m.jelölt) << "a line not of its kind keeps the value";
    EXPECT_TRUE(m.opció);
    EXPECT_TRUE(m.régi) << "lines past the end keep theirs";
    EXPECT_EQ(m.név, QStringLiteral("alma"));
}

TEST_F(BeallitasfajlTest, AMissingFileLeavesEveryValueAndSaysSo)
{
    // None of these are the defaults, so a failed read that reset the struct would be noticed.
    Minden m{2, false, true, false, QStringLiteral("x")};
    EXPECT_FALSE(játékkészlet::olvasás(m, fájl()));
    EXPECT_EQ(m.szint, 2);
    EXPECT_FALSE(m.jelölt);
    EXPECT_EQ(m.név, "x");

    // A file far larger than settings can be, however sound its first
    // lines, is not read at every start: it counts as missing.
    writeFile(helyi(), " 4 \r\n 1 \r\n" + QByteArray(textfile::kSettingsMaxBytes, 'x'));
    // The file is ten bytes over the limit. Its first line holds a valid 4, yet szint stays 2, so
    // nothing is taken from it.
    EXPECT_FALSE(játékkészlet::olvasás(m, fájl()));
    EXPECT_EQ(m.szint, 2);
}

struct Kapcsolt {
    int legrövidebb = 2;
    int leghosszabb = 8;
    void mezők(Beállításmezők& m) { m.szám(legrövidebb, 1, 10).szám(leghosszabb, 1, 10); }
    // Runs after all lines are read, since either member may change: from 9 and 4 the upper value
    // stays and the lower one comes down to 4.
    void kapcsolatok() { legrövidebb = std::min(legrövidebb, leghosszabb); }
};

TEST_F(BeallitasfajlTest, CouplingsAreAppliedAfterReading)
{
    writeFile(helyi(), "9\r\n4\r\n");
    Kapcsolt k;
    játékkészlet::olvasás(k, fájl());
    EXPECT_EQ(k.leghosszabb, 4);
    EXPECT_EQ(k.legrövidebb, 4);
}

// Three option buttons of one group, button 1 chosen unless a file says
// otherwise.
struct Csoport {
    int választott = 1;
    // All three lines share one int, the index of the chosen button, or -1 for none.
    void mezők(Beállításmezők& m) { m.opció(választott, 0).opció(választott, 1).opció(választott, 2); }
};

TEST_F(BeallitasfajlTest, OptionButtonsOfAGroupAreReadAsTheyAreSetOneAfterTheOther)
{
    struct Eset {
        const char* leírás;
        const char* sorok;
        int választott;
    };
    // "True" selects its own index, and "False" clears the choice only if it was that index. With
    // three "False" lines, the first leaves 1 alone, the second turns it to -1 and the third
    // changes nothing. The short file stops after the first, so 1 remains.
    const Eset esetek[] = {
        {"one chosen", "True\r\nFalse\r\nFalse\r\n", 0},
        {"two chosen: the later line wins", "True\r\nFalse\r\nTrue\r\n", 2},
        {"a line not of its kind keeps the cleared partner cleared", "True\r\nigen\r\nFalse\r\n", 0},
        {"none chosen", "False\r\nFalse\r\nFalse\r\n", -1},
        {"short file", "False\r\n", 1},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.leírás);
        writeFile(helyi(), e.sorok);
        Csoport cs;
        játékkészlet::olvasás(cs, fájl());
        EXPECT_EQ(cs.választott, e.választott);
    }
    Csoport cs;
    cs.választott = 2;
    ASSERT_TRUE(játékkészlet::írás(cs, fájl()));
    EXPECT_EQ(readFile(helyi()), "False\r\nFalse\r\nTrue\r\n");
}

TEST_F(BeallitasfajlTest, AFolderThatCannotBeMadeFailsAndKeepsTheValuesInForce)
{
    // A file stands where the settings folder should be: not even the
    // system's administrator can write there.
    writeFile(driveC() + "/ozvel/zendro", "nem mappa");
    Minden m{4, false, true, false, QStringLiteral("dió")};
    EXPECT_FALSE(játékkészlet::írás(m, fájl()));
    EXPECT_EQ(m.szint, 4);
    EXPECT_EQ(m.név, "dió");
    EXPECT_EQ(readFile(driveC() + "/ozvel/zendro"), "nem mappa");
}

TEST_F(BeallitasfajlTest, TheSettingsStoreHoldsTheSameValuesUnderTheirKeys)
{
    Minden m{4, false, true, false, QStringLiteral("dió")};
    Beállításmezők ír;
    m.mezők(ír);
    ír.tárolóba("zendro", "proba");
    EXPECT_EQ(settings_store::value("zendro", "proba", "Opció"), "True");

    // Overwrites the stored 4. The result below is 3, the value vissza started with.
    settings_store::setValue("zendro", "proba", "Szint", "sok");  // junk keeps the value
    Minden vissza;
    Beállításmezők olvas;
    vissza.mezők(olvas);
    olvas.tárolóból("zendro", "proba");
    EXPECT_EQ(vissza.szint, 3);
    EXPECT_FALSE(vissza.jelölt);
    EXPECT_TRUE(vissza.opció);
    EXPECT_FALSE(vissza.régi);
    EXPECT_EQ(vissza.név, "dió");
}

// The strict kinds of the settings store: plain texts written, and any
// text not exactly of its kind read as the default; a section without any
// of the keys reads as nothing stored.
TEST_F(BeallitasfajlTest, StoredValuesOfTheStrictKindsFallBackToTheirDefaults)
{
    struct Tárolt {
        int szám = 4;
        bool jelölő = false;
        bool típus = false;
        void mezők(Beállításmezők& m)
        {
            // The numbers are the range 2 to 6 and the default 6. Each default differs from the
            // member's initial value, which tells "nothing stored" (4 stays) from "stored but
            // unusable" (becomes 6).
            m.tárolt_szám(szám, 2, 6, 6, "szam").tárolt_jelölő(jelölő, true, "jel").tárolt_igaz_hamis(típus, true, "tip");
        }
    };
    Tárolt t;
    Beállításmezők üres;
    t.mezők(üres);
    EXPECT_FALSE(üres.tárolóból("zendro", "szigoru"));
    EXPECT_EQ(t.szám, 4);

    Beállításmezők ír;
    t.mezők(ír);
    ír.tárolóba("zendro", "szigoru");
    // Written without the blanks that surround numbers in the file.
    EXPECT_EQ(settings_store::value("zendro", "szigoru", "szam"), "4");
    EXPECT_EQ(settings_store::value("zendro", "szigoru", "jel"), "0");
    EXPECT_EQ(settings_store::value("zendro", "szigoru", "tip"), "False");

    struct Eset {
        const char* szám;
        const char* jel;
        const char* tip;
        int várt_szám;
        bool várt_jel;
        bool várt_tip;
    };
    // Out of range means the default here, not the nearest bound: 1 gives 6, not 2. Blanks count
    // as well, so "False " is not False and yields the default true.
    const Eset esetek[] = {
        {"3", "1", "True", 3, true, true},   {"2", "0", "False", 2, false, false},
        {"7", "2", "true", 6, true, true},   {"1", "-1", "", 6, true, true},
        {"x", " 1 ", "Igen", 6, true, true}, {"4.5", "01", "False ", 6, true, true},
    };
    for (const Eset& e : esetek) {
        settings_store::setValue("zendro", "szigoru", "szam", e.szám);
        settings_store::setValue("zendro", "szigoru", "jel", e.jel);
        settings_store::setValue("zendro", "szigoru", "tip", e.tip);
        Tárolt v;
        Beállításmezők olvas;
        v.mezők(olvas);
        // True even where all three texts are unusable, because the keys exist.
        EXPECT_TRUE(olvas.tárolóból("zendro", "szigoru"));
        EXPECT_EQ(v.szám, e.várt_szám) << e.szám;
        EXPECT_EQ(v.jelölő, e.várt_jel) << e.jel;
        EXPECT_EQ(v.típus, e.várt_tip) << e.tip;
    }
}

} // namespace
