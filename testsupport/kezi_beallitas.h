#pragma once

#include "shared/windows/single_window.h"
#include "testsupport/irasvedett_mappa.h"
#include "testsupport/modalis.h"
#include "testsupport/tele_lemez.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace testsupport {

// One change a user makes by hand that a program keeps in a file: a settings
// dialog's OK, a tick.
struct KéziBeállítás {
    const char* neve;
    // The local file that keeps the change.
    QString fájl;
    // How the message names that file.
    QString megnevezés;
    // Leaves a file of its own there, as an earlier session would have.
    std::function<void()> előzmény;
    // Opens the window the change is made in, when it stays open and is
    // modal itself (a dialog shown before the change is not the message).
    std::function<void()> megnyitás = {};
    // Makes a change that would give the file other bytes, as a user
    // would; the message comes up within it.
    std::function<void()> változtatás;
    // What the window shows after the message was answered.
    std::function<void()> utána = {};
};

// Loads settings dialog `D` afresh from its place and shows it.
template <class D>
void beállítóablak_megnyitása()
{
    windows::unload<D>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    windows::window<D>().show();
}

// Lets `változtat` change a control of the open dialog `D` and presses its
// OK; the dialog goes away as after a save.
template <class D>
void ok_gombbal(const std::function<void(D&)>& változtat)
{
    D& d = windows::window<D>();
    változtat(d);
    QTest::mouseClick(&d.OKButton, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
}

// Answers the message that settings could not be saved, after checking
// that it names `megnevezés`; sets `láttam` when it came.
inline Modálisok::Lépés beállítási_hibaüzenet(const QString& megnevezés, bool* láttam = nullptr)
{
    return [megnevezés, láttam](QWidget* w) {
        auto* doboz = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(doboz, nullptr) << w->windowTitle().toStdString();
        if (láttam)
            *láttam = true;
        EXPECT_TRUE(doboz->text().startsWith(QStringLiteral("A beállításokat nem sikerült menteni: ") + megnevezés
                                             + QLatin1Char('\n')))
            << doboz->text().toStdString();
        EXPECT_EQ(doboz->icon(), QMessageBox::Warning);
        képernyőkép(*doboz, "beallitas_nem_mentheto");
        doboz->accept();
    };
}

// Each change with its file's folder write-protected, and on a full disk:
// one message, which says the settings could not be saved and names the
// file, and the old file kept byte for byte.
inline void kézi_beállítások_próbája(const std::vector<KéziBeállítás>& esetek)
{
    for (const KéziBeállítás& e : esetek)
        for (const bool teleLemez : {false, true}) {
            SCOPED_TRACE(std::string(e.neve) + (teleLemez ? ", full disk" : ", write-protected folder"));
            e.előzmény();
            QFile régi(e.fájl);
            ASSERT_TRUE(régi.open(QIODevice::ReadOnly));
            const QByteArray előtte = régi.readAll();
            régi.close();
            bool láttam = false;
            if (e.megnyitás)
                e.megnyitás();
            {
                std::unique_ptr<TeleLemez> tele;
                std::unique_ptr<ÍrásvédettMappa> védett;
                if (teleLemez)
                    tele = std::make_unique<TeleLemez>(0);
                else
                    védett = std::make_unique<ÍrásvédettMappa>(QFileInfo(e.fájl).absolutePath());
                Modálisok m{beállítási_hibaüzenet(e.megnevezés, &láttam)};
                e.változtatás();
            }
            EXPECT_TRUE(láttam);
            QFile utána(e.fájl);
            ASSERT_TRUE(utána.open(QIODevice::ReadOnly));
            EXPECT_EQ(utána.readAll(), előtte);
            if (e.utána)
                e.utána();
        }
}

} // namespace testsupport
