#include "forgolin/betufelesleg/frm_betufelesleg_beall.h"
#include "forgolin/betuhiany/frm_betuhiany_beall.h"
#include "forgolin/betukevero/frm_betukevero_beall.h"
#include "forgolin/betunezegeto/betunezegetes.h"
#include "forgolin/betuvalogato/frm_betuvalogatas_beallitas.h"
#include "forgolin/forgolin/forgolinfeladat.h"
#include "forgolin/holvan/holvanjatek.h"
#include "forgolin/hosszrovid/hosszrovid.h"
#include "forgolin/kephatarozo/kephatarozo.h"
#include "forgolin/lougras/lougras.h"
#include "forgolin/merremutat/iranykepek.h"
#include "forgolin/parosito/parositas.h"
#include "forgolin/ravodoz/frmverem_beall.h"
#include "forgolin/shell/frm_foablak_beallitasok.h"
#include "forgolin/szolanc/frm_szolanc_beallitasok.h"
#include "forgolin/szotagkereso/szotagkereses.h"
#include "forgolin/szotagolo/frm_szotagolo_beall.h"
#include "forgolin/szovillam/szovillam.h"
#include "forgolin/zaduzevuzu/beallitasok.h"
#include "fuzz/families.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace fuzz {

namespace {

const QString kMappa = QStringLiteral("c:\\fuzz\\forgol\\");

// Reads the file at a path into fresh settings, as the game reads it, and
// writes them to another path, as the game writes them.
using Átírás = std::function<void(const QString& be, const QString& ki)>;

// The games' own structs: the generic reading applies `kapcsolatok` after
// the lines, as the settings dialogs read them.
template <class T>
Átírás mezőkkel()
{
    return [](const QString& be, const QString& ki) {
        T b;
        játékkészlet::olvasás(b, be);
        check(játékkészlet::írás(b, ki), "game settings can be written");
    };
}

struct Játékfájl {
    const char* név;
    Átírás átírás;
};

const std::vector<Játékfájl>& játékfájlok()
{
    static const std::vector<Játékfájl> fájlok = {
        {"betfelesleg.ini", mezőkkel<forgolin::FeleslegBeállítások>()},
        {"betűhiány.ini", mezőkkel<forgolin::HiányBeállítások>()},
        {"betűkeverő.ini", mezőkkel<forgolin::KeverőBeállítások>()},
        {"betűnézegető.ini", mezőkkel<forgolin::Betűnézegető_beállítások>()},
        {"betűválogató.ini", mezőkkel<forgolin::BetűválogatóBeállítások>()},
        {"hosszrövid.ini", mezőkkel<forgolin::HosszrövidBeállítások>()},
        {"kisforgol.ini", mezőkkel<forgolin::KisforgolBeállítások>()},
        {"szótagkereső.ini", mezőkkel<forgolin::SzótagkeresőBeállítások>()},
        {"szótagoló.ini", mezőkkel<forgolin::SzótagolóBeállítások>()},
        {"holvan.ini", mezőkkel<forgolin::HolvanBeállítások>()},
        {"kephat.ini", mezőkkel<forgolin::kephatarozo::Beállítások>()},
        // Its dialog puts back a number outside the controls' range.
        {"lóugrás.ini",
         [](const QString& be, const QString& ki) {
             forgolin::LóugrásBeállítások b;
             forgolin::lóugrás_olvasás(b, be);
             check(játékkészlet::írás(b, ki), "game settings can be written");
         }},
        {"merremutat.ini", mezőkkel<forgolin::MerremutatBeállítások>()},
        {"móbrit.ini", mezőkkel<forgolin::zaduzevuzu::Beállítások>()},
        {"paros.ini", mezőkkel<forgolin::parosito::Beállítások>()},
        {"szólánc.ini", mezőkkel<forgolin::SzóláncBeállítások>()},
        {"szóvillám.ini", mezőkkel<forgolin::SzóvillámBeállítások>()},
        // The stack game keeps its values in its dialog's controls, and writes
        // the language the game plays in.
        {"verem.ini",
         [](const QString& be, const QString& ki) {
             const auto d = std::make_unique<forgolin::frmverembeállítások>();
             d->beállítás_betöltés(be);
             check(d->beállítás_mentés(ki, d->nyelv()), "game settings can be written");
         }},
        // The main windows' switches: the first line that is no number ends
        // the reading.
        {"főablak.ini",
         [](const QString& be, const QString& ki) {
             forgolin::Főablak_beállítások b;
             játékkészlet::Beállításmezők m;
             b.mezők(m);
             m.olvasás_első_hibáig(be);
             check(játékkészlet::írás(b, ki), "game settings can be written");
         }},
    };
    return fájlok;
}

} // namespace

// Input: a letter choosing the file, then the file: "A" the first file of
// the table above, "S" the last (any byte chooses one, counted from "A"
// round the table). The file is read as its game reads it and written back;
// the written file, read and written again, must come out the same byte for
// byte, so that no value drifts from one run of a game to the next. One
// file an input, so that each of them is fuzzed at the speed of one.
void gamesettings(const QByteArray& input)
{
    if (input.isEmpty())
        return;
    const std::vector<Játékfájl>& fájlok = játékfájlok();
    const auto választó = static_cast<unsigned char>(input[0] - 'A');
    const Játékfájl& fájl = fájlok[választó % fájlok.size()];
    const QString folder = freshFolder(QStringLiteral("forgol"));
    const QString név = QString::fromUtf8(fájl.név);
    if (!writeRaw(folder + QLatin1Char('/') + név, input.mid(1)) || !paths::makeFolder(folder + QStringLiteral("/ki")))
        return;
    const QString első = kMappa + QStringLiteral("ki\\1-") + név;
    const QString második = kMappa + QStringLiteral("ki\\2-") + név;
    fájl.átírás(kMappa + név, első);
    fájl.átírás(első, második);
    const std::optional<QByteArray> a = textfile::readBytes(első);
    const std::optional<QByteArray> b = textfile::readBytes(második);
    if (!check(a && b, "written game settings can be read"))
        return;
    if (*a != *b) {
        std::fprintf(stderr, "%s:\n%s\n---\n%s\n", fájl.név, a->toHex(' ').constData(), b->toHex(' ').constData());
        check(false, "game settings read back write the same file");
    }
}

} // namespace fuzz
