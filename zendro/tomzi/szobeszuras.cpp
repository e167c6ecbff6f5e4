#include "zendro/tomzi/szobeszuras.h"

#include "platform/regular_file.h"
#include "platform/textfile.h"
#include "shared/wordtools/sor_olvaso.h"
#include "shared/wordtools/szotarban_van.h"

#include <QFile>
#include <optional>

namespace tomzi {

Beszúrás szó_beszúrása(const QString& szó, const QString& lista, const QString& cél)
{
    Beszúrás b;
    QFile be;
    if (!regular_file::open(be, lista, QIODevice::Unbuffered)) {
        b.hiba = QStringLiteral("A szójegyzék nem olvasható: ") + lista;
        return b;
    }
    const QByteArray szóbájtok = textfile::encode(szó) + "\r\n";
    bool írható = false;
    bool beírva = false;
    bool jó = true;
    // Through the one door: a device, a pipe or a folder under the list's
    // name is left as it is, a link to the list is written through.
    const bool mentve = regular_file::save(cél, [&](QIODevice& ki) {
        írható = true;
        QString előző;
        // Lines end as the look-up ends them (CR LF, LF or a lone CR): read
        // by the look-up's own reader.
        szótár_keresés::SorOlvasó olvasó(be);
        // The whole list is read even after the word's place: a list that
        // is not sorted may hold the word further on, and then nothing is
        // written.
        while (jó && !b.megvolt) {
            const std::optional<QByteArray> sor = olvasó.sor();
            if (!sor)
                break;
            const QString szöveg = textfile::decode(*sor);
            if (szöveg == szó) {
                b.megvolt = true;
                break;
            }
            if (!beírva && szótár_keresés::kódpont_előbb(előző, szó)
                && szótár_keresés::kódpont_előbb(szó, szöveg)) {
                jó = ki.write(szóbájtok) == szóbájtok.size();
                beírva = true;
                b.előző = előző;
                b.következő = szöveg;
            }
            jó = jó && ki.write(*sor + "\r\n") == sor->size() + 2;
            előző = szöveg;
        }
        // The reader stops short of the end only when the file cannot be
        // read.
        if (!b.megvolt && olvasó.pozíció() <= olvasó.hossz())
            jó = false;
        if (!beírva && !b.megvolt && (előző.isEmpty() || szótár_keresés::kódpont_előbb(előző, szó))) {
            jó = jó && ki.write(szóbájtok) == szóbájtok.size();
            beírva = true;
            b.előző = előző;
        }
        if (b.megvolt || !beírva || !jó)
            return false;
        be.close();
        return true;
    });
    if (!írható) {
        b.hiba = QStringLiteral("A szójegyzék nem írható: ") + cél;
        return b;
    }
    if (b.megvolt || !beírva || !jó) {
        if (!b.megvolt)
            b.hiba = QStringLiteral("A szó nem került be a szójegyzékbe; a régi szójegyzék megmaradt.");
        b.előző.clear();
        b.következő.clear();
        return b;
    }
    if (!mentve) {
        b.hiba = QStringLiteral("A szójegyzék nem írható: ") + cél + QStringLiteral("; a régi szójegyzék megmaradt.");
        return b;
    }
    b.sikerült = true;
    return b;
}

} // namespace tomzi
