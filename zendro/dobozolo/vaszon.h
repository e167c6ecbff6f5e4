#pragma once

#include "shared/windows/recent_pictures.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstddef>

namespace dobozoló {

// A picture stretched over the whole control, as the boxes, the jars and
// the life icons show theirs; without a picture the control shows what lies
// behind it. It paints nothing else, so the belts and boxes under a jar show
// around it.
class Vászon : public QWidget {
public:
    explicit Vászon(QWidget* parent = nullptr);

    void kép(const windows::ReadPicture& p);
    bool van_kép() const { return !kép_.picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    windows::ReadPicture kép_;
    // The picture drawn at the control's size, drawn again only when that
    // size changes: a jar is painted at every tick of its belt.
    QImage gyorsítótár_;
};

// A jar: its picture with its text in a label on it.
class Befőtt : public Vászon {
public:
    explicit Befőtt(QWidget* parent = nullptr);
    QLabel felirat;
};

// The picture drawn at `méret` on an opaque `háttér`, as the belts show
// theirs: kept for the run, as long as the picture read from its file is the
// one in use, so that a belt turning or a window opened anew puts it in
// place without scaling it again.
QImage kitöltve(const windows::ReadPicture& kép, QSize méret, const QColor& háttér);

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
