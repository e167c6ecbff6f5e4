#include "dictionary/szotarkereses.h"

#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/wordtools/felezo_kereses.h"

#include <QFile>

namespace szótár {

namespace {

const QString kTo = QStringLiteral("to ");

QStringView lecsupaszítva(QStringView szöveg)
{
    return szöveg.startsWith(kTo) ? szöveg.mid(kTo.size()) : szöveg;
}

} // namespace

QString lecsupaszít(const QString& szöveg) { return lecsupaszítva(szöveg).toString(); }

Találatok keres(const QString& T, const QString& fájlnév)
{
    Találatok t;
    if (T.isEmpty())
        return t;
    QFile fájl(paths::local(fájlnév));
    if (!fájl.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        t.olvasható = false;
        return t;
    }
    szótár_keresés::SorOlvasó olvasó(fájl);
    if (olvasó.hossz() == 0)
        return t;

    const QString W = lecsupaszít(T);
    // Lines compare whole, headword, colon and translations, as they are
    // sorted. A probe in a last line longer than the stop width has no
    // whole line after it, and so does one in a file of a few lines: that
    // narrows the range towards the start, where the scan finds its way.
    // Past a leading "to ", the word's length and one character decide.
    const qsizetype elég = kTo.size() + W.size() + 1;
    const qint64 P = szótár_keresés::kezdőpozíció(olvasó, elég, [&W, elég](const std::optional<QByteArray>& X) {
        return !X || lecsupaszítva(szótár_keresés::eleje(*X, elég)) > W;
    });

    const qsizetype n = W.size();
    int sel = -1;
    olvasó.ugrás(P);
    while (const auto Y = olvasó.sor()) {
        const QString sor = textfile::decode(*Y);
        // A line without a colon is all headword.
        const qsizetype kettőspont = sor.indexOf(QLatin1Char(':'));
        const QStringView H = kettőspont < 0 ? QStringView(sor) : QStringView(sor).left(kettőspont);
        const QStringView Hs = lecsupaszítva(H);
        const QStringView eleje = Hs.left(n);
        if (eleje == T || H.startsWith(T)) {
            t.címszavak.append(H.toString());
            t.fordításlisták.append(kettőspont < 0 ? QString() : sor.mid(kettőspont + 1));
            const int index = int(t.címszavak.size() - 1);
            if (H == W) {
                sel = index; // a later exact headword wins
            } else if (sel == -1) {
                const qsizetype vessző = Hs.indexOf(QLatin1Char(','));
                if ((vessző < 0 ? Hs : Hs.left(vessző)) == W)
                    sel = index;
            }
        }
        if (eleje.compare(W) > 0)
            break;
    }
    if (!t.címszavak.isEmpty())
        t.kiválasztott = sel < 0 ? 0 : sel;
    return t;
}

} // namespace szótár
