/*
 * Turns a typed character into a letter, looks for pictures whose names hold that letter, and
 * keeps the state of one viewing. The character passes through billentyűbetű, and the small-form
 * letter it gives goes to Betűnézegetés::betű, which draws a picture accepted by betűt_mutat and
 * then fills the name row and, if the settings ask for it, the choice. választ and felfedés act
 * only while a choice is showing, and both end in the plain picture view. The free functions hold
 * no viewing state; the last picture lives in the class, so that the next draw can be told of it.
 */
#include "forgolin/betunezegeto/betunezegetes.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/text_memo.h"
#include "shared/text/trimla.h"

#include <array>

namespace forgolin {

using Module_hasznos::képadatbázis;

namespace {

// The digits of the keyboard row, "1" to "9", in place of the letters that
// take two or three keys.
const std::array<QString, 9> kTöbbkarakteres = {
    QStringLiteral("cs"), QStringLiteral("dz"), QStringLiteral("dzs"), QStringLiteral("gy"), QStringLiteral("ly"),
    QStringLiteral("ny"), QStringLiteral("sz"), QStringLiteral("ty"), QStringLiteral("zs"),
};

const QString kMagyarÉkezetesek = QStringLiteral("áéíóöőúüű");

} // namespace

// Each option group takes two entries, one per button, told apart by the index. The chain follows
// the order of the fields in the struct, which is the order of the settings file, so a new field
// has to go in at the same place in both.
void Betűnézegető_beállítások::mezők(játékkészlet::Beállításmezők& m)
{
    m.szám(udbetszám, 3, 13)
        .jelölő(chk_betűk_szétválasztása)
        .jelölő(chk_képválasztás)
        .opció(opt_betűhelyzet, 0)
        .opció(opt_betűhelyzet, 1)
        .jelölő(chk_szótagolva)
        .opció(opt_nyelv, 0)
        .opció(opt_nyelv, 1);
}

QString betűkorlát_felirat(int udbetszám)
{
    return udbetszám >= 13 ? QStringLiteral("korlátlan") : QString::number(udbetszám);
}

std::optional<QString> billentyűbetű(QChar c, bool angol)
{
    // '3' gives index 2, "dzs". In English a digit fails this test and both tests below, so it
    // gives no letter.
    if (!angol && c >= QLatin1Char('1') && c <= QLatin1Char('9'))
        return kTöbbkarakteres[std::size_t(c.unicode() - '1')];
    const QChar kis = c.toLower();
    if (kis >= QLatin1Char('a') && kis <= QLatin1Char('z'))
        return QString(kis);
    if (!angol && kMagyarÉkezetesek.contains(kis))
        return QString(kis);
    return std::nullopt;
}

QString nagybetűs_alak(const QString& betű)
{
    if (betű.isEmpty())
        return betű;
    return betű.left(1).toUpper() + betű.mid(1).toLower();
}

std::optional<QChar> felirat_karaktere(const QString& felirat)
{
    QString kis = felirat.toLower();
    // "Cs" becomes "cs" and then "1". A single digit equals no later entry, so the loop can run on
    // without a break.
    for (std::size_t i = 0; i < kTöbbkarakteres.size(); ++i)
        if (kis == kTöbbkarakteres[i])
            kis = QString(QLatin1Char(char('1' + i)));
    if (kis.isEmpty())
        return std::nullopt;
    return kis.front();
}

QStringList magyar_betűk(const QString& szöveg)
{
    // Choosing a picture for a letter looks at the names of the whole set
    // at every opening; a name's letters never change.
    thread_local TextMemo<QStringList> ismert;
    return ismert.get(szöveg, [](const QString& sz) {
        // The letters are counted from 1, unlike the list they are put into. Each thread keeps its
        // own memo, so the lookup needs no lock.
        trimla t;
        t.value(sz);
        QStringList betűk;
        const int n = int(t.MAGYARBETŰKSZÁMA().toNumber());
        for (int i = 1; i <= n; ++i)
            betűk << t.szóbetűje(i).toText();
        return betűk;
    });
}

bool betűt_mutat(int index, const QString& betű, const Betűnézegető_beállítások& b)
{
    // The empty letter is refused here because Qt's startsWith and contains accept an empty
    // string, which would let through every English name within the limit.
    if (index < 0 || index >= int(képadatbázis.size()) || betű.isEmpty())
        return false;
    const Module_hasznos::képadat& r = képadatbázis[std::size_t(index)];
    const int korlát = b.betűkorlát();
    const QStringList magyarul = magyar_betűk(r[Module_hasznos::mező_név]);
    if (int(magyarul.size()) > korlát)
        return false;
    if (b.angol()) {
        const QString& angolul = r[Module_hasznos::mező_angol];
        if (angolul.size() > korlát)
            return false;
        return b.első_betű() ? angolul.startsWith(betű) : angolul.contains(betű);
    }
    // front() on an empty list is undefined, so a name without letters has to leave before it.
    if (magyarul.isEmpty())
        return false;
    return b.első_betű() ? magyarul.front() == betű : magyarul.contains(betű);
}

std::vector<int> találatok(const QString& betű, const Betűnézegető_beállítások& b)
{
    return játékkészlet::képjelöltek([&](int i) { return betűt_mutat(i, betű, b); });
}

std::vector<Sorbetű> betűsor(const QString& szöveg, const QString& kisbetű, const QString& nagybetű)
{
    std::vector<Sorbetű> sor;
    for (const QString& b : magyar_betűk(szöveg))
        sor.push_back({b, b == kisbetű || b == nagybetű});
    return sor;
}

const QString& véletlenbetűk(bool angol)
{
    static const QString magyar = QStringLiteral("ertzuiopőúóüöűáélkjhgfdsaícvbnm");
    static const QString angolul = QStringLiteral("ertzuioplkjhgfdsacvbnm");
    return angol ? angolul : magyar;
}

QChar véletlen_betű(bool angol)
{
    const QString& betűk = véletlenbetűk(angol);
    return betűk[*játékkészlet::egyenletes(int(betűk.size()))];
}

std::vector<int> választék(int helyes)
{
    // Leaving out the right picture here keeps it from appearing twice, since it is inserted
    // separately at the end.
    std::vector<int> mások = játékkészlet::képjelöltek([helyes](int i) { return i != 0 && i != helyes; });
    std::vector<int> húzott;
    // A drawn picture is erased from the candidates, which keeps the slots distinct. The loop ends
    // at seven pictures or when the candidates run out, so the draw inside never gets an empty
    // range.
    while (int(húzott.size()) < kVálasztékméret - 1 && !mások.empty()) {
        const int i = *játékkészlet::egyenletes(int(mások.size()));
        húzott.push_back(mások[std::size_t(i)]);
        mások.erase(mások.begin() + i);
    }
    if (húzott.empty())
        return {helyes};
    // One more place than there are pictures, so that the right one may also go last: seven others
    // give slots 0 to 7.
    const int hely = *játékkészlet::egyenletes(int(húzott.size()) + 1);
    húzott.insert(húzott.begin() + hely, helyes);
    return húzott;
}

void Betűnézegetés::betű(const QString& betű, const Betűnézegető_beállítások& b)
{
    // The small form is set before the search because the test below compares names with it. The
    // row and the choice are emptied first, so that a letter without a picture leaves nothing of
    // the previous one.
    kisbetű_ = betű.toLower();
    nagybetű_ = nagybetűs_alak(betű);
    névsor_.clear();
    választék_.clear();
    const std::optional<int> r =
        játékkészlet::véletlen_kép_nem_az_előző(utolsó_kép_, [&](int i) { return betűt_mutat(i, kisbetű_, b); });
    // utolsó_kép_ stays as it was here: kép() gives -1, while the next draw still knows the
    // picture before.
    if (!r) {
        nézet_ = Nézet::nincs_kép;
        feladat_látszik_ = false;
        return;
    }
    utolsó_kép_ = *r;
    const Module_hasznos::képadat& adat = képadatbázis[std::size_t(*r)];
    if (b.angol())
        névsor_ = adat[Module_hasznos::mező_angol];
    else
        névsor_ = adat[b.chk_szótagolva ? Module_hasznos::mező_szótagolva : Module_hasznos::mező_név];
    // A choice of one picture would be no choice: it shows at once.
    if (b.chk_képválasztás)
        választék_ = forgolin::választék(*r);
    if (választék_.size() > 1) {
        nézet_ = Nézet::választás;
    } else {
        választék_.clear();
        nézet_ = Nézet::kép;
    }
    feladat_látszik_ = nézet_ == Nézet::választás;
}

bool Betűnézegetés::választ(int hely)
{
    // The range is tested before the slot is read, as a choice may have fewer than eight slots. A
    // wrong slot changes nothing, so the choice stays open for another try.
    if (nézet_ != Nézet::választás || hely < 0 || hely >= int(választék_.size())
        || választék_[std::size_t(hely)] != utolsó_kép_)
        return false;
    felfedés();
    return true;
}

void Betűnézegetés::felfedés()
{
    if (nézet_ != Nézet::választás)
        return;
    választék_.clear();
    nézet_ = Nézet::kép;
}

} // namespace forgolin
