/*
 * Prepares a letter viewer game for a test and gives the test short ways to feed it, drive it and
 * read it back. SetUp runs the base setup, chooses a picture set and fixes the random seed; nevek
 * then replaces the picture table with words of the test's own. That table belongs to
 * Module_hasznos and not to the fixture, so a call changes it for whatever reads it afterwards.
 * The reading helpers reduce what is shown or recorded to strings and counts that compare easily.
 */
#pragma once

#include "forgolin/betunezegeto/frm_betunezegeto.h"
#include "forgolin/betunezegeto/frm_betunezegeto_beall.h"
#include "forgolin/kozos/uzenet.h"
#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"
#include "testsupport/qt_printers.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// The letter viewer with the collection installed, on a picture table of
// the test's own names over starter pictures.
class NezegetoTeszt
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<
          forgolin::frm_betűnézegető, forgolin::frm_betűnézegető_beáll, forgolin::üzenet>> {
protected:
    NezegetoTeszt() : ForgolinJátékteszt(QStringLiteral("betűnézegető.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::egy);
        // Seeded as the last step, so draws in a test start from the same point whatever the setup
        // before it has drawn.
        rnd::seed(75);
    }

    // One picture per name: Hungarian, English, syllabified.
    struct Név {
        const char* magyar;
        const char* angol;
        const char* szótagolva;
    };
    static void nevek(const std::vector<Név>& képek)
    {
        Module_hasznos::képadatbázis.clear();
        int n = 0;
        for (const Név& k : képek) {
            Module_hasznos::képadat r;
            // The counter starts at 1, so the picture at index 0 takes kepek/1.wmf; the file
            // follows the position in the list, not the word.
            r[Module_hasznos::mező_kép] =
                testsupport::forrásadatok() + QStringLiteral("kepek/%1.wmf").arg(++n);
            r[Module_hasznos::mező_név] = QString::fromUtf8(k.magyar);
            r[Module_hasznos::mező_angol] = QString::fromUtf8(k.angol);
            r[Module_hasznos::mező_szótagolva] = QString::fromUtf8(k.szótagolva);
            Module_hasznos::képadatbázis.push_back(r);
        }
        // This is an index and not a count: nine pictures give 8, an empty list gives -1.
        Module_hasznos::utolsó_képindex = std::int16_t(int(képek.size()) - 1);
    }
    // The indexes run from 0 to 8 in this order. Only asszony, kosár and csiga have a syllabified
    // name that differs from the plain one.
    static void kilenc_kép()
    {
        nevek({{"sas", "eagle", "sas"},
               {"kosz", "dirt", "kosz"},
               {"szósz", "sauce", "szósz"},
               {"asszony", "woman", "asz-szony"},
               {"kosár", "basket", "ko-sár"},
               {"csiga", "snail", "csi-ga"},
               {"ló", "horse", "ló"},
               {"sí", "ski", "sí"},
               {"tó", "lake", "tó"}});
    }

    static forgolin::Betűnézegető_beállítások& élő() { return beállító().beállítások; }

    // The user's settings file under c:\ozvel\forgol\.
    void forgolba(const QStringList& sorok) const
    {
        QDir().mkpath(QFileInfo(iniútvonal()).path());
        // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for
        // the failure itself.
        ASSERT_TRUE(textfile::writeLines(iniútvonal(), sorok));
    }

    // The name row as shown: letters joined by "|", a red one in brackets.
    static QString névsor()
    {
        QStringList sor;
        for (const auto& l : játék().Label_betű) {
            // isVisibleTo ignores whether the window itself is shown, so the row can be read from
            // a hidden game too. With the first letter of "sas" red the result is "[s]|a|s".
            if (!l->isVisibleTo(&játék()) || l->text().isEmpty())
                continue;
            const bool piros = l->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
            sor << (piros ? QStringLiteral("[%1]").arg(l->text()) : l->text());
        }
        return sor.join(QLatin1Char('|'));
    }
    static QString név(int kép)
    {
        return kép < 0 ? QString() : Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_név];
    }
    // A character typed as the child types it, into the shown window.
    static void gépel(QChar c, Qt::KeyboardModifiers mód = Qt::NoModifier)
    {
        // A character outside Latin-1, such as "ő", converts to 0 and goes out as an "x" key;
        // karakter passes the QChar itself straight to the handler.
        QTest::keyClick(&látható_játék(), c.toLatin1() ? c.toLatin1() : 'x', mód);
    }
    static void karakter(QChar c) { játék().Form_KeyPress(c); }
    static int látható_választóképek()
    {
        int n = 0;
        for (const auto& v : játék().választáskép)
            n += v.isVisibleTo(&játék()) ? 1 : 0;
        return n;
    }
    int mozgáshangok() const
    {
        int n = 0;
        // Only the opening of the sound counts, so other recorded actions that name the same file
        // do not raise the number.
        for (const QString& a : rec->actions())
            n += a.contains(QStringLiteral("moving.wav")) && a.startsWith(QStringLiteral("open")) ? 1 : 0;
        return n;
    }
};

using forgolin::Betűnézegető_beállítások;
using forgolin::Nézet;
