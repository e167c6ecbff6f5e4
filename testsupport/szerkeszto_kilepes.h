#pragma once

#include "testsupport/irasvedett_mappa.h"
#include "testsupport/qt_printers.h"
#include "testsupport/szerkeszto_fixture.h"
#include "testsupport/tele_lemez.h"

#include <QClipboard>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>

namespace testsupport {

// Both picture-set editors on the way away from a picture whose changes are
// not saved yet: the window closed by its close box or by Esc, another
// picture of the set chosen, a file chosen in the new-picture browser, and
// "Új" where the editor has it, the other picture's name typed in the
// picture list's box and Enter, the list's Down arrow key. Each way asks "Menti a változásokat?";
// Igen saves and goes, Nem goes and drops the changes, Mégse stays, and so
// does Esc on the question, once; a save that fails (a full disk) says what
// was not saved and stays, with the changes in their boxes and still
// unsaved. No way writes a picture it was not asked to.
template <class Ablak>
class SzerkesztőKilépésTeszt : public SzerkesztőTeszt<Ablak> {
protected:
    using Alap = SzerkesztőTeszt<Ablak>;
    using Válasz = szerkesztő_párbeszéd::Válasz;

    enum class Út { Bezárógomb, Esc, MásikKép, BöngészettFájl, Új, Keresés, Nyíl };

    static constexpr bool kVanÚj = requires(Ablak& w) { w.cmd_új; };

    // The questions as the test's questioner records them.
    static inline const QString kMenti = "Képkészlet | Menti a változásokat? | Mégse";
    static inline const QString kFelveszi =
        "Képkészlet | A kép még nincs a készletben. Felveszi a beírt adatokkal? | Mégse";
    static inline const QString kÜresMezők = "üres a neve, a tárgyesete és a -ból/-ből alakja";
    static QString elveti(const QString& ok)
    {
        return "Képkészlet | A kép még nincs a készletben, és nem vehető fel:\n" + ok +
               ".\n\nElveti a beírt adatokat? | Nem";
    }

    static const char* név(Út út)
    {
        switch (út) {
        case Út::Bezárógomb: return "close box";
        case Út::Esc: return "Esc";
        case Út::MásikKép: return "another picture";
        case Út::BöngészettFájl: return "a browser file";
        case Út::Új: return "Új";
        case Út::Keresés: return "a name searched and Enter";
        case Út::Nyíl: return "Down in the list";
        }
        return "";
    }

    // The user's way out, as the user takes it.
    void kilép(Út út, const QString& másik)
    {
        Ablak& w = *this->ablak;
        switch (út) {
        case Út::Bezárógomb:
            w.close();
            break;
        case Út::Esc:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
            break;
        case Út::MásikKép: {
            QListWidget& l = w.Cmb_képkészlet.lista;
            l.setFocus();
            QListWidgetItem* elem = l.item(this->sor(másik));
            l.scrollToItem(elem);
            QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(elem).center());
            break;
        }
        case Út::BöngészettFájl: {
            QListWidget& l = w.Filelist;
            QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(0)).center());
            // What the click left the list to do is done before the user
            // looks at it.
            QCoreApplication::sendPostedEvents(&l);
            break;
        }
        case Út::Új:
            if constexpr (kVanÚj)
                QTest::mouseClick(&w.cmd_új, Qt::LeftButton);
            break;
        case Út::Keresés:
            begépel(w.Cmb_képkészlet.szövegmező, másik);
            QTest::keyClick(&w.Cmb_képkészlet.szövegmező, Qt::Key_Return);
            break;
        case Út::Nyíl: {
            // Down, entry by entry, to the other picture (which comes after
            // the one on show), for as long as the list moves on.
            QListWidget& l = w.Cmb_képkészlet.lista;
            l.setFocus(Qt::TabFocusReason);
            while (w.Cmb_képkészlet.listIndex() < this->sor(másik)) {
                const int előtte = w.Cmb_képkészlet.listIndex();
                QTest::keyClick(&l, Qt::Key_Down);
                if (w.Cmb_képkészlet.listIndex() <= előtte)
                    break;
            }
            break;
        }
        }
    }

    // Whether the editor went the way it was sent.
    bool elment(Út út, const QString& másik)
    {
        Ablak& w = *this->ablak;
        switch (út) {
        case Út::Bezárógomb:
        case Út::Esc: return !w.isVisible();
        case Út::MásikKép:
        case Út::Keresés:
        case Út::Nyíl: return w.txt_képnév.text() == másik;
        case Út::BöngészettFájl: return w.Filelist.currentRow() == 0 && w.cmd_képetfelvesz.isEnabled();
        case Út::Új: return w.txt_képnév.text().isEmpty() && w.Cmb_képkészlet.listIndex() == -1;
        }
        return false;
    }

    struct Eset {
        Válasz válasz;
        // A picture pasted over the one on show besides the typed text.
        bool beillesztve;
        // The disk is full past this many bytes while the editor saves.
        std::optional<rlim_t> tele;
        // What is on the disk afterwards, the message shown (empty: none),
        // and whether the editor went its way.
        bool szövegMentve, képMentve;
        QString üzenet;
        bool elmegy;
        // Answered with Esc on the question box itself, as people cancel.
        bool escével = false;
    };

    // The user does `tett` and gives `válasz` to the question it brings,
    // with the disk full past `tele` bytes meanwhile where given. Only what
    // this brings is kept in `kérdések` and `üzenetek`.
    void válaszolva(Válasz válasz, std::optional<rlim_t> tele, const std::function<void()>& tett)
    {
        this->kérdések.clear();
        this->üzenetek.clear();
        this->válaszok = {válasz};
        std::optional<TeleLemez> lemez;
        if (tele)
            lemez.emplace(*tele);
        tett();
    }

    // The user does `tett` and answers each question it brings with Esc on
    // the question box itself, as people cancel a question: the key goes
    // down in the question and comes up after the question has closed, in
    // the window behind it, where the focus is then.
    void escével_válaszolva(const std::function<void()>& tett)
    {
        this->kérdések.clear();
        this->üzenetek.clear();
        const auto kérdező = std::exchange(szerkesztő_párbeszéd::kérdező(), nullptr);
        QPointer<QMessageBox> megválaszolt;
        QTimer figyelő;
        figyelő.setInterval(5);
        QObject::connect(&figyelő, &QTimer::timeout, [&] {
            auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!doboz || doboz == megválaszolt)
                return;
            megválaszolt = doboz;
            this->kérdések.push_back(
                doboz->windowTitle() + " | " + doboz->text() +
                (doboz->defaultButton() == static_cast<QAbstractButton*>(doboz->button(QMessageBox::No)) ? " | Nem" : "") +
                (doboz->button(QMessageBox::Cancel) ? " | Mégse" : ""));
            QTest::keyPress(doboz->focusWidget() ? doboz->focusWidget() : doboz, Qt::Key_Escape);
        });
        figyelő.start();
        tett();
        if (QWidget* ablak = this->ablak.data()) {
            // The window takes the focus back where it left it.
            QWidget* fókusz = ablak->focusWidget();
            QTest::keyRelease(fókusz ? fókusz : ablak, Qt::Key_Escape);
        }
        figyelő.stop();
        szerkesztő_párbeszéd::kérdező() = kérdező;
    }

    // Every picture file of the set but `kivéve`, dated long ago, so that
    // a file written again with the same bytes shows: the dates as set.
    std::map<QString, QString> régi_dátumok(int kivéve = -1) const
    {
        std::map<QString, QString> d;
        const QDateTime régen(QDate(2001, 1, 1), QTime(12, 0));
        for (const QFileInfo& f : QDir(this->kepek).entryInfoList(QDir::Files)) {
            if (f.baseName() == QString::number(kivéve))
                continue;
            QFile fájl(f.filePath());
            if (fájl.open(QIODevice::ReadWrite) && fájl.setFileTime(régen, QFileDevice::FileModificationTime))
                d[f.fileName()] = régen.toString(Qt::ISODate);
        }
        return d;
    }
    std::map<QString, QString> dátumok(const std::map<QString, QString>& melyek) const
    {
        std::map<QString, QString> d;
        for (auto i = melyek.begin(); i != melyek.end(); ++i)
            d[i->first] = QFileInfo(this->kepek + "/" + i->first).lastModified().toString(Qt::ISODate);
        return d;
    }

    // "Képet töröl" on picture `kép` (number `szám`) in a write-protected
    // folder: nothing is deleted, the message names the picture file on a
    // line of its own, and the editor stays on the picture as it was, to be
    // changed, with nothing to add a second time.
    void sikertelen_törlés(const QString& kép, int szám, const std::function<void()>& nyit)
    {
        nyit();
        Ablak& w = *this->ablak;
        this->választ(kép);
        const QStringList előtte = QDir(this->kepek).entryList(QDir::Files);
        {
            const ÍrásvédettMappa védett(this->kepek);
            válaszolva(Válasz::Igen, {}, [&] { QTest::mouseClick(&w.cmd_képet_töröl, Qt::LeftButton); });
        }
        EXPECT_EQ(this->kérdések, std::vector<QString>{"Képszerkesztés | Biztosan törli a képet és adatait? | Nem"});
        EXPECT_EQ(this->üzenetek,
                  std::vector<QString>{QStringLiteral("Képkészlet-szerkesztő | A képet nem sikerült törölni:\n"
                                                      "c:\\ozvel\\kepek\\%1.wmf")
                                           .arg(szám)});
        EXPECT_EQ(QDir(this->kepek).entryList(QDir::Files), előtte);
        EXPECT_EQ(w.txt_képnév.text(), kép);
        EXPECT_EQ(w.Cmb_képkészlet.listIndex(), this->sor(kép));
        EXPECT_TRUE(w.cmd_képmódosítás.isEnabled());
        EXPECT_TRUE(w.cmd_képet_töröl.isEnabled());
        EXPECT_FALSE(w.cmd_képetfelvesz.isEnabled());
        QTest::mouseClick(&w.cmd_képetfelvesz, Qt::LeftButton);
        EXPECT_EQ(QDir(this->kepek).entryList(QDir::Files), előtte);
    }

    // Types over a box's text key by key, as the user does.
    static void begépel(QLineEdit& mező, const QString& szöveg)
    {
        mező.setFocus();
        mező.selectAll();
        for (QChar c : szöveg)
            QTest::sendKeyEvent(QTest::Click, &mező, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Every way out against every answer: picture `szám` (named `kép`)
    // is on show with a typed true statement, `másik` is another picture
    // of the set. `nyit` opens a new editor window on the set.
    void minden_kilépés(const QString& kép, int szám, const QString& másik, const std::function<void()>& nyit)
    {
        const QString wms = this->kepek + QString("/%1.wms").arg(szám);
        const QString wmf = this->kepek + QString("/%1.wmf").arg(szám);
        const QByteArray leírásElőtte = Alap::readFile(wms);
        const QByteArray képElőtte = Alap::readFile(wmf);
        const QString böngészett = this->scratch() + "/böngészett";
        Alap::képfájl(böngészett + "/tigris.wmf", qRgb(9, 9, 9));
        QImage beillesztett(10, 7, QImage::Format_RGB32);
        beillesztett.fill(qRgb(0, 255, 0));

        const QString c = QStringLiteral("c:\\ozvel\\kepek\\%1").arg(szám);
        const QString maradtak = QStringLiteral("\n\nA változtatások a szerkesztőben maradtak.");
        const QString szövegek = "Képkészlet-szerkesztő | A kép szövegeit nem sikerült menteni:\n" + c + ".wms" +
                                 maradtak;
        const Eset válaszok[] = {
            {Válasz::Igen, false, {}, true, false, {}, true},
            {Válasz::Nem, false, {}, false, false, {}, true},
            {Válasz::Mégse, false, {}, false, false, {}, false},
            {Válasz::Mégse, false, {}, false, false, {}, false, true},
            {Válasz::Igen, false, 0, false, false, szövegek, false},
            {Válasz::Igen, true, {}, true, true, {}, true},
            {Válasz::Nem, true, {}, false, false, {}, true},
            {Válasz::Igen, true, 0, false, false,
             "Képkészlet-szerkesztő | Sem a képet, sem a szövegeit nem sikerült menteni:\n" + c + ".wmf\n" + c +
                 ".wms" + maradtak,
             false},
            // Room for the description, none for the picture.
            {Válasz::Igen, true, 150, true, false,
             "Képkészlet-szerkesztő | A képet nem sikerült menteni (a szövegeit igen):\n" + c + ".wmf" + maradtak,
             false},
        };
        std::vector<Út> utak{Út::Bezárógomb, Út::Esc, Út::MásikKép, Út::BöngészettFájl, Út::Keresés, Út::Nyíl};
        if (kVanÚj)
            utak.push_back(Út::Új);

        for (Út út : utak) {
            for (const Eset& e : válaszok) {
                SCOPED_TRACE(std::string(név(út)) + ", answer " + std::to_string(int(e.válasz)) +
                             (e.escével ? " by Esc" : "") +
                             (e.beillesztve ? ", pasted picture" : "") +
                             (e.tele ? ", disk full past " + std::to_string(*e.tele) : ""));
                Alap::writeFile(wms, leírásElőtte);
                Alap::writeFile(wmf, képElőtte);
                nyit();
                Ablak& w = *this->ablak;
                w.mappa_beállítás(böngészett);
                this->választ(kép);
                ASSERT_EQ(w.txt_képnév.text(), kép);
                begépel(w.txt_igaz, "Új állítás.");
                if (e.beillesztve) {
                    QApplication::clipboard()->setImage(beillesztett);
                    w.cmd_képbeillesztésevágólapról_Click();
                }
                const auto többi = régi_dátumok(szám);
                if (e.escével)
                    escével_válaszolva([&] { kilép(út, másik); });
                else
                    válaszolva(e.válasz, e.tele, [&] { kilép(út, másik); });

                EXPECT_EQ(this->kérdések, std::vector<QString>{kMenti});
                EXPECT_EQ(dátumok(többi), többi);
                if (e.szövegMentve)
                    EXPECT_EQ(this->sorai(szám).value(6), "Új állítás.");
                else
                    EXPECT_EQ(Alap::readFile(wms), leírásElőtte);
                EXPECT_EQ(Alap::readFile(wmf) != képElőtte, e.képMentve);
                EXPECT_EQ(this->üzenetek, e.üzenet.isEmpty() ? std::vector<QString>{}
                                                             : std::vector<QString>{e.üzenet});

                EXPECT_EQ(elment(út, másik), e.elmegy);
                if (!e.elmegy) {
                    // Where it was: the same picture, the change in its box
                    // and still to be saved.
                    EXPECT_TRUE(w.isVisible());
                    EXPECT_EQ(w.txt_képnév.text(), kép);
                    EXPECT_EQ(w.txt_igaz.text(), "Új állítás.");
                    EXPECT_EQ(w.Cmb_képkészlet.listIndex(), this->sor(kép));
                    EXPECT_EQ(w.Cmb_képkészlet.text(), kép);
                    EXPECT_EQ(w.Filelist.currentRow(), -1);
                    EXPECT_TRUE(w.Filelist.selectedItems().isEmpty());
                    EXPECT_TRUE(w.cmd_képmódosítás.isEnabled());
                    EXPECT_TRUE(w.változott);
                    EXPECT_TRUE(w.pic_kép.hasPicture());
                }
                delete this->ablak.data();
            }
        }

        // Without a change nothing is asked.
        for (Út út : utak) {
            SCOPED_TRACE(név(út));
            nyit();
            this->ablak->mappa_beállítás(böngészett);
            this->választ(kép);
            const auto mind = régi_dátumok();
            válaszolva(Válasz::Igen, {}, [&] { kilép(út, másik); });
            EXPECT_TRUE(this->kérdések.empty());
            EXPECT_TRUE(elment(út, másik));
            EXPECT_EQ(dátumok(mind), mind);
            delete this->ablak.data();
        }
    }

    // The same ways out from a new picture, one not yet in the set, chosen
    // in the new-picture browser: with a name typed in it can be added, and
    // the question offers that (Igen adds it as "Képet felvesz" does, and
    // goes only when it went in); without a name, or without a picture, it
    // cannot be, and the question says why and offers to drop what was
    // typed. `újszám` is the number the next picture of the set takes,
    // `másik` a picture of the set.
    void új_kép_kilépései(int újszám, const QString& másik, const std::function<void()>& nyit)
    {
        const QString böngészett = this->scratch() + "/újkép";
        // Rows 0 and 1 are pictures, row 2 a file that is none.
        Alap::képfájl(böngészett + "/tigris.wmf", qRgb(9, 9, 9));
        Alap::képfájl(böngészett + "/zebra.wmf", qRgb(90, 90, 90));
        Alap::writeFile(böngészett + "/zz.wmf", "nem kép");
        const QString wms = this->kepek + QString("/%1.wms").arg(újszám);
        const QString wmf = this->kepek + QString("/%1.wmf").arg(újszám);

        const QString felvesz = kFelveszi;
        const QString c = QStringLiteral("c:\\ozvel\\kepek\\%1").arg(újszám);
        const QString üres = kÜresMezők;
        const QString képtelen = "nincs kép a képmezőben";
        struct Eset {
            int fájlsor;  // the browser's row the new picture comes from
            QString név;  // typed into the name box ("" for none)
            Válasz válasz;
            std::optional<rlim_t> tele;
            QString kérdés, üzenet;
            bool felvéve, elmegy;
            bool escével = false;
        };
        const Eset esetek[] = {
            {1, "zebra", Válasz::Igen, {}, felvesz, {}, true, true},
            {1, "zebra", Válasz::Nem, {}, felvesz, {}, false, true},
            {1, "zebra", Válasz::Mégse, {}, felvesz, {}, false, false},
            {1, "zebra", Válasz::Mégse, {}, felvesz, {}, false, false, true},
            {1, "zebra", Válasz::Igen, 0, felvesz,
             "Képkészlet-szerkesztő | Sem a képet, sem a szövegeit nem sikerült menteni:\n" + c + ".wmf\n" + c +
                 ".wms\n\nA kép nem került a készletbe.",
             false, false},
            {1, "", Válasz::Igen, {}, elveti(üres), {}, false, true},
            {1, "", Válasz::Nem, {}, elveti(üres), {}, false, false},
            {1, "", Válasz::Nem, {}, elveti(üres), {}, false, false, true},
            {2, "zebra", Válasz::Nem, {}, elveti(képtelen), {}, false, false},
            {2, "", Válasz::Igen, {}, elveti(képtelen + ",\nés " + üres), {}, false, true},
        };
        std::vector<Út> utak{Út::Bezárógomb, Út::Esc, Út::MásikKép, Út::BöngészettFájl, Út::Keresés, Út::Nyíl};
        if (kVanÚj)
            utak.push_back(Út::Új);

        // Whether the editor went the way it was sent.
        const auto elment = [this, &másik](Út út) {
            Ablak& w = *this->ablak;
            switch (út) {
            case Út::Bezárógomb:
            case Út::Esc: return !w.isVisible();
            case Út::MásikKép:
            case Út::Keresés:
            case Út::Nyíl: return w.txt_képnév.text() == másik;
            case Út::BöngészettFájl: return w.Filelist.currentRow() == 0;
            case Út::Új: return w.txt_igaz.text().isEmpty();
            }
            return false;
        };
        const auto kezdés = [&](int fájlsor) {
            nyit();
            Ablak& w = *this->ablak;
            w.mappa_beállítás(böngészett);
            w.Filelist.setCurrentRow(fájlsor);
            this->kérdések.clear();
            this->üzenetek.clear();
        };

        for (Út út : utak) {
            for (const Eset& e : esetek) {
                SCOPED_TRACE(std::string(név(út)) + ", row " + std::to_string(e.fájlsor) + ", name \"" +
                             e.név.toStdString() + "\", answer " + std::to_string(int(e.válasz)) +
                             (e.escével ? " by Esc" : "") + (e.tele ? ", disk full" : ""));
                QFile::remove(wms);
                QFile::remove(wmf);
                kezdés(e.fájlsor);
                Ablak& w = *this->ablak;
                if (!e.név.isEmpty())
                    begépel(w.txt_képnév, e.név);
                begépel(w.txt_igaz, "Új állítás.");
                const auto set = régi_dátumok();
                if (e.escével)
                    escével_válaszolva([&] { kilép(út, másik); });
                else
                    válaszolva(e.válasz, e.tele, [&] { kilép(út, másik); });

                EXPECT_EQ(this->kérdések, std::vector<QString>{e.kérdés});
                EXPECT_EQ(dátumok(set), set);
                EXPECT_EQ(this->üzenetek, e.üzenet.isEmpty() ? std::vector<QString>{}
                                                             : std::vector<QString>{e.üzenet});
                EXPECT_EQ(QFile::exists(wmf), e.felvéve);
                EXPECT_EQ(QFile::exists(wms), e.felvéve);
                if (e.felvéve) {
                    EXPECT_EQ(this->sorai(újszám).value(1), e.név);
                    EXPECT_EQ(this->sorai(újszám).value(6), "Új állítás.");
                    if (w.isVisible()) {
                        EXPECT_GE(this->sor(e.név), 0);
                    }
                } else if (w.isVisible()) {
                    EXPECT_EQ(this->sor("zebra"), -1);
                }

                EXPECT_EQ(elment(út), e.elmegy);
                if (!e.elmegy) {
                    // Where it was: the new picture with what was typed,
                    // still to be added.
                    EXPECT_TRUE(w.isVisible());
                    EXPECT_EQ(w.txt_képnév.text(), e.név);
                    EXPECT_EQ(w.txt_igaz.text(), "Új állítás.");
                    EXPECT_EQ(w.Filelist.currentRow(), e.fájlsor);
                    EXPECT_EQ(w.Filelist.selectedItems(), QList<QListWidgetItem*>{w.Filelist.item(e.fájlsor)});
                    EXPECT_NE(w.Cmb_képkészlet.listIndex(), this->sor(másik));
                    EXPECT_TRUE(w.cmd_képetfelvesz.isEnabled());
                    EXPECT_FALSE(w.cmd_képmódosítás.isEnabled());
                    EXPECT_TRUE(w.változott);
                }
                delete this->ablak.data();
            }
        }

        // A file chosen and nothing typed: nothing to lose, nothing asked.
        for (Út út : utak) {
            SCOPED_TRACE(név(út));
            kezdés(1);
            kilép(út, másik);
            EXPECT_TRUE(this->kérdések.empty());
            EXPECT_TRUE(elment(út));
            EXPECT_FALSE(QFile::exists(wms));
            delete this->ablak.data();
        }

        // A picture pasted over the file and nothing typed: the pasted
        // picture is the user's, as typed text is, and is asked about.
        QImage beillesztett(10, 7, QImage::Format_RGB32);
        beillesztett.fill(qRgb(0, 255, 0));
        for (Út út : utak) {
            SCOPED_TRACE(std::string(név(út)) + ", a pasted picture");
            kezdés(1);
            Ablak& w = *this->ablak;
            QApplication::clipboard()->setImage(beillesztett);
            w.cmd_képbeillesztésevágólapról_Click();
            válaszolva(Válasz::Nem, {}, [&] { kilép(út, másik); });
            EXPECT_EQ(this->kérdések, std::vector<QString>{elveti(üres)});
            // Where it was: the new picture, pasted, still to be added.
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.Filelist.currentRow(), 1);
            EXPECT_TRUE(w.pic_kép.hasPicture());
            EXPECT_TRUE(w.txt_képnév.text().isEmpty());
            EXPECT_TRUE(w.cmd_képetfelvesz.isEnabled());
            delete this->ablak.data();
        }
    }

    // F2, the missing-data search, leaves the picture on show too. Where
    // the user stays (Mégse, a save on a full disk, a new picture's typed
    // text kept), the search leaves the editor as it was: the focus where
    // the user typed, the found picture's box neither focused nor marked as
    // a proposal. Picture `kép` is complete and on show; the only gap in the
    // set is the English name of `hiányos`.
    void f2_kilépései(const QString& kép, const QString& hiányos, const std::function<void()>& nyit)
    {
        const QString böngészett = this->scratch() + "/f2";
        Alap::képfájl(böngészett + "/tigris.wmf", qRgb(9, 9, 9));
        struct Eset {
            const char* neve;
            bool újkép;  // a new picture from the browser instead of `kép`
            Válasz válasz;
            std::optional<rlim_t> tele;
            QString kérdés;
            bool üzenettel, elmegy;
        } const esetek[] = {
            {"Mégse", false, Válasz::Mégse, {}, kMenti, false, false},
            {"a save on a full disk", false, Válasz::Igen, 0, kMenti, true, false},
            {"a new picture kept", true, Válasz::Nem, {}, elveti(kÜresMezők), false, false},
            {"Nem", false, Válasz::Nem, {}, kMenti, false, true},
        };
        for (const Eset& e : esetek) {
            SCOPED_TRACE(e.neve);
            nyit();
            Ablak& w = *this->ablak;
            this->választ(kép);
            if (e.újkép) {
                w.mappa_beállítás(böngészett);
                w.Filelist.setCurrentRow(0);
            }
            begépel(w.txt_igaz, "Új állítás.");
            const QString név = w.txt_képnév.text();
            const QString angol = w.txt_angolul.text();
            válaszolva(e.válasz, e.tele, [&] { QTest::keyClick(&w.txt_igaz, Qt::Key_F2); });

            EXPECT_EQ(this->kérdések, std::vector<QString>{e.kérdés});
            EXPECT_EQ(this->üzenetek.size(), e.üzenettel ? 1u : 0u);
            if (e.elmegy) {
                EXPECT_EQ(w.txt_képnév.text(), hiányos);
                EXPECT_EQ(w.focusWidget(), &w.txt_angolul);
                EXPECT_TRUE(w.txt_angolul.font().bold());
            } else {
                EXPECT_EQ(w.txt_képnév.text(), név);
                EXPECT_EQ(w.txt_igaz.text(), "Új állítás.");
                EXPECT_EQ(w.txt_angolul.text(), angol);
                EXPECT_EQ(w.focusWidget(), &w.txt_igaz);
                EXPECT_FALSE(w.txt_angolul.font().bold());
                EXPECT_FALSE(w.txt_angolul.font().italic());
                EXPECT_TRUE(w.változott);
            }
            delete this->ablak.data();
        }
    }
};

} // namespace testsupport
