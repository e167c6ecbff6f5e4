#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Where the stack game's pictures come from: its own listing of the
// description files of a picture folder, made once for the run, and the
// name line of each in the game's language.
namespace ravodoz {

struct Húzott {
    QString alapnév;    // the file name without ".wms"
    QString név;        // the name line, lower case
    QString képútvonal; // the picture, "<alapnév>.wmf" in the same folder
};

class Képellátás {
public:
    // `mappa` is the picture folder ("kepek" under the data root).
    explicit Képellátás(QString mappa);

    // A description file drawn among those whose name in the language
    // (2 Hungarian, 4 English) has no more than `maxhossz` characters, holds
    // no blank and is not inside `láthatók` (the on-show list). A file that
    // cannot be read, or whose picture `kép_jó` refuses, is given up and
    // another drawn. None when nothing fits.
    std::optional<Húzott> húzás(const QString& láthatók, int maxhossz, int nyelvkód,
                                const std::function<bool(const QString& képútvonal)>& kép_jó);

    // The description files as the folder listed them at the first draw.
    const QStringList& leírásfájlok();

private:
    const std::optional<QString>& képnév_olvasás(int fájl, int nyelvkód);
    struct Alkalmas {
        int fájl = 0;
        QString név;
        bool vesszős = false; // holds a comma, as the on-show list's seams
    };
    // The files whose name in the language can stand on the board at that
    // length, each with its name, in the listing's order.
    const std::vector<Alkalmas>& alkalmasak(int nyelvkód, int maxhossz);

    QString mappa_;
    std::optional<QStringList> leírásfájlok_;
    // The files are listed once for the run, so their name lines are read
    // once too: a new game draws every starting picture among all of them.
    // Per language, in the listing's order; a name not read yet is absent.
    std::map<int, std::vector<std::optional<std::optional<QString>>>> nevek_;
    // Made from the names once per language and length: a game draws each
    // of its pictures among them.
    std::map<std::pair<int, int>, std::vector<Alkalmas>> alkalmasak_;
    // Per language and length, per name on show: which of those names,
    // by their place in the list, it holds.
    std::map<std::pair<int, int>, QHash<QString, std::vector<int>>> részei_;
};

} // namespace ravodoz
