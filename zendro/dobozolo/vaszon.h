#pragma once

#include "shared/windows/recent_pictures.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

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

// The window's persistent drawing: an image the belts are painted into,
// which stays until it is painted over.
class Rajzfelület : public QWidget {
public:
    explicit Rajzfelület(QWidget* parent = nullptr);

    QImage kép;
    // Makes the image as large as the control, filled with `szín`.
    void előkészítés(const QColor& szín);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace dobozoló
