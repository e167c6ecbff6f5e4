#pragma once

#include "testsupport/szerkeszto_kilepes.h"

#include <functional>

namespace testsupport {

// Both picture-set editors, going from one picture to another: whichever
// way the user takes, the boxes then show the new picture's texts. A
// picture of the set shows what its description holds, empty lines as empty
// boxes. A file of the new-picture browser starts a new picture: its word
// forms are emptied, while the definition, the statements, the category and
// the word lists stay, as a teacher may write them before she chooses the
// file. What she typed and then dropped when asked is gone from the boxes:
// the next file does not take it over.
//
// `Teszt` is an editor's fixture on `SzerkesztőKilépésTeszt`, with its
// `nyitás()`.
template <class Teszt>
class SzerkesztőKépváltásTeszt : public Teszt {
protected:
    using Ablak = typename Teszt::Ablaktípus;
    using Út = typename Teszt::Út;
    using Válasz = szerkesztő_párbeszéd::Válasz;

    static constexpr bool kTizenegySoros = requires(Ablak& w) { w.txt_kapcsolódó_szavak; };

    // The boxes as the lines of a description: accusative, name,
    // -ból/-ből, English, syllabified, definition, true, false, and where
    // the editor has them, category, related and unrelated words.
    QStringList mezők() const
    {
        const Ablak& w = *this->ablak;
        QStringList s{w.txt_tárgyeset.text(), w.txt_képnév.text(),      w.txt_bólből.text(),
                      w.txt_angolul.text(),   w.Txt_szótagolva.text(),  w.Txt_meghatározás.text(),
                      w.txt_igaz.text(),      w.txt_hamis.text()};
        if constexpr (kTizenegySoros)
            s << w.list_kateg.text() << w.txt_kapcsolódó_szavak.text() << w.txt_nem_kapcsolódó_szavak.text();
        return s;
    }
    static QStringList ahány_mező(QStringList sorok)
    {
        while (sorok.size() > (kTizenegySoros ? 11 : 8))
            sorok.removeLast();
        return sorok;
    }

    // "alma" with every text filled, "macska" with only its word forms; the
    // browser on a folder of two files.
    void minden_képváltás()
    {
        const QStringList alma{"almát",       "alma",     "almából",  "apple", "al-ma", "Piros gyümölcs.",
                               "Fán terem.", "Ugat.",    "gyümölcs", "körte", "kalapács"};
        const QStringList macska{"macskát", "macska", "macskából", "cat", "macs-ka", "", "", "", "állat", "", ""};
        Teszt::képfájl(this->kepek + "/1.wmf", qRgb(0, 200, 0));
        ASSERT_TRUE(textfile::writeLines(this->kepek + "/1.wms", alma));
        Teszt::képfájl(this->kepek + "/2.wmf", qRgb(200, 0, 0));
        ASSERT_TRUE(textfile::writeLines(this->kepek + "/2.wms", macska));
        const QString böngészett = this->scratch() + "/képváltás";
        Teszt::képfájl(böngészett + "/tigris.wmf", qRgb(9, 9, 9));
        Teszt::képfájl(böngészett + "/zebra.wmf", qRgb(90, 90, 90));
        // A new picture's boxes: all empty but the category kept.
        QStringList új(11);
        új[8] = "gyümölcs";
        // A browser file chosen after "alma": its texts but the word forms.
        QStringList almaUtán = alma;
        for (int i = 0; i < 5; ++i)
            almaUtán[i].clear();

        enum class Honnan { Alma, BöngészettBeírással };
        struct Eset {
            const char* neve;
            Honnan honnan;
            std::function<void(Ablak&)> tett;
            QStringList várt;
        };
        std::vector<Eset> esetek{
            {"another picture clicked", Honnan::Alma, [this](Ablak&) { this->kilép(Út::MásikKép, "macska"); },
             macska},
            {"the next picture by Down in the list", Honnan::Alma,
             [](Ablak& w) {
                 w.Cmb_képkészlet.lista.setFocus();
                 QTest::keyClick(&w.Cmb_képkészlet.lista, Qt::Key_Down);
             },
             macska},
            {"the next picture by Down in the list, the typed text dropped", Honnan::BöngészettBeírással,
             [](Ablak& w) {
                 w.Cmb_képkészlet.lista.setFocus(Qt::TabFocusReason);
                 QTest::keyClick(&w.Cmb_képkészlet.lista, Qt::Key_Down);
             },
             macska},
            {"its name typed in the list's box", Honnan::Alma,
             [this](Ablak&) { this->kilép(Út::Keresés, "macska"); }, macska},
            {"a browser file clicked", Honnan::Alma, [this](Ablak&) { this->kilép(Út::BöngészettFájl, {}); },
             almaUtán},
            {"a browser file by Down in the name box", Honnan::Alma,
             [](Ablak& w) { QTest::keyClick(&w.txt_képnév, Qt::Key_Down); }, almaUtán},
            // Dropped when asked, the definition typed for one file is gone
            // from the next.
            {"the next browser file, the typed text dropped", Honnan::BöngészettBeírással,
             [](Ablak& w) { QTest::keyClick(&w.txt_képnév, Qt::Key_Down); }, új},
        };
        if constexpr (Teszt::kVanÚj)
            esetek.push_back({"Új", Honnan::Alma, [this](Ablak&) { this->kilép(Út::Új, {}); }, új});

        for (const Eset& e : esetek) {
            SCOPED_TRACE(e.neve);
            this->nyitás();
            Ablak& w = *this->ablak;
            w.mappa_beállítás(böngészett);
            this->választ("alma");
            ASSERT_EQ(mezők(), ahány_mező(alma));
            if (e.honnan == Honnan::BöngészettBeírással) {
                w.Filelist.setCurrentRow(0);
                Teszt::begépel(w.Txt_meghatározás, "Csíkos ló.");
                Teszt::begépel(w.txt_igaz, "Fut.");
            }
            // Where a question comes, the answer is the one that goes on.
            this->válaszok = {Válasz::Igen};
            e.tett(w);
            EXPECT_EQ(mezők(), ahány_mező(e.várt));
            delete this->ablak.data();
        }
    }
};

} // namespace testsupport
