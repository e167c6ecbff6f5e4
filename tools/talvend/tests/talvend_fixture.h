#pragma once

#include "platform/picture/picture.h"
#include "platform/textfile.h"
#include "shared/editor_support/parbeszed.h"
#include "testsupport/temp_drive.h"
#include "tools/talvend/frm_ozvel_kepek.h"
#include "tools/talvend/leiras.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <deque>
#include <vector>

// A temporary drive C with an installed family: a small picture set in
// c:\ozvel\kepek\, the shipped syllabifier lists and word file. Questions
// are answered from a queue; every question and message is kept.
class TalvendTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        ozvel = driveC() + "/ozvel";
        kepek = ozvel + "/kepek";
        QDir().mkpath(kepek);
        QDir().mkpath(ozvel + "/angol");
        const QString adat = QStringLiteral(OZVEL_DATA_DIR);
        QFile::copy(adat + "/máscsere.txt", ozvel + "/máscsere.txt");
        QFile::copy(adat + "/magánmással.txt", ozvel + "/magánmással.txt");
        QFile::copy(adat + "/angol/ma.txt", ozvel + "/angol/ma.txt");
        szerkesztő_párbeszéd::kérdező() = [this](QWidget*, const QString& cím, const QString& kérdés, bool alapNem) {
            kérdések.push_back(cím + " | " + kérdés + (alapNem ? " | Nem" : ""));
            if (válaszok.empty())
                return false;
            const bool v = válaszok.front();
            válaszok.pop_front();
            return v;
        };
        szerkesztő_párbeszéd::üzenő() = [this](const QString& cím, const QString& üzenet) {
            üzenetek.push_back(cím + " | " + üzenet);
        };
    }

    void TearDown() override
    {
        if (ablak)
            delete ablak.data();
        szerkesztő_párbeszéd::kérdező() = nullptr;
        szerkesztő_párbeszéd::üzenő() = nullptr;
        TempDriveTest::TearDown();
    }

    // A picture file holding a bitmap of one colour, and its description.
    void kép(int szám, const QStringList& sorok, QRgb szín = qRgb(200, 0, 0))
    {
        képfájl(kepek + QString("/%1.wmf").arg(szám), szín);
        ASSERT_TRUE(textfile::writeLines(kepek + QString("/%1.wms").arg(szám), sorok));
    }

    static void képfájl(const QString& út, QRgb szín, QSize méret = {8, 6})
    {
        QImage kép(méret, QImage::Format_RGB32);
        kép.fill(szín);
        QDir().mkpath(QFileInfo(út).absolutePath());
        ASSERT_TRUE(picture::Picture::fromImage(kép).saveAsBmp(út));
    }

    // Three pictures of eight lines; "kutya" also carries the launcher's
    // lines 9 to 11.
    void alapkészlet()
    {
        kép(1, {"macskát", "macska", "macskából", "cat", "mac-ska", "háziállat", "nyávog", "ugat"},
            qRgb(200, 0, 0));
        kép(2, {"almát", "alma", "almából", "apple", "al-ma", "gyümölcs", "piros", "kék"}, qRgb(0, 200, 0));
        kép(3, {"kutyát", "kutya", "kutyából", "dog", "ku-tya", "állat", "ugat", "repül", "állat", "macska,",
                "felhő"},
            qRgb(0, 0, 200));
    }

    talvend::frm_ozvel_képek& nyitás(QString programmappa = {})
    {
        if (programmappa.isNull())
            programmappa = ozvel;
        ablak = new talvend::frm_ozvel_képek({programmappa, [this] { ++programvégek; }});
        if (ablak->betöltve()) {
            ablak->show();
            ablak->activateWindow();
            [&] { ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.data())); }();
        }
        return *ablak;
    }

    int sor(const QString& név) const
    {
        for (int i = 0; i < ablak->Cmb_képkészlet.count(); ++i)
            if (ablak->Cmb_képkészlet.elem(i) == név)
                return i;
        return -1;
    }

    // Chooses a picture in the list as the user does: a click on the entry.
    void választ(const QString& név)
    {
        const int s = sor(név);
        ASSERT_GE(s, 0) << név.toStdString();
        QListWidget& l = ablak->Cmb_képkészlet.lista;
        l.setFocus();
        l.scrollToItem(l.item(s));
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(s)).center());
        ASSERT_EQ(ablak->Cmb_képkészlet.listIndex(), sor(név));
    }

    // Types text key by key, accented letters included.
    static void gépel(QLineEdit& mező, const QString& szöveg)
    {
        mező.setFocus();
        mező.selectAll();
        QTest::keyClick(&mező, Qt::Key_Backspace);
        for (QChar c : szöveg)
            QTest::sendKeyEvent(QTest::Click, &mező, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    QStringList sorai(int szám) const
    {
        QStringList s = textfile::decode(readFile(kepek + QString("/%1.wms").arg(szám))).split("\r\n");
        if (!s.isEmpty() && s.last().isEmpty())
            s.removeLast();
        return s;
    }

    QString ozvel, kepek;
    QPointer<talvend::frm_ozvel_képek> ablak;
    std::deque<bool> válaszok;
    std::vector<QString> kérdések;
    std::vector<QString> üzenetek;
    int programvégek = 0;
};
