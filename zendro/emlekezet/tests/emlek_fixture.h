#pragma once

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "zendro/emlekezet/frm_emlekezet.h"
#include "zendro/emlekezet/frm_emlekezet_beall.h"

#include <QStringList>
#include <QTest>

namespace emlékteszt {

// A picture table of the given names, each drawn with the starter
// picture, its syllabified form cut after the second character.
inline void képek(const QStringList& nevek)
{
    Module_hasznos::képadatbázis.clear();
    for (const QString& név : nevek) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_kép] = testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf");
        r[Module_hasznos::mező_név] = név;
        r[Module_hasznos::mező_szótagolva] = név.left(2) + QLatin1Char('-') + név.mid(2);
        Module_hasznos::képadatbázis.push_back(r);
    }
    Module_hasznos::utolsó_képindex = std::int16_t(Module_hasznos::képadatbázis.size() - 1);
}

// Eight names of 2 to 6 letters, "sz", "gy" and "nny" counted once.
inline const QStringList kNevek{"alma", "körte", "szilva", "ló", "kutya", "gyufa", "dinnye", "gomba"};

} // namespace emlékteszt

// The picture-order memory on eight pictures, the beep as error sound and
// the panel counted.
class EmlekTeszt : public testsupport::Játékteszt<zendro::frm_emlekezet, zendro::frm_emlekezet_beáll> {
protected:
    EmlekTeszt() : Játékteszt(QStringLiteral("emlek.ini")) {}

    void SetUp() override
    {
        Játékteszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        emlékteszt::képek(emlékteszt::kNevek);
        rnd::seed(37);
    }

    static const zendro::emlékező::Kirakás& kirakás() { return játék().kirakás(); }

    // Lets the window's timer run until the ordering phase, as time would.
    static void rendezésig(zendro::frm_emlekezet& w)
    {
        for (int i = 0; i < 100 && w.Timer.isActive(); ++i)
            w.Timer_Timer();
    }
    static windows::PictureBox& hely(int j) { return *játék().Pic_megoldás[std::size_t(j)]; }
    static windows::PictureBox& választék(int k) { return *játék().Pic_feladvány[std::size_t(k)]; }
    // The pool box that holds picture `kép`.
    static windows::PictureBox& választékban(int kép)
    {
        for (int k = 0; k < kirakás().választékméret(); ++k)
            if (kirakás().választék(k) == kép)
                return választék(k);
        ADD_FAILURE() << "picture " << kép << " is not in the pool";
        return választék(0);
    }
    static void kattintás(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center()); }
};
