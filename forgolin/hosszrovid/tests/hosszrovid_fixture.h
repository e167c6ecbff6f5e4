#pragma once

#include "forgolin/hosszrovid/dlg_hosszrovid.h"
#include "forgolin/hosszrovid/frm_hosszrovid.h"
#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"

#include <QTest>

// The game with the collection installed, on a picture table of the test's
// own names (each with a starter picture), a counter in place of the
// congratulation panel and the beep as error sound.
class HosszrovidTeszt : public testsupport::ForgolinJátékteszt<
                            testsupport::Játékteszt<forgolin::frm_hosszrövid, forgolin::dlg_hosszrövid>> {
protected:
    HosszrovidTeszt() : ForgolinJátékteszt(QStringLiteral("hosszrövid.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::egy);
        rnd::seed(74);
    }

    // Names and their syllabified forms.
    static void képek(const std::vector<std::pair<const char*, const char*>>& nevek)
    {
        testsupport::névpárok(nevek, Module_hasznos::mező_szótagolva,
                              testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf"));
    }

    // Only these pairs ticked in the live settings.
    static void csak(const QStringList& párok, bool szótagolva = false)
    {
        forgolin::HosszrövidBeállítások& b = beállító().beállítások;
        b.párok.fill(false);
        for (const QString& p : párok)
            b.párok[std::size_t(std::find(forgolin::betűpárok().begin(), forgolin::betűpárok().end(), p)
                                - forgolin::betűpárok().begin())] = true;
        b.szótagolva = szótagolva;
    }

    static QLabel& hézag() { return *játék().betű[std::size_t(játék().feladat()->hézag)]; }
    static windows::Twips hely(const QWidget& w) { return windows::placeOf(&w); }

    // The column dragged with the mouse by `dy` pixels, grabbed at the
    // middle of `fogás` (the gap by default); each move goes to the pressed
    // control at the pointer's place relative to where it stands then.
    static void húzás(int dy, QWidget* fogás = nullptr, bool elenged = true)
    {
        QWidget* c = fogás ? fogás : &hézag();
        QWidget& kliens = játék().ügyfélterület;
        const QPoint kezdet = c->mapTo(&kliens, c->rect().center());
        testsupport::egér(c, QEvent::MouseButtonPress, c->rect().center(), Qt::LeftButton);
        for (int lépés = 1; lépés <= 4; ++lépés) {
            const QPoint most = kezdet + QPoint(0, dy * lépés / 4);
            testsupport::egér(c, QEvent::MouseMove, c->mapFrom(&kliens, most), Qt::LeftButton);
        }
        if (elenged)
            testsupport::egér(c, QEvent::MouseButtonRelease, c->mapFrom(&kliens, kezdet + QPoint(0, dy)),
                              Qt::NoButton);
    }

    // Slides the member that belongs in the word into it, or the other one.
    static void becsúsztatás(bool jó = true)
    {
        const forgolin::HosszrövidFeladat& f = *játék().feladat();
        const bool alsó = (f.keresett == f.pár.alsó) == jó;
        húzás(alsó ? -2000 : 2000);
    }
    static void megoldás()
    {
        becsúsztatás();
        QTest::mouseClick(&játék().cmd_kész, Qt::LeftButton);
    }
};
