#pragma once

#include "forgolin/szovillam/frm_szovillam.h"
#include "forgolin/szovillam/frm_szovillam_beall.h"
#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"

#include <QTest>

// The game with the collection installed, on a picture table of the test's
// own names (each with a starter picture), a counter in place of the
// congratulation panel and the beep as error sound. The timers' handlers
// are called by hand: each call is one tick.
class SzovillamTeszt : public testsupport::ForgolinJátékteszt<
                           testsupport::Játékteszt<forgolin::frm_szóvillám, forgolin::frm_szóvillám_beáll>> {
protected:
    SzovillamTeszt() : ForgolinJátékteszt(QStringLiteral("szóvillám.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::egy);
        rnd::seed(81);
        képek({{"alma", "apple"}, {"körte", "pear"}, {"szilva", "plum"}, {"barack", "peach"},
               {"meggy", "cherry"}, {"dinnye", "melon"}, {"citrom", "lemon"}});
    }

    static void képek(const std::vector<std::pair<const char*, const char*>>& nevek)
    {
        testsupport::névpárok(nevek, Module_hasznos::mező_angol,
                              testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf"));
    }

    // The countdown's five ticks: the word shows.
    static void villanásig()
    {
        for (int i = 0; i < 5; ++i)
            játék().Timer_visszaszámláló_Timer();
    }
    // What the word box shows: the text fitted into it, or nothing.
    static QString szódoboz() { return játék().lbl_feladvány.Tag.toString(); }
    static int helyes_kép()
    {
        const forgolin::frm_szóvillám& w = játék();
        return w.pic_feladványkép[std::size_t(w.feladat()->helyes)].Tag.toInt();
    }
    static void kattintás(bool jó)
    {
        forgolin::frm_szóvillám& w = játék();
        const int i = jó ? w.feladat()->helyes : (w.feladat()->helyes + 1) % forgolin::kFeladatképek;
        QTest::mouseClick(&w.pic_feladványkép[std::size_t(i)], Qt::LeftButton);
    }
};
