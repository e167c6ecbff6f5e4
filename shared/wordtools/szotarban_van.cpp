#include "shared/wordtools/szotarban_van.h"

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "shared/wordtools/felezo_kereses.h"

#include <QFile>
#include <QtDebug>

namespace szótár_keresés {

namespace {

constexpr qint64 kAblak = 500;

// The middle of two positions, a half going to the even neighbour.
qint64 közép(qint64 a, qint64 b)
{
    const qint64 s = a + b;
    const qint64 fél = s / 2;
    return (s % 2 == 0 || fél % 2 == 0) ? fél : fél + 1;
}

} // namespace

bool kódpont_előbb(const QString& a, const QString& b)
{
    // Code page 1250 holds no character outside the basic plane, so UTF-16
    // units compare as code points do.
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

bool szótárban_van(const QString& szó, const QString& lista)
{
    QFile fájl;
    if (!regular_file::open(fájl, paths::local(lista), QIODevice::Unbuffered) || fájl.size() == 0) {
        qWarning().noquote() << "A szójegyzék nem olvasható:" << lista << "- egy szót sem ismer fel.";
        return false;
    }
    SorOlvasó olvasó(fájl);
    // A probe compares a line with the word by its first characters, one
    // more than the word has: equal and in order alike. A damaged list of
    // one long line is then not decoded whole at every probe.
    const auto sor = [&olvasó, elég = szó.size() + 1]() -> std::optional<QString> {
        const std::optional<QByteArray> b = olvasó.sor(elég);
        if (!b)
            return std::nullopt;
        return eleje(*b, elég);
    };

    // Both bounds are line starts (0 standing for the first byte): the word,
    // if listed, starts at or after the lower one and before the upper one.
    qint64 alsó = 0;
    qint64 felső = olvasó.hossz() + 1;
    while (felső - alsó > kAblak) {
        const qint64 k = közép(alsó, felső);
        olvasó.ugrás(k);
        olvasó.sor(0); // the rest of the line the middle fell in
        const qint64 eleje = olvasó.pozíció();
        const std::optional<QString> L = sor();
        if (L && *L == szó)
            return true;
        if (!L || eleje >= felső) {
            // The line the middle fell in reaches the upper bound: the word
            // can only start at or before the middle.
            felső = k + 1;
        } else if (kódpont_előbb(*L, szó)) {
            alsó = olvasó.pozíció();
        } else {
            // The word sorts before L, so it starts before L does.
            felső = eleje;
        }
    }

    // The final scan starts at the lower bound, a line start, so that no
    // line is ever compared from its middle ("fa" is not in "almafa").
    olvasó.ugrás(alsó);
    while (const std::optional<QString> L = sor()) {
        if (*L == szó)
            return true;
        if (olvasó.pozíció() >= felső)
            break;
    }
    return false;
}

} // namespace szótár_keresés
