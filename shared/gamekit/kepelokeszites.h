#pragma once

#include <QImage>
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

class Képelőkészítés {
public:
    // Starts decoding in the background, unless a decode waits already.
    void előkészítés(std::vector<Képkérés> kérések);
    // The pictures decoded ahead when they are of these very requests, else
    // decoded now.
    std::vector<QImage> képek(const std::vector<Képkérés>& kérések);

private:
    struct Csomag {
        std::vector<Képkérés> kérések;
        std::vector<QImage> képek;
    };
    std::future<Csomag> csomag_;
};

} // namespace játékkészlet
