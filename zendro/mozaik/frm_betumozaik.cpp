#include "zendro/mozaik/frm_betumozaik.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/mozaik/betukep.h"
#include "zendro/mozaik/frm_betumozaik_beall.h"

#include <algorithm>
#include <cmath>

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("mozaik.mht");
constexpr double kKészMagasság = 495;

// The places of the board's cells and of the tray's tiles, in row order,
// for a letter picture at `P` whose edge takes `perem` twips of its width
// and height: the cells are boxes of the same edge, and the next cell of the
// grid begins where its neighbour's inner area ends.
struct Táblahelyek {
    std::vector<windows::Twips> cellák;
    std::vector<windows::Twips> tálca;
};

Táblahelyek táblahelyek(const windows::Twips& P, double perem, int C, int R)
{
    const auto belső = [perem](double méret) { return std::max(0.0, méret - perem); };
    Táblahelyek t;
    for (int i = 0; i < C * R; ++i) {
        const int r = i / C;
        const int c = i % C;
        windows::Twips hely{P.left + P.width * 1.1 + 120, P.top + P.height / 2 + 60, P.width / C, P.height / R};
        windows::Twips tálca{P.left, P.top + P.height + 120, hely.width, hely.height};
        if (c != 0) {
            const windows::Twips& bal = t.cellák[std::size_t(i - 1)];
            hely.left = bal.left + belső(bal.width);
            tálca.left = t.tálca[std::size_t(i - 1)].left + 1.05 * tálca.width;
        }
        if (r != 0) {
            hely.top = t.cellák[std::size_t(i - C)].top + belső(t.cellák.front().height);
            tálca.top = std::floor(1.05 * tálca.height + t.tálca[std::size_t(i - C)].top);
        }
        t.cellák.push_back(hely);
        t.tálca.push_back(tálca);
    }
    return t;
}

} // namespace

frm_betűmozaik::frm_betűmozaik()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), Pic_kép(&ügyfélterület),
      Label_feladat(&ügyfélterület), cmd_kész(&ügyfélterület), vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Mozaik"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6585 - keret.width(), 6270 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_betűmozaik_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Pic_kép, 120, 120, 2535, 2535);
    Pic_kép.Tag = QStringLiteral("-1");
    windows::place(&Label_feladat, 2760, 120, 2535, 375);
    Label_feladat.setText(QStringLiteral("Rakd ki a betű képét a mozaikkockákból!"));
    windows::place(&cmd_kész, 0, 0, 1215, kKészMagasság);
    cmd_kész.setText(QStringLiteral("Kész"));
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    // The letter picture, the instruction and "Kész" take drops that do
    // nothing, so that a drop on them is not one on the background.
    for (QWidget* w : {static_cast<QWidget*>(&ügyfélterület), static_cast<QWidget*>(&Pic_kép),
                       static_cast<QWidget*>(&Label_feladat), static_cast<QWidget*>(&cmd_kész)})
        vonszoló_.célpont(w);
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint pont) {
        if (const int t = cella_indexe(cél); t >= 0)
            Pic_konténer_DragDrop(t, forrás);
        else if (darab_indexe(cél) >= 0)
            Form_DragDrop(forrás);
        else if (cél == &ügyfélterület && !ügyfélterület.childAt(pont))
            // The dimmed "Kész" passes its drops to the background: over
            // it, as over the picture and the instruction, nothing happens.
            Form_DragDrop(forrás);
    };

    oszlopok_ = 2;
    sorok_ = 2;
    elrendezés();
    // The measuring board is dealt twice before the first task, so that a
    // seeded run deals the letters and tiles it always has; it needs no
    // widgets of its own, as the task makes the board it shows.
    mozaik::keverés(4);
    mozaik::keverés(4);
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    Module_hasznos::szöveg_illesztés(Label_feladat, QString());
    beáll();
}

frm_betűmozaik::~frm_betűmozaik() = default;

void frm_betűmozaik::elrendezés()
{
    // Measured once, on a 2 × 2 board: "Kész" spans the board and ends
    // where the tray ends. The scaling that follows fits the window's width
    // to the button, 120 twips beyond it.
    const windows::Twips P = windows::placeOf(&Pic_kép);
    const Táblahelyek t = táblahelyek(P, P.width - Pic_kép.scaleWidth(), 2, 2);
    const windows::Twips& első = t.cellák.front();
    const windows::Twips& utolsó = t.cellák.back();
    double alja = 0;
    for (const windows::Twips& d : t.tálca)
        alja = std::max(alja, d.top + d.height);
    windows::place(&cmd_kész, első.left, alja - kKészMagasság, utolsó.left + utolsó.width - első.left,
                   kKészMagasság);
}

void frm_betűmozaik::beáll()
{
    const MozaikBeállítások b = windows::window<frm_betűmozaik_beáll>().vezérlők_értéke();
    oszlopok_ = std::clamp(b.oszlopok, MozaikBeállítások::kLegkevesebbOszlop, MozaikBeállítások::kLegtöbbOszlop);
    sorok_ = std::clamp(b.sorok, MozaikBeállítások::kLegkevesebbOszlop, MozaikBeállítások::kLegtöbbOszlop);

    std::vector<int> jelöltek;
    for (int i = 0; i < MozaikBeállítások::kBetűk; ++i)
        if (b.betűk[std::size_t(i)])
            jelöltek.push_back(i);
    const std::optional<int> választott = játékkészlet::választás(jelöltek);
    if (!választott) {
        // Nothing ticked: no letter, no board, until other settings or a
        // new game find one.
        betű_.clear();
        Pic_kép.Cls();
        Pic_kép.clearPicture();
        kép_ = {};
        képméret_ = {};
        Pic_konténer.clear();
        Pic_darab.clear();
        darabrészek_.clear();
        tálcahelyek_.clear();
        kirakó_.új(0);
        kész_gomb_állapot();
        játékkészlet::nincs_feladat(kNincsBetű);
        return;
    }
    betű_ = mozaikbetűk()[*választott];
    QString szöveg = betű_;
    képbeír(Pic_kép, szöveg);
    // The other letters the settings allow are fitted ahead, and the other
    // grounds drawn, while the child plays: the later tasks find them ready.
    QStringList többi;
    for (const int i : jelöltek)
        többi.push_back(mozaikbetűk()[i]);
    mozaik::betűk_előkészítése(többi, lap_, b.kinézet());
    darabolás();
    kész_gomb_állapot();
}

void frm_betűmozaik::képbeír(windows::PictureBox& doboz, QString& szöveg)
{
    const mozaik::Kinézet kinézet = windows::window<frm_betűmozaik_beáll>().vezérlők_értéke().kinézet();
    if (&doboz != &Pic_kép) {
        mozaik::képbeír_háttérben(doboz, szöveg, kinézet, kMásikKörvonalOsztó);
        return;
    }
    // The letter is drawn on its own thread while the board is built and
    // the window shown: the boxes wait for it only when they paint.
    const mozaik::Készülő készülő = mozaik::képbeír_háttérben(doboz, szöveg, kinézet, kKörvonalOsztó);
    kép_ = készülő.kép;
    képméret_ = készülő.méret;
    lap_ = készülő.lap;
}

void frm_betűmozaik::darabolás()
{
    const windows::Twips P = windows::placeOf(&Pic_kép);
    const int C = oszlopok_;
    const int R = sorok_;
    const int n = C * R;

    Pic_konténer.clear();
    Pic_darab.clear();
    kirakó_.új(n);
    const Táblahelyek helyek = táblahelyek(P, P.width - Pic_kép.scaleWidth(), C, R);
    for (int i = 0; i < n; ++i) {
        auto cella = std::make_unique<windows::PictureBox>(&ügyfélterület);
        auto darab = std::make_unique<windows::PictureBox>(&ügyfélterület);
        const windows::Twips& hely = helyek.cellák[std::size_t(i)];
        const windows::Twips& tálca = helyek.tálca[std::size_t(i)];
        windows::place(cella.get(), hely);
        windows::setBackColor(cella.get(), kÜrescella);
        cella->Tag = QStringLiteral("-1");
        windows::place(darab.get(), tálca);
        vonszoló_.célpont(cella.get());
        vonszoló_.célpont(darab.get());
        vonszoló_.húzható(darab.get());
        cella->show();
        darab->show();
        Pic_konténer.push_back(std::move(cella));
        Pic_darab.push_back(std::move(darab));
    }

    // Each tile takes its part of the letter picture, stretched over it.
    darabrészek_.assign(std::size_t(n), QRect());
    const double SW = Pic_kép.scaleWidth();
    const double SH = Pic_kép.scaleHeight();
    for (int j = 0; j < n && kép_.valid() && SW > 0 && SH > 0; ++j) {
        const windows::Twips d = windows::placeOf(Pic_darab[std::size_t(j)].get());
        const double x = std::round(SW / C * (j % C));
        const double y = std::round(SH / R * (j / C));
        const double kx = képméret_.width() / SW;
        const double ky = képméret_.height() / SH;
        const QRect forrás(int(std::lround(x * kx)), int(std::lround(y * ky)), int(std::lround(d.width * kx)),
                           int(std::lround(d.height * ky)));
        darabrészek_[std::size_t(j)] = forrás;
        mozaik::rész_kifeszítve(*Pic_darab[std::size_t(j)], kép_, forrás);
    }
    keverés();
}

void frm_betűmozaik::keverés()
{
    const int n = int(Pic_darab.size());
    std::vector<QPointF> helyek;
    for (const auto& darab : Pic_darab) {
        const windows::Twips d = windows::placeOf(darab.get());
        helyek.emplace_back(std::round(d.left), std::round(d.top));
    }
    const std::vector<int> sorrend = mozaik::keverés(n);
    tálcahelyek_.clear();
    for (int j = 0; j < n; ++j) {
        const QPointF hely = helyek[std::size_t(sorrend[std::size_t(j)])];
        tálcahelyek_.push_back(hely);
        windows::PictureBox& darab = *Pic_darab[std::size_t(j)];
        const windows::Twips d = windows::placeOf(&darab);
        windows::place(&darab, hely.x(), hely.y(), d.width, d.height);
    }
}

int frm_betűmozaik::cella_indexe(const QWidget* w) const
{
    for (std::size_t i = 0; i < Pic_konténer.size(); ++i)
        if (Pic_konténer[i].get() == w)
            return int(i);
    return -1;
}

int frm_betűmozaik::darab_indexe(const QWidget* w) const
{
    for (std::size_t i = 0; i < Pic_darab.size(); ++i)
        if (Pic_darab[i].get() == w)
            return int(i);
    return -1;
}

void frm_betűmozaik::cella_mutatása(int cella)
{
    windows::PictureBox& doboz = *Pic_konténer[std::size_t(cella)];
    const int darab = kirakó_.cellában(cella);
    doboz.Tag = QString::number(darab);
    doboz.Cls();
    if (darab >= 0) {
        mozaik::rész_kifeszítve(doboz, kép_, darabrészek_[std::size_t(darab)]);
        vonszoló_.húzható(&doboz);
    } else {
        doboz.clearPicture();
        vonszoló_.nem_húzható(&doboz);
    }
}

void frm_betűmozaik::darab_vissza(int darab)
{
    // Its place in the tray has stayed free for it.
    windows::PictureBox& d = *Pic_darab[std::size_t(darab)];
    const windows::Twips most = windows::placeOf(&d);
    windows::place(&d, tálcahelyek_[std::size_t(darab)].x(), tálcahelyek_[std::size_t(darab)].y(), most.width,
                   most.height);
    d.show();
}

void frm_betűmozaik::Pic_konténer_DragDrop(int Index, QWidget* forrás)
{
    if (Index < 0 || Index >= kirakó_.darabszám())
        return;
    if (const int j = darab_indexe(forrás); j >= 0) {
        const int régi = kirakó_.darab_cellára(j, Index);
        if (régi >= 0)
            darab_vissza(régi);
        Pic_darab[std::size_t(j)]->hide();
        cella_mutatása(Index);
    } else if (const int s = cella_indexe(forrás); s >= 0 && s != Index) {
        kirakó_.cellából_cellára(s, Index);
        cella_mutatása(s);
        cella_mutatása(Index);
    }
    kész_gomb_állapot();
}

void frm_betűmozaik::Form_DragDrop(QWidget* forrás)
{
    const int s = cella_indexe(forrás);
    if (s < 0)
        return;
    const int darab = kirakó_.cellából_vissza(s);
    if (darab >= 0)
        darab_vissza(darab);
    cella_mutatása(s);
    kész_gomb_állapot();
}

void frm_betűmozaik::kész_gomb_állapot() { cmd_kész.setEnabled(kirakó_.darabszám() > 0 && kirakó_.tele()); }

void frm_betűmozaik::cmd_kész_Click()
{
    if (!cmd_kész.isEnabled())
        return;
    if (!kirakó_.kirakva()) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    // Every solved board brings the congratulation panel; no column, no
    // praise sound of its own.
    játékkészlet::Ablakőr őr(this);
    játékkészlet::gratuláció()();
    if (őr)
        beáll();
}

bool frm_betűmozaik::bezárás()
{
    windows::unload<frm_betűmozaik_beáll>();
    return true;
}

} // namespace zendro
