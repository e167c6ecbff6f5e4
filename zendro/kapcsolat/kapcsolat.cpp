/*
 * Holds the rules of the game as plain functions over the picture table, with no state of their
 * own. The same splitting of the two word lists decides whether a picture can be used and which
 * cards it gives, so a drawn picture has at least one card for each side. Judging goes back to the
 * lists themselves and not to the cards' order.
 */
#include "zendro/kapcsolat/kapcsolat.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/szokartya/szokartya.h"
#include "shared/text/kapcsolodo_szavak.h"
#include "shared/text/trimla.h"

namespace zendro::kapcsolat {

namespace {

// There is no range check: kép must be a valid index of the picture table.
const QString& mező(int kép, Module_hasznos::képmező m) { return Module_hasznos::képadatbázis[std::size_t(kép)][m]; }

} // namespace

bool használható(int kép)
{
    return !szókártya::kártyaszavak(mező(kép, Module_hasznos::mező_kapcsolódó)).isEmpty()
           && !szókártya::kártyaszavak(mező(kép, Module_hasznos::mező_nem_kapcsolódó)).isEmpty();
}

std::optional<int> kép_sorsolás(int előző) { return játékkészlet::véletlen_kép_nem_az_előző(előző, használható); }

QStringList szavak(int kép)
{
    return szókártya::kártyaszavak(mező(kép, Module_hasznos::mező_kapcsolódó))
           + szókártya::kártyaszavak(mező(kép, Module_hasznos::mező_nem_kapcsolódó));
}

std::optional<int> első_hibás(int kép, const std::vector<Kártya>& kártyák)
{
    kapcsolódó_szavak kapcsolódók;
    kapcsolódók.value(mező(kép, Module_hasznos::mező_kapcsolódó));
    kapcsolódó_szavak többi;
    többi.value(mező(kép, Module_hasznos::mező_nem_kapcsolódó));
    for (std::size_t i = 0; i < kártyák.size(); ++i) {
        // A card whose word is blank after trimming counts as misplaced in either box.
        const QString szó = kártyák[i].szó.trimmed();
        const kapcsolódó_szavak& lista = kártyák[i].kapcsolódó_dobozban ? kapcsolódók : többi;
        if (szó.isEmpty() || !lista.kapcsolódik_e(szó))
            return int(i);
    }
    return std::nullopt;
}

QString névelő(const QString& szó)
{
    trimla t;
    t.value(szó);
    return t.EzabetűMagánhangzóE(1) ? QStringLiteral("az") : QStringLiteral("a");
}

QString hibaüzenet(const QString& szó, const QString& név, bool kapcsolódó_dobozban)
{
    // The sentence states the opposite of the child's choice: a card put among the related words
    // gets "nem", one put among the others does not.
    return QStringLiteral("Szerintem ") + névelő(szó) + QLatin1Char(' ') + szó
           + (kapcsolódó_dobozban ? QStringLiteral(" nem ") : QStringLiteral(" ")) + QStringLiteral("kapcsolódik ")
           + névelő(név) + QLatin1Char(' ') + név + QStringLiteral(" szóhoz.\n\nKérlek, próbáld újra!");
}

} // namespace zendro::kapcsolat
