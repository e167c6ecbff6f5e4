#pragma once

#include "forgolin/forgolin/frm_forgolin.h"
#include "forgolin/forgolin/frm_forgolin_beall.h"
#include "forgolin/kozos/szoveguzenet.h"
#include "nevek.h"
#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"

#include <QTest>

// The scramble with the collection installed, on a picture table of the
// test's own names and a word list of its own.
class ForgolinTeszt
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<
          forgolin::frm_forgolin, forgolin::frm_forgolin_beáll, forgolin::szövegüzenet>> {
protected:
    ForgolinTeszt() : ForgolinJátékteszt(QStringLiteral("kisforgol.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        rnd::seed(1207);
        forgolin::frm_forgolin::utolsó_kép = -1;
    }

    static void nevek(const QStringList& n) { névtábla(n); }
    void szólista(const QStringList& szavak) const
    {
        writeFile(root + QStringLiteral("ms.skt"), textfile::encode(szavak.join(QStringLiteral("\r\n")) + "\r\n"));
    }

    // Lays the tiles out from left to right in the order `sorrend` gives
    // (tile indexes), each at a height of its own.
    static void kirakás(const std::vector<int>& sorrend)
    {
        forgolin::Lapkatábla& t = játék().betű;
        for (std::size_t k = 0; k < sorrend.size(); ++k)
            t.lapka(sorrend[k]).move(int(k) * 40 + 1, int(k % 3) * 30 + 1);
    }
    static void helyes_kirakás()
    {
        std::vector<int> s;
        for (int i = 0; i < játék().betű.darab(); ++i)
            s.push_back(i);
        kirakás(s);
    }
    static QStringList feliratok()
    {
        QStringList f;
        for (int i = 0; i < játék().betű.darab(); ++i)
            f << játék().betű.lapka(i).text();
        return f;
    }
    // The text message's text, answered with "Ok".
    static Modálisok::Lépés üzenet(QString* szöveg)
    {
        return [szöveg](QWidget* w) {
            auto* ü = dynamic_cast<forgolin::szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            *szöveg = ü->szöveg.text();
            ü->Command1.click();
        };
    }
};
