/*
 * Collects the dictionary lines whose headword begins with a word. A bisection finds where to
 * start, and a forward scan from there gathers matches until the sort order rules out more.
 */
#include "shared/wordtools/szotar_kereses.h"

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/textfile.h"
#include "shared/wordtools/felezo_kereses.h"

#include <QFile>

namespace szótár_keresés {

Találat keres(const QString& szó, const QString& fájlnév)
{
    Találat találat;
    if (szó.isEmpty())
        return találat;
    QFile fájl;
    if (!regular_file::open(fájl, paths::local(fájlnév), QIODevice::Unbuffered))
        return találat;
    SorOlvasó olvasó(fájl);
    if (olvasó.hossz() == 0)
        return találat;

    // A probe in the last line has no whole line after it: that counts as
    // beyond the word.
    const qint64 P = kezdőpozíció(olvasó, szó.size() + 1, [&szó](const std::optional<QByteArray>& sor) {
        return sor && eleje(*sor, szó.size() + 1) < szó;
    });

    const qsizetype n = szó.size();
    olvasó.ugrás(P);
    // A read failure ends the loop just as the end of the file does, keeping the entries found so
    // far.
    while (const auto sor = olvasó.sor()) {
        const QString szöveg = textfile::decode(*sor);
        const qsizetype kettőspont = szöveg.indexOf(':');
        const QString H = kettőspont < 0 ? szöveg : szöveg.left(kettőspont);
        const QString T = kettőspont < 0 ? QString() : szöveg.mid(kettőspont + 1);
        const QString eleje = H.left(n);
        if (eleje == szó) {
            találat.címszavak.append(H);
            találat.fordítások.append(T);
            // With repeated equal headwords the last one is selected.
            if (H == szó)
                találat.kiválasztott = static_cast<int>(találat.címszavak.size() - 1);
        }
        // Smaller beginnings are passed over, a greater one ends the scan: for "alma", "alak" is
        // skipped, "almafa" taken, and "alvó" stops it.
        if (eleje > szó)
            break;
    }
    if (találat.kiválasztott < 0 && !találat.címszavak.isEmpty())
        találat.kiválasztott = 0;
    return találat;
}

QStringList angol_szavak(const QString& fordítások)
{
    // The split yields at least one piece even for an empty text, so there is a last one to
    // remove: "a÷b÷" splits into "a", "b" and an empty piece, leaving two words.
    QStringList szavak = fordítások.split(QChar(0x00F7));
    szavak.removeLast(); // text after the last "÷", or all of it without one
    return szavak;
}

} // namespace szótár_keresés
