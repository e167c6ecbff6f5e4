#pragma once

#include "shared/windows/picture_door.h"
#include "shared/windows/recent_pictures.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <mutex>

namespace dobozoló {

// A window's way to the pictures drawn at a size: kept for the run, as long
// as the picture read from its file is the one in use, so that a belt
// turning or a window opened anew puts it in place without drawing it
// again. One not drawn yet is drawn through the door, off the window's
// thread, one at a time for each of these.
class Rajzkérés {
public:
    explicit Rajzkérés(QObject* ablak) : rajzolás_(ablak) {}

    // The picture stretched over `méret` on `háttér` (an opaque one gives an
    // opaque image); a null image while it is being drawn, and `ha_kész` is
    // called on the window's thread once it is kept.
    QImage kitöltve(const windows::ReadPicture& kép, QSize méret, const QColor& háttér,
                    std::function<void()> ha_kész);
    // Waits for the drawing under way, for a caller that reads what is shown.
    void megvárás() { rajzolás_.finish(); }

private:
    windows::WindowDrawing rajzolás_;
    const std::mutex* kért_ = nullptr;
    QSize méret_;
    QRgb háttér_ = 0;
};

// A picture stretched over the whole control, as the boxes, the jars and
// the life icons show theirs; without a picture the control shows what lies
// behind it. It paints nothing else, so the belts and boxes under a jar show
// around it.
class Vászon : public QWidget {
public:
    explicit Vászon(QWidget* parent = nullptr);

    void kép(const windows::ReadPicture& p);
    bool van_kép() const { return !kép_.picture.isNull(); }
    // Waits for the picture asked for by the last paint, for a caller that
    // reads what the control shows.
    void rajz_megvárása() { rajzkérés_.megvárás(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    windows::ReadPicture kép_;
    // The picture drawn at the control's size, drawn again only when that
    // size changes: a jar is painted at every tick of its belt. Until it is
    // drawn the control shows what lies behind it.
    QImage gyorsítótár_;
    Rajzkérés rajzkérés_{this};
};

// A jar: its picture with its text in a label on it.
class Befőtt : public Vászon {
public:
    explicit Befőtt(QWidget* parent = nullptr);
    QLabel felirat;
};


// The window's drawing under the jars: its background colour, and on it the
// two belts, each showing the picture last put on it (a belt that has not
// had one shows the background). It paints every pixel of itself, so what
// lies beneath it is not painted at all.
class Rajzfelület : public QWidget {
public:
    static constexpr std::size_t kSzalagok = 2;

    explicit Rajzfelület(QWidget* parent = nullptr);

    // The background colour; the belts are cleared.
    void előkészítés(const QColor& szín);
    // Shows `kép` on belt `melyik` with its top left corner at `hol`. A null
    // picture leaves what the belt showed.
    void szalag(std::size_t melyik, const QImage& kép, QPoint hol);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Szalag {
        QImage kép;
        QPoint hol;
        QRect téglalap() const { return {hol, kép.size()}; }
    };
    QColor háttér_;
    std::array<Szalag, kSzalagok> szalagok_;
};

} // namespace dobozoló
