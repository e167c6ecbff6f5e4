#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <future>
#include <vector>

// The pictures of a collection's main window, decoded in the background
// while the start-up waits on files and the sound device: they are most of
// the time such a window takes to open.
namespace játékkészlet {

struct Képkérés {
    QString fájl;
    // A game that is not built yet: its picture is faded.
    bool halvány = false;
    bool operator==(const Képkérés&) const = default;
};

// One picture as a main window shows it, in the pixel format that turns into
// a pixmap without conversion; a metafile at twice its natural size, so that
// it stays sharp on a scaled window. A missing or broken file gives a null
// image. Safe outside the main thread.
QImage főablakkép_dekódolás(const Képkérés& kérés);

// Decodes side by side, by a few threads (each new thread costs memory of
// its own).
std::vector<QImage> főablakképek_dekódolása(const std::vector<Képkérés>& kérések);

// The pictures as labels with scaled contents show them at `méretek`: what
// such a label scales at its first paint, on the window thread, done ahead
// by a few threads; handed a picture of its own size, the label draws it as
// it is. A null picture, or one at an empty size or beyond `méretek`, is
// left unscaled; each picture scaled lets its original go at once. One with
// no transparent pixel is marked opaque, as a pixmap made of it would be on
// the window thread.
std::vector<QImage> főablakképek_méretre(std::vector<QImage> képek, const std::vector<QSize>& méretek);

// The decoded pictures kept between runs: a program's main window shows the
// same few dozen pictures at every start, and decoding them is most of the
// processor time its start costs. The file holds each picture's path, size
// and time of change beside its pixels; read back, a picture counts only
// while its file is still the one decoded, else all are decoded afresh.
// Written whole under a temporary name and then renamed; a file cut short
// or of another form is not read.
std::vector<QImage> gyorstár_olvasás(const QString& gyorstár, const std::vector<Képkérés>& kérések);
bool gyorstár_írás(const QString& gyorstár, const std::vector<Képkérés>& kérések,
                   const std::vector<QImage>& képek);

// The pictures as the main window drew them: at the sizes its labels asked
// for (one a picture; an empty size for one left unscaled) and in the format
// főablakképek_méretre gives them. What a warm start reads instead of the
// full-size pictures, which are much larger and must be scaled and scanned
// again; it counts only while the window asks for these very sizes. Kept in
// a file of its own beside the full-size one (méretezett_gyorstára), read
// and checked as that one is.
struct Méretezett {
    std::vector<QSize> méretek;
    std::vector<QImage> képek;
};
QString méretezett_gyorstára(const QString& gyorstár);
Méretezett méretezett_olvasás(const QString& gyorstár, const std::vector<Képkérés>& kérések);
bool méretezett_írás(const QString& gyorstár, const std::vector<Képkérés>& kérések,
                     const std::vector<QSize>& méretek, const std::vector<QImage>& képek);

// Where `program`'s main window keeps its pictures for these requests: the
// user's cache folder (XDG_CACHE_HOME), a file for each set of paths, so
// that two installations do not undo each other's.
QString főablakképek_gyorstára(const QString& program, const std::vector<Képkérés>& kérések);

class Képelőkészítés {
public:
    // Starts decoding in the background, unless a decode waits already;
    // with `gyorstár`, reads the pictures as drawn last time, or else the
    // full-size ones, from there when they are still those of the files,
    // and else keeps them there once decoded.
    void előkészítés(std::vector<Képkérés> kérések, QString gyorstár = {});
    // The pictures decoded ahead when they are of these very requests, else
    // decoded now.
    std::vector<QImage> képek(const std::vector<Képkérés>& kérések);

    // The pictures at their labels' sizes, as főablakképek_méretre gives
    // them.
    struct Méretezve {
        std::vector<Képkérés> kérések;
        std::vector<QSize> méretek;
        std::vector<QImage> képek;
        // The picture for a label of `méret`, handed over: the one scaled
        // ahead while the label has kept that size, else the picture decoded
        // afresh, for the label to scale.
        QImage kép(std::size_t i, QSize méret);
    };
    // képek() and the scaling in the background, while the window goes on
    // with its captions; the window's own sizes once it is scaled. The
    // pictures as drawn last time instead, when they were drawn at these
    // sizes; else the ones scaled now are kept for the next start, once the
    // future is ready.
    std::future<Méretezve> méretezve(std::vector<Képkérés> kérések, std::vector<QSize> méretek);

private:
    struct Csomag {
        std::vector<Képkérés> kérések;
        QString gyorstár;
        // The full-size pictures, when they were read or decoded; else
        // the ones drawn last time, `méretezett`.
        bool teljes = false;
        std::vector<QImage> képek;
        Méretezett méretezett;
    };
    // What előkészítés() made of these requests, or nothing.
    Csomag csomag(const std::vector<Képkérés>& kérések);

    std::future<Csomag> csomag_;
    // The scaling and the keeping of its pictures. Last, so that it is
    // waited for before the rest goes: the program's end does not cut a
    // cache short, and the work never reads a member gone. It hands back
    // the pictures it kept, which share their pixels with the window's: they
    // go on this thread, where the window's went, and not on the worker's.
    std::future<std::vector<QImage>> munka_;
};

} // namespace játékkészlet
