#include "shared/windows/group_box_style.h"

#include "shared/windows/module_hasznos_ablak.h"

#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

// The quick frame paints every pixel as the application's style does: with
// a title and without, checkable, too small to have a middle, on a coloured
// window and at a large title font.
TEST(QuickGroupBoxFrame, LooksAsTheApplicationsStyleDraws)
{
    struct Case {
        const char* what;
        QString title;
        QSize size;
        bool checkable = false;
        int points = 0;
    } cases[] = {
        {"titled", QStringLiteral("A képek"), {420, 260}},
        {"untitled", QString(), {420, 260}},
        {"checkable", QStringLiteral("Hang"), {300, 200}, true},
        {"too small for a middle", QStringLiteral("Kicsi"), {20, 30}},
        {"a large title", QStringLiteral("A szólánc"), {500, 300}, false, 28},
    };
    for (const Case& c : cases) {
        QImage rajzolt[2];
        for (int gyors = 0; gyors < 2; ++gyors) {
            QDialog ablak;
            ablak.resize(c.size + QSize(40, 40));
            windows::setBackColor(&ablak, QColor(255, 255, 192));
            QGroupBox keret(c.title, &ablak);
            keret.setGeometry(QRect(QPoint(20, 20), c.size));
            keret.setCheckable(c.checkable);
            if (c.points > 0) {
                QFont f = keret.font();
                f.setPointSize(c.points);
                keret.setFont(f);
            }
            windows::setBackColor(&keret, QColor(255, 255, 192));
            QPushButton gomb(QStringLiteral("Balra"), &keret);
            gomb.setGeometry(c.size.width() / 3, c.size.height() / 2, 80, 28);
            if (gyors)
                windows::quickGroupBoxFrame(keret);
            rajzolt[gyors] = ablak.grab().toImage();
        }
        ASSERT_EQ(rajzolt[0].size(), rajzolt[1].size()) << c.what;
        EXPECT_TRUE(rajzolt[0] == rajzolt[1]) << c.what;
    }
}
