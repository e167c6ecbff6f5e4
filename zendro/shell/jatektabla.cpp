/*
 * Builds the one table behind the main window's tiles, from which the tests also take the games
 * they play. A row ties together all that belongs to a tile: what it shows and where, the help
 * page and settings place of its game, and the game itself. The includes bring in the window
 * classes, since játék takes each of them as its template argument. Rows are found by index, 0 to
 * 21, and by caption: the layout test looks up a game's permitted overlaps under its caption, so a
 * reworded caption has to be changed there too.
 */
#include "zendro/shell/jatektabla.h"

#include "zendro/betupotyogo/frm_betupotyogo.h"
#include "zendro/betuvadasz/frm_betuvadasz.h"
#include "zendro/betuzuhatag/frm_betuzuhatag.h"
#include "zendro/csoportosito/frm_csoportosito.h"
#include "zendro/dobozolo/frm_dobozolo.h"
#include "zendro/ekezetpotlo/frm_ekezetpotlo.h"
#include "zendro/elsoszotag/frm_elsoszotag.h"
#include "zendro/emlekezet/frm_emlekezet.h"
#include "zendro/kakukktojas/frm_kakukktojas.h"
#include "zendro/kapcsolat/frm_kapcsolat.h"
#include "zendro/kategoriavalaszto/frm_kategoriavalaszto.h"
#include "zendro/kisesnagy/frm_kisesnagy.h"
#include "zendro/koruliro/frm_koruliro.h"
#include "zendro/kozosseg/frm_kozosseg.h"
#include "zendro/mondatkevero/frm_mondatkevero.h"
#include "zendro/mondatkieg/frm_mondatkiegeszites.h"
#include "zendro/mondattagolo/frm_mondattagolo.h"
#include "zendro/mozaik/frm_betumozaik.h"
#include "zendro/szena_szalma/frm_szena_szalma.h"
#include "zendro/szokereso/frm_szokereso.h"
#include "zendro/terkepesz/frm_terkepesz.h"
#include "zendro/tomzi/frm_tomzi.h"

namespace zendro {

// Places in twips as designed, before the window is scaled. A game that is
// built goes into the last field of its row, e.g. `játék<frm_elsoszotag>()`.
// Settings are a file on drive C, a file under the data root (a path
// without a drive), or "tár:" and a section of the settings store.
std::vector<Csempe>& csempék()
{
    // The fields are filled by position, in the order of Csempe. The four texts from the window
    // name to the settings are all QString and both places are Twips, so two swapped neighbours
    // would still compile. The picture names carry the row's index, 00 to 21, and the window name
    // repeats the class given to játék, so a row that moves or changes its class needs those
    // changed too. Kapcsolat has an empty settings field. A place may start off the window:
    // Csoportosító's picture begins at -120, which at 15 twips a pixel is 8 pixels beyond the
    // edge.
    static std::vector<Csempe> tábla = {
        {QStringLiteral("Első szótag"), {120, 1320, 1455, 375}, {0, 0, 1635, 1380}, QStringLiteral("frm_elsoszotag"),
         QStringLiteral("00_elso_szotag"),
         QStringLiteral("egyszotag.mht"), QStringLiteral("c:\\ozvel\\zendro\\egyszotag.ini"),
         játék<elsőszótag::frm_elsoszotag>()},
        {QStringLiteral("Betűpotyogó"), {2040, 0, 1455, 375}, {2040, 240, 1635, 1740}, QStringLiteral("frm_betűpotyogó"),
         QStringLiteral("01_betupotyogo"),
         QStringLiteral("Betpotyszabalyok.mht"), QStringLiteral("c:\\ozvel\\zendro\\betpoty.ini"),
         játék<betűpotyogó::frm_betűpotyogó>()},
        {QStringLiteral("Mondatkiegészítő"), {7080, 6480, 2055, 375}, {7440, 4680, 1275, 1860}, QStringLiteral("frm_mondatkiegészítés"),
         QStringLiteral("02_mondatkiegeszito"),
         QStringLiteral("mondatkieg.mht"), QStringLiteral("c:\\ozvel\\zendro\\mondatkieg.ini"),
         játék<frm_mondatkiegészítés>()},
        {QStringLiteral("Mozaik"), {0, 5520, 1455, 375}, {120, 3960, 1095, 1980}, QStringLiteral("frm_betűmozaik"),
         QStringLiteral("03_mozaik"),
         QStringLiteral("mozaik.mht"), QStringLiteral("c:\\ozvel\\zendro\\mozaik.ini"),
         játék<frm_betűmozaik>()},
        {QStringLiteral("Dobozoló"), {3000, 5160, 1455, 375}, {2760, 3120, 1245, 2340}, QStringLiteral("frm_dobozoló"),
         QStringLiteral("04_dobozolo"),
         QStringLiteral("doboz.mht"), QStringLiteral("zendro\\doboz.ini"),
         játék<dobozoló::frm_dobozoló>()},
        {QStringLiteral("Mondatkeverő"), {6600, 1920, 1695, 375}, {6600, 360, 1245, 1620}, QStringLiteral("frm_mondatkeverő"),
         QStringLiteral("05_mondatkevero"),
         QStringLiteral("mondatkever.mht"), QStringLiteral("c:\\ozvel\\zendro\\mondatkever.ini"),
         játék<frm_mondatkeverő>()},
        {QStringLiteral("Csoportosító"), {120, 7080, 1455, 375}, {-120, 6000, 1635, 1620}, QStringLiteral("frm_csoportosító"),
         QStringLiteral("06_csoportosito"),
         QStringLiteral("csoportosito.mht"), QStringLiteral("c:\\ozvel\\zendro\\csoport.ini"),
         játék<frm_csoportosító>()},
        {QStringLiteral("Betűvadász"), {1440, 5040, 1455, 375}, {1560, 3840, 1005, 1860}, QStringLiteral("frm_betűvadász"),
         QStringLiteral("07_betuvadasz"),
         QStringLiteral("vadász.mht"), QStringLiteral("c:\\ozvel\\zendro\\vadász.ini"), játék<frm_betűvadász>()},
        {QStringLiteral("Kakukktojás"), {1920, 7200, 1455, 375}, {1800, 5760, 1365, 1740}, QStringLiteral("frm_kakukktojás"),
         QStringLiteral("08_kakukktojas"),
         QStringLiteral("kakukktojás.mht"), QStringLiteral("c:\\ozvel\\zendro\\kakukk.ini"),
         játék<frm_kakukktojás>()},
        {QStringLiteral("Mondat-tagoló"), {7200, 3840, 1935, 375}, {7200, 2400, 1725, 1740}, QStringLiteral("frm_mondattagoló"),
         QStringLiteral("09_mondat_tagolo"),
         QStringLiteral("tagol.mht"), QStringLiteral("c:\\ozvel\\zendro\\tagol.ini"),
         játék<frm_mondattagoló>()},
        {QStringLiteral("Ékezetpótló"), {10320, 1800, 1455, 375}, {10200, 120, 1365, 1785}, QStringLiteral("frm_ékezetpótló"),
         QStringLiteral("10_ekezetpotlo"),
         QStringLiteral("ekezetpot.mht"), QStringLiteral("c:\\ozvel\\zendro\\ekezet.ini"),
         játék<ékezetpótló::frm_ékezetpótló>()},
        {QStringLiteral("Betűzuhatag"), {5640, 7200, 1455, 375}, {5760, 5400, 1245, 1860}, QStringLiteral("frm_betűzuhatag"),
         QStringLiteral("11_betuzuhatag"),
         QStringLiteral("zuhatag.mht"), QStringLiteral("c:\\ozvel\\zendro\\zuhatag.ini"), játék<frm_betűzuhatag>()},
        {QStringLiteral("Emlékező"), {240, 3360, 1455, 375}, {480, 2040, 645, 1740}, QStringLiteral("frm_emlekezet"),
         QStringLiteral("12_emlekezo"),
         QStringLiteral("emlekezet.mht"), QStringLiteral("c:\\ozvel\\zendro\\emlek.ini"),
         játék<frm_emlekezet>()},
        {QStringLiteral("Kis és nagy"), {8880, 4080, 1455, 375}, {9120, 2400, 915, 1740}, QStringLiteral("Frm_kisésnagy"),
         QStringLiteral("13_kis_es_nagy"),
         QStringLiteral("kisesnagy.mht"), QStringLiteral("c:\\ozvel\\zendro\\kisesnagy.ini"), játék<Frm_kisésnagy>()},
        {QStringLiteral("Tomzi kedvence"), {8160, 1440, 1935, 375}, {8280, 0, 1485, 2100}, QStringLiteral("frm_Tomzi"),
         QStringLiteral("14_tomzi_kedvence"),
         QStringLiteral("tomzi.mht"), QStringLiteral("zendro\\tomzi.ini"), játék<frm_Tomzi>()},
        {QStringLiteral("Térképész"), {3720, 1560, 1455, 375}, {3960, 0, 885, 1860}, QStringLiteral("frm_térképész"),
         QStringLiteral("15_terkepesz"),
         QStringLiteral("terkep.mht"), QStringLiteral("c:\\ozvel\\zendro\\terkep.ini"),
         játék<térképész::frm_térképész>()},
        {QStringLiteral("Kategóriaválasztó"), {10080, 3960, 1935, 375}, {10680, 2280, 1485, 1860}, QStringLiteral("frm_kategóriaválasztó"),
         QStringLiteral("16_kategoriavalaszto"),
         QStringLiteral("katval.mht"), QStringLiteral("c:\\ozvel\\zendro\\katval.ini"),
         játék<frm_kategóriaválasztó>()},
        {QStringLiteral("Kapcsolat"), {4560, 2160, 1455, 375}, {5280, 720, 1245, 1860}, QStringLiteral("frm_kapcsolat"),
         QStringLiteral("17_kapcsolat"),
         QStringLiteral("kapcsolat.mht"), {}, játék<frm_kapcsolat>()},
        {QStringLiteral("Szókereső"), {2040, 3120, 1455, 375}, {1800, 2280, 1845, 900}, QStringLiteral("frm_szókereső"),
         QStringLiteral("18_szokereso"),
         QStringLiteral("szókereső.mht"), QStringLiteral("c:\\ozvel\\zendro\\szókereső.ini"),
         játék<frm_szókereső>()},
        {QStringLiteral("Széna-szalma"), {3720, 7320, 1575, 375}, {3840, 5640, 1245, 1860}, QStringLiteral("frm_széna_szalma"),
         QStringLiteral("19_szena_szalma"),
         QStringLiteral("szena-szalma.mht"), QStringLiteral("c:\\ozvel\\zendro\\szenaszalma.ini"),
         játék<frm_széna_szalma>()},
        {QStringLiteral("Körülíró"), {3840, 4440, 2055, 375}, {4200, 2640, 1275, 1860}, QStringLiteral("frm_körülíró"),
         QStringLiteral("20_koruliro"),
         QStringLiteral("koruliro.mht"), QStringLiteral("tár:koruliro"), játék<frm_körülíró>()},
        {QStringLiteral("Közösség"), {5520, 4680, 2055, 375}, {5880, 2880, 1275, 1860}, QStringLiteral("frm_közösség"),
         QStringLiteral("21_kozosseg"),
         QStringLiteral("kozosseg.mht"), QStringLiteral("tár:kozosseg"), játék<frm_közösség>()},
    };
    // The table itself, not a copy: a row changed through this reference is what every later
    // caller sees until the process ends, so a test that puts its own game into a row has to put
    // the old one back. Keep the number of rows fixed while anyone holds a reference to a row, as
    // adding one may move them all. A new or dropped row also means a new kCsempeszám, which is a
    // separate constant. A row's game may be empty, so test játék before calling its betöltés.
    return tábla;
}

} // namespace zendro
