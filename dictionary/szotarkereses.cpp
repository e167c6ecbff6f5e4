#include "dictionary/szotarkereses.h"

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/textfile.h"
#include "shared/wordtools/felezo_kereses.h"

#include <QFile>
#include <limits>

namespace szótár {

namespace {

const QString kTo = QStringLiteral("to ");

QStringView lecsupaszítva(QStringView szöveg)
{
    return szöveg.startsWith(kTo) ? szöveg.mid(kTo.size()) : szöveg;
}

} // namespace

QString lecsupaszít(const QString& szöveg) { return lecsupaszítva(szöveg).toString(); }

Keresés::Keresés(const QString& T, const QString& fájlnév)
    : T_(T), W_(lecsupaszít(T))
{
    if (T.isEmpty())
        return;
    if (!regular_file::open(fájl_, paths::local(fájlnév), QIODevice::Unbuffered)) {
        t_.olvasható = false;
        return;
    }
    olvasó_.emplace(fájl_);
    if (olvasó_->hossz() == 0) {
        olvasó_.reset();
        return;
    }
    // Lines compare whole, headword, colon and translations, as they are
    // sorted. A probe in a last line longer than the stop width has no
    // whole line after it, and so does one in a file of a few lines: that
    // narrows the range towards the start, where the scan finds its way.
    // Past a leading "to ", the word's length and one character decide.
    const QString& W = W_;
    const qsizetype elég = kTo.size() + W.size() + 1;
    const qint64 P = szótár_keresés::kezdőpozíció(*olvasó_, elég, [&W, elég](const std::optional<QByteArray>& X) {
        return X && lecsupaszítva(szótár_keresés::eleje(*X, elég)) < W;
    });
    olvasó_->ugrás(P);
}

bool Keresés::tovább(qsizetype legfeljebb)
{
    if (!olvasó_)
        return false;
    const QString& T = T_;
    const QString& W = W_;
    const qsizetype n = W.size();
    const qsizetype eddig = t_.címszavak.size();
    const qsizetype cél = legfeljebb > std::numeric_limits<qsizetype>::max() - eddig
                              ? std::numeric_limits<qsizetype>::max()
                              : eddig + legfeljebb;
    bool vége = false;
    while (!vége && t_.címszavak.size() < cél) {
        const std::optional<QByteArray> Y = olvasó_->sor();
        if (!Y)
            break;
        const QString sor = textfile::decode(*Y);
        // A line without a colon is all headword.
        const qsizetype kettőspont = sor.indexOf(QLatin1Char(':'));
        const QStringView H = kettőspont < 0 ? QStringView(sor) : QStringView(sor).left(kettőspont);
        const QStringView Hs = lecsupaszítva(H);
        const QStringView eleje = Hs.left(n);
        if (eleje == T || H.startsWith(T)) {
            t_.címszavak.append(H.toString());
            t_.fordításlisták.append(kettőspont < 0 ? QString() : sor.mid(kettőspont + 1));
            const int index = int(t_.címszavak.size() - 1);
            if (H == W) {
                sel_ = index; // a later exact headword wins
            } else if (sel_ == -1) {
                const qsizetype vessző = Hs.indexOf(QLatin1Char(','));
                if ((vessző < 0 ? Hs : Hs.left(vessző)) == W)
                    sel_ = index;
            }
        }
        vége = eleje.compare(W) > 0;
    }
    if (!vége && t_.címszavak.size() >= cél)
        return true;
    olvasó_.reset();
    if (!t_.címszavak.isEmpty())
        t_.kiválasztott = sel_ < 0 ? 0 : sel_;
    return false;
}

Találatok keres(const QString& T, const QString& fájlnév)
{
    Keresés keresés(T, fájlnév);
    while (keresés.tovább(std::numeric_limits<qsizetype>::max())) {
    }
    return keresés.találatok();
}

} // namespace szótár
