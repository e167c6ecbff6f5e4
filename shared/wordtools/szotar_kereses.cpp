#include "shared/wordtools/szotar_kereses.h"

#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace szótár_keresés {

namespace {

// Reads the file line by line from byte positions counted from 1, through a
// small window of its bytes: Qt's buffered reads would fetch 16 KiB at every
// seek of the bisection, and a read per line would make the final scan slow.
class SorOlvasó {
public:
    explicit SorOlvasó(QFile& fájl) : fájl_(fájl), hossz_(fájl.size()) {}

    qint64 hossz() const { return hossz_; }
    qint64 pozíció() const { return pozíció_; }

    void ugrás(qint64 pozíció) { pozíció_ = pozíció < 1 ? 1 : pozíció; }

    // The text from the current position to the end of its line, without
    // the line end; nullopt at the end of the file.
    std::optional<QByteArray> sor()
    {
        if (pozíció_ > hossz_)
            return std::nullopt;
        const qint64 eleje = pozíció_ - 1; // 0-based offset of the line's rest
        if (eleje < ablakEleje_ || eleje >= ablakEleje_ + ablak_.size()) {
            if (!tölt(eleje))
                return std::nullopt;
        }
        const qsizetype ablakban = eleje - ablakEleje_;
        qsizetype keresve = ablakban;
        qsizetype vég = -1;
        for (;;) {
            vég = ablak_.indexOf('\n', keresve);
            if (vég >= 0 || ablakEleje_ + ablak_.size() >= hossz_)
                break;
            // The line goes on past the window: the window grows by as much
            // again, so that a damaged file of one long line is read once
            // and not once for every kilobyte of it (seconds a keystroke
            // for 4 MB), and later probes into that line find it in memory.
            keresve = ablak_.size();
            if (!hozzáolvas(std::max<qint64>(ablak_.size(), kDarab)))
                return std::nullopt;
        }
        QByteArray szöveg = ablak_.mid(ablakban, (vég < 0 ? ablak_.size() : vég) - ablakban);
        pozíció_ = vég < 0 ? hossz_ + 1 : ablakEleje_ + vég + 2;
        if (szöveg.endsWith('\r'))
            szöveg.chop(1);
        return szöveg;
    }

private:
    static constexpr qint64 kDarab = 1024;

    bool tölt(qint64 honnan)
    {
        if (!fájl_.seek(honnan))
            return false;
        ablak_ = fájl_.read(kDarab);
        ablakEleje_ = honnan;
        return !ablak_.isEmpty();
    }

    bool hozzáolvas(qint64 mennyit)
    {
        if (!fájl_.seek(ablakEleje_ + ablak_.size()))
            return false;
        const QByteArray több = fájl_.read(mennyit);
        ablak_ += több;
        return !több.isEmpty();
    }

    QFile& fájl_;
    qint64 hossz_;
    qint64 pozíció_ = 1;
    QByteArray ablak_;
    qint64 ablakEleje_ = 0;
};

// Whether a line sorts after the word. One byte is one character, so the
// word's length and one character more decide it: a long line is not
// decoded whole at every probe.
bool utána(const std::optional<QByteArray>& sor, const QString& szó)
{
    return !sor || textfile::decode(sor->left(szó.size() + 1)) > szó;
}

} // namespace

Találat keres(const QString& szó, const QString& fájlnév)
{
    Találat találat;
    if (szó.isEmpty())
        return találat;
    QFile fájl(paths::local(fájlnév));
    if (!fájl.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return találat;
    SorOlvasó olvasó(fájl);
    const qint64 L = olvasó.hossz();
    if (L == 0)
        return találat;

    // Narrow down to a stretch of at most 150 bytes. A probe in the last
    // line has no whole line after it: that counts as beyond the word.
    qint64 lo = 0;
    qint64 hi = L;
    qint64 próba = L / 2;
    do {
        olvasó.ugrás(próba);
        olvasó.sor();
        if (utána(olvasó.sor(), szó))
            hi = próba;
        else
            lo = próba;
        próba = lo + (hi - lo) / 2;
    } while (próba - lo > 150 && hi - próba > 150);

    // Step back until a line no greater than the word is found.
    if (lo < 51)
        lo = 51;
    qint64 P = 1;
    bool elejéig = false;
    for (;;) {
        lo -= 50;
        olvasó.ugrás(lo);
        const auto eldobott = olvasó.sor();
        lo -= eldobott ? eldobott->size() : 0;
        P = olvasó.pozíció();
        const auto S = olvasó.sor();
        lo -= S ? S->size() : 0;
        const bool nagyobb = utána(S, szó);
        if (lo < 51) {
            elejéig = true;
            break;
        }
        if (!nagyobb)
            break;
    }
    // Stepping back drops the line it lands in; near the start of the file
    // that would be the first headword, which must be findable too.
    if (elejéig)
        P = 1;

    const qsizetype n = szó.size();
    olvasó.ugrás(P);
    while (const auto sor = olvasó.sor()) {
        const QString szöveg = textfile::decode(*sor);
        const qsizetype kettőspont = szöveg.indexOf(':');
        const QString H = kettőspont < 0 ? szöveg : szöveg.left(kettőspont);
        const QString T = kettőspont < 0 ? QString() : szöveg.mid(kettőspont + 1);
        const QString eleje = H.left(n);
        if (eleje == szó) {
            találat.címszavak.append(H);
            találat.fordítások.append(T);
            if (H == szó)
                találat.kiválasztott = static_cast<int>(találat.címszavak.size() - 1);
        }
        if (eleje > szó)
            break;
    }
    if (találat.kiválasztott < 0 && !találat.címszavak.isEmpty())
        találat.kiválasztott = 0;
    return találat;
}

QStringList angol_szavak(const QString& fordítások)
{
    QStringList szavak = fordítások.split(QChar(0x00F7));
    szavak.removeLast(); // text after the last "÷", or all of it without one
    return szavak;
}

} // namespace szótár_keresés
