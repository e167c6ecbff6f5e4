#pragma once

#include "platform/picture/picture.h"
#include "platform/textfile.h"
#include "shared/editor_support/parbeszed.h"
#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <deque>
#include <vector>

namespace testsupport {

// What the tests of both picture-set editors stand on: a temporary drive C
// with an installed family (c:\ozvel\kepek\, the shipped syllabifier lists
// and word file), questions answered from a queue, every question and
// message kept so a test sees what the user would have seen, and the
// editor window `Ablak` driven as the user drives it. The test binary
// defines OZVEL_DATA_DIR, the source tree's data folder.
template <class Ablak>
class SzerkesztőTeszt : public TempDriveTest {
protected:
    using Ablaktípus = Ablak;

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
        szerkesztő_párbeszéd::kérdező() = [this](QWidget*, const QString& cím, const QString& kérdés, bool alapNem,
                                                 bool mégsével) {
            kérdések.push_back(cím + " | " + kérdés + (alapNem ? " | Nem" : "") + (mégsével ? " | Mégse" : ""));
            if (válaszok.empty())
                return Válasz::Nem;
            const Válasz v = válaszok.front();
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

    // A picture file holding a bitmap of one colour.
    static void képfájl(const QString& út, QRgb szín, QSize méret = {8, 6})
    {
        QImage kép(méret, QImage::Format_RGB32);
        kép.fill(szín);
        QDir().mkpath(QFileInfo(út).absolutePath());
        ASSERT_TRUE(picture::Picture::fromImage(kép).saveAsBmp(út));
    }

    // Keeps the new window and, when it has loaded, shows it and waits
    // until it is active.
    Ablak& megnyitva(Ablak* új)
    {
        ablak = új;
        if (ablak->betöltve()) {
            ablak->show();
            ablak->activateWindow();
            [&] { ASSERT_TRUE(testsupport::aktívvá_válik(ablak.data())); }();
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
        QListWidget& l = ablak->Cmb_képkészlet.lista;
        l.setFocus();
        l.scrollToItem(l.item(s));
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(s)).center());
        ASSERT_EQ(ablak->Cmb_képkészlet.listIndex(), sor(név));
    }

    // The lines of description `szám`.wms as the editor wrote them.
    QStringList sorai(int szám) const
    {
        QStringList s = textfile::decode(readFile(kepek + QString("/%1.wms").arg(szám))).split("\r\n");
        if (!s.isEmpty() && s.last().isEmpty())
            s.removeLast();
        return s;
    }

    QString ozvel, kepek;
    QPointer<Ablak> ablak;
    using Válasz = szerkesztő_párbeszéd::Válasz;
    // The user's answers to the questions, in turn; with none left, Nem.
    std::deque<Válasz> válaszok;
    std::vector<QString> kérdések;
    std::vector<QString> üzenetek;
    int programvégek = 0;
};

} // namespace testsupport
