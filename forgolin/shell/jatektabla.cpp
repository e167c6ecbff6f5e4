/*
 * Holds the collection's one table of games and the two lookups built on it. The table comes into
 * being at the first call of feladatok(), and each row ties a game's captions, map places, picture
 * and help page to an entry made from its window class, which is why the game headers are included
 * here. Both functions below ask feladatok() for the table anew at each call, so a row replaced
 * earlier in the run shows up in their results. A game's row number serves as its index, so the
 * order of the rows matters as much as their content.
 */
#include "forgolin/shell/jatektabla.h"

#include "forgolin/betufelesleg/frm_betufelesleg.h"
#include "forgolin/betuhiany/frm_betuhiany.h"
#include "forgolin/betukevero/frm_betukevero.h"
#include "forgolin/betunezegeto/frm_betunezegeto.h"
#include "forgolin/betuvalogato/frm_betuvalogatas.h"
#include "forgolin/forgolin/frm_forgolin.h"
#include "forgolin/holvan/frm_holvan.h"
#include "forgolin/hosszrovid/frm_hosszrovid.h"
#include "forgolin/igazhamis/frm_igazhamis.h"
#include "forgolin/kephatarozo/frm_kephatarozo.h"
#include "forgolin/kozos/sugooldalak.h"
#include "forgolin/lougras/frm_lougras.h"
#include "forgolin/merremutat/frm_merremutat.h"
#include "forgolin/mondatkep/frm_mondatkep.h"
#include "forgolin/parosito/frm_parosito.h"
#include "forgolin/ravodoz/frmverem.h"
#include "forgolin/szolanc/frm_szolanc.h"
#include "forgolin/szotagkereso/frm_szotagkereso.h"
#include "forgolin/szotagolo/frm_szotagolo.h"
#include "forgolin/szovillam/frm_szovillam.h"
#include "forgolin/zaduzevuzu/frm_zaduzevuzu.h"

namespace forgolin {

// Places in twips as designed, before the window is scaled; a label is 240
// twips high, and its width is set from its text when the window loads. A
// game that is built goes into the last field of its row, e.g.
// `játékkészlet::játék<frm_forgolin>()`.
std::vector<Feladat>& feladatok()
{
    // Built at the first call and not at program start, so nothing here depends on the order in
    // which other source files set up their statics. The braced numbers are left, top, width and
    // height: in row 0 the picture runs from 2880 down to 2880 + 1200 = 4080 and the label from
    // 3840 to 3840 + 240 = 4080, so the name covers the picture's bottom edge, while in row 4 the
    // label ends at 1680 + 240 = 1920, where its picture begins. The two digits in a picture name
    // repeat the row number. kFeladatszám is written separately as 20, so a row added or removed
    // needs that constant changed too.
    static std::vector<Feladat> tábla = {
        {QStringLiteral("Betűnézegető"), QStringLiteral("Betű&nézegető"), QStringLiteral("frm_betűnézegető"),
         {120, 3840, 0, 240}, {120, 2880, 1005, 1200}, QStringLiteral("00_betunezegeto"),
         QStringLiteral("Betűnézegető - a feladat.mht"), játékkészlet::játék<frm_betűnézegető>()},
        {QStringLiteral("Betűfelesleg"), QStringLiteral("Betű&felesleg"), QStringLiteral("frm_betűfelesleg"),
         {120, 5400, 0, 240}, {0, 4200, 1035, 1380}, QStringLiteral("01_betufelesleg"),
         QStringLiteral("Betűfelesleg - a feladat.mht"), játékkészlet::játék<frm_betűfelesleg>()},
        {QStringLiteral("Betűhiány"), QStringLiteral("&Betűhiány"), QStringLiteral("frm_betűhiány"),
         {480, 5640, 0, 240}, {1080, 4560, 1065, 1440}, QStringLiteral("02_betuhiany"),
         QStringLiteral("betűhiány - a feladat.mht"), játékkészlet::játék<frm_betűhiány>()},
        {QStringLiteral("Betűválogató"), QStringLiteral("&Betűválogató"), QStringLiteral("frm_betűválogatás"),
         {3360, 5640, 0, 240}, {3240, 4200, 1215, 1470}, QStringLiteral("03_betuvalogato"),
         QStringLiteral("Betűválogató - a feladat.mht"), játékkészlet::játék<frm_betűválogatás>()},
        {QStringLiteral("Betűkeverő"), QStringLiteral("&Betűkeverő"), QStringLiteral("frm_betűkeverő"),
         {1800, 1680, 0, 240}, {1800, 1920, 915, 1470}, QStringLiteral("04_betukevero"),
         QStringLiteral("Betűkeverő - a feladat.mht"), játékkészlet::játék<frm_betűkeverő>()},
        {QStringLiteral("Rövid-hosszú"), QStringLiteral("&Rövid-hosszú"), QStringLiteral("frm_hosszrövid"),
         {7440, 2640, 0, 240}, {7320, 2880, 1080, 1470}, QStringLiteral("05_rovid_hosszu"),
         QStringLiteral("Rövid-hosszú - A feladat.mht"), játékkészlet::játék<frm_hosszrövid>()},
        {QStringLiteral("Hol van?"), QStringLiteral("&Hol van?"), QStringLiteral("frm_holvan"),
         {6960, 5760, 0, 240}, {6480, 4440, 1755, 1440}, QStringLiteral("06_hol_van"),
         QStringLiteral("Hol van - a feladat.mht"), játékkészlet::játék<frm_holvan>()},
        {QStringLiteral("Merre mutat?"), QStringLiteral("&Merre mutat?"), QStringLiteral("frm_merremutat"),
         {6360, 2640, 0, 240}, {6360, 2760, 1080, 1470}, QStringLiteral("07_merre_mutat"),
         QStringLiteral("Merre mutat - a feladat.mht"), játékkészlet::játék<frm_merremutat>()},
        {QStringLiteral("Mondat-kép"), QStringLiteral("&Mondat-kép"), QStringLiteral("frm_mondatkép"),
         {5520, 5640, 0, 240}, {5520, 3960, 1050, 1770}, QStringLiteral("08_mondat_kep"),
         QStringLiteral("mondatkép - a feladat.mht"), játékkészlet::játék<frm_mondatkép>()},
        {QStringLiteral("Képhatározó"), QStringLiteral("&Képhatározó"), QStringLiteral("frm_képhatározó"),
         {480, 1200, 0, 240}, {600, 1320, 675, 1590}, QStringLiteral("09_kephatarozo"),
         QStringLiteral("képhatározó - a feladat.mht"), játékkészlet::játék<frm_képhatározó>()},
        {QStringLiteral("Igaz-hamis"), QStringLiteral("&Igaz-hamis"), QStringLiteral("frm_igazhamis"),
         {4440, 5520, 0, 240}, {4440, 4440, 1065, 1575}, QStringLiteral("10_igaz_hamis"),
         QStringLiteral("igazhamis - a feladat.mht"), játékkészlet::játék<frm_igazhamis>()},
        {QStringLiteral("Szótagoló"), QStringLiteral("&Szótagoló"), QStringLiteral("frm_szótagoló"),
         {2040, 4920, 0, 240}, {1920, 3840, 1335, 1455}, QStringLiteral("11_szotagolo"),
         QStringLiteral("szótagoló - a feladat.mht"), játékkészlet::játék<frm_szótagoló>()},
        {QStringLiteral("SzóVillám"), QStringLiteral("Szó&Villám"), QStringLiteral("frm_szóvillám"),
         {7365, 360, 0, 240}, {6840, 480, 1455, 1755}, QStringLiteral("12_szovillam"),
         QStringLiteral("szóvillám - a feladat.mht"), játékkészlet::játék<frm_szóvillám>()},
        {QStringLiteral("Szólánc"), QStringLiteral("&Szólánc"), QStringLiteral("frm_szólánc"),
         {1200, 4080, 0, 240}, {1200, 3120, 750, 1455}, QStringLiteral("13_szolanc"),
         QStringLiteral("Szólánc  - A feladat.mht"), játékkészlet::játék<frm_szólánc>()},
        {QStringLiteral("Forgolin"), QStringLiteral("&Forgolin"), QStringLiteral("frm_forgolin"),
         {5370, 1920, 0, 240}, {5520, 2160, 975, 1410}, QStringLiteral("14_forgolin"),
         QStringLiteral("Forgolin - A feladat.mht"), játékkészlet::játék<frm_forgolin>()},
        {QStringLiteral("Lóugrás"), QStringLiteral("&Lóugrás"), QStringLiteral("frm_lóugrás"),
         {2880, 3360, 0, 240}, {2760, 2760, 1425, 1065}, QStringLiteral("15_lougras"),
         QStringLiteral("Lóugrás  - A feladat.mht"), játékkészlet::játék<frm_lóugrás>()},
        {QStringLiteral("Ravodoz"), QStringLiteral("&Ravodoz"), QStringLiteral("frmverem"),
         {4440, 2520, 0, 240}, {4320, 2640, 1425, 1365}, QStringLiteral("16_ravodoz"),
         QStringLiteral("Ravodoz  - A feladat.mht"), játékkészlet::játék<frmverem>()},
        {QStringLiteral("Szótagkereső"), QStringLiteral("&Szótagkereső"), QStringLiteral("frm_szótagkereső"),
         {6060, 360, 0, 240}, {5760, 480, 1260, 1350}, QStringLiteral("17_szotagkereso"),
         QStringLiteral("Szótagkereső - a feladat.mht"), játékkészlet::játék<frm_szótagkereső>()},
        {QStringLiteral("Zaduzevuzu"), QStringLiteral("&Zaduzevuzu"), QStringLiteral("frm_zaduzevuzu"),
         {2760, 840, 0, 240}, {2760, 960, 1410, 1185}, QStringLiteral("18_zaduzevuzu"),
         QStringLiteral("Zaduzevuzu - a feladat.mht"), játékkészlet::játék<frm_zaduzevuzu>()},
        {QStringLiteral("Mondatpárosító"), QStringLiteral("&Mondatpárosító"), QStringLiteral("frm_párosító"),
         {4320, 240, 0, 240}, {4560, 360, 1215, 1620}, QStringLiteral("19_mondatparosito"),
         QStringLiteral("mondatpárosító - a feladat.mht"), játékkészlet::játék<frm_párosító>()},
    };
    // Callers get the table itself, not a copy: what they write into a row stays for the rest of
    // the run. Adding or removing rows would invalidate references and iterators that others hold
    // into the vector.
    return tábla;
}

// Walks the table from the top and compares whole captions, so "Betű&nézegető" gives 0 and
// "&Forgolin" gives 14, while "Forgolin" without its "&" gives -1. If two rows carried the same
// caption, the upper one would be found.
int feladat_gombfelirattal(const QString& gombfelirat)
{
    // Bound by reference, which spares copying twenty rows of strings at each lookup.
    const std::vector<Feladat>& tábla = feladatok();
    // The index is counted by hand because the row number is the result; the cast to int is
    // harmless at this table size and leaves -1 free for "not found".
    for (std::size_t i = 0; i < tábla.size(); ++i)
        if (tábla[i].gombfelirat == gombfelirat)
            return int(i);
    // An empty or unknown caption ends here as well, so a caller has to test for -1 before using
    // the result as an index.
    return -1;
}

// Puts together a new list at each call: the main page first, then the games' pages in table
// order, then the settings pages. Nothing is sorted and duplicates are not removed.
QStringList súgóoldalak()
{
    namespace b = beállítás_súgó;
    // Braces make this a list with one element, the main page, to which the rest is appended.
    QStringList oldalak{kFősúgó};
    // The page names go in exactly as the rows spell them, with their differences in case and the
    // double space before the dash in some, such as Szólánc and Lóugrás.
    for (const Feladat& f : feladatok())
        oldalak << f.súgóoldal;
    // Fifteen names for twenty games: Betűnézegető, Merre mutat?, Mondat-kép, Igaz-hamis and
    // Szótagkereső have no entry. These names are not part of the table, so a game that gains a
    // settings page needs its name added here by hand.
    oldalak << b::forgolin << b::rövid_hosszú << b::betűválogató << b::betűfelesleg << b::betűhiány
            << b::betűkeverő << b::szótagoló << b::képhatározó << b::mondatpárosító << b::szólánc
            << b::zaduzevuzu << b::szóvillám << b::hol_van << b::ravodoz << b::lóugrás;
    return oldalak;
}

} // namespace forgolin
