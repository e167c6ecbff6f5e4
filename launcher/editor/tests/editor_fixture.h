#pragma once

#include "launcher/editor/frm_ozvel_kepek.h"
#include "shared/editor_support/parbeszed.h"
#include "platform/textfile.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"
#include "testsupport/temp_drive.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <deque>
#include <vector>

// A temporary drive C with an installed family: a small picture set in
// c:\ozvel\kepek\, the shipped syllabifier lists and dictionary word file.
// Questions are answered from a queue and every question and message is
// kept, so a test sees what the user would have seen.
class EditorTest : public testsupport::TempDriveTest {
protected:
    struct Kép {
        int szám;
        QString név;
        QString kategória;
        QRgb szín;
    };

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
    void kép(const Kép& k, const QStringList& továbbiSorok = {})
    {
        képfájl(kepek + QString("/%1.wmf").arg(k.szám), k.szín);
        QStringList sorok{k.név + "t", k.név, k.név + "ból", "", "", "", "", "", k.kategória, "", ""};
        for (int i = 0; i < továbbiSorok.size() && i < sorok.size(); ++i)
            if (!továbbiSorok[i].isNull())
                sorok[i] = továbbiSorok[i];
        ASSERT_TRUE(textfile::writeLines(kepek + QString("/%1.wms").arg(k.szám), sorok));
    }

    static void képfájl(const QString& út, QRgb szín, QSize méret = {8, 6})
    {
        QImage kép(méret, QImage::Format_RGB32);
        kép.fill(szín);
        QDir().mkpath(QFileInfo(út).absolutePath());
        ASSERT_TRUE(picture::Picture::fromImage(kép).saveAsBmp(út));
    }

    // The standard set: five pictures in two categories.
    void alapkészlet()
    {
        kép({1, "macska", "állat", qRgb(200, 0, 0)});
        kép({2, "alma", "gyümölcs", qRgb(0, 200, 0)});
        kép({3, "madár", "állat", qRgb(0, 0, 200)});
        kép({4, "körte", "gyümölcs", qRgb(200, 200, 0)});
        kép({5, "kutya", "állat", qRgb(0, 200, 200)});
    }

    frm_ozvel_képek& nyitás(QString programmappa = {})
    {
        if (programmappa.isNull())
            programmappa = ozvel;
        ablak = new frm_ozvel_képek({programmappa, [this] { ++programvégek; }, &indító});
        if (ablak->betöltve()) {
            ablak->show();
            ablak->activateWindow();
            [&] { ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.data())); }();
        }
        return *ablak;
    }

    // The list row that shows `név`; -1 when none.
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
        ablak->Cmb_képkészlet.lista.setFocus();
        QListWidget& l = ablak->Cmb_képkészlet.lista;
        l.scrollToItem(l.item(s));
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(s)).center());
        ASSERT_EQ(ablak->Cmb_képkészlet.listIndex(), sor(név));
    }

    // Types text key by key, accented letters included (QTest::keyClicks
    // knows only ASCII).
    static void billentyűk(QWidget& mező, const QString& szöveg)
    {
        for (QChar c : szöveg)
            QTest::sendKeyEvent(QTest::Click, &mező, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Replaces a box's text by typing over it, as the user does: the first
    // letter replaces the selected old text.
    static void gépel(QLineEdit& mező, const QString& szöveg)
    {
        mező.setFocus();
        mező.selectAll();
        if (szöveg.isEmpty())
            QTest::keyClick(&mező, Qt::Key_Backspace);
        billentyűk(mező, szöveg);
    }

    QStringList sorai(int szám) const
    {
        const QByteArray b = readFile(kepek + QString("/%1.wms").arg(szám));
        QStringList s = textfile::decode(b).split("\r\n");
        if (!s.isEmpty() && s.last().isEmpty())
            s.removeLast();
        return s;
    }

    QString ozvel, kepek;
    QWidget indító;   // stands for the launcher window, hidden while the editor is open
    QPointer<frm_ozvel_képek> ablak;
    std::deque<bool> válaszok;
    std::vector<QString> kérdések;
    std::vector<QString> üzenetek;
    int programvégek = 0;
};
