#pragma once

#include "platform/mci/recording.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "testsupport/data_roots.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <utility>
#include <vector>

// What the tests of the sentence games do alike: a picture table of their
// own sentences, keys and the window's activation as the child meets them,
// and the sounds and messages a game gives.
namespace testsupport {

// One picture per true statement, its picture file `kép` (none if empty).
inline void igaz_mondatok(const QStringList& igazak, const QString& kép = {})
{
    Module_hasznos::képadatbázis.clear();
    for (const QString& m : igazak) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_kép] = kép;
        r[Module_hasznos::mező_igaz] = m;
        Module_hasznos::képadatbázis.push_back(r);
    }
    Module_hasznos::utolsó_képindex = std::int16_t(igazak.size() - 1);
}

// One picture per name, each with a second text in field `mező` (its
// syllabified or its English name, say) and the picture file `kép` (none
// if empty).
inline void névpárok(const std::vector<std::pair<const char*, const char*>>& nevek, std::size_t mező,
                     const QString& kép = {})
{
    Module_hasznos::képadatbázis.clear();
    for (const auto& [név, másik] : nevek) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_kép] = kép;
        r[Module_hasznos::mező_név] = QString::fromUtf8(név);
        r[mező] = QString::fromUtf8(másik);
        Module_hasznos::képadatbázis.push_back(r);
    }
    Module_hasznos::utolsó_képindex = std::int16_t(int(nevek.size()) - 1);
}

// One picture per definition (an empty one: none), named "név0", "név1"
// and so on, each with one of the starter pictures.
inline void meghatározások(const QStringList& m)
{
    Module_hasznos::képadatbázis.clear();
    for (int i = 0; i < m.size(); ++i) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_kép] = forrásadatok() + QStringLiteral("kepek/%1.wmf").arg(i % 9 + 1);
        r[Module_hasznos::mező_név] = QStringLiteral("név%1").arg(i);
        r[Module_hasznos::mező_meghatározás] = m[i];
        Module_hasznos::képadatbázis.push_back(r);
    }
    Module_hasznos::utolsó_képindex = std::int16_t(m.size() - 1);
}

inline void képtábla_ürítés()
{
    Module_hasznos::képadatbázis.clear();
    Module_hasznos::utolsó_képindex = -1;
}

// The game on the screen and active, so that its shortcuts work.
inline void aktív(QWidget& játék)
{
    játék.show();
    játék.activateWindow();
    EXPECT_TRUE(testsupport::aktívvá_válik(&játék));
}

// A key as the child presses it: to the control that has the focus, in the
// game, active again after a modal window closed over it.
inline void billentyű(QWidget& játék, Qt::Key k)
{
    if (játék.isVisible() && QApplication::activeWindow() != &játék)
        aktív(játék);
    QWidget* fókusz = QApplication::focusWidget();
    QTest::keyClick(fókusz && fókusz->window() == &játék ? fókusz : &játék, k);
}

// Whether a sound file was played, going by its name.
inline bool szólt(const mci::RecordingBackend& rec, const QString& fájl)
{
    for (const QString& c : rec.actions())
        if (c.contains(fájl))
            return true;
    return false;
}

// Answers the "no task" message with its "Ok".
inline Modálisok::Lépés nincs_feladat_üzenet()
{
    return [](QWidget* w) {
        auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
        ASSERT_NE(ü, nullptr);
        EXPECT_EQ(ü->pic_üzenet.Tag.toString(), játékkészlet::kNincsFeladat);
        ü->cmd_ok.click();
    };
}

} // namespace testsupport
