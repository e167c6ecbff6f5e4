#pragma once

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/game_fixture.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/modalis.h"
#include "testsupport/utf8.h"
#include "zendro/tomzi/frm_tomzi.h"
#include "zendro/tomzi/frm_tomzi_beall.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>

using testsupport::u8;

// The game on the one-picture set with a small word list of its own, a
// counter in place of the congratulation panel, and the settings dialog
// unloaded around every test (the program keeps it for its whole run).
class TomziTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        szólista({u8("a"), u8("ég"), u8("kéz"), u8("szék"), u8("cica"), u8("csata"), u8("ló"), u8("zár")});
        rnd::seed(2026);
        előző_panel_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { ++panelek; };
        windows::window<közös::frm_hangbeáll>().chk_hang_a_feladatokban_hiba.setChecked(false);
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_Tomzi>();
        windows::unload<zendro::frm_Tomzi_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        játékkészlet::gratuláció() = előző_panel_;
        JátékTeszt::TearDown();
    }

    // The word list in code-point order, in place of the starter one.
    void szólista(QStringList szavak)
    {
        std::sort(szavak.begin(), szavak.end());
        QFile::remove(listaútvonal());
        ASSERT_TRUE(textfile::writeLines(listaútvonal(), szavak));
    }
    QString listaútvonal() const { return root + QStringLiteral("ms.skt"); }

    QString iniútvonal() const { return root + QStringLiteral("zendro/tomzi.ini"); }
    void ini(const QStringList& sorok)
    {
        writeFile(iniútvonal(), textfile::encode(sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    std::optional<QStringList> ini_sorai() const { return textfile::readLines(iniútvonal()); }
    // A whole file: given or random letters, the string, the counts and
    // switches, every letter ticked unless `jel` says otherwise.
    void ini(bool megadott, const QString& betűsor, int mással = 10, int magán = 7, bool dupla = true,
             bool azonnal = false, const std::function<bool(int)>& jel = {})
    {
        const auto tf = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
        QStringList s{tf(megadott), betűsor, tf(!megadott), textfile::formatNumber(mással),
                      textfile::formatNumber(magán), textfile::formatNumber(dupla), textfile::formatNumber(azonnal)};
        for (int i = 0; i < 40; ++i)
            s << tf(!jel || jel(i));
        ini(s);
    }

    static zendro::frm_Tomzi& játék() { return windows::window<zendro::frm_Tomzi>(); }
    static zendro::frm_Tomzi_beáll& beáll() { return windows::window<zendro::frm_Tomzi_beáll>(); }

    static QStringList lapkabetűk()
    {
        QStringList l;
        for (const auto& b : játék().betű)
            if (!b->isHidden())
                l << b->text();
        return l;
    }
    static int lapka(const QString& b)
    {
        for (std::size_t i = 0; i < játék().betű.size(); ++i)
            if (játék().betű[i]->text() == b)
                return int(i);
        return -1;
    }
    // Puts a tile at a place of the board, in twips.
    static void tedd(const QString& b, int bal, int fent)
    {
        QLabel* l = játék().betű[std::size_t(lapka(b))].get();
        const windows::Twips t = windows::placeOf(l);
        windows::place(l, bal, fent, t.width, t.height);
    }
    // Draws a band with the mouse from one board point to another (twips).
    static void sáv(QPoint a, QPoint b)
    {
        QWidget* k = &játék().Pic_keret;
        const auto px = [](QPoint t) { return QPoint(windows::toPixels(t.x()), windows::toPixels(t.y())); };
        testsupport::egér(k, QEvent::MouseButtonPress, px(a), Qt::LeftButton);
        testsupport::egér(k, QEvent::MouseMove, (px(a) + px(b)) / 2, Qt::LeftButton);
        testsupport::egér(k, QEvent::MouseMove, px(b), Qt::LeftButton);
        testsupport::egér(k, QEvent::MouseButtonRelease, px(b), Qt::NoButton);
    }
    // A mouse event with its own button, buttons held and keys.
    static void egér(QWidget* w, QEvent::Type típus, QPoint hol, Qt::MouseButton gomb, Qt::MouseButtons gombok,
                     Qt::KeyboardModifiers billentyűk = Qt::NoModifier)
    {
        QMouseEvent e(típus, QPointF(hol), QPointF(w->mapToGlobal(hol)), gomb, gombok, billentyűk);
        QApplication::sendEvent(w, &e);
    }
    // Moves every tile out of the way, into the board's far corner.
    static void félre()
    {
        zendro::frm_Tomzi& j = játék();
        for (const auto& t : j.betű) {
            const windows::Twips h = windows::placeOf(t.get());
            windows::place(t.get(), j.belső_szélesség() - h.width - 30, j.belső_magasság() - h.height - 30, h.width,
                           h.height);
        }
    }
    // Lays the letters out in a row from (bal, fent) apart from each other
    // and draws a band around them.
    static void kirak(const QStringList& betűk, int bal = 300, int fent = 300)
    {
        félre();
        int x = bal;
        for (const QString& b : betűk) {
            tedd(b, x, fent);
            x += játék().lapkahely(lapka(b)).width() + 200;
        }
        sáv({bal - 100, fent - 100}, {x, fent + 100});
    }

    // Answers a self-closing message, checking its text.
    static Modálisok::Lépés üzenet(const QString& szöveg)
    {
        return [szöveg](QWidget* w) {
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            EXPECT_EQ(ü->pic_üzenet.Tag.toString(), szöveg);
            ü->cmd_ok.click();
        };
    }

    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
