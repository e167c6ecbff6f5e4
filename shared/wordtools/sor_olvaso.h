#pragma once

#include <QByteArray>
#include <QFile>
#include <optional>

namespace szótár_keresés {

// Reads a word file line by line from byte positions counted from 1, through
// a window of its bytes: Qt's buffered reads would fetch 16 KiB at every
// seek of a bisection, and a read per line would make the final scan slow.
// Both look-ups of the word files read through it.
//
// A damaged file may be one long line (its line ends lost, or written as
// lone CRs): a bisection then probes into that line again and again. The
// window grows towards a probe next to it instead of starting afresh, and
// the reader remembers where the last line end it found lies, so that such
// a line is read and searched once, not once for every probe.
class SorOlvasó {
public:
    // The file must be open for reading, best unbuffered.
    explicit SorOlvasó(QFile& fájl) : fájl_(fájl), hossz_(fájl.size()) {}

    qint64 hossz() const { return hossz_; }
    qint64 pozíció() const { return pozíció_; }

    // A position before the first byte counts as the first byte.
    void ugrás(qint64 pozíció) { pozíció_ = pozíció < 1 ? 1 : pozíció; }

    // The text from the current position to the end of its line, without
    // the line end (CR LF, LF, or a lone CR: the files are written with
    // CR LF, and one edited elsewhere keeps only one of the two); nullopt at
    // the end of the file or when the file cannot be read any more. With
    // `legfeljebb` at 0 or more, only the line's first that many bytes: a
    // probe that compares by a line's start copies no more of a long line.
    std::optional<QByteArray> sor(qsizetype legfeljebb = -1);
    // The length of the line `sor` read last, without its line end, however
    // little of it was asked for; 0 after the end of the file.
    qint64 utolsó_hossz() const { return utolsóHossz_; }

private:
    static constexpr qint64 kDarab = 1024;

    // Offsets here count from 0. The first line-end byte at or after
    // `honnan`, or the file's length when the line runs to the end; -1 when
    // the file cannot be read.
    qint64 sorvég(qint64 honnan);
    // Makes the window hold [eleje, vége) (within the file).
    bool lefed(qint64 eleje, qint64 vége);
    char bájt(qint64 hol) const { return ablak_.at(hol - ablakEleje_); }
    qint64 ablakVége() const { return ablakEleje_ + ablak_.size(); }

    QFile& fájl_;
    qint64 hossz_;
    qint64 pozíció_ = 1;
    qint64 utolsóHossz_ = 0;
    QByteArray ablak_;
    qint64 ablakEleje_ = 0;
    // No line end lies in [ismertEleje_, ismertVég_); ismertVég_ is one, or
    // the file's length.
    qint64 ismertEleje_ = -1;
    qint64 ismertVég_ = -1;
};

} // namespace szótár_keresés
