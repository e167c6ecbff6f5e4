#pragma once

#include <QString>
#include <QVector>

// Splits a picture name into syllables joined by "-", as the editors
// propose it. Which letter groups are one letter, which letters are vowels,
// and a few rewrites made first, come from two small shipped list files.
class Szótagoló {
public:
    struct Cserepár {
        QString keresett;
        QString csere;
    };
    struct Betűosztály {
        QString betű;
        bool magánhangzó = false;
    };

    static constexpr int kCserepárok = 6;
    static constexpr int kBetűosztályok = 44;

    // Reads "máscsere.txt" (six pairs of lines) and "magánmással.txt"
    // (44 pairs of letter and class). A missing or short file leaves what
    // could be read; the result is still usable.
    void szótagolási_táblák_betöltés(const QString& máscsere = QStringLiteral("c:\\ozvel\\máscsere.txt"),
                                      const QString& magánmással = QStringLiteral("c:\\ozvel\\magánmással.txt"));

    void beállít(QVector<Cserepár> cserepárok, QVector<Betűosztály> betűosztályok);

    QString szótagol(const QString& név) const;
    // The editors' proposal: `szótagol`'s split where the syllable game's
    // row of letters can build it; otherwise the same hyphen rule on that
    // row, so that the picture is never left out of the game. There the
    // split long consonant's first half is written whole before its hyphen
    // (haty-tyú, as the game writes it), and a doubled consonant the row
    // does not split (a second one, "ddz") is one consonant.
    QString javaslat(const QString& név) const;

    const QVector<Cserepár>& cserepárok() const { return cserepárok_; }
    const QVector<Betűosztály>& betűosztályok() const { return betűosztályok_; }

private:
    QVector<Cserepár> cserepárok_;
    QVector<Betűosztály> betűosztályok_;
};
