#pragma once

#include <QByteArray>
#include <QFile>
#include <optional>

namespace szótár_keresés {

// Reads a word file line by line from byte positions counted from 1, through
// a small window of its bytes: Qt's buffered reads would fetch 16 KiB at
// every seek of a bisection, and a read per line would make the final scan
// slow. Both look-ups of the word files read through it.
class SorOlvasó {
public:
    // The file must be open for reading, best unbuffered.
    explicit SorOlvasó(QFile& fájl) : fájl_(fájl), hossz_(fájl.size()) {}

    qint64 hossz() const { return hossz_; }
    qint64 pozíció() const { return pozíció_; }

    // A position before the first byte counts as the first byte.
    void ugrás(qint64 pozíció) { pozíció_ = pozíció < 1 ? 1 : pozíció; }

    // The text from the current position to the end of its line, without
    // the line end (LF, or CR LF); nullopt at the end of the file or when
    // the file cannot be read any more.
    std::optional<QByteArray> sor();

private:
    static constexpr qint64 kDarab = 1024;

    bool tölt(qint64 honnan);
    bool hozzáolvas(qint64 mennyit);

    QFile& fájl_;
    qint64 hossz_;
    qint64 pozíció_ = 1;
    QByteArray ablak_;
    qint64 ablakEleje_ = 0;
};

} // namespace szótár_keresés
