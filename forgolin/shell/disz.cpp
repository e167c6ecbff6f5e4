/*
 * Works out when and how the decoration changes; nothing here draws. Ütem turns elapsed time into
 * a number of due ticks, Képóra decides on a tick whether the picture changes or two letters swap,
 * and Söprés moves a sweep along with its shade and pattern. Random numbers are handed in,
 * expected from 0 up to but not including 1, so the same state and inputs give the same result.
 */
#include "forgolin/shell/disz.h"

#include "shared/text/letters.h"

#include <cmath>

namespace forgolin::dísz {

std::int32_t egészre(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

int képindex(double véletlen, int utolsó_képindex)
{
    // The empty table (-1) and the one-picture table alike show nothing.
    if (utolsó_képindex <= 0)
        return -1;
    // With last index 5, 0.99 gives floor(5.94) = 5; a full 1.0 would give 6, past the table.
    return static_cast<int>(std::floor(véletlen * (utolsó_képindex + 1)));
}

QString betűcsere(const QString& név, double véletlen)
{
    const QStringList betűk = letters::split(név, letters::Rules{});
    const qsizetype n = betűk.size();
    // With one letter the pair would be the letter and itself read past the
    // end, and the name would come out with the letter twice.
    if (n < 2)
        return név;
    // p runs from 1 to n - 1, so both items exist: "alma" with 0.5 gives p = 2 and becomes "amla".
    const qsizetype p = static_cast<qsizetype>(std::floor((n - 1) * véletlen + 1));
    QStringList csere = betűk;
    csere.swapItemsAt(p - 1, p);
    return csere.join(QString());
}

Képóra::Lépés Képóra::tick(double most, qsizetype névhossz, bool forgolinázás)
{
    Lépés l;
    if (most - képváltás_ideje > double(névhossz) / 10000.0) {
        képváltás_ideje = most;
        l.képváltás = true;
        // Keeps a new name whole for a while: with forgolinázás on, the first swap comes on the
        // 121st tick after the change and later ones every 22 ticks.
        csere_számláló = -100;
    }
    if (forgolinázás && csere_számláló > 20) {
        l.csere = true;
        csere_számláló = 0;
    } else {
        ++csere_számláló;
    }
    return l;
}

int Ütem::esedékes(double most)
{
    if (!elindult || most < utolsó) {
        elindult = true;
        utolsó = most;
        return 0;
    }
    const int n = int(std::floor((most - utolsó) / kTickIdő));
    // After a long pause the backlog is dropped and a single tick is due, instead of a burst.
    if (n > kLegtöbbEgyszerre) {
        utolsó = most;
        return 1;
    }
    // Keeps the remainder: after 2.5 tick times 2 are due, and the half counts towards the next
    // call.
    utolsó += n * kTickIdő;
    return n;
}

void Képóra::újrakezdés()
{
    képváltás_ideje = 0;
    csere_számláló = -100;
}

void Söprés::betöltés(double véletlen)
{
    söprés_helye = -egészre(díszszélesség / 60.0);
    minta = static_cast<std::int16_t>(std::floor(véletlen * 9));
    szürke = 0;
    szürke_lépés = 256 / 2;
}

bool Söprés::tick(double szélesség, const Véletlen& véletlen)
{
    díszszélesség = egészre(szélesség);
    const double w = díszszélesség;
    söprés_helye = söprés_helye + egészre(w / 60);
    bool új = false;
    if (!(w / 60 + w / 2 > söprés_helye)) {
        söprés_helye = 0;
        szürke = static_cast<std::int16_t>(egészre(szürke + szürke_lépés));
        if (szürke > 256 || szürke < 0) {
            if (szürke > 256 && minta < 7 && std::floor(véletlen() * 6) == 5) {
                minta = static_cast<std::int16_t>(std::floor(véletlen() * 9));
                új = true;
            }
            szürke_lépés = -szürke_lépés;
            // Brings the overshoot back into range: 256 goes to 384, the step flips to -128 and
            // the shade becomes 128, so it runs 0, 128, 256, 128, 0.
            szürke = static_cast<std::int16_t>(egészre(szürke + 2 * szürke_lépés));
        }
    }
    return új;
}

void Söprés::új_minta(double véletlen) { minta = static_cast<std::int16_t>(std::floor(véletlen * 9)); }

} // namespace forgolin::dísz
