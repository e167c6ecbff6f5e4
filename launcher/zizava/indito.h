#pragma once

#include "shared/about/keszito.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

// The launcher's rules that need no window: where its data root is, which
// tiles it shows, whether the tip of the day opens, what its tiles start.
namespace zizava {

// ---- How this run was started -------------------------------------------

// What the launcher learns from its start. main() fills it in; tests set it.
struct Futás {
    // The launcher's own folder, as a local path (no trailing separator).
    QString indítómappa;
    // The whole command line after the program name, arguments joined by
    // one blank, as the collections pass it ("klki").
    QString parancssor;
    // The launcher's file name without extension: the application name of
    // its per-user values.
    QString alkalmazásnév = QStringLiteral("zizava");
    // Ends the program at once (`indító_vége`); tests record the call.
    std::function<void()> vége;
};
Futás& futás();

// ---- Data root ------------------------------------------------------------

// A folder as the family names folders: one on drive C as "c:\…" with
// backslashes, any other as it is on Linux, standing in for another drive.
QString mappanév(const QString& helyiMappa);

struct Adatgyökér {
    QString út;                      // with a trailing separator
    bool szerkesztő_látszik = false; // the launcher runs from c:\ozvel\ itself
    bool telepítő_látszik = false;   // it runs from an installation medium
};

// The launcher's folder (as `mappanév` gives it) followed by a separator,
// and "ozvel" with a separator appended unless it already ends in "ozvel"
// in any letter case. The editor's tile shows only when that folder is
// c:\ozvel\; the installer's only when "ozvel" had to be appended, the
// result is not c:\ozvel\ and the collection is there.
Adatgyökér adatgyökér_számítás(const QString& indítómappa,
                               const std::function<bool(const QString&)>& forgolin_van);

// True when a program of the family (a Windows-style name such as
// "forgolin.exe") is installed under the data root.
bool program_van(const QString& adatgyökér, const QString& program);

// ---- Tip of the day ---------------------------------------------------------

inline const QString kBeállításSzakasz = QStringLiteral("Options");
inline const QString kÖtletKulcs = QStringLiteral("Show Tips at Startup");

// The command line that the collections pass when they start the launcher
// again: exactly "klki", letter case included, keeps the tip away.
bool újraindítás(const QString& parancssor);

// The stored value as a number: missing or not a number counts as 1.
int ötletbeállítás(const QString& tárolt);
// The stored value of this launcher, read from the per-user store.
int ötletbeállítás_olvasás();

// Whether the tip opens at an activation: only at the first one, only
// without "klki", only when the value is not 0.
bool ötlet_indításkor(bool voltMárAktiválás, const QString& parancssor, int beállítás);

// ---- Tiles ------------------------------------------------------------------

enum class Csempefajta { program, szerkesztő, névjegy, telepítő, ötlet };

struct Csempe {
    QString felirat;
    // Design places in twips: the picture, its highlight, the caption's
    // top and height (its left and width follow the picture).
    double bal, fent, szél, mag;
    double h_bal, h_fent, h_szél, h_mag;
    double felirat_fent, felirat_mag;
    Csempefajta fajta;
    QString program;  // relative to the data root, for program tiles
    QString kép;      // picture file in the data root's folder "indító"
};

// Every tile of the window, the eight program tiles (`programtábla`) first.
const std::vector<Csempe>& csempék();

// ---- Settings of our own choice ---------------------------------------------

// The maker's name and web address, shared with the family's other programs.
using névjegy::készítő_neve;
using névjegy::készítő_címe;
// The installer beside the launcher on an installation medium.
inline const QString kTelepítőNeve = QStringLiteral("telepito");

} // namespace zizava
