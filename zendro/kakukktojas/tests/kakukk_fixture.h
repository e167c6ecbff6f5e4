/*
 * Gives each test a known picture table and category list, on top of the window test base with its
 * own ini file. Both are globals of `Module_hasznos`, so whatever a test puts there would reach
 * the next one; the clean-up unloads the windows first and then resets them. Tables are built with
 * `sorozat` and `együtt` and laid down by `képtábla`.
 */
#pragma once

#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/jatekablak_teszt.h"
#include "zendro/kakukktojas/frm_kakukktojas.h"
#include "zendro/kakukktojas/frm_kakukktojas_beall.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>
#include <vector>

// The game's tests, with small picture tables laid out record by record: a
// name and a category.
class KakukkTeszt : public testsupport::JátékablakTeszt {
protected:
    KakukkTeszt() : JátékablakTeszt(QStringLiteral("kakukk.ini")) {}

    void SetUp() override
    {
        JátékablakTeszt::SetUp();
        előző_kategóriák_ = Module_hasznos::kategóriák;
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_kakukktojás>();
        windows::unload<zendro::frm_kakukktojás_beáll>();
        // No event loop runs between tests, so pending deferred deletions are carried out here,
        // before the table is emptied.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module_hasznos::kategóriák = előző_kategóriák_;
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        JátékablakTeszt::TearDown();
    }

    using Képek = std::vector<std::pair<QString, QString>>;

    // The table, and the category list in the order given.
    static void képtábla(const Képek& képek, const QStringList& kategóriák)
    {
        Module_hasznos::képadatbázis.clear();
        int n = 0;
        for (const auto& [név, kategória] : képek) {
            const QString út = QStringLiteral("/nincs/kepek/%1.wms").arg(++n);
            Module_hasznos::képadatbázis.push_back(Module_hasznos::képadat_sorokból(
                út, {név + QStringLiteral("t"), név, név + QStringLiteral("ból"), QStringLiteral("-"), név,
                     QStringLiteral("Meghatározás."), QStringLiteral("Igaz."), QStringLiteral("Hamis."), kategória}));
        }
        // The index of the last record, not the count: six pictures give 5, and an empty table
        // gives -1, as after the clean-up.
        Module_hasznos::utolsó_képindex = std::int16_t(int(képek.size()) - 1);
        Module_hasznos::kategóriák = kategóriák;
    }

    // A category of `db` pictures named after it, or after `név`: "alma1",
    // "alma2", …
    static Képek sorozat(const QString& kategória, int db, const QString& név = {})
    {
        Képek képek;
        for (int i = 1; i <= db; ++i)
            képek.emplace_back((név.isEmpty() ? kategória : név) + QString::number(i), kategória);
        return képek;
    }
    // Keeps the order given, so five dogs followed by one fruit put the fruit at record 5.
    static Képek együtt(std::initializer_list<Képek> részek)
    {
        Képek mind;
        for (const Képek& r : részek)
            mind.insert(mind.end(), r.begin(), r.end());
        return mind;
    }

    // Makes the dialog at the first call, so an ini file must be written before that.
    zendro::frm_kakukktojás_beáll& beáll() { return windows::window<zendro::frm_kakukktojás_beáll>(); }

private:
    QStringList előző_kategóriák_;
};
