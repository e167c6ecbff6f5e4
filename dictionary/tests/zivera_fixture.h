#pragma once

#include "dictionary/global.h"
#include "dictionary/szotarkereses.h"
#include "dictionary/zivera.h"
#include "platform/textfile.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "testsupport/modalis.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QMessageBox>
#include <algorithm>
#include <memory>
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
        szótár::referenciaablak_előkészítése();
        szótár::sípolás = [this] { ++sípolások; };
    }
    void TearDown() override
    {
        szótár::sípolás = nullptr;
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

    // Opens a glossary of the given lines in the window, as the command
    // line would; an unnamed one keeps its pairs and loses its name.
    void szószedet_betöltése(szótár::zivera& w, const QStringList& sorok, bool névvel = true)
    {
        const QString út = driveC() + QStringLiteral("/betöltött.szs");
        writeFile(út, textfile::encode(sorok.join(QStringLiteral("\r\n"))));
        szótár::szószedetfájlnév = út;
        ASSERT_TRUE(w.fájlmegnyit());
        if (!névvel)
            szótár::szószedetfájlnév.clear();
    }

    QString gyökér_;
    int sípolások = 0;
};

inline QStringList elemek(const QListWidget& lista)
{
    QStringList l;
    for (int i = 0; i < lista.count(); ++i)
        l << lista.item(i)->text();
    return l;
}

inline QString kijelölt(const QListWidget& lista)
{
    return lista.currentItem() ? lista.currentItem()->text() : QString();
}

// A control's lower edge, in twips, as it is placed.
inline double alsó(const QWidget& w)
{
    const windows::Twips t = windows::placeOf(&w);
    return t.top + t.height;
}

// Answers one message box with a button, after checking its text.
inline Modálisok::Lépés válasz(const QString& szöveg, QMessageBox::StandardButton gomb = QMessageBox::Ok)
{
    return [szöveg, gomb](QWidget* w) {
        auto* doboz = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(doboz, nullptr);
        EXPECT_TRUE(doboz->text().contains(szöveg)) << doboz->text().toStdString();
        doboz->button(gomb)->click();
    };
}

// The main window on two small word files, whose exit only counts.
class Zivera : public ZiveraTest {
protected:
    void SetUp() override
    {
        ZiveraTest::SetUp();
        szótárfájlok();
    }
    std::unique_ptr<szótár::zivera> ablak()
    {
        auto w = std::make_unique<szótár::zivera>();
        w->programvége = [this] { ++véget_ért; };
        return w;
    }
    int véget_ért = 0;
};
