/*
 * Runs the jar-sorting window: an upper jar travels left, a lower one right, and the player drops
 * the lower one into one of three boxes. beáll starts each game, taking the labels from the
 * settings and resetting the Dobozjáték that holds score, lives and level. Three timers drive the
 * belts, the jars and the fall; új_befőtt hands the upper jar's text down to the lower one, and
 * ítélet shows the outcome of each judged jar. Modal windows can end the game or destroy this
 * window while they are open, so code that goes on after one first checks that the window still
 * exists.
 */
#include "zendro/dobozolo/frm_dobozolo.h"

#include "platform/form.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/records/frm_rekord.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frm_uzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/dobozolo/frm_dobozolo_beall.h"

#include <QKeyEvent>
#include <QPointer>
#include <cmath>
#include <utility>

namespace dobozoló {

namespace {

// The settings are kept in the settings dialog itself and read from there at each use, so a
// changed game type is seen at the next call.
const DobozBeállítások& beállítások() { return windows::window<frm_dobozoló_beáll>().beállítások; }

QString képútvonal(const QString& név) { return adatgyökér() + QStringLiteral("zendro\\kep\\") + név; }

// A missing or broken picture leaves its place empty; the game runs on.
windows::ReadPicture kép(const QString& név)
{
    return windows::recentPicture(képútvonal(név)).value_or(windows::ReadPicture{});
}

double bal(const QWidget* c) { return windows::placeOf(c).left; }

// Moves a widget and keeps its size.
void helyre(QWidget* c, double left, double top)
{
    windows::Twips t = windows::placeOf(c);
    t.left = left;
    t.top = top;
    windows::place(c, t);
}

// The reference window's pointing hand as a mouse pointer, made again only
// when the hand's picture is another: a pointer made from a picture is a
// new X cursor, with its mask worked out pixel by pixel, at every opening.
QCursor mutatókéz()
{
    const közös::frm_referencia& referencia = windows::window<közös::frm_referencia>();
    // Never destroyed: a pointer may not outlive the application's end.
    static auto* const kéz = new std::pair<qint64, QCursor>(0, QCursor());
    const qint64 kép = referencia.image_mutatókéz.pixmap().cacheKey();
    if (kéz->first != kép)
        *kéz = {kép, referencia.mutatókéz()};
    return kéz->second;
}

// Rounded to the nearest twip, halves to the even neighbour.
double kerekítve(double x) { return std::nearbyint(x); }

} // namespace

frm_dobozoló::frm_dobozoló()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), rajz(&ügyfélterület),
      Pic_befőtt_fent(&ügyfélterület), Pic_befőtt(&ügyfélterület), label_befőtt_fent(Pic_befőtt_fent.felirat),
      Label_befőtt(Pic_befőtt.felirat), pic_doboz_konténer(&ügyfélterület), Pic_kijelző(&ügyfélterület),
      Label_fokozat(&Pic_kijelző), Label_pontfelirat(&Pic_kijelző), Label_pontszám(&Pic_kijelző),
      cmd_beáll(&Pic_kijelző), cmd_súgó(&Pic_kijelző)
{
    setWindowTitle(QStringLiteral("Dobozoló"));
    // 8865 by 7020 twips is the size with the frame, so the frame is taken off to get the
    // contents.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 8865 - keret.width(), 7020 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    mnu_fájl_újjáték = menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(21, QLatin1Char(' ')), Qt::Key_F2,
                                [this] { beáll(); });
    mnu_fájl_beáll = menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3, [this] { mnu_fájl_beáll_Click(); });
    mnu_fájl_sikerlista = menüpont(mnu_fájl, QStringLiteral("&Sikerlista"), {}, [this] { mnu_fájl_sikerlista_Click(); });
    mnu_fájl.addSeparator();
    mnu_fájl_kilép = menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    mnu_súgó_súgó = menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(30, QLatin1Char(' ')), Qt::Key_F1,
                             [this] { mnu_súgó_súgó_Click(); });

    windows::place(&rajz, 0, 0, 8865 - keret.width(), 7020 - keret.height());
    windows::place(&Pic_befőtt_fent, 7200, -120, 1695, 1455);
    windows::place(&label_befőtt_fent, 360, 660, 975, 615);
    windows::place(&Pic_befőtt, 0, 2040, 1695, 1455);
    windows::place(&Label_befőtt, 360, 660, 975, 615);
    windows::place(&pic_doboz_konténer, 0, 4080, 8895, 2055);
    // The boxes stand side by side: 0, 2965 and 5930, which fills the container's 8895. elrendezés
    // places them again from the container's scaled size.
    for (std::size_t i = 0; i < 3; ++i) {
        Image_doboz[i].setParent(&pic_doboz_konténer);
        windows::place(&Image_doboz[i], 2965 * double(i), 0, 2965, 2055);
        Pic_dobozfelirat[i].setParent(&pic_doboz_konténer);
        windows::place(&Pic_dobozfelirat[i], 2965 * double(i) + 600, 40, 1300, 1300);
        Pic_dobozfelirat[i].setBordered(false);
        Pic_dobozfelirat[i].setCursor(Qt::PointingHandCursor);
        Pic_dobozfelirat[i].kattintáskor = [this, i] { Pic_dobozfelirat_Click(int(i)); };
    }
    windows::place(&Pic_kijelző, 120, 6240, 8655, 735);
    // The first life icon is the pattern for the rest: életek_mutatása takes place and size from
    // the last icon in the row, so the row must never be empty.
    Image_élet.push_back(std::make_unique<Vászon>(&Pic_kijelző));
    windows::place(Image_élet[0].get(), 0, 120, 495, 495);
    windows::place(&Label_fokozat, 3240, 120, 1695, 495);
    Label_fokozat.setAlignment(Qt::AlignCenter);
    windows::place(&Label_pontfelirat, 5160, 120, 1095, 495);
    Label_pontfelirat.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_pontfelirat.setText(QStringLiteral("Pont:"));
    windows::place(&Label_pontszám, 6240, 120, 1215, 495);
    Label_pontszám.setAlignment(Qt::AlignCenter);
    Label_pontszám.setText(QStringLiteral("0"));
    windows::place(&cmd_beáll, 7440, 120, 1095, 255);
    cmd_beáll.setText(QStringLiteral("Beállítások"));
    cmd_beáll.kattintáskor = [this] { mnu_fájl_beáll_Click(); };
    windows::place(&cmd_súgó, 7440, 360, 1095, 255);
    cmd_súgó.setText(QStringLiteral("Súgó   (F1)"));
    cmd_súgó.kattintáskor = [this] { mnu_súgó_súgó_Click(); };

    Timer_szalag.setInterval(kSzalagIdőköz);
    Timer_befőtt.setInterval(kBefőttIdőköz);
    Timer_ejtés.setInterval(kEjtésIdőköz);
    connect(&Timer_szalag, &QTimer::timeout, this, [this] { Timer_szalag_Timer(); });
    connect(&Timer_befőtt, &QTimer::timeout, this, [this] { Timer_befőtt_Timer(); });
    connect(&Timer_ejtés, &QTimer::timeout, this, [this] { Timer_ejtés_Timer(); });
    billentyűelőnézet();

    // Loading: the pictures, scaling and styling, the layout, then the
    // first game.
    szalagfázis = 0;
    // The order matters: elrendezés measures the window and the widgets, so scaling comes before
    // it, and the belts are drawn only once the window has its new height and colours.
    képek_betöltése();
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    elrendezés();
    menü_igazítás();
    rajz.előkészítés(windows::backColor(this));
    szalag_rajzolás();
    // The jars are raised above the belts' drawing, which fills the same area.
    Pic_befőtt.raise();
    Pic_befőtt_fent.raise();

    // The callback is stored in the dialog, not here, so it holds a guarded pointer and does
    // nothing once this window is gone.
    QPointer<frm_dobozoló> ez(this);
    windows::window<frm_dobozoló_beáll>().új_játék = [ez] {
        if (ez)
            ez->beáll();
    };
    beáll();
}

// Takes the callback back, but only from a dialog that is loaded.
frm_dobozoló::~frm_dobozoló()
{
    if (windows::isLoaded<frm_dobozoló_beáll>())
        windows::window<frm_dobozoló_beáll>().új_játék = nullptr;
}

// The sizes that motion and layout are worked out from: the window's outer size and the lower
// jar's, read afresh at each call so that they follow scaling.
double frm_dobozoló::W() const { return windows::outerWidth(this); }
double frm_dobozoló::H() const { return windows::outerHeight(this); }
double frm_dobozoló::w() const { return windows::placeOf(&Pic_befőtt).width; }
double frm_dobozoló::h() const { return windows::placeOf(&Pic_befőtt).height; }

void frm_dobozoló::képek_betöltése()
{
    // One picture serves both jars and the life icons; it is kept because életek_mutatása needs it
    // for icons added later.
    befőttkép_ = kép(QStringLiteral("befott.wmf"));
    Pic_befőtt.kép(befőttkép_);
    Pic_befőtt_fent.kép(befőttkép_);
    Image_élet[0]->kép(befőttkép_);
}

void frm_dobozoló::elrendezés()
{
    const windows::Twips konténer = windows::placeOf(&pic_doboz_konténer);
    // The lower belt starts at 0.43 of the window's height and is 0.12 high, so the boxes begin
    // 120 twips below its bottom edge.
    const double teteje = 0.12 * H() + 0.43 * H() + 120;
    helyre(&pic_doboz_konténer, konténer.left, teteje);
    windows::setBackColor(&pic_doboz_konténer, windows::backColor(this));
    const windows::ReadPicture doboz = kép(QStringLiteral("dobozhatter.wmf"));
    for (std::size_t i = 0; i < 3; ++i) {
        windows::place(&Image_doboz[i], konténer.width / 3 * double(i), 0, konténer.width / 3, konténer.height);
        Image_doboz[i].kép(doboz);
    }
    dobozfelirat_elrendezés();
    const windows::Twips kijelző = windows::placeOf(&Pic_kijelző);
    const double kijelzőtető = teteje + konténer.height + 120;
    helyre(&Pic_kijelző, kijelző.left, kijelzőtető);
    // The window's height is fitted to the display's bottom plus 120 twips. The drawing surface is
    // sized after this, as it takes the new client area.
    windows::setClientSize(this, windows::scaleWidth(this), kijelzőtető + kijelző.height + 120);
    windows::place(&rajz, 0, 0, windows::scaleWidth(this), windows::scaleHeight(this));

    const QCursor kéz = mutatókéz();
    for (QLabel* l : {&cmd_beáll, &cmd_súgó}) {
        l->setCursor(kéz);
        l->setAlignment(Qt::AlignCenter);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(8.25);
        f.setUnderline(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::Highlight));
        l->setPalette(p);
    }
}

void frm_dobozoló::dobozfelirat_elrendezés()
{
    // Pictures get a square field, texts one 1.34 times as wide as high: in a box 2000 high the
    // field is 1260 high and 1260 or about 1688 wide. beáll calls this again because the game type
    // may have changed since.
    const bool képes = beállítások().típus() == kKépek;
    for (std::size_t i = 0; i < 3; ++i) {
        const windows::Twips B = windows::placeOf(&Image_doboz[i]);
        const double magas = 0.63 * B.height;
        const double széles = magas * (képes ? 1.0 : 1.34);
        windows::place(&Pic_dobozfelirat[i], B.left + B.width * (képes ? 0.27 : 0.21), B.top + 0.02 * B.height,
                       széles, magas);
        Pic_dobozfelirat[i].raise();
    }
}

void frm_dobozoló::szalag_rajzolás()
{
    // The belts start a tenth of the window's width beyond its left edge and are that much wider.
    // With a width of 9000, x is -900 and the picture 9900 wide, ending at the right edge.
    const double x = kerekítve(-0.1 * W());
    const QSize méret(windows::toPixels(kerekítve(W() + std::abs(x))), windows::toPixels(kerekítve(0.12 * H())));
    const QColor háttér = windows::backColor(this);
    // A belt picture still being drawn leaves what the belt showed; the
    // belts are drawn again once it is.
    const auto rajzol = [&](std::size_t szalag, const windows::ReadPicture& k, double y) {
        rajz.szalag(szalag, szalagrajzok_[szalag]->kitöltve(k, méret, háttér, [this] { szalag_rajzolás(); }),
                    QPoint(windows::toPixels(x), windows::toPixels(y)));
    };
    // The upper belt shows the frames in the reverse order of the lower one, matching jars that
    // travel in opposite directions. At phase 0 the lower belt has frame 0 and the upper frame 5,
    // so the phase must stay within 0 to 5.
    rajzol(0, szalagkép(szalagfázis), kerekítve(0.43 * H()));
    rajzol(1, szalagkép(5 - szalagfázis), kerekítve(0.135 * H()));
}

void frm_dobozoló::szalagok_megvárása()
{
    for (const std::unique_ptr<Rajzkérés>& r : szalagrajzok_)
        r->megvárás();
}

// The window opens with the two frames of the belt's first phase: the
// others wait for the belt's first turns, one picture a tick. They are the
// window's largest pictures, and kept decoded and drawn at their size from
// one opening to the next.
const windows::ReadPicture& frm_dobozoló::szalagkép(int fázis)
{
    // Each frame is read at its first use. A failed read is stored as an empty picture, so it is
    // not tried again at every turn of the belt.
    std::optional<windows::ReadPicture>& k = szalagképek_[std::size_t(fázis)];
    if (!k)
        k = kép(QString::number(fázis) + QStringLiteral(".jpg"));
    return *k;
}

void frm_dobozoló::Timer_szalag_Timer()
{
    szalagfázis = szalagfázis >= 5 ? 0 : szalagfázis + 1;
    szalag_rajzolás();
}

void frm_dobozoló::Timer_befőtt_Timer()
{
    // During a fall Timer_ejtés moves the lower jar, so only the upper one advances here.
    if (!ejtés_folyamatban)
        helyre(&Pic_befőtt, bal(&Pic_befőtt) + sebesség, windows::placeOf(&Pic_befőtt).top);
    helyre(&Pic_befőtt_fent, bal(&Pic_befőtt_fent) - sebesség, windows::placeOf(&Pic_befőtt_fent).top);
    // The change comes when the upper jar has wholly left on the left side.
    if (bal(&Pic_befőtt_fent) < -w())
        új_befőtt();
}

// Settles the lower jar and then brings in the next pair. Judging can end the game, which opens
// modal windows and may start another game, so the window is checked after each judgement and the
// state of the game before the exchange.
void frm_dobozoló::új_befőtt()
{
    // A jar still falling lands now: it is judged before the next one takes
    // its place, and only once.
    if (ejtés_folyamatban) {
        játékkészlet::Ablakőr őr(this);
        ejtés_vége();
        if (!őr)
            return;
    }
    // A lower jar still visible was never dropped and costs a life. One that has just landed was
    // hidden by ejtés_vége and does not count again; at the start of a game beáll has hidden it,
    // so the first change costs nothing.
    if (Pic_befőtt.isVisibleTo(this)) {
        játékkészlet::Ablakőr őr(this);
        életvesztés();
        if (!őr)
            return;
    }
    // If the judgement ended the game and beáll began a new one, the upper jar is back at the
    // right edge, and exchanging now would skip the new game's first jar.
    if (bal(&Pic_befőtt_fent) >= 0 || !van_játék_)
        return;
    // The lower jar must take the text before the upper one draws its next, which is chosen to
    // differ from it.
    Label_befőtt.setText(label_befőtt_fent.text());
    label_befőtt_fent.setText(játék_.következő_felirat(Label_befőtt.text()));
    helyre(&Pic_befőtt_fent, W(), windows::placeOf(&Pic_befőtt_fent).top);
    // The jar's bottom edge stands three tenths down the lower belt. With a window height of 7000
    // the belt starts at 3010 and is 840 high, so the jar's bottom is at 3262.
    helyre(&Pic_befőtt, -w(), 0.43 * H() + 0.3 * (0.12 * H()) - h());
    Pic_befőtt.show();
}

void frm_dobozoló::fokozat_beállítás()
{
    // The step per tick grows evenly with the level: a jar 1200 wide moves 30 twips a tick at
    // level 3 and 40 at level 4.
    sebesség = kerekítve(fokozat * w() / 120);
    Module_hasznos::szöveg_illesztés(Label_fokozat, QStringLiteral("Fokozat: ") + QStringLiteral(" ")
                                                        + QString::number(fokozat));
}

void frm_dobozoló::befőttfelirat_illesztés()
{
    // One size for every label of the game: the size the widest takes.
    Module_hasznos::szöveg_illesztés(label_befőtt_fent, QStringLiteral("i"));
    Module_hasznos::szöveg_illesztés(Label_befőtt, QStringLiteral("i"));
    // Starts from the size fitted to a single "i" and lowers it to the smallest size a label
    // needs, but never below one point. Fitting leaves its last text in the upper jar's label, so
    // beáll sets the real text afterwards.
    double méret = std::round(label_befőtt_fent.font().pointSizeF());
    for (const QString& f : feliratok_.szövegek) {
        Module_hasznos::szöveg_illesztés(label_befőtt_fent, f);
        méret = std::min(méret, std::round(label_befőtt_fent.font().pointSizeF()));
    }
    for (QLabel* l : {&label_befőtt_fent, &Label_befőtt}) {
        QFont font = l->font();
        font.setPointSizeF(std::max(1.0, méret));
        l->setFont(font);
    }
}

void frm_dobozoló::időzítők_leállítása()
{
    Timer_szalag.stop();
    Timer_befőtt.stop();
    Timer_ejtés.stop();
}

void frm_dobozoló::beáll()
{
    // The new number tells megállítva that the game it had paused is no longer the one on the
    // screen.
    ++játékszám_;
    időzítők_leállítása();
    // A jar falling from the game left behind is not judged.
    ejtés_folyamatban = false;
    Pic_befőtt.hide();
    dobozfelirat_elrendezés();
    const Feliratválasztás v = feliratválasztás(beállítások());
    van_játék_ = bool(v.feliratok);
    feliratok_ = v.feliratok.value_or(Feliratok{});
    // Runs without labels too, so that score, lives and level are reset even when no game can
    // start.
    játék_.új_játék(feliratok_.szövegek, beállítások().fokozat);
    for (std::size_t i = 0; i < 3; ++i) {
        windows::PictureBox& p = Pic_dobozfelirat[i];
        p.Cls();
        p.clearPicture();
        p.Tag = QString();
        if (!van_játék_)
            continue;
        // An index of 0 or more means a picture box; its name goes into the Tag, while a letter
        // box shows its text directly.
        if (feliratok_.képek[i] >= 0) {
            p.loadPicture(Module_hasznos::képadatbázis[std::size_t(feliratok_.képek[i])][Module_hasznos::mező_kép]);
            p.Tag = feliratok_.szövegek[i];
        } else {
            Module_hasznos::szöveg_illesztés(p, feliratok_.szövegek[i]);
        }
    }
    befőttfelirat_illesztés();
    label_befőtt_fent.setText(van_játék_ ? játék_.első_felirat() : QString());
    // The upper jar starts at the right edge. The lower one stays hidden until új_befőtt hands it
    // the first text.
    helyre(&Pic_befőtt_fent, W(), windows::placeOf(&Pic_befőtt_fent).top);
    Pic_befőtt_fent.setVisible(van_játék_);
    életek_mutatása();
    fokozat = játék_.fokozat();
    fokozat_beállítás();
    Module_hasznos::szöveg_illesztés(Label_pontfelirat, QString());
    pont_mutatása();
    // Without labels the reason is shown and the timers stay stopped, so nothing moves until beáll
    // runs again with usable settings.
    if (!van_játék_) {
        játékkészlet::nincs_feladat(v.hiba);
        return;
    }
    Timer_szalag.start();
    Timer_befőtt.start();
}

void frm_dobozoló::életek_mutatása()
{
    // At zero lives one icon is still kept, as the pattern for later ones, and only hidden. New
    // icons join at the right of the row: going from 5 lives to 6 adds one beside the fifth.
    const std::size_t kell = std::size_t(std::max(1, játék_.életek()));
    while (Image_élet.size() > kell)
        Image_élet.pop_back();
    while (Image_élet.size() < kell) {
        const windows::Twips előző = windows::placeOf(Image_élet.back().get());
        auto ikon = std::make_unique<Vászon>(&Pic_kijelző);
        windows::place(ikon.get(), előző.left + előző.width, előző.top, előző.width, előző.height);
        ikon->kép(befőttkép_);
        ikon->show();
        Image_élet.push_back(std::move(ikon));
    }
    Image_élet[0]->setVisible(játék_.életek() > 0);
}

void frm_dobozoló::pont_mutatása()
{
    Module_hasznos::szöveg_illesztés(Label_pontszám, QString::number(játék_.pontszám()));
}

int frm_dobozoló::ejtés_doboza(double left) const
{
    // The jar's middle decides. In a window 9000 wide, a jar 1600 wide at 2500 has its middle at
    // 3300, in the second third, so it goes to box 1. A middle beyond either edge counts for the
    // nearest box.
    const double közép = left + w() / 2;
    return std::clamp(int(std::floor(közép / (W() / 3))), 0, 2);
}

bool frm_dobozoló::Form_KeyDown(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_P:
        if (van_játék_) {
            // The jars' timer decides for both, so belts and jars stop and start together. A fall
            // under way has its own timer and is not held up.
            if (Timer_befőtt.isActive()) {
                Timer_befőtt.stop();
                Timer_szalag.stop();
            } else {
                Timer_befőtt.start();
                Timer_szalag.start();
            }
        }
        return true;
    case Qt::Key_Down:
        // A jar can be dropped until its middle passes the window's right edge.
        if (Pic_befőtt.isVisibleTo(this) && !ejtés_folyamatban && bal(&Pic_befőtt) <= W() - w() / 2)
            befőtt_ejtés();
        return true;
    default:
        return false;
    }
}

void frm_dobozoló::befőtt_ejtés()
{
    if (ejtés_folyamatban || !van_játék_)
        return;
    ejtés_folyamatban = true;
    // The box is fixed when the fall begins and judged by that number, not by where the jar ends
    // up.
    ejtés_doboz_ = ejtés_doboza(bal(&Pic_befőtt));
    const windows::Twips jar = windows::placeOf(&Pic_befőtt);
    const windows::Twips konténer = windows::placeOf(&pic_doboz_konténer);
    const windows::Twips doboz = windows::placeOf(&Image_doboz[std::size_t(ejtés_doboz_)]);
    // The box's place is relative to its container, so the container's left is added. The target
    // is the jar centred over the box, with its lower half below the container's top edge.
    const double tx = kerekítve(konténer.left + doboz.left + doboz.width / 2 - w() / 2);
    const double ty = kerekítve(konténer.top - h() / 2);
    // The steps are rounded to whole twips, so the jar may land slightly off the target; the
    // judgement does not depend on it.
    ejtés_dx_ = kerekítve((tx - kerekítve(jar.left)) / kEjtésLépések);
    ejtés_dy_ = kerekítve((ty - kerekítve(jar.top)) / kEjtésLépések);
    ejtés_lépés_ = 0;
    Timer_ejtés.start();
}

void frm_dobozoló::Timer_ejtés_Timer()
{
    if (!ejtés_folyamatban) {
        Timer_ejtés.stop();
        return;
    }
    const windows::Twips jar = windows::placeOf(&Pic_befőtt);
    helyre(&Pic_befőtt, jar.left + ejtés_dx_, jar.top + ejtés_dy_);
    // The jar lands in the same tick as its last step.
    if (++ejtés_lépés_ >= kEjtésLépések)
        ejtés_vége();
}

// The fall is fully closed before the judgement, which may open windows and start a new game: with
// the flag cleared and the jar hidden, új_befőtt cannot judge it a second time.
void frm_dobozoló::ejtés_vége()
{
    Timer_ejtés.stop();
    Pic_befőtt.hide();
    ejtés_folyamatban = false;
    befőtt_ellenőrzés(ejtés_doboz_);
}

void frm_dobozoló::befőtt_ellenőrzés(int doboz)
{
    ítélet(játék_.ellenőrzés(Label_befőtt.text(), doboz));
}

void frm_dobozoló::életvesztés() { ítélet(játék_.életvesztés()); }

// Shows what Dobozjáték decided; score and lives have already changed there. After játék_vége this
// window may be gone, so nothing may follow it but the return.
void frm_dobozoló::ítélet(const Dobozjáték::Ítélet& í)
{
    if (í.életvesztés) {
        játékkészlet::hatáshang(QStringLiteral("crack.wav"));
        életek_mutatása();
        if (í.vége)
            játék_vége();
        return;
    }
    játékkészlet::hatáshang(QStringLiteral("ok.wav"));
    pont_mutatása();
    if (í.új_élet)
        életek_mutatása();
    // The speed is worked out from the level, so a new level must pass through fokozat_beállítás
    // to be felt.
    if (í.fokozatváltás) {
        fokozat = játék_.fokozat();
        fokozat_beállítás();
    }
}

void frm_dobozoló::játék_vége()
{
    // Nothing of the game may move or be judged under the high-score table
    // and the panel; the next game starts once they have closed.
    időzítők_leállítása();
    ejtés_folyamatban = false;
    // With this off, the P key, dropping and clicks on the boxes do nothing until the next game.
    van_játék_ = false;
    Pic_befőtt.hide();
    játékkészlet::Ablakőr őr(this);
    // False means the window went while a modal window was open, and no member may be touched
    // then. The score is handed over before beáll resets it.
    if (!játékvég(beállítások().típus(), játék_.pontszám(), [&őr] { return őr.él(); }))
        return;
    beáll();
}

// Runs f, usually a modal window, with the timers stopped, then restarts just those that were
// running: a game paused with P stays paused, and a jar caught in mid-fall goes on falling.
template <class F>
void frm_dobozoló::megállítva(F&& f)
{
    const int játék = játékszám_;
    const std::array<QTimer*, 3> időzítők = {&Timer_szalag, &Timer_befőtt, &Timer_ejtés};
    std::array<bool, 3> futott{};
    for (std::size_t i = 0; i < 3; ++i) {
        futott[i] = időzítők[i]->isActive();
        időzítők[i]->stop();
    }
    játékkészlet::Ablakőr őr(this);
    f();
    // The window is checked before the game's number, which is a member. If beáll ran meanwhile,
    // the new game has set its own timers and the old states must not be put back.
    if (!őr || játék != játékszám_)
        return;
    for (std::size_t i = 0; i < 3; ++i)
        if (futott[i])
            időzítők[i]->start();
}

void frm_dobozoló::Pic_dobozfelirat_Click(int index)
{
    if (!van_játék_ || index < 0 || index > 2)
        return;
    // Shows the clicked box's label in the message window, as picture and name or as text, while
    // the game waits.
    megállítva([this, index] {
        közös::frm_üzenet& ü = windows::window<közös::frm_üzenet>();
        const std::size_t i = std::size_t(index);
        if (feliratok_.képek[i] >= 0)
            ü.kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(feliratok_.képek[i])][Module_hasznos::mező_kép]);
        else
            Module_hasznos::szöveg_illesztés(ü.kép, feliratok_.szövegek[i]);
        Module_hasznos::szöveg_illesztés(ü.név, feliratok_.szövegek[i]);
        ü.exec();
    });
}

void frm_dobozoló::mnu_fájl_beáll_Click()
{
    // If the dialog starts a new game through its callback, megállítva sees the changed number and
    // leaves the timers to that game.
    megállítva([] { windows::window<frm_dobozoló_beáll>().megjelenítés(); });
}

void frm_dobozoló::mnu_fájl_sikerlista_Click()
{
    megállítva([] {
        windows::window<frm_rekord>().megmutat(rekordfájlnév(beállítások().típus()), kSikerlistacím);
    });
}

void frm_dobozoló::mnu_súgó_súgó_Click()
{
    megállítva([] { játékkészlet::súgó_megnyitás(kDobozSúgó); });
}

bool frm_dobozoló::bezárás()
{
    // The timers stop before the settings dialog is unloaded, so no tick runs while the window is
    // closing.
    időzítők_leállítása();
    windows::unload<frm_dobozoló_beáll>();
    return true;
}

} // namespace dobozoló
