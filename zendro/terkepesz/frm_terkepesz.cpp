/*
 * Runs the window of the map game: it steers the car by buttons or arrow keys, moves the chasers
 * by timer and leads from one map to the next. A press goes from cmd_irány_MouseDown through
 * Timer_ismétlő_Timer to irány_lépés, where játék decides the outcome and the window draws it.
 * beáll starts every map; the cash desk leads back to it through kasszánál, and a capture through
 * elkapták. Between maps foglalt_ and the running Timer_helyesmegoldás hold back car and chasers,
 * so whatever opens a modal window must leave both in order.
 */
#include "zendro/terkepesz/frm_terkepesz.h"

#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/records/frm_rekord.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/terkepesz/frm_terkepesz_beall.h"
#include "zendro/terkepesz/frm_terkepesz_roncstelep.h"
#include "zendro/terkepesz/terkepkepek.h"

#include <QKeyEvent>
#include <QPainter>

namespace térképész {

namespace {

using windows::place;

const QString kFeladat = QStringLiteral(
    "Gyűjtsd össze az érméket, és menekülj el a vontatók elől! Ha a kasszához mész, új pályára léphetsz.");

// The arrows in the order of their key codes 37 to 40.
int nyílsorszám(int billentyű)
{
    switch (billentyű) {
    case Qt::Key_Left:
        return 0;
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Right:
        return 2;
    case Qt::Key_Down:
        return 3;
    default:
        // Callers take a negative number to mean that the key does not steer.
        return -1;
    }
}

} // namespace

void Térképdoboz::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Painting only shows the stored image. The game draws into rajz first and then calls update()
    // to bring the result here.
    p.drawImage(rect(), rajz.kép());
}

void Iránygomb::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so the button is already down when the callback runs, which may
    // open modal windows before it returns.
    QPushButton::mousePressEvent(event);
    if (lenyomáskor)
        lenyomáskor();
}

void Iránygomb::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (felengedéskor)
        felengedéskor();
}

frm_térképész::frm_térképész()
    : mnu_file(QStringLiteral("&File"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Pic_térkép(&ügyfélterület), Pic_eredménykijelző(&ügyfélterület), Pic_érme(&Pic_eredménykijelző),
      label_pénztárca(QStringLiteral("0"), &Pic_eredménykijelző)
{
    setWindowTitle(QStringLiteral("Térképész"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 8235 - keret.width(), 6180 - keret.height());

    menüsor.addMenu(&mnu_file);
    menüsor.addMenu(&mnu_súgó);
    mnu_fájl_újjáték = menüpont(mnu_file, QStringLiteral("&Új játék") + QString(36, QLatin1Char(' ')), Qt::Key_F2,
                                [this] { beáll(); });
    mnu_fájl_beáll = menüpont(mnu_file, QStringLiteral("&Beállítások"), Qt::Key_F3, [this] { mnu_fájl_beáll_Click(); });
    mnu_sikerlista = menüpont(mnu_file, QStringLiteral("&Sikerlista"), {}, [this] { mnu_sikerlista_Click(); });
    mnu_file.addSeparator();
    mnu_fájl_kilép = menüpont(mnu_file, QStringLiteral("&Kilép"), {}, [this] { close(); });
    mnu_súgó_súgó = menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(32, QLatin1Char(' ')), Qt::Key_F1,
                             [this] { mnu_súgó_súgó_Click(); });

    Label_feladat[0].setParent(&ügyfélterület);
    Label_feladat[0].setText(kFeladat);
    place(&Label_feladat[0], 120, 0, 8055, 240);  // down to the map, not over it
    place(&Pic_térkép, 120, 240, 6615, 5655);
    // gombok_keverése later stacks buttons 1 to 3 below their predecessors, so only the first of
    // these tops decides where the column finally stands.
    const double tetők[] = {240, 1920, 1320, 720};
    for (int i = 0; i < 4; ++i) {
        Iránygomb& g = cmd_irány[std::size_t(i)];
        g.setParent(&ügyfélterület);
        g.setText(kJobbra);
        place(&g, 6840, tetők[i], 1335, 495);
        // The arrows steer; the buttons never take the focus from them.
        g.setFocusPolicy(Qt::NoFocus);
        // The handler passes the button's index and not a direction, because the words are
        // shuffled for each map and irány_lépés reads the caption at the time of the press.
        g.lenyomáskor = [this, i] { cmd_irány_MouseDown(i); };
        g.felengedéskor = [this] { cmd_irány_MouseUp(); };
    }
    place(&Pic_eredménykijelző, 6840, 3600, 1335, 2295);
    // Within the panel's border, which a coin from its corner covered.
    place(&Pic_érme, 30, 30, 1275, 1275);
    Pic_érme.setBordered(false);
    place(&label_pénztárca, 0, 1440, 1335, 855);
    label_pénztárca.setAlignment(Qt::AlignCenter);

    Timer_ismétlő.setInterval(250);
    Timer_helyesmegoldás.setInterval(500);
    // Once per arrival: the panel it opens runs a modal loop in which a
    // repeating timer would fire again.
    Timer_helyesmegoldás.setSingleShot(true);
    Timer1.setInterval(500);
    connect(&Timer_ismétlő, &QTimer::timeout, this, [this] { Timer_ismétlő_Timer(); });
    connect(&Timer_helyesmegoldás, &QTimer::timeout, this, [this] { Timer_helyesmegoldás_Timer(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    // The coin's drawing reads nothing but its box: it is drawn ahead, on a
    // worker thread, while the window is finished, once the box has its
    // size and colours.
    Pic_érme.setPictureDrawnAhead([](QPainter& p, const QRectF& r) { képek::érme(p, r); }, QSizeF(1, 1));
    menü_igazítás();
    billentyűelőnézet();
    Module_hasznos::szöveg_illesztés(Label_feladat[0], QString());
    // The first map comes last: beáll fits the captions, moves the buttons and sizes the map's
    // image, all from the finished layout.
    beáll();
}

const TérképBeállítások& frm_térképész::beállítások() const
{
    // The settings live in the dialog, so the reference is good only until the dialog is unloaded,
    // as bezárás does.
    return windows::window<frm_térképész_beáll>().beállítások;
}

void frm_térképész::gombok_keverése()
{
    static const std::array<QString, 4> kSzavak = {kJobbra, kBalra, kFel, kLe};
    std::vector<int> szabad = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        // Words are drawn without being put back. If the first draw gives 2, button 0 gets kFel
        // and szabad becomes 0, 1, 3, so another 2 would then mean kLe.
        const std::size_t hely = std::size_t(játék.térkép.húzás(int(szabad.size())));
        const QString& szó = kSzavak[std::size_t(szabad[hely])];
        szabad.erase(szabad.begin() + std::ptrdiff_t(hely));
        Module_hasznos::szöveg_illesztés(cmd_irány[std::size_t(i)], szó);
        const int nyíl = szó == kBalra ? 0 : szó == kFel ? 1 : szó == kJobbra ? 2 : 3;
        // This is the way back from arrow number to button for Form_KeyDown: with kFel on button
        // 0, billentyű_gombok[1] is 0.
        billentyű_gombok[std::size_t(nyíl)] = i;
    }
    // The buttons stand in index order, one under the other.
    for (std::size_t i = 1; i < 4; ++i) {
        // Each top is reckoned from the button above after that one has moved, so the loop has to
        // run from 1 upwards.
        const windows::Twips előző = windows::placeOf(&cmd_irány[i - 1]);
        windows::Twips t = windows::placeOf(&cmd_irány[i]);
        t.top = előző.top + t.height + 120;
        place(&cmd_irány[i], t);
    }
    pénztárca_illesztés();
}

void frm_térképész::pénztárca_illesztés()
{
    Module_hasznos::szöveg_illesztés(label_pénztárca, QString());
    // The panel measures the wallet's text in the label's font.
    Pic_eredménykijelző.Font = label_pénztárca.font();
}

void frm_térképész::pénztárca_kiírás()
{
    label_pénztárca.setText(QString::number(játék.pénztárca));
    // The font is fitted again only when the number has grown too wide, so the digits do not
    // change size with every coin.
    if (label_pénztárca.fontMetrics().horizontalAdvance(label_pénztárca.text()) > label_pénztárca.width())
        pénztárca_illesztés();
}

void frm_térképész::térkép_rajzolás()
{
    Pic_térkép.rajz.méretezés(Pic_térkép.size());
    Pic_térkép.rajz.térkép_rajzolás(játék);
    Pic_térkép.update();
}

void frm_térképész::beáll()
{
    // The two locks left by the end of the last map are lifted here; irány_lépés and Timer1_Timer
    // do nothing while either holds.
    foglalt_ = false;
    Timer_helyesmegoldás.stop();
    const TérképBeállítások& b = beállítások();
    gombok_keverése();
    Timer1.setInterval(b.üldözőidő());
    Timer_ismétlő.setInterval(b.ismétlésidő());
    // A map always comes: the last of its tries drops the distance rule.
    // Should even that find no two street cells that meet, the car stays
    // off the map and "Új játék" draws another.
    játék.új_térkép(b);
    térkép_rajzolás();
    if (b.kocsihang)
        játékkészlet::hatáshang(QStringLiteral("kocsi.wav"));
    // Letting the button go also tells a cmd_irány_MouseDown that is still running that its map is
    // gone, so it does not start the repeat.
    lenyomott_gomb = kNincsLenyomva;
    Timer_ismétlő.stop();
    // A run without coins takes its record code from the present settings. Once the wallet holds
    // something, the code stays, even if the settings change from map to map.
    if (játék.pénztárca == 0)
        rekordnév_kód = térképész::rekordnév_kód(b);
    if (b.üldözés && játék.van_üldöző())
        Timer1.start();
    else
        Timer1.stop();
}

void frm_térképész::cmd_irány_MouseDown(int index)
{
    lenyomott_gomb = index;
    // The first step is made at once; the timer only adds the repeats while the button is held.
    Timer_ismétlő_Timer();
    if (lenyomott_gomb == kNincsLenyomva)
        return;  // the step ended the map, and the new one released the button
    if (beállítások().ismétlés)
        Timer_ismétlő.start();
    else
        Timer_ismétlő.stop();
}

void frm_térképész::cmd_irány_MouseUp()
{
    lenyomott_gomb = kNincsLenyomva;
    Timer_ismétlő.stop();
}

void frm_térképész::Timer_ismétlő_Timer()
{
    if (lenyomott_gomb >= 0 && lenyomott_gomb < 4)
        irány_lépés(lenyomott_gomb);
}

void frm_térképész::irány_lépés(int b)
{
    // After a capture or an arrival at the cash desk, presses are ignored until beáll has set up
    // the next map.
    if (foglalt_ || Timer_helyesmegoldás.isActive() || b < 0 || b > 3)
        return;
    const Játékmenet::Nyomás ny = játék.irány_lépés(cmd_irány[std::size_t(b)].text());
    if (ny.fajta == Játékmenet::Nyomás::Fajta::semmi)
        return;
    if (ny.fajta == Játékmenet::Nyomás::Fajta::ház) {
        Pic_térkép.update();
        return;
    }
    if (beállítások().kocsihang)
        játékkészlet::hatáshang(QStringLiteral("kocsi.wav"));
    if (játék.térkép.mező(játék.kocsi.x, játék.kocsi.y) == kKassza)
        játékkészlet::hatáshang(QStringLiteral("kassza.wav"));
    // játék already holds the car's new place, so the cell to restore has to come from ny.honnan.
    Pic_térkép.rajz.mező_rajzolás(játék.térkép, ny.honnan.x, ny.honnan.y);
    Pic_térkép.rajz.kocsi_rajzolás(játék);
    if (ny.érme)
        pénztárca_kiírás();
    Pic_térkép.update();
    // Capture is tested before the cash desk, so a step that brings both ends the run.
    if (ny.elkapták) {
        elkapták();
        return;
    }
    if (ny.kassza) {
        // kasszánál finishes the arrival 500 ms later, and until then foglalt_ keeps car and
        // chasers still.
        foglalt_ = true;
        Timer1.stop();
        Timer_helyesmegoldás.start();
    }
}

void frm_térképész::Timer1_Timer()
{
    if (foglalt_ || Timer_helyesmegoldás.isActive())
        return;
    // The chasers are wiped before they move, because their old places are no longer in játék
    // afterwards.
    Pic_térkép.rajz.üldözők_törlése(játék);
    const bool elkapva = játék.üldözők_lépése();
    Pic_térkép.rajz.üldözők_rajzolása(játék);
    Pic_térkép.update();
    if (elkapva) {
        // elkapták runs modal windows during which this window may go away, so őr is asked before
        // any member is touched again.
        játékkészlet::Ablakőr őr(this);
        elkapták();
        if (!őr)
            return;
    }
    if (beállítások().üldözőhang)
        játékkészlet::hatáshang(QStringLiteral("vont.wav"));
}

void frm_térképész::időzítők_leállítása()
{
    Timer_ismétlő.stop();
    Timer1.stop();
    Timer_helyesmegoldás.stop();
    lenyomott_gomb = kNincsLenyomva;
}

void frm_térképész::elkapták()
{
    // Three modal windows come one after the other: nothing of the game may
    // move under them, and the new map waits until the last has closed.
    foglalt_ = true;
    időzítők_leállítása();
    // repaint() draws at once, so the collision is on the screen before the next window opens;
    // update() would wait for the event loop.
    repaint();
    játékkészlet::hatáshang(QStringLiteral("crash.wav"));
    játékkészlet::Ablakőr őr(this);
    windows::window<frm_térképész_roncstelep>().exec();
    if (!őr)
        return;
    // The wallet is the score, so it is handed over before it is set to zero below.
    windows::window<frm_rekord>().játékosbesorolás(rekordfájl(), kRekordcím, std::int32_t(játék.pénztárca));
    if (!őr)
        return;
    // An empty wallet also makes beáll choose the record code anew for the next run.
    játék.pénztárca = 0;
    Module_hasznos::szöveg_illesztés(label_pénztárca, QStringLiteral("0"));
    Pic_eredménykijelző.Font = label_pénztárca.font();
    // The settings are read back before beáll, which takes the timers' pace and the new map from
    // them.
    windows::window<frm_térképész_beáll>().beállításbeolvasás();
    beáll();
}

void frm_térképész::Timer_helyesmegoldás_Timer() { kasszánál(); }

void frm_térképész::kasszánál()
{
    foglalt_ = true;
    Timer1.stop();
    Timer_ismétlő.stop();
    Pic_térkép.repaint();
    játékkészlet::Ablakőr őr(this);
    // Without a panel set, play goes straight on to the next map.
    if (const auto& panel = játékkészlet::gratuláció())
        panel();
    if (!őr)
        return;
    repaint();
    // emelés must come before beáll, which reads the settings for the new map. The wallet is left
    // alone, so the coins go along.
    windows::window<frm_térképész_beáll>().emelés();
    beáll();
}

void frm_térképész::mnu_fájl_beáll_Click()
{
    // The cash desk's step waits under the dialog; OK makes it needless, as
    // it starts a new run at once.
    const bool kasszánál_van = Timer_helyesmegoldás.isActive();
    Timer_helyesmegoldás.stop();
    // The chase is not resumed in this method: beáll or beállítások_mégsem starts it again,
    // according to the settings as they then stand.
    Timer1.stop();
    cmd_irány_MouseUp();
    játékkészlet::Ablakőr őr(this);
    windows::window<frm_térképész_beáll>().megjelenítés();
    // foglalt_ is still set only if no new map came under the dialog. After a beáll it is clear,
    // and the waiting step is dropped.
    if (őr && kasszánál_van && foglalt_)
        Timer_helyesmegoldás.start();
}

void frm_térképész::beállítások_ok()
{
    játék.pénztárca = 0;
    Module_hasznos::szöveg_illesztés(label_pénztárca, QStringLiteral("0"));
    beáll();
}

void frm_térképész::beállítások_mégsem()
{
    const TérképBeállítások& b = beállítások();
    // The settings may ask for a chase on a map that has no chaser. Chasers are then added to the
    // running map, and the timer below starts only if one really stands on it.
    if (b.üldözés && !foglalt_ && !játék.van_üldöző() && játék.üldözők_pótlása(b.üldözők_száma)) {
        Pic_térkép.rajz.üldözők_rajzolása(játék);
        Pic_térkép.update();
    }
    if (b.üldözés && !foglalt_ && játék.van_üldöző())
        Timer1.start();
    else
        Timer1.stop();
}

void frm_térképész::mnu_sikerlista_Click()
{
    // The timers rest while szünet lives, so neither a chase nor the step at the cash desk comes
    // up behind the record window.
    játékkészlet::Időzítőszünet szünet{&Timer1, &Timer_helyesmegoldás};
    windows::window<frm_rekord>().megmutat(rekordfájl(), kSikerlistacím);
}

void frm_térképész::mnu_súgó_súgó_Click()
{
    játékkészlet::Időzítőszünet szünet{&Timer1};
    // The help page may take the keyboard away, and the release of a held arrow would then not
    // arrive here, so the button is let go now.
    cmd_irány_MouseUp();
    játékkészlet::súgó_megnyitás(kSúgóoldal);
}

bool frm_térképész::bezárás()
{
    // The timers stop before the dialogs go, because their handlers read the settings through the
    // settings dialog.
    időzítők_leállítása();
    windows::unload<frm_térképész_beáll>();
    windows::unload<frm_térképész_roncstelep>();
    return true;
}

bool frm_térképész::Form_KeyDown(QKeyEvent& event)
{
    const int nyíl = nyílsorszám(event.key());
    // With keyboard control off, false leaves the arrow keys to the ordinary key handling.
    if (nyíl < 0 || !beállítások().billentyűzetvezérlés)
        return false;
    cmd_irány_MouseDown(billentyű_gombok[std::size_t(nyíl)]);
    return true;
}

bool frm_térképész::eventFilter(QObject* watched, QEvent* event)
{
    // The key's release lets the button go, as the mouse's does; the
    // keyboard's own repeat sends releases of its own, which do not count.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (!e->isAutoRepeat() && nyílsorszám(e->key()) >= 0 && beállítások().billentyűzetvezérlés)
            cmd_irány_MouseUp();
    }
    // The release is not swallowed here; the base class's filter still gets the event and decides
    // what becomes of it.
    return Játékablak::eventFilter(watched, event);
}

} // namespace térképész
