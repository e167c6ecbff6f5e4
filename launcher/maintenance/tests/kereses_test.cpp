/*
 * Checks three jobs of the picture set's maintenance: finding the next picture with an empty
 * field, rebuilding the category list and counting filled fields for the statistics labels. The
 * tests put records straight into the shared table szerkesztő_képtábla, which the tested functions
 * read; the fixture empties it before and after each test. The search also gets callbacks from
 * Lista, so a list position is first turned into a table index and then into a record. The click
 * tests add a small widget with the editor's boxes, so that focus and font can be looked at.
 */
#include "launcher/maintenance/karbantartas.h"
#include "launcher/maintenance/tests/keszlet_fixture.h"

#include "platform/textfile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <map>

namespace {

using namespace karbantartás;
using namespace karbantartás_teszt;
using képkészlet::szerkesztő_képtábla;

// Clears the one field that the member pointer names in an otherwise full record, so a search can
// stop at that record for a single reason.
szerkesztő_képadat hiányzik(const QString& név, QString szerkesztő_képadat::*mező)
{
    // teljes returns a fresh copy, so clearing a field here leaves other records alone.
    szerkesztő_képadat a = teljes(név);
    a.*mező = QString();
    return a;
}

TEST(ElsőHiányzó, AMezőkSorrendjébenÉsABetűközKitöltött)
{
    // Emptying the fields from the back shows each one is tested before the
    // ones after it.
    szerkesztő_képadat a = teljes("alma");
    // Earlier gaps are kept while the next one is made, so each result must come from the foremost
    // empty field, not from the one cleared last.
    a.angolul.clear();
    EXPECT_EQ(első_hiányzó(a), hiányzó_mező::angolul);
    a.hamis.clear();
    EXPECT_EQ(első_hiányzó(a), hiányzó_mező::hamis);
    a.igaz.clear();
    EXPECT_EQ(első_hiányzó(a), hiányzó_mező::igaz);
    a.meghatározás.clear();
    EXPECT_EQ(első_hiányzó(a), hiányzó_mező::meghatározás);
    a.szótagolva.clear();
    EXPECT_EQ(első_hiányzó(a), hiányzó_mező::szótagolva);
    a.bólből.clear();
    EXPECT_EQ(első_hiányzó(a), hiányzó_mező::bólből);
    a.tárgyeset.clear();
    EXPECT_EQ(első_hiányzó(a), hiányzó_mező::tárgyeset);

    szerkesztő_képadat b = teljes("körte");
    // A single space counts as filled, since the test is for an empty string and not for a blank
    // one.
    b.angolul = " ";
    b.kategória.clear();  // neither category nor word lists are searched
    b.kapcsolódó_szavak.clear();
    EXPECT_EQ(első_hiányzó(b), std::nullopt);
}

class HiányzóKeresés : public KészletTeszt {
protected:
    void SetUp() override
    {
        // The base set-up empties the table, so it has to run before the records are put in.
        KészletTeszt::SetUp();
        // Table indices differ from list positions, as in the sorted list.
        szerkesztő_képtábla = {teljes("a"), hiányzik("b", &szerkesztő_képadat::hamis), teljes("c"),
                                hiányzik("d", &szerkesztő_képadat::tárgyeset), teljes("e")};
        // Position p shows table index 4 - p, so the gaps at table indices 1 and 3 are found at
        // list positions 3 and 1. Mixing up the two numberings would give a wrong position in the
        // tests below.
        lista.indexek = {4, 3, 2, 1, 0};  // positions: e d c b a
    }
    Lista lista;
};

TEST_F(HiányzóKeresés, KövetkezőtŐtKörbeHaladvaKeresiAKijelöltetUtoljára)
{
    // kiválasztott and pozíció are both list positions; -1 means that nothing is selected.
    struct Eset {
        const char* miért;
        int kiválasztott;
        int pozíció;
        hiányzó_mező mező;
    };
    const Eset esetek[] = {
        {"no selection starts at the first entry", -1, 1, hiányzó_mező::tárgyeset},
        {"from a gap itself it moves on", 1, 3, hiányzó_mező::hamis},
        {"from the last entry it wraps to the first", 4, 1, hiányzó_mező::tárgyeset},
        {"between the gaps", 2, 3, hiányzó_mező::hamis},
    };
    // With position 4 selected the search goes on to 0, where e is complete, and stops at 1, where
    // d lacks tárgyeset. With position 1 selected it starts at 2 and reaches b at 3, although the
    // selected entry has a gap too.
    for (const Eset& e : esetek) {
        lista.kiválasztott = e.kiválasztott;
        const auto t = hiányzó_adat_keresés(lista.kapcsolat());
        // The result is an optional, so it must hold a value before the next lines read it.
        ASSERT_TRUE(t) << e.miért;
        EXPECT_EQ(t->pozíció, e.pozíció) << e.miért;
        EXPECT_EQ(t->mező, e.mező) << e.miért;
    }

    // The only gap is the selected picture: it is reached after all others.
    szerkesztő_képtábla[1] = teljes("b");
    // With b complete, d at position 1 is the single gap and also the selection. The search visits
    // 2, 3, 4 and 0 before it comes back to 1, so the starting entry has to be part of the round.
    lista.kiválasztott = 1;
    const auto egyetlen = hiányzó_adat_keresés(lista.kapcsolat());
    ASSERT_TRUE(egyetlen);
    EXPECT_EQ(egyetlen->pozíció, 1);
}

TEST_F(HiányzóKeresés, HiánytalanVagyÜresListaNemTalál)
{
    szerkesztő_képtábla[1] = teljes("b");
    szerkesztő_képtábla[3] = teljes("d");
    // No selection, the first and the last entry are the starting points where the round could end
    // wrongly; in each case it must stop after one lap.
    for (int kiválasztott : {-1, 0, 4})
        EXPECT_EQ((lista.kiválasztott = kiválasztott, hiányzó_adat_keresés(lista.kapcsolat())), std::nullopt);
    lista.indexek.clear();
    // The selection is reset with the list, so that it does not point past the end of an empty
    // one.
    lista.kiválasztott = -1;
    EXPECT_EQ(hiányzó_adat_keresés(lista.kapcsolat()), std::nullopt);
    // An entry whose item data names no record is passed over.
    lista.indexek = {99};
    // Table index 99 lies outside the five records, so the index has to be checked before the
    // table is read.
    EXPECT_EQ(hiányzó_adat_keresés(lista.kapcsolat()), std::nullopt);
}

// The editor's boxes for the search to focus; the English box takes a word
// on the Down key as the editor's look-up does.
class Mezők : public QWidget {
public:
    // The boxes are members, yet the layout makes them children of this widget. They are destroyed
    // before the QWidget base and take themselves off its child list, so nothing is deleted twice.
    Mezők()
    {
        auto* elrendezés = new QVBoxLayout(this);
        for (auto* doboz : {&tárgyeset, &bólből, &szótagolva, &meghatározás, &igaz, &hamis, &angolul})
            elrendezés->addWidget(doboz);
        // The filter sits on the English box alone, so a Down key in another box brings no
        // suggestion.
        angolul.installEventFilter(this);
    }
    QLineEdit tárgyeset, bólből, szótagolva, meghatározás, igaz, hamis, angolul;
    // The word that the look-up would offer; empty means that it finds none.
    QString javaslat;

    // Uses at(), so a field without a box throws instead of giving a null pointer to focus.
    QWidget* doboz(hiányzó_mező m)
    {
        const std::map<hiányzó_mező, QLineEdit*> dobozok{
            {hiányzó_mező::tárgyeset, &tárgyeset}, {hiányzó_mező::bólből, &bólből},
            {hiányzó_mező::szótagolva, &szótagolva}, {hiányzó_mező::meghatározás, &meghatározás},
            {hiányzó_mező::igaz, &igaz},           {hiányzó_mező::hamis, &hamis},
            {hiányzó_mező::angolul, &angolul}};
        return dobozok.at(m);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The word is taken on the release of the key, so a press without a release would leave
        // the box empty.
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down
            && !javaslat.isEmpty()) {
            angolul.setText(javaslat);
            // Setting the word also takes bold and italic off. The search therefore has to set its
            // own font after the key event, or the marking would be lost.
            QFont f = angolul.font();
            f.setBold(false);
            f.setItalic(false);
            angolul.setFont(f);  // the box's change handler, as in the editor
        }
        // Returning false lets the line edit handle the key as well.
        return false;
    }
};

TEST_F(HiányzóKeresés, KijelöliFókuszálÉsTörliAKényszert)
{
    Mezők mezők;
    mezők.show();
    // Position 1 is d, so the search moves on to b at position 3, whose missing field is hamis.
    lista.kiválasztott = 1;
    bool kényszer = true;
    // kényszer goes in by reference, and the command sets it to false whether or not a gap is
    // found.
    cmd_HiányzóAdatKeresése_Click(lista.kapcsolat(), [&](hiányzó_mező m) { return mezők.doboz(m); }, kényszer);
    EXPECT_EQ(lista.kiválasztások, std::vector<int>{3});
    EXPECT_EQ(mezők.focusWidget(), &mezők.hamis);
    EXPECT_FALSE(mezők.hamis.font().bold());
    EXPECT_FALSE(kényszer);

    // Nothing missing: nothing selected, and the forcing is cleared anyway.
    szerkesztő_képtábla[1] = teljes("b");
    szerkesztő_képtábla[3] = teljes("d");
    kényszer = true;
    cmd_HiányzóAdatKeresése_Click(lista.kapcsolat(), [&](hiányzó_mező m) { return mezők.doboz(m); }, kényszer);
    // kiválasztások collects over both calls, so a lone 3 here means that the second call selected
    // nothing.
    EXPECT_EQ(lista.kiválasztások, std::vector<int>{3});
    EXPECT_FALSE(kényszer);
}

TEST_F(HiányzóKeresés, AngolNévAJavaslattalFélkövérDőlten)
{
    szerkesztő_képtábla[1] = teljes("b");
    szerkesztő_képtábla[3] = hiányzik("d", &szerkesztő_képadat::angolul);
    for (const QString& javaslat : {QStringLiteral("dog"), QString()}) {
        Mezők mezők;
        mezők.javaslat = javaslat;
        mezők.show();
        // Both passes start without a selection, as the first one leaves position 1 selected.
        lista.kiválasztott = -1;
        bool kényszer = true;
        cmd_HiányzóAdatKeresése_Click(lista.kapcsolat(), [&](hiányzó_mező m) { return mezők.doboz(m); },
                                      kényszer);
        EXPECT_EQ(lista.kiválasztott, 1);
        EXPECT_EQ(mezők.focusWidget(), &mezők.angolul);
        // With no suggestion the text stays empty, but the box is still marked bold and italic.
        EXPECT_EQ(mezők.angolul.text(), javaslat);
        EXPECT_TRUE(mezők.angolul.font().bold());
        EXPECT_TRUE(mezők.angolul.font().italic());
    }
}

// ---- category list ----

class Kategóriák : public KészletTeszt {};

TEST_F(Kategóriák, PontosSzövegreEgyszerKisNagybetűNélküliSorrendben)
{
    // "állat" stands here three times and must come out once, while "Állat" stays an entry of its
    // own. "háziállat" contains "állat" but is a different text.
    const QStringList kategóriák = {"állat", "háziállat", "gyümölcs", "állat", "Állat", "egyéb", "Gyümölcs",
                                    "állat", "bútor"};
    for (const QString& k : kategóriák) {
        szerkesztő_képadat a = teljes("x");
        a.kategória = k;
        szerkesztő_képtábla.push_back(a);
    }
    szerkesztő_képadat üres = teljes("y");
    üres.kategória.clear();  // a record filled by hand; never listed
    szerkesztő_képtábla.push_back(üres);

    bool írva = false;
    // The list is returned and also written to categ.kat in the given folder; írva reports whether
    // the writing worked.
    const QStringList lista = kategórialista_újraépítés(QStringLiteral("c:\\ozvel\\kepek\\"), &írva);
    EXPECT_TRUE(írva);
    // Exact text decides what is one entry; the order ignores case.
    EXPECT_EQ(lista, (QStringList{"Állat", "állat", "bútor", "egyéb", "Gyümölcs", "gyümölcs", "háziállat"}));

    const auto sorok = textfile::readLines(kepek() + "/categ.kat");
    ASSERT_TRUE(sorok);
    EXPECT_EQ(*sorok, lista);
}

// ---- statistics ----

TEST_F(Kategóriák, StatisztikaFeliratok)
{
    // Each count can be traced: a has every field, b lacks the English name and syllables, and c
    // lacks both statements and both word lists. The category "egyéb" of b does not count as
    // filled, so "Főfog.:" is 2.
    szerkesztő_képadat a = teljes("a");
    szerkesztő_képadat b = teljes("b");
    b.angolul.clear();
    b.szótagolva.clear();
    b.kategória = "egyéb";
    szerkesztő_képadat c = teljes("c");
    c.igaz.clear();
    c.hamis.clear();
    c.meghatározás = " ";  // blanks count as filled
    c.kapcsolódó_szavak.clear();
    c.nem_kapcsolódó_szavak.clear();
    szerkesztő_képtábla = {a, b, c};

    // The labels live in one array and the function gets pointers to them, in the order of the
    // expected captions.
    std::array<QLabel, 9> címkék;
    std::array<QLabel*, 9> mutatók;
    for (std::size_t i = 0; i < 9; ++i)
        mutatók[i] = &címkék[i];
    statisztika_frissítés(mutatók);

    const QStringList várt = {"Kép:  3",   "Angol:  2", "Szótag.:  2", "Meghat.:  3",   "Igaz:  2",
                              "Hamis:  2", "Főfog.:  2", "Kapcs.:  2", "Nem kapcs.:  2"};
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(címkék[i].text(), várt[qsizetype(i)]);

    // Every picture with a real category: "Főfog.:" equals "Kép:".
    szerkesztő_képtábla[1].kategória = "állat";
    // Now b counts too, so both figures are 3.
    const statisztika s = statisztika_számolás();
    EXPECT_EQ(s.főfogalom, s.kép);
    EXPECT_EQ(statisztika_feliratok(statisztika{})[0], "Kép:  0");
}

} // namespace
