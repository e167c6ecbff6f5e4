#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <future>
#include <optional>
#include <vector>

class QPainter;

namespace windows {
class PictureBox;
}

// The letter picture of the mosaic: a letter as large as its shape allows,
// over an optional grey pattern and an optional picture whose name begins
// with the letter, edged in white and, when asked, in black.
namespace zendro::mozaik {

// How far the text cell may grow beyond the box (A) and where it sits
// down the box (B), with the row of the table that gave them.
struct Méretosztály {
    int sor = 0;
    double A = 1;
    double B = 1;
};
// One row of the table: its letters between commas, A and B.
struct Méretosztálysor {
    QString betűk;
    double A = 1;
    double B = 1;
};
const std::vector<Méretosztálysor>& méretosztályok();
// The first row whose list holds the text exactly; none for a text of no row.
std::optional<Méretosztály> méretosztály(const QString& szöveg);

// The look, as the settings dialog's controls give it.
struct Kinézet {
    bool betűháttér = true;
    bool háttérkép = false;
    int szürke = 32;  // v: the pattern is drawn in 255 - v
    bool keret = true;
};

QColor mintaszín(int v);

inline constexpr int kMintaszám = 5;
// A pattern other than the one the box showed last (any of them when the
// remembered number is not a pattern).
int következő_minta(int előző);
// Pattern `p` over a drawing area of `W` × `H` twips; the painter is set up
// in twips, its pen one pixel wide.
void háttérminta(QPainter& p, int minta, double W, double H);

// The pictures whose name begins with the letter in lower case, counted in
// Hungarian letters: "c" takes no "cs…", and a capitalised name none.
std::vector<int> háttérkép_jelöltek(const QString& betű);

// What one drawing needs besides the text.
struct Rajzlap {
    double W = 0;  // inner area in twips
    double H = 0;
    QSize képpontok;  // the same in pixels
    QColor háttér = Qt::white;  // the box's back colour
    double körvonal_osztó = 30;
    // The size class to draw with; by default the table's row of the text.
    std::optional<Méretosztály> osztály;
};
// Where one stamp goes down on a picture, in its pixels.
struct Nyomat {
    const QImage* bélyeg;
    QPoint hely;
};
// Draws the stamps over the picture one after the other, as one painter
// would, with `sávok` bands of the picture filled by threads of their own.
void rányomás(QImage& kép, const std::vector<Nyomat>& nyomatok, int sávok);

// Draws the whole picture: the pattern `minta` (none when absent), the
// picture file `háttérképfájl` stretched over the area (left out when empty
// or unreadable), then the letter with its halo and, with `keret`, its
// outline.
QImage betűkép(const QString& szöveg, const Rajzlap& lap, const Kinézet& kinézet, std::optional<int> minta,
               const QString& háttérképfájl);

// The same picture drawn on a thread kept for the letters, while the
// window goes on: what `betűkép` returns, once it is ready.
std::shared_future<QImage> betűkép_háttérben(const QString& szöveg, const Rajzlap& lap, const Kinézet& kinézet,
                                             std::optional<int> minta, const QString& háttérképfájl);

// Fits the letters to the sheet and draws its grounds of every pattern on
// the letters' thread while it has nothing else to do, so that a later
// letter finds its font sizes loaded and its ground drawn (each once a run
// for a size of box).
void betűk_előkészítése(const QStringList& betűk, const Rajzlap& lap, const Kinézet& kinézet);

// Both switches read from the box: `képbeír` into a picture box. The box's
// Tag remembers the last pattern; the picture becomes the box's picture,
// stretched over it, and is returned (the game cuts its tiles from it).
QImage képbeír(windows::PictureBox& doboz, QString& szöveg, const Kinézet& kinézet, double körvonal_osztó);

// A picture shown stretched over a box's whole inner area.
void kép_kifeszítve(windows::PictureBox& doboz, const QImage& kép);
// A part of a picture still being drawn, shown so once it is ready.
void rész_kifeszítve(windows::PictureBox& doboz, const std::shared_future<QImage>& kép, const QRect& rész);

// `képbeír` with the picture drawn by `betűkép_háttérben`: the box shows it
// once it is ready. The picture's size in pixels is known at once.
struct Készülő {
    std::shared_future<QImage> kép;
    QSize méret;
    Rajzlap lap;
};
Készülő képbeír_háttérben(windows::PictureBox& doboz, QString& szöveg, const Kinézet& kinézet,
                          double körvonal_osztó);

} // namespace zendro::mozaik
