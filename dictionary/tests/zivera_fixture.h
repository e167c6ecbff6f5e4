#pragma once

#include "dictionary/global.h"
#include "dictionary/szotarkereses.h"
#include "platform/textfile.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <algorithm>
#include <utility>

// A data root of its own with two small word files in "angol", a screen of
// a fixed size, and the dictionary's globals as at start-up.
class ZiveraTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        gyökér_ = scratch() + QStringLiteral("/ozvel/");
        QDir().mkpath(gyökér_ + QStringLiteral("angol"));
        adatgyökér_beállítás(gyökér_);
        windows::setScreenTwips(QSizeF(28800, 16200));
        szótár::szószedetfájlnév.clear();
        szótár::szószedet_változott = 0;
    }
    void TearDown() override
    {
        windows::setScreenTwips({});
        TempDriveTest::TearDown();
    }

    static QString u(const char* utf8) { return QString::fromUtf8(utf8); }

    // Writes a word file of the data root, in the order the dictionary
    // ships: by the whole line with a leading "to " taken off.
    void szótárfájl(const char* név, std::initializer_list<const char*> bejegyzések)
    {
        QStringList sorok;
        for (const char* b : bejegyzések)
            sorok << u(b);
        std::sort(sorok.begin(), sorok.end(), [](const QString& a, const QString& b) {
            return std::pair(szótár::lecsupaszít(a), a) < std::pair(szótár::lecsupaszít(b), b);
        });
        ASSERT_TRUE(textfile::writeLines(gyökér_ + QStringLiteral("angol/") + QLatin1String(név), sorok));
    }
    void szótárfájlok()
    {
        szótárfájl("am.txt", {"cab:taxi÷", "call:hívás÷", "to call:hív÷", "can:konzerv÷doboz÷",
                              "cat:macska÷cica÷", "caterpillar:hernyó÷", "cattle:marha÷",
                              "cat's eye:macskaszem÷", "dog:kutya÷eb÷"});
        szótárfájl("ma.txt", {"kutya:dog÷hound÷", "macska:cat÷", "macskaköröm:quotation mark÷",
                              "macskaszem:cat's eye÷reflector÷"});
    }

    QString gyökér_;
};
