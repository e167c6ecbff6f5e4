/*
 * Works out what a start of the launcher means: the data root and the tiles that depend on it,
 * whether a tip opens, and the fixed table of tiles. One shared record holds how the run was
 * started; main() fills it before it makes the launcher window, and the stored tip setting is
 * looked up under the application name kept there. The other rules take what they need as
 * arguments, so tests can try any folder or command line.
 */
#include "launcher/zizava/indito.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>

namespace zizava {

Futás& futás()
{
    static Futás f;
    return f;
}

namespace {

bool isSeparator(QChar c) { return c == '/' || c == '\\'; }

} // namespace

QString mappanév(const QString& helyiMappa) { return paths::windowsName(helyiMappa); }

Adatgyökér adatgyökér_számítás(const QString& indítómappa,
                               const std::function<bool(const QString&)>& forgolin_van)
{
    Adatgyökér result;
    QString root = indítómappa;
    // A folder named the Windows way keeps backslashes; a Linux one slashes.
    const QChar separator = root.startsWith(QLatin1String("c:\\"), Qt::CaseInsensitive)
                                ? QChar('\\')
                                : QChar('/');
    // The empty test comes first because back() needs a character. An empty folder becomes "/"
    // here and "/ozvel/" further down.
    if (root.isEmpty() || !isSeparator(root.back()))
        root += separator;

    const auto isDriveCOzvel = [](const QString& r) {
        return r.toLower() == QLatin1String("c:\\ozvel\\");
    };
    // Decided before "ozvel" is appended: a launcher in "c:\" also ends with the root "c:\ozvel\",
    // yet shows no editor tile.
    result.szerkesztő_látszik = isDriveCOzvel(root);

    QString tail = root.right(6).toLower();
    tail.replace('\\', '/');
    if (tail != QLatin1String("ozvel/")) {
        root += QStringLiteral("ozvel") + separator;
        // The check gets the root with "ozvel" already appended: "/media/cd" is asked about as
        // "/media/cd/ozvel/". An empty function counts as no collection instead of being called.
        result.telepítő_látszik = !isDriveCOzvel(root) && forgolin_van && forgolin_van(root);
    }
    result.út = root;
    return result;
}

bool program_van(const QString& adatgyökér, const QString& program)
{
    const QFileInfo info(process::executableFor(adatgyökér, program));
    return info.isFile() && info.isExecutable();
}

bool újraindítás(const QString& parancssor) { return parancssor == QLatin1String("klki"); }

int ötletbeállítás(const QString& tárolt)
{
    bool ok = false;
    // " 0 " gives 0 and "-1" stays -1, which still opens the tip; an empty text or a number too
    // large for int fails to convert and gives 1.
    const int value = tárolt.trimmed().toInt(&ok);
    return ok ? value : 1;
}

int ötletbeállítás_olvasás()
{
    return ötletbeállítás(
        settings_store::value(futás().alkalmazásnév, kBeállításSzakasz, kÖtletKulcs));
}

bool ötlet_indításkor(bool voltMárAktiválás, const QString& parancssor, int beállítás)
{
    return !voltMárAktiválás && !újraindítás(parancssor) && beállítás != 0;
}

const std::vector<Csempe>& csempék()
{
    using enum Csempefajta;
    // The values follow the field order of Csempe. Tilvary's highlight starts 120 twips left of
    // its picture (6360 against 6480) and is 240 wider, so it stands out by 120 on both sides.
    static const std::vector<Csempe> all = {
        {"Forgolin", 240, 4560, 3195, 3315, 240, 4560, 3195, 3315, 7800, 345, program,
         "forgolin.exe", "forgolin.png"},
        {"Dorvina", 4920, 480, 1935, 1920, 4920, 480, 1935, 1920, 2280, 345, program,
         "dorvin.exe", "dorvina.png"},
        // Quindo's caption stands a little higher than the others of its
        // row, clear of Palmiró's, which reaches under it from the right.
        {"Quindo", 2760, 2880, 1575, 1680, 2760, 2880, 1575, 1680, 4320, 345, program,
         "quindo.exe", "quindo.png"},
        {"Palmiró", 4200, 2640, 2295, 2280, 4200, 2640, 2295, 2280, 4680, 345, program,
         "sandur\\sanduró.exe", "palmiro.png"},
        {"Tilvary", 6480, 3360, 2295, 1680, 6360, 3240, 2535, 1905, 5040, 345, program,
         "tilvars\\tilvar.exe", "tilvary.png"},
        {"Pilóka", 6720, 960, 1935, 1920, 6720, 960, 1935, 1920, 2760, 345, program,
         "tilvars\\tarvila.exe", "piloka.png"},
        {"Kerbinó", 6840, 5640, 1935, 1920, 6840, 5640, 1935, 1920, 7440, 345, program,
         "tilvars\\kerb.exe", "kerbino.png"},
        {"Zendró", 3840, 5160, 2895, 2775, 3840, 5160, 2835, 2775, 7320, 345, program,
         "zendro.exe", "zendro.png"},
        {"Kép- és szókészlet", 2160, 720, 1935, 1920, 2160, 720, 1935, 1920, 2520, 345, szerkesztő,
         {}, "szerkeszto.png"},
        {"Névjegy", 7080, 120, 735, 720, 7080, 120, 735, 720, 720, 195, névjegy, {}, "nevjegy.png"},
        {"Telepítés", 120, 240, 1935, 1920, 120, 240, 1935, 1920, 1920, 345, telepítő, {},
         "telepites.png"},
        {"Ötlet", 8040, 120, 735, 720, 8040, 120, 735, 720, 720, 195, ötlet, {}, "otlet.png"},
    };
    return all;
}

} // namespace zizava
