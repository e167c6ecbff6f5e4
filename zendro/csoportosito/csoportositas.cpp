/*
 * Draws a task of two categories with six pictures each and keeps the state of the game while the
 * pictures are sorted. A finished task goes into a Csoportosítás, whose two arrays hold the
 * pictures still in the middle and those in the slots. Every move takes a picture out of one cell
 * and writes it into an empty one, so none is lost or doubled, and a move that cannot be made
 * leaves both arrays as they were. Slots 0 to 5 belong to the first category and 6 to 11 to the
 * second.
 */
#include "zendro/csoportosito/csoportositas.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QSet>

namespace zendro::csoportosító {

using Module_hasznos::képadatbázis;

namespace {

// Unlike kategória(), this has no range check, so the index must come from the table.
QString név(int kép) { return képadatbázis[std::size_t(kép)][Module_hasznos::mező_név]; }

// The different names of a category's pictures, those in `kívül` left out.
QSet<QString> nevek(const QString& kat, const QSet<QString>& kívül = {})
{
    QSet<QString> n;
    for (int kép : játékkészlet::képjelöltek([&](int i) { return kategória(i) == kat; }))
        if (!kívül.contains(név(kép)))
            n.insert(név(kép));
    return n;
}

} // namespace

QString kategória(int kép)
{
    if (kép < 0 || kép >= int(képadatbázis.size()))
        return {};
    return képadatbázis[std::size_t(kép)][Module_hasznos::mező_kategória];
}

int különböző_nevek(const QString& kat) { return int(nevek(kat).size()); }

std::optional<Feladat> feladat_készítés()
{
    Feladat f;
    const std::optional<QString> első =
        játékkészlet::véletlen_kategória([](const QString& k) { return különböző_nevek(k) >= kCsoportkép; });
    if (!első)
        return std::nullopt;
    const std::vector<int> elsők =
        játékkészlet::különböző_nevű_képek(kCsoportkép, [&](int i) { return kategória(i) == *első; });
    QSet<QString> foglalt;
    for (int kép : elsők)
        foglalt.insert(név(kép));
    // The second group's names must differ from the first's too.
    const std::optional<QString> második = játékkészlet::véletlen_kategória([&](const QString& k) {
        // Names already drawn are not counted: a category with seven names, two of them taken, has
        // five left and is passed over.
        return k != *első && int(nevek(k, foglalt).size()) >= kCsoportkép;
    });
    if (!második)
        return std::nullopt;
    const std::vector<int> másodikok = játékkészlet::különböző_nevű_képek(
        kCsoportkép, [&](int i) { return kategória(i) == *második && !foglalt.contains(név(i)); });
    if (elsők.size() != std::size_t(kCsoportkép) || másodikok.size() != std::size_t(kCsoportkép))
        return std::nullopt;
    f.kategóriák = {*első, *második};
    for (int i = 0; i < kCsoportkép; ++i) {
        f.képek[std::size_t(i)] = elsők[std::size_t(i)];
        f.képek[std::size_t(i + kCsoportkép)] = másodikok[std::size_t(i)];
    }
    keverés(f.képek);
    return f;
}

void keverés(std::array<int, kKépek>& képek)
{
    for (int i = 0; i < kKépek; ++i) {
        // Another place, each of the eleven equally likely.
        int j = rnd::below(kKépek - 1);
        // Draws from 0 to 10 skip the place itself: for i = 3 a 2 stays 2, a 3 becomes 4 and a 10
        // becomes 11.
        if (j >= i)
            ++j;
        std::swap(képek[std::size_t(i)], képek[std::size_t(j)]);
    }
}

Csoportosítás::Csoportosítás(const Feladat& f) : kategóriák_(f.kategóriák)
{
    alaphelyzet();
    // Comes after the reset, which would empty these boxes again.
    következők_ = f.képek;
}

void Csoportosítás::alaphelyzet()
{
    következők_.fill(kÜres);
    helyek_.fill(kÜres);
    kijelölt_ = -1;
}

Csoportosítás::Áthelyezés Csoportosítás::csoportba(Forrás forrás, int csoport, bool ellenőrzés)
{
    if (forrás.index < 0 || forrás.index >= kKépek || csoport < 0 || csoport > 1)
        return {};
    // A reference to the source cell, so that the move below can empty it whichever array it lies
    // in.
    int& honnan = forrás.hely ? helyek_[std::size_t(forrás.index)] : következők_[std::size_t(forrás.index)];
    if (honnan == kÜres || (forrás.hely && csoportja(forrás.index) == csoport))
        return {};
    // Tested before the search for a slot, so a picture of the wrong category is refused even when
    // the group is full.
    if (ellenőrzés && kategória(honnan) != kategóriák_[std::size_t(csoport)])
        return {Eredmény::elutasítva, -1};
    for (int j = csoport * kCsoportkép; j < (csoport + 1) * kCsoportkép; ++j) {
        if (helyek_[std::size_t(j)] != kÜres)
            continue;
        helyek_[std::size_t(j)] = honnan;
        honnan = kÜres;
        if (!forrás.hely && forrás.index == kijelölt_)
            kijelölt_ = -1;
        return {Eredmény::áthelyezve, j};
    }
    return {};
}

Csoportosítás::Áthelyezés Csoportosítás::középre(int hely)
{
    if (hely < 0 || hely >= kKépek || helyek_[std::size_t(hely)] == kÜres)
        return {};
    for (int i = 0; i < kKépek; ++i) {
        if (következők_[std::size_t(i)] != kÜres)
            continue;
        következők_[std::size_t(i)] = helyek_[std::size_t(hely)];
        helyek_[std::size_t(hely)] = kÜres;
        return {Eredmény::áthelyezve, i};
    }
    return {};
}

int Csoportosítás::következő_kijelölés(int tól)
{
    kijelölt_ = -1;
    for (int k = 1; k <= kKépek; ++k) {
        // After box 4 come 5 to 11 and then 0 to 4; a start of -1 gives 0 to 11 in order.
        const int i = ((tól < 0 ? -1 : tól) + k) % kKépek;
        if (következők_[std::size_t(i)] != kÜres) {
            kijelölt_ = i;
            break;
        }
    }
    return kijelölt_;
}

bool Csoportosítás::helyes() const
{
    for (int i = 0; i < kKépek; ++i)
        if (következők_[std::size_t(i)] != kÜres)
            return false;
    for (int j = 0; j < kKépek; ++j)
        if (helyek_[std::size_t(j)] == kÜres
            || kategória(helyek_[std::size_t(j)]) != kategóriák_[std::size_t(csoportja(j))])
            return false;
    return true;
}

} // namespace zendro::csoportosító
