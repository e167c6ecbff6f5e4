#pragma once

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "zendro/kategoriavalaszto/frm_kategoriavalaszto.h"
#include "zendro/kategoriavalaszto/frm_kategoriavalaszto_beall.h"

#include <utility>

// The category chooser on a picture table of the test's own names and
// categories, with one praise sound, the beep as error sound and a counter
// for the panel.
class KatvalTeszt : public testsupport::Játékteszt<zendro::frm_kategóriaválasztó, zendro::frm_kategóriaválasztó_beáll> {
protected:
    KatvalTeszt() : Játékteszt(QStringLiteral("katval.ini")) {}

    void SetUp() override
    {
        Játékteszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(1604);
        egy_dicsérőhang();
    }

    // One picture per (name, category), each with the starter picture.
    static void képek(const std::vector<std::pair<QString, QString>>& sorok)
    {
        Module_hasznos::képadatbázis.clear();
        for (const auto& [név, kategória] : sorok) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf");
            r[Module_hasznos::mező_név] = név;
            r[Module_hasznos::mező_szótagolva] = név + QStringLiteral("-ka");
            r[Module_hasznos::mező_kategória] = kategória;
            Module_hasznos::képadatbázis.push_back(r);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(sorok.size() - 1);
    }
    // Seven pictures of seven categories, all but "tulipán" of two to four
    // letters.
    static void hat_kép()
    {
        képek({{"alma", "gyümölcs"}, {"ló", "állat"}, {"ház", "épület"}, {"autó", "jármű"}, {"sál", "ruha"},
               {"tulipán", "virág"}, {"kés", "evőeszköz"}});
    }

    static windows::PictureBox& kép(int i) { return *játék().Pic_feladvány[std::size_t(i)]; }
    static int n() { return int(játék().Pic_feladvány.size()); }
    // The task picture of the category asked for, and one of another.
    static int jó_kép()
    {
        for (int i = 0; i < n(); ++i)
            if (kép(i).toolTip() == játék().label_kategórianév.text())
                return i;
        return -1;
    }
    static int rossz_kép() { return jó_kép() == 0 ? 1 : 0; }
    static void ejtés(int i) { testsupport::húzás(&kép(i), &játék().Pic_megfejtés); }

};
