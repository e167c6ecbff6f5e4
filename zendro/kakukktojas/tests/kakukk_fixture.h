#pragma once

#include "platform/textfile.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/single_window.h"
#include "testsupport/game_fixture.h"
#include "zendro/kakukktojas/frm_kakukktojas.h"
#include "zendro/kakukktojas/frm_kakukktojas_beall.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>
#include <vector>

// The game's tests stand on a scratch drive C and data root, with the error
// sound set to the beep (which the recording backend counts) and the
// congratulation panel counted instead of shown. Small picture tables are
// laid out record by record: a name and a category.
class KakukkTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        windows::window<közös::frm_hangbeáll>().chk_hang_a_feladatokban_hiba.setChecked(false);
        előző_panel_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { ++panelek; };
        előző_kategóriák_ = Module_hasznos::kategóriák;
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_kakukktojás>();
        windows::unload<zendro::frm_kakukktojás_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        játékkészlet::gratuláció() = előző_panel_;
        Module_hasznos::kategóriák = előző_kategóriák_;
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        JátékTeszt::TearDown();
    }

    // The table, and the category list in the order given.
    static void képtábla(const std::vector<std::pair<QString, QString>>& képek, const QStringList& kategóriák)
    {
        Module_hasznos::képadatbázis.clear();
        int n = 0;
        for (const auto& [név, kategória] : képek) {
            const QString út = QStringLiteral("/nincs/kepek/%1.wms").arg(++n);
            Module_hasznos::képadatbázis.push_back(Module_hasznos::képadat_sorokból(
                út, {név + QStringLiteral("t"), név, név + QStringLiteral("ból"), QStringLiteral("-"), név,
                     QStringLiteral("Meghatározás."), QStringLiteral("Igaz."), QStringLiteral("Hamis."), kategória}));
        }
        Module_hasznos::utolsó_képindex = std::int16_t(int(képek.size()) - 1);
        Module_hasznos::kategóriák = kategóriák;
    }

    // A category of `db` pictures named after it: "alma1", "alma2", …
    static std::vector<std::pair<QString, QString>> sorozat(const QString& kategória, int db,
                                                            const QString& név = {})
    {
        std::vector<std::pair<QString, QString>> képek;
        for (int i = 1; i <= db; ++i)
            képek.emplace_back((név.isEmpty() ? kategória : név) + QString::number(i), kategória);
        return képek;
    }
    static std::vector<std::pair<QString, QString>> együtt(std::initializer_list<std::vector<std::pair<QString, QString>>> részek)
    {
        std::vector<std::pair<QString, QString>> mind;
        for (const auto& r : részek)
            mind.insert(mind.end(), r.begin(), r.end());
        return mind;
    }

    QString iniútvonal() const { return driveC() + QStringLiteral("/ozvel/zendro/kakukk.ini"); }
    void ini(const QStringList& sorok)
    {
        writeFile(iniútvonal(), textfile::encode(sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    std::optional<QStringList> ini_sorai() const { return textfile::readLines(iniútvonal()); }

    zendro::frm_kakukktojás_beáll& beáll() { return windows::window<zendro::frm_kakukktojás_beáll>(); }

    int panelek = 0;

private:
    std::function<void()> előző_panel_;
    QStringList előző_kategóriák_;
};
