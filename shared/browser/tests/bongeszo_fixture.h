#pragma once

#include "shared/browser/frmbrowser.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <functional>

// A temporary drive with small pages to open, and waits for the engine.
// The scratch folder is the family's data root, as in a run from the build
// folder, so the pages there open as help pages do.
class BöngészőTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        windows::setScreenTwips(QSizeF(19200, 14400));
        régi_gyökér_ = adatgyökér();
        adatgyökér_beállítás(scratch());
    }
    void TearDown() override
    {
        adatgyökér_beállítás(régi_gyökér_);
        windows::setScreenTwips({});
        TempDriveTest::TearDown();
    }

    // Waits, letting events run, until the condition holds or 20 seconds
    // have passed (the engine's first start is slow on a busy machine).
    static bool vár(const std::function<bool()>& feltétel)
    {
        QElapsedTimer óra;
        óra.start();
        while (!feltétel() && óra.elapsed() < testsupport::eseményHatárMs)
            QTest::qWait(10);
        return feltétel();
    }

    // Waits until the window's page has loaded and the busy timer, ticked
    // by hand, has stopped.
    static bool betöltve(böngésző::frmBrowser& ablak)
    {
        return vár([&] {
            if (ablak.Busy())
                return false;
            ablak.timTimer_Timer();
            return !ablak.timTimer.isActive();
        });
    }

    // Waits until the window shows a link block (red, as the pages here
    // draw their links) at `hely`: a click on a page the engine has loaded
    // but not yet put on the screen may go nowhere.
    static bool link_látszik(böngésző::frmBrowser& ablak, QPoint hely)
    {
        return vár([&] {
            const QColor c = ablak.brwWebBrowser.grab().toImage().pixelColor(hely);
            return c.red() > 150 && c.green() < 60 && c.blue() < 60;
        });
    }

    // How many pixels of the page's picture colour the window shows.
    static int zöld_képpontok(böngésző::frmBrowser& ablak)
    {
        const QImage kép = ablak.brwWebBrowser.grab().toImage();
        int n = 0;
        for (int y = 0; y < kép.height(); ++y)
            for (int x = 0; x < kép.width(); ++x)
                n += kép.pixelColor(x, y) == QColor(Qt::darkGreen);
        return n;
    }

    // What a piece of script gives on the window's page.
    static QVariant szkript(böngésző::frmBrowser& ablak, const QString& kód)
    {
        QVariant eredmény;
        bool kész = false;
        ablak.brwWebBrowser.page()->runJavaScript(kód, [&](const QVariant& v) {
            eredmény = v;
            kész = true;
        });
        vár([&] { return kész; });
        return eredmény;
    }

    // A help page as the collections ship them: MHTML with its picture
    // inside, and optionally a link to another page beside it.
    QString mht(const QString& út, const QString& cím, const QString& link = {})
    {
        QImage kép(40, 30, QImage::Format_RGB32);
        kép.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        kép.save(&puffer, "PNG");
        const QString html =
            QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                           "<body style=\"margin:0\">%2<img id=\"kep\" src=\"cid:kep.png@teszt\"><h1>%1</h1></body></html>")
                .arg(cím, link.isEmpty() ? QString()
                                         : QStringLiteral("<a id=\"link\" href=\"%1\" style=\"display:block;height:200px;background:#c00\">tovább</a>").arg(link));
        QByteArray szöveg = "From: <teszt>\r\nSubject: teszt\r\nMIME-Version: 1.0\r\n"
                            "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n"
                            "\tboundary=\"----=_hatar\"\r\n\r\n"
                            "------=_hatar\r\nContent-Type: text/html; charset=\"utf-8\"\r\n"
                            "Content-Transfer-Encoding: base64\r\n\r\n";
        szöveg += html.toUtf8().toBase64() + "\r\n\r\n";
        szöveg += "------=_hatar\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n"
                  "Content-ID: <kep.png@teszt>\r\n\r\n";
        szöveg += png.toBase64() + "\r\n\r\n------=_hatar--\r\n";
        writeFile(út, szöveg);
        return út;
    }

    // A plain page that stands in for the maker's web site.
    QString honlap()
    {
        const QString út = scratch() + "/honlap/index.html";
        writeFile(út, "<html><head><meta charset=\"utf-8\"><title>A készítő honlapja</title></head><body>Honlap</body></html>");
        return út;
    }

private:
    QString régi_gyökér_;
};
