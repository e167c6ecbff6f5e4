#pragma once

#include "forgolin/szotagkereso/frm_szotagkereso.h"
#include "forgolin/szotagkereso/frm_szotagkereso_beall.h"
#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/pictureset/kepadatbazis.h"
#include "szotagolt_kepek.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"

#include <QTest>

// The syllable search with the collection installed, on a picture table of
// the test's own syllabified names, one praise sound and the beep as the
// error sound.
class SzotagkeresoTeszt
    : public testsupport::ForgolinJátékteszt<
          testsupport::Játékteszt<forgolin::frm_szótagkereső, forgolin::frm_szótagkereső_beáll>> {
protected:
    SzotagkeresoTeszt() : ForgolinJátékteszt(QStringLiteral("szótagkereső.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        egy_dicsérőhang();
        rnd::seed(4409);
        forgolin::frm_szótagkereső::utolsó_kép = -1;
    }

    static void szótagolt(const QStringList& n) { szótagolt_képek(n); }
    // Lays the tiles out from left to right in the order `sorrend` gives
    // (tile indexes), each at a height of its own.
    static void kirakás(const std::vector<int>& sorrend)
    {
        forgolin::Lapkatábla& t = játék().lbl_szótag;
        for (std::size_t k = 0; k < sorrend.size(); ++k)
            t.lapka(sorrend[k]).move(int(k) * 60 + 1, int(k % 2) * 20);
    }
    static void helyes_kirakás()
    {
        std::vector<int> s;
        for (int i = 0; i < játék().lbl_szótag.darab(); ++i)
            s.push_back(i);
        kirakás(s);
    }
    static QStringList feliratok()
    {
        QStringList f;
        for (int i = 0; i < játék().lbl_szótag.darab(); ++i)
            f << játék().lbl_szótag.lapka(i).text();
        return f;
    }
};
