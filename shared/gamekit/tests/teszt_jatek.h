/*
 * Provides a complete small game and its settings dialog for tests to drive, with public members
 * and counters they can read. The two windows reach each other through windows::window<T>(): the
 * game reads the dialog's settings whenever it sets a task, and the dialog makes the game set a
 * new one when its values are applied. A drop of the picture on the box runs megoldva(), which
 * rewards the answer and then calls beáll() for the next task.
 */
#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/single_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <array>

// A small game built the way the collections' games are, on every part of
// the kit: it shows a picture of the chosen category, the child drags the
// picture onto the box "ide" to solve it, and four solved tasks bring the
// panel.
namespace tesztjáték {

struct Beállítások {
    int szint = 2;
    bool nehéz = false;
    // The dialog has no control for this one, so vezérlőkből() leaves it as it was.
    bool csak_állatok = true;
    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(szint, 1, 5, QStringLiteral("Szint")).jelölő(nehéz, QStringLiteral("Nehéz"))
            .igaz_hamis(csak_állatok, QStringLiteral("Állatok"));
    }
    // A hard game is at least level 3.
    void kapcsolatok()
    {
        // Only raises the level: a hard game at 2 becomes 3, one at 4 stays at 4, so the upper
        // limit of 5 cannot be passed here.
        if (nehéz)
            szint = std::max(szint, 3);
    }
};

inline const QString kFájl = QStringLiteral("c:\\ozvel\\zendro\\teszt.ini");

class frm_teszt_beáll : public játékkészlet::Beállítóablak<Beállítások> {
public:
    // The controls are members as well as children of the dialog. Members are destroyed before the
    // QWidget base, and each then leaves its parent, so Qt does not delete them a second time.
    explicit frm_teszt_beáll(játékkészlet::Beállításhely hely = játékkészlet::Beállításhely::fájlban(kFájl))
        : Beállítóablak(std::move(hely), QStringLiteral("teszt.mht")),
          ud_szint(this), chk_nehéz(this), cmd_ok(this), cmd_mégsem(this)
    {
        setWindowTitle(QStringLiteral("Beállítások"));
        ud_szint.setRange(1, 5);
        chk_nehéz.setText(QStringLiteral("Nehéz"));
        cmd_ok.setText(QStringLiteral("OK"));
        cmd_mégsem.setText(QStringLiteral("Mégsem"));
        cmd_ok.move(0, 60);
        cmd_mégsem.move(100, 60);
        connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
        connect(&cmd_mégsem, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });
        esc_gomb(&cmd_mégsem);
        // Comes last, when the controls exist and the spin box has its range; setValue() would
        // clamp to whatever range is set at the time.
        beállítások_betöltése();
    }
    QSpinBox ud_szint;
    QCheckBox chk_nehéz;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;
    int alkalmazva = 0;
    // Whether the dialog still stood when the game took the values.
    bool látszott_alkalmazáskor = false;

protected:
    void vezérlőkbe() override
    {
        ud_szint.setValue(beállítások.szint);
        chk_nehéz.setChecked(beállítások.nehéz);
    }
    void vezérlőkből() override
    {
        beállítások.szint = ud_szint.value();
        beállítások.nehéz = chk_nehéz.isChecked();
    }
    // Defined after frm_teszt, since its body needs that class to be complete.
    void alkalmazás() override;
};

class frm_teszt : public játékkészlet::Játékablak {
public:
    // The client area belongs to the base class, so it exists before these children are built and
    // outlives them.
    frm_teszt() : mnu_fájl(QStringLiteral("&Fájl"), this), kép(&ügyfélterület), ide(&ügyfélterület),
                  vonszoló(*this)
    {
        setWindowTitle(QStringLiteral("Teszt"));
        menüsor.addMenu(&mnu_fájl);
        menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
        menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
                 [] { windows::window<frm_teszt_beáll>().megjelenítés(); });
        menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
        ügyfélterület.resize(400, 300);
        kép.setGeometry(10, 10, 100, 100);
        ide.setGeometry(200, 10, 100, 100);
        // Array elements are built without a parent, so they get it here. Their tops are 10, 70,
        // 130 and 190.
        for (int i = 0; i < 4; ++i) {
            oszlop_képek[std::size_t(i)].setParent(&ügyfélterület);
            oszlop_képek[std::size_t(i)].setGeometry(350, 10 + 60 * i, 40, 50);
        }
        vonszoló.húzható(&kép);
        vonszoló.célpont(&ide);
        vonszoló.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) {
            if (cél == &ide && forrás == &kép)
                megoldva();
        };
        menü_igazítás();
        // Sets the first task, so the picture and the drag handling must be ready by now.
        beáll();
    }

    QMenu mnu_fájl;
    windows::PictureBox kép;
    QLabel ide;
    std::array<windows::PictureBox, 4> oszlop_képek;
    játékkészlet::Vonszoló vonszoló;
    // Index into the picture database, or -1 while there is no task.
    int feladat = -1;
    int feladatok = 0;
    QStringList billentyűk;

    void beáll()
    {
        const Beállítások& b = windows::window<frm_teszt_beáll>().beállítások;
        // The current index goes in along with a test of which pictures may come: all of them, or
        // only those of the one category when csak_állatok is set.
        const std::optional<int> i = játékkészlet::véletlen_kép_nem_az_előző(feladat, [&](int k) {
            return !b.csak_állatok
                   || Module_hasznos::képadatbázis[std::size_t(k)][Module_hasznos::mező_kategória]
                          == QStringLiteral("háziállat");
        });
        // No picture qualifies: with feladat at -1 a drop on the box does nothing, and the task is
        // not counted.
        if (!i) {
            feladat = -1;
            kép.clearPicture();
            játékkészlet::nincs_feladat();
            return;
        }
        feladat = *i;
        ++feladatok;
        Module_hasznos::kép_felirattal(kép, std::int16_t(feladat), true, false);
    }

    void megoldva()
    {
        if (feladat < 0)
            return;
        játékkészlet::hatáshang(QStringLiteral("Drums021.wav"));
        // The slot callback stores the current feladat, so the reward has to come before beáll()
        // replaces it. After the fourth answer the last callback clears all four pictures.
        játékkészlet::jutalmazás(
            oszlop, [this](int hely) { oszlop_képek[std::size_t(hely)].Tag = feladat; },
            [this] {
                for (auto& k : oszlop_képek)
                    k.Tag = QVariant();
            });
        beáll();
    }

    // Must match the size of oszlop_képek, which is indexed by the slot number given here.
    játékkészlet::MegoldottOszlop oszlop{4};

protected:
    bool bezárás() override
    {
        windows::unload<frm_teszt_beáll>();
        return true;
    }
    bool Form_KeyDown(QKeyEvent& e) override
    {
        // Every key is logged, including those for which false is returned.
        billentyűk << QKeySequence(e.key()).toString();
        return e.key() == Qt::Key_Escape || e.key() == Qt::Key_Space;
    }
};

inline void frm_teszt_beáll::alkalmazás()
{
    ++alkalmazva;
    // Taken inside the call, since a test looking afterwards could not tell whether the dialog was
    // still open at this moment.
    látszott_alkalmazáskor = isVisible();
    // Asked first so that applying settings without a game open does not touch the game window.
    if (windows::isLoaded<frm_teszt>())
        windows::window<frm_teszt>().beáll();
}

} // namespace tesztjáték
