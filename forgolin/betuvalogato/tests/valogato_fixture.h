#pragma once

#include "forgolin/betuvalogato/frm_betuvalogatas.h"
#include "forgolin/betuvalogato/frm_betuvalogatas_beallitas.h"
#include "forgolin/kozos/frm_iranyvalaszto.h"
#include "forgolin/kozos/gyujtemeny.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"

#include <QTest>

// The game over the starter data root with the second collection installed,
// on a picture table of the test's own names (pictures that cannot be read,
// which leaves their boxes empty), with a counter in place of the panel.
class ValogatoTeszt
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<
          forgolin::frm_betűválogatás, forgolin::frm_betűválogatás_beállítás, forgolin::frm_irányválasztó>> {
protected:
    ValogatoTeszt() : ForgolinJátékteszt(QStringLiteral("betűválogató.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::egy);
        rnd::seed(7613);
        // Without the flight, unless a test asks for it: an answer is then
        // carried out at once.
        ini({" 0 ", " 3 ", "True", "False", " 0 ", " 14 "});
    }
    void TearDown() override
    {
        ForgolinJátékteszt::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Pictures by name; each name is its own syllabified form unless given.
    static void nevek(const QStringList& magyar, const QStringList& angol = {})
    {
        Module_hasznos::képadatbázis.clear();
        for (int i = 0; i < magyar.size(); ++i) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = QStringLiteral("/nincs/%1.wmf").arg(i);
            r[Module_hasznos::mező_név] = magyar[i];
            r[Module_hasznos::mező_szótagolva] = magyar[i];
            r[Module_hasznos::mező_angol] = i < angol.size() ? angol[i] : QString();
            Module_hasznos::képadatbázis.push_back(r);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(magyar.size() - 1);
    }
    // Six s words, six sz words and some for neither side.
    static void ssz_képek()
    {
        nevek({"sas", "sün", "sál", "só", "sapka", "sín", "szán", "szék", "szem", "szív", "kasza", "szőlő",
               "kaszás", "asszony", "ló"});
    }

    // Only these rows of the pair list are selected.
    static void csak(const QStringList& sorok)
    {
        QListWidget& l = beállító().lst_betűpárok;
        for (int i = 0; i < l.count(); ++i)
            l.item(i)->setSelected(sorok.contains(l.item(i)->text()));
    }

    QString ini_fájl() const { return iniútvonal(); }

    // The letter box that answers the picture in the middle rightly.
    static int jó_oldal() { return játék().válogatás().középső() < forgolin::kOldalrés ? 0 : 1; }
    static int látható_rések()
    {
        int n = 0;
        for (const auto& r : játék().eredménykép)
            n += r.isVisible() ? 1 : 0;
        return n;
    }
    // Runs the flight to its end, tick by tick, as the timer would.
    static int repülés_végig()
    {
        int lépések = 0;
        while (játék().repülés.isActive() && lépések < 1000) {
            játék().repülés_Timer();
            ++lépések;
        }
        return lépések;
    }
};
