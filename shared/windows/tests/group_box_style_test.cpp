#include "shared/windows/group_box_style.h"

#include "platform/form.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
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

namespace {

// The first row, from the top, whose colour at column `x` differs from the
// box's ground: the top line as the box is really painted.
int drawnTopLine(QGroupBox& box, int x)
{
    const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = windows::backColor(&box).rgb();
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb p = drawn.pixel(x, y);
        if (std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground))
                + std::abs(qBlue(p) - qBlue(ground)) > 12)
            return y;
    }
    return -1;
}

} // namespace

// A settings window's first control stands where its design puts it, a
// little under the box's top: its ground must not hide the line the title
// stands on, at any title font, with a title or without, checkable or not.
// With room under the lowest row, the rows move down together and keep
// their heights and their spacing.
TEST(GroupBoxPlacement, AControlAtTheTopOfAGroupBoxLeavesItsTopLineInSight)
{
    const struct {
        const char* what;
        QString title;
        int points;
        bool checkable;
    } cases[] = {
        {"titled", QStringLiteral("Nyelv"), 8, false},
        {"a large title", QStringLiteral("Olvasás"), 16, false},
        {"untitled", QString(), 8, false},
        {"checkable", QStringLiteral("Hang"), 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog ablak;
        windows::setBackColor(&ablak, QColor(255, 255, 192));
        ablak.resize(400, 200);
        QGroupBox keret(c.title, &ablak);
        keret.setFont(QFont(QStringLiteral("MS Sans Serif"), c.points));
        keret.setCheckable(c.checkable);
        windows::place(&keret, 120, 120, 3615, 1935);
        windows::quickGroupBoxFrame(keret);
        windows::setBackColor(&keret, QColor(255, 255, 192));
        QCheckBox jelölő(QStringLiteral("Képek bemutatása"), &keret);
        windows::setBackColor(&jelölő, QColor(255, 255, 192));
        windows::place(&jelölő, 120, 60, 3375, 480);
        QRadioButton alatta(QStringLiteral("Angol"), &keret);
        windows::place(&alatta, 120, 600, 3375, 480);
        ablak.show();
        const int vonal = drawnTopLine(keret, jelölő.geometry().right() - 4);
        ASSERT_GE(vonal, 0);
        EXPECT_GT(jelölő.geometry().top(), vonal);
        EXPECT_EQ(jelölő.height(), windows::toPixels(540) - windows::toPixels(60));
        EXPECT_EQ(alatta.geometry().top() - jelölő.geometry().top(), windows::toPixels(600) - windows::toPixels(60));
        EXPECT_TRUE(windows::groupBoxInside(keret).contains(jelölő.geometry()));
        EXPECT_TRUE(windows::groupBoxInside(keret).contains(alatta.geometry()));
    }
}

// With no room under the lowest row, the top row gives up its rows above
// the line and keeps its lower edge, so that it comes no nearer the row
// under it; and when the title comes, or grows, only after the controls
// are placed, they go under the line again.
TEST(GroupBoxPlacement, ATightBoxShortensItsTopRowAlsoWhenTheTitleOrItsFontComesLater)
{
    QDialog ablak;
    ablak.resize(400, 240);
    QGroupBox keret(&ablak);
    keret.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    windows::place(&keret, 120, 120, 3615, 1500);
    QRadioButton fenti(QStringLiteral("Magyar"), &keret);
    windows::place(&fenti, 120, 30, 2000, 600);
    QRadioButton lenti(QStringLiteral("Angol"), &keret);
    ablak.show();
    // The lowest row reaches down to the line under it.
    const QRect belül = windows::groupBoxInside(keret);
    windows::place(&lenti, 120, 900, 2000, form::pixelsToTwips(belül.bottom() + 1) - 900);
    ASSERT_EQ(lenti.geometry().bottom(), belül.bottom());
    const QRect lent = lenti.geometry();
    const int alja = windows::toPixels(630) - 1;

    EXPECT_GE(fenti.geometry().top(), belül.top());
    EXPECT_EQ(fenti.geometry().bottom(), alja);
    // A piece the window slides on its own stays where the window has it.
    QRadioButton csúszó(QStringLiteral("Csúszó"), &keret);
    windows::place(&csúszó, 2400, 600, 900, 300);
    csúszó.move(csúszó.x() + 5, csúszó.y() + 3);
    const QPoint csúszott = csúszó.pos();
    int előző = fenti.geometry().top();
    for (const auto& lépés : std::initializer_list<std::function<void()>>{
             [&] { keret.setTitle(QStringLiteral("Nyelv")); },
             [&] { keret.setFont(QFont(QStringLiteral("MS Sans Serif"), 12)); }}) {
        lépés();
        QCoreApplication::processEvents();
        const int vonal = drawnTopLine(keret, fenti.geometry().right() - 4);
        ASSERT_GE(vonal, 0);
        EXPECT_GT(fenti.geometry().top(), vonal);
        EXPECT_GT(fenti.geometry().top(), előző);
        EXPECT_EQ(fenti.geometry().bottom(), alja);
        EXPECT_EQ(lenti.geometry(), lent);
        EXPECT_EQ(csúszó.pos(), csúszott);
        előző = fenti.geometry().top();
    }
}
