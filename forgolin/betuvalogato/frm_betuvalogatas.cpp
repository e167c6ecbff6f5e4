#include "forgolin/betuvalogato/frm_betuvalogatas.h"

#include "forgolin/betuvalogato/frm_betuvalogatas_beallitas.h"
#include "forgolin/kozos/frm_iranyvalaszto.h"
#include "forgolin/kozos/hasznos.h"
#include "platform/form.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QKeyEvent>
#include <cmath>

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("Betűválogató - a feladat.mht");
const QString kJobbra = QStringLiteral("Jobbra");
const QString kBalra = QStringLiteral("Balra");

frm_betűválogatás_beállítás& beállítás() { return windows::window<frm_betűválogatás_beállítás>(); }

QString képfájl(int kép)
{
    if (kép < 0 || std::size_t(kép) >= Module_hasznos::képadatbázis.size())
        return {};
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_kép];
}

QFont betűtípus(double pont)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pont);
    return f;
}

void fehér(QWidget& w)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, Qt::white);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

QRect egész(const windows::Twips& t)
{
    return {int(std::lround(t.left)), int(std::lround(t.top)), int(std::lround(t.width)), int(std::lround(t.height))};
}

} // namespace

frm_betűválogatás::frm_betűválogatás()
    : mnufőbeáll(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), Label1(&ügyfélterület),
      kép(&ügyfélterület), középsőképnév(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűválogató"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 11640 - keret.width(), 7695);

    menüsor.addMenu(&mnufőbeáll);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnufőbeáll, QStringLiteral("Új játék"), Qt::Key_F2, [this] { mnu_beall_ujjatek_Click(); });
    // The trailing blanks widen the menus, as designed.
    menüpont(mnufőbeáll, QStringLiteral("&Beállítások") + QString(49, QLatin1Char(' ')),
             QKeySequence(Qt::CTRL | Qt::Key_B), [this] { mnubeállítások_Click(); });
    mnufőbeáll.addSeparator();
    menüpont(mnufőbeáll, QStringLiteral("&Kilépés"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(17, QLatin1Char(' ')), Qt::Key_F1,
             [this] { mnu_súgó_súgó_Click(); });

    const double betűbal[2] = {720, 9120};
    for (int i = 0; i < 2; ++i) {
        auto& b = betű[std::size_t(i)];
        b.setParent(&ügyfélterület);
        windows::place(&b, betűbal[i], 120, 1500, 1695);
        b.setFrameShape(QFrame::Box);
        b.setAlignment(Qt::AlignCenter);
        b.setFont(betűtípus(72));
        b.kattintáskor = [this, i] { betű_Click(i); };
    }
    windows::place(&Label1, 2280, 120, 6735, 615);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setFont(betűtípus(15.75));
    Label1.setText(kFeladatszöveg);
    windows::place(&kép, 3000, 1440, 5400, 5400);
    fehér(kép);
    windows::place(&középsőképnév, 3000, 6960, 5295, 615);
    középsőképnév.setAlignment(Qt::AlignCenter);
    középsőképnév.setFont(betűtípus(24));
    const double résbal[4] = {120, 1560, 8520, 9960};
    for (int i = 0; i < kRésszám; ++i) {
        const auto k = std::size_t(i);
        const double bal = résbal[(i / kOldalrés) * 2 + i % 2];
        const double fent = 1920 + 1920 * ((i % kOldalrés) / 2);
        eredménykép[k].setParent(&ügyfélterület);
        windows::place(&eredménykép[k], bal, fent, 1335, 1335);
        fehér(eredménykép[k]);
        eredménykép[k].hide();
        eredményképnév[k].setParent(&ügyfélterület);
        windows::place(&eredményképnév[k], bal, fent + 1440, 1335, 255);
        eredményképnév[k].setAlignment(Qt::AlignCenter);
        eredményképnév[k].setFont(betűtípus(9.75));
        eredményképnév[k].hide();
    }
    // The picture flies over the slots, never under them.
    kép.raise();

    repülés.setInterval(10);
    connect(&repülés, &QTimer::timeout, this, [this] { repülés_Timer(); });

    // Loading: the settings first, then the look, then the first series,
    // which earns no congratulation and asks no direction.
    beállítás();
    billentyűelőnézet();
    méretezés(0.95);
    szöveg_illesztés(Label1, QString());
    ablak_formázás(*this);
    menü_igazítás();
    következő_kép();
}

frm_betűválogatás::~frm_betűválogatás() = default;

void frm_betűválogatás::következő_kép()
{
    játékkészlet::Ablakőr őr(this);
    if (válogatás_.gratuláció_jár()) {
        játékkészlet::gratuláció()();
        if (!őr)
            return;
    }
    const bool új = válogatás_.sorozat_vége();
    frm_betűválogatás_beállítás& d = beállítás();
    if (!válogatás_.következő_kép(d.kijelölt_sorok(), d.beállítások.szóválasztás())) {
        // No pair can be filled: an empty board until "Új játék" or other
        // settings find one.
        kép.clearPicture();
        kép.hide();
        középsőképnév.clear();
        for (int i = 0; i < kRésszám; ++i) {
            eredménykép[std::size_t(i)].hide();
            eredményképnév[std::size_t(i)].hide();
        }
        játékkészlet::nincs_feladat();
        return;
    }
    if (új)
        sorozat_kirakása();
    const Betűválogatás::Rés& r = válogatás_.rés(válogatás_.középső());
    // A picture that cannot be read leaves the box empty; the name is the
    // task, and it stands.
    kép.loadPicture(képfájl(r.kép));
    kép.show();
    szöveg_illesztés(középsőképnév, r.szó);
    betűméret();
    activateWindow();
}

void frm_betűválogatás::sorozat_kirakása()
{
    betű[0].setText(válogatás_.pár().első);
    betű[1].setText(válogatás_.pár().második);
    for (int i = 0; i < kRésszám; ++i) {
        const auto k = std::size_t(i);
        eredménykép[k].hide();
        eredményképnév[k].hide();
        eredményképnév[k].setText(válogatás_.rés(i).szó);
        eredménykép[k].loadPicture(képfájl(válogatás_.rés(i).kép));
    }
}

void frm_betűválogatás::betűméret()
{
    // Both letters in one size: the largest at which each fits its box.
    int pont = windows::kLargestPoints;
    for (const auto& b : betű) {
        const windows::Twips hely = windows::placeOf(&b);
        // The letter stands inside the box's frame, not over it.
        const double keret = form::pixelsToTwips(2 * b.frameWidth());
        pont = std::min(pont, windows::fitPoints(windows::measurer(), b.font(), b.text(), hely.width - keret,
                                                 hely.height - keret, {8, true}));
    }
    for (auto& b : betű) {
        QFont f = b.font();
        f.setPointSize(std::max(1, pont));
        b.setFont(f);
    }
}

void frm_betűválogatás::betű_Click(int index)
{
    if (foglalt_ || válogatás_.középső() < 0)
        return;
    játékkészlet::Ablakőr őr(this);
    if (válogatás_.válasz(index)) {
        foglalt_ = true;
        Module_hasznos::sikerhang_lejátszás();
        const BetűválogatóBeállítások& b = beállítás().beállítások;
        if (b.animáció) {
            kép_helye_ = windows::placeOf(&kép);
            kockák_ = repülés_kockái(egész(kép_helye_),
                                      egész(windows::placeOf(&eredménykép[std::size_t(válogatás_.középső())])),
                                      b.finomság);
            kocka_ = 0;
            repülés.start();
            return;
        }
        elhelyezés();
        return;
    }
    Module_hasznos::hibahang_lejátszás();
    if (őr && beállítás().irány_gyakorlás())
        irány_kérdés();
}

void frm_betűválogatás::repülés_Timer()
{
    // A tick that comes when nothing flies (one already queued when the
    // flight ended) must not file a picture a second time.
    if (kockák_.empty())
        return;
    if (kocka_ >= kockák_.size()) {
        repülés.stop();
        kockák_.clear();
        kép.hide();
        windows::place(&kép, kép_helye_);
        elhelyezés();
        return;
    }
    const QRect& k = kockák_[kocka_++];
    windows::place(&kép, k.left(), k.top(), k.width(), k.height());
    kép.repaint();
}

void frm_betűválogatás::elhelyezés()
{
    játékkészlet::Ablakőr őr(this);
    const auto c = std::size_t(válogatás_.középső());
    szöveg_illesztés(eredményképnév[c], QString());
    eredménykép[c].show();
    eredményképnév[c].show();
    repaint();
    következő_kép();
    if (!őr)
        return;
    foglalt_ = false;
    if (beállítás().irány_gyakorlás())
        irány_kérdés();
}

void frm_betűválogatás::irány_kérdés()
{
    // Each answer asks again while the switch is on; the questions follow
    // one another here rather than inside one another's answers, and an
    // answer given from here asks nothing itself.
    if (irány_kérdés_fut_)
        return;
    irány_kérdés_fut_ = true;
    játékkészlet::Ablakőr őr(this);
    while (!foglalt_ && beállítás().irány_gyakorlás()) {
        Label1.setText(kIránykérés);
        szöveg_illesztés(Label1, QString());
        Label1.repaint();
        const QString irány = irány_bekérés();
        if (!őr)
            return;
        Label1.setText(kFeladatszöveg);
        szöveg_illesztés(Label1, QString());
        if (irány == kJobbra || irány == kBalra) {
            betű_Click(irány == kJobbra ? 1 : 0);
            if (!őr)
                return;
            continue;
        }
        beállítás().chk_iránygyakoroltatása.setChecked(false);
        irányválasztó_kiürítés();
    }
    irány_kérdés_fut_ = false;
}

void frm_betűválogatás::új_sorozat()
{
    válogatás_.új_sorozat();
    játékkészlet::Ablakőr őr(this);
    következő_kép();
    if (őr && beállítás().irány_gyakorlás())
        irány_kérdés();
}

void frm_betűválogatás::mnu_beall_ujjatek_Click()
{
    // A picture in flight is being filed; passing it over now would file
    // the next one in its place.
    if (foglalt_)
        return;
    következő_kép();
}

void frm_betűválogatás::mnubeállítások_Click()
{
    if (foglalt_)
        return;
    const frm_betűválogatás_beállítás::Megtartott megtartott = beállítás().megtartás();
    beállítás().megjelenítés();
    // Closed by its close box the dialog is gone; the next use loads it
    // from its files, and the kept values go into that one.
    frm_betűválogatás_beállítás& d = beállítás();
    if (d.Ok_Tag == QLatin1String("ok")) {
        d.Ok_Tag.clear();
        válogatás_.friss_kezdés();
        új_sorozat();
        return;
    }
    d.visszaállítás(megtartott);
}

void frm_betűválogatás::mnu_súgó_súgó_Click() { súgó_megnyitása(kSúgóoldal); }

bool frm_betűválogatás::Form_KeyDown(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
        betű_Click(0);
        return true;
    case Qt::Key_Right:
        betű_Click(1);
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

bool frm_betűválogatás::bezárás()
{
    // The settings dialog stays loaded for the next game of the run.
    repülés.stop();
    return true;
}

} // namespace forgolin
