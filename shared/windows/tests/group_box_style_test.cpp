#include "shared/windows/group_box_style.h"

#include "shared/windows/module_hasznos_ablak.h"

#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The largest difference of one colour channel between two drawings of the
// same size.
int legnagyobb_eltérés(const QImage& a, const QImage& b)
{
    const QImage egyik = a.convertToFormat(QImage::Format_ARGB32);
    const QImage másik = b.convertToFormat(QImage::Format_ARGB32);
    int eltérés = 0;
    for (int y = 0; y < egyik.height(); ++y)
        for (int x = 0; x < egyik.width(); ++x) {
            const QRgb p = egyik.pixel(x, y);
            const QRgb q = másik.pixel(x, y);
            eltérés = std::max({eltérés, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return eltérés;
}

} // namespace

// The quick frame paints as the application's style does: with a title and
// without, checkable, too small to have a middle, at a large title font, on
// the box's own ground and on the window's. Drawn into a picture of its own
// first, the frame's translucent edge may round a channel by one level,
// which no eye sees.
TEST(QuickGroupBoxFrame, LooksAsTheApplicationsStyleDraws)
{
    struct Case {
        const char* what;
        QString title;
        QSize size;
        bool checkable = false;
        int points = 0;
        // The box's own ground; none: it shows the window's.
        std::optional<QColor> ground = QColor(255, 255, 192);
        QColor window = QColor(255, 255, 192);
    } cases[] = {
        {"titled", QStringLiteral("A képek"), {420, 260}},
        {"untitled", QString(), {420, 260}},
        {"checkable", QStringLiteral("Hang"), {300, 200}, true},
        {"too small for a middle", QStringLiteral("Kicsi"), {20, 30}},
        {"a large title", QStringLiteral("A szólánc"), {500, 300}, false, 28},
        {"larger than all the frames kept", QStringLiteral("Nagy"), {2600, 2600}},
        // The same sizes again, on other grounds: what was kept for one
        // ground must not show on another.
        {"on a ground of its own", QStringLiteral("A képek"), {420, 260}, false, 0, QColor(192, 224, 255)},
        {"on the window's ground", QStringLiteral("A képek"), {420, 260}, false, 0, std::nullopt,
         QColor(255, 208, 160)},
    };
    for (const Case& c : cases) {
        QImage rajzolt[2];
        for (int gyors = 0; gyors < 2; ++gyors) {
            QDialog ablak;
            ablak.resize(c.size + QSize(40, 40));
            windows::setBackColor(&ablak, c.window);
            QGroupBox keret(c.title, &ablak);
            keret.setGeometry(QRect(QPoint(20, 20), c.size));
            keret.setCheckable(c.checkable);
            if (c.points > 0) {
                QFont f = keret.font();
                f.setPointSize(c.points);
                keret.setFont(f);
            }
            if (c.ground)
                windows::setBackColor(&keret, *c.ground);
            QPushButton gomb(QStringLiteral("Balra"), &keret);
            gomb.setGeometry(c.size.width() / 3, c.size.height() / 2, 80, 28);
            if (gyors)
                windows::quickGroupBoxFrame(keret);
            rajzolt[gyors] = ablak.grab().toImage();
            // Painted again, from the frame kept the first time.
            if (gyors) {
                EXPECT_TRUE(ablak.grab().toImage() == rajzolt[gyors]) << c.what;
            }
        }
        ASSERT_EQ(rajzolt[0].size(), rajzolt[1].size()) << c.what;
        EXPECT_LE(legnagyobb_eltérés(rajzolt[0], rajzolt[1]), 1) << c.what;
    }
}
