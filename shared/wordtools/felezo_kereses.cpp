#include "shared/wordtools/felezo_kereses.h"

#include "platform/textfile.h"

namespace szótár_keresés {

qint64 kezdőpozíció(SorOlvasó& olvasó, qsizetype elég, const Előbb& előbb)
{
    const qint64 L = olvasó.hossz();
    qint64 lo = 0;
    qint64 hi = L;
    qint64 próba = L / 2;
    do {
        olvasó.ugrás(próba);
        olvasó.sor(0);
        if (előbb(olvasó.sor(elég)))
            lo = próba;
        else
            hi = próba;
        próba = lo + (hi - lo) / 2;
    } while (próba - lo > 150 && hi - próba > 150);

    if (lo < 51)
        lo = 51;
    for (;;) {
        lo -= 50;
        olvasó.ugrás(lo);
        olvasó.sor(0);
        lo -= olvasó.utolsó_hossz();
        const qint64 P = olvasó.pozíció();
        const auto X = olvasó.sor(elég);
        lo -= olvasó.utolsó_hossz();
        // Stepping back drops the line it lands in as the rest of another;
        // once it has come near the start, that line may be the first of
        // the file, which must be findable too: scan from the first byte.
        if (lo < 51)
            return 1;
        if (előbb(X))
            return P;
    }
}

QString eleje(const QByteArray& sor, qsizetype karakter)
{
    return textfile::decode(sor.left(karakter));
}

} // namespace szótár_keresés
