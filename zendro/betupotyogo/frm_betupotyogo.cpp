/*
 * Runs the falling-letters game as a chain of timers around the pit. The countdown in vissza sets
 * up a game and at zero starts Timer_potyog, whose ticks, or those of timer_ejtés in a drop, lower
 * the block. A landed block goes through the match pass, which waits on timer_várj while matches
 * are found and then brings the next block or ends the game. Each step of the pit returns a
 * Jelentés, and mutatás turns it into sound, picture, speed and score. Modal windows run their own
 * event loop, so the game's timers are held before one opens.
 */
#include "zendro/betupotyogo/frm_betupotyogo.h"

#include "platform/form.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/records/frm_rekord.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/windows/fitting.h"
#include "shared/windows/frm_szunet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/betupotyogo/frm_betupotyogo_beall.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace betűpotyogó {

namespace {

using windows::place;
using windows::placeOf;

const QString kSúgóoldal = QStringLiteral("Betpotyszabalyok.mht");
// In milliseconds, as QTimer takes it.
constexpr int kVárakozás = 300;

QString szabályszöveg()
{
    const QStringList bekezdések = {
        QStringLiteral("A játékmező közepén látható verembe négy betűből, vagy betűcsoportból álló négyzetek "
                       "hullanak. Feladatunk, hogy megakadályozzuk a verem megtelését."),
        QStringLiteral("Ezt úgy érhetjük el, ha úgy irányítjuk – jobbra vagy balra toljuk, forgatjuk - a kockákat, "
                       "hogy azonos betűk kerüljenek egymás mellé. Egymás mellettinek számít két kocka, ha egy "
                       "oldaluk összesimul, mindegy melyik irányban. Ha legalább három azonos betű kerül egymás "
                       "mellé, akkor azok eltűnnek. Ha az eltűnő betűk felett voltak más betűk is, akkor azok "
                       "lejjebb esnek."),
        QStringLiteral("A betűk eltüntetéséért pont jár."),
        QStringLiteral("A legtöbb pontot összegyűjtő játékosok felkerülnek a sikerlistára."),
        QStringLiteral("Ahogy a játékos egyre több pontot gyűjt, egyre magasabb fokozatra kerül. Minél magasabb "
                       "fokozaton járunk, annál gyorsabban esnek le a verembe kockák, tehát egyre nehezebb a játék "
                       "is."),
        QStringLiteral(" "),
        QStringLiteral("A játék irányítása"),
        QStringLiteral("A játék a billentyűzeten található nyilakkal irányítható. "),
        QStringLiteral("A jobbra és balra nyilakkal oldalra mozdíthatjuk a kockát, a felfelé mutató nyíl "
                       "megnyomásával az óramutató járásával ellentétes irányba forgathatjuk."),
        QStringLiteral("A lefelé nyíl megnyomására a kocka esése felgyorsítható, így nem kell kivárni, amíg a már "
                       "helyes pozícióba beállított kocka az eredeti tempóban leér."),
        QStringLiteral("A P gomb megnyomásával szünetet tarthatunk. A szünetnek bármely gomb megnyomása véget vet."),
        QStringLiteral(" "),
        QStringLiteral("Beállítások"),
        QStringLiteral("A játék beállításai a beállítások gomb megnyomásával, vagy a Fájl menü Beállítások "
                       "pontjának választásával érhetőek el."),
        QStringLiteral("Beállíthatja, hogy mely betűcsoportokat kívánja a játékban használni, vagy saját "
                       "betűcsoportot alkothat."),
        QStringLiteral("Beállíthatja, hogy melyik fokozaton kezdődjön a játék."),
        QStringLiteral("Engedélyezheti, vagy tilthatja a játékban a hangok használatát."),
        QStringLiteral("Meghatározhatja, hogy kis- vagy nagybetűkkel szeretne játszani."),
        QStringLiteral("A beállításokat a program elmenti, így nincs szüksége mindig újra elvégezni a hangolást."),
    };
    // Paragraphs are parted by an empty line; the entries of a single blank widen that gap before
    // a heading.
    return bekezdések.join(QStringLiteral("\n\n"));
}

// The key legend's pictures: an arrow, or the letter P, on a white key.
void gombkép(QPainter& p, const QRectF& r, int gomb)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kulcs = r.adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(kulcs, kulcs.width() / 8, kulcs.height() / 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The numbers follow the legend's labels: 0 right, 1 left, 2 turn, 3 drop, 4 pause. The angle
    // table below has four entries, so 4 must be caught here.
    if (gomb == 4) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setBold(true);
        f.setPixelSize(std::max(1, int(kulcs.height() * 0.7)));
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(kulcs, Qt::AlignCenter, QStringLiteral("P"));
    } else {
        // A right arrow about the key's centre, turned for the others.
        static constexpr double kSzög[] = {0, 180, -90, 90};
        p.translate(kulcs.center());
        // The y axis points down, so a positive angle turns clockwise: -90 makes the arrow point
        // up and 90 makes it point down.
        p.rotate(kSzög[gomb]);
        // The arrow is measured in half key widths about the centre: for a key 40 wide s is 20,
        // and the arrow runs from -12 to 13.
        const double s = kulcs.width() / 2;
        QPainterPath nyíl;
        nyíl.moveTo(-0.6 * s, -0.15 * s);
        nyíl.lineTo(0.1 * s, -0.15 * s);
        nyíl.lineTo(0.1 * s, -0.45 * s);
        nyíl.lineTo(0.65 * s, 0);
        nyíl.lineTo(0.1 * s, 0.45 * s);
        nyíl.lineTo(0.1 * s, 0.15 * s);
        nyíl.lineTo(-0.6 * s, 0.15 * s);
        nyíl.closeSubpath();
        p.drawPath(nyíl);
    }
    p.restore();
}

} // namespace

// Members are built in the order of the header, not of this list, and destroyed in reverse. So
// verem must stay declared before pic_verem, which is built on it, and a box before the labels
// inside it: a box destroyed first would delete its children, which are members and not heap
// objects.
frm_betűpotyogó::frm_betűpotyogó()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      label_következőelem(QStringLiteral("A következő elem:"), &ügyfélterület),
      minta{windows::PictureBox(&ügyfélterület), windows::PictureBox(&ügyfélterület),
            windows::PictureBox(&ügyfélterület), windows::PictureBox(&ügyfélterület)},
      Cmd_beáll(QStringLiteral("Beállítások"), &ügyfélterület),
      cmd_sikerlista(QStringLiteral("Sikerlista"), &ügyfélterület),
      Frame_szabályok(QStringLiteral("Szabályok"), &ügyfélterület), Label_szabályok(&Frame_szabályok),
      label_tovább(QStringLiteral("Tovább..."), &Frame_szabályok), pic_verem(verem, &ügyfélterület),
      pic_újjáték(&ügyfélterület), label_újjáték(QStringLiteral("Új játék"), &pic_újjáték),
      label_counter(QStringLiteral("4"), &pic_újjáték), pic_irány(&ügyfélterület),
      lbl_irányítás(QStringLiteral("Irányítás"), &pic_irány),
      lbl_gomb{QLabel(QStringLiteral("Jobbra:"), &pic_irány), QLabel(QStringLiteral("Balra:"), &pic_irány),
               QLabel(QStringLiteral("Forgat:"), &pic_irány), QLabel(QStringLiteral("Leejt:"), &pic_irány),
               QLabel(QStringLiteral("Szünet:"), &pic_irány)},
      pic_gomb{windows::PictureBox(&pic_irány), windows::PictureBox(&pic_irány), windows::PictureBox(&pic_irány),
               windows::PictureBox(&pic_irány), windows::PictureBox(&pic_irány)},
      pic_pontszám(&ügyfélterület), Lbl_pontszámfelirat(QStringLiteral("Pontszám:"), &pic_pontszám),
      lbl_pont(QStringLiteral("0"), &pic_pontszám), pic_fokozat(&ügyfélterület),
      label_fokozatfelirat(QStringLiteral("Fokozat:"), &pic_fokozat), label_fokozat(QStringLiteral("0"), &pic_fokozat)
{
    setWindowTitle(QStringLiteral("Betűpotyogó"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5280 - keret.width(), 3720 - keret.height(), windows::BorderStyle::fixedDialog);

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    mnu_újjáték = menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { mnu_újjáték_Click(); });
    mnu_fájl.addSeparator();
    mnu_beállítások =
        menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3, [this] { mnu_beállítások_Click(); });
    mnu_sikerlista = menüpont(mnu_fájl, QStringLiteral("&Sikerlista"), {}, [this] { mnu_sikerlista_Click(); });
    mnu_kilép = menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    mnu_súgó_súgó = menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [this] { mnu_súgó_Click(); });

    place(&label_következőelem, 120, 120, 615, 255);
    // Of the four preview squares this one alone gets a place here; verem_építés sets the other
    // three around it.
    place(&minta[0], 240, 360, 495, 495);
    place(&Cmd_beáll, 120, 960, 975, 255);
    place(&cmd_sikerlista, 120, 1320, 975, 255);
    place(&Frame_szabályok, 120, 1680, 975, 1935);
    place(&Label_szabályok, 60, 240, 855, 1335);
    place(&label_tovább, 120, 1560, 735, 255);
    place(&pic_verem, 1200, 120, 1815, 3495);
    place(&pic_újjáték, 3120, 120, 2055, 735);
    place(&label_újjáték, 60, 60, 1335, 615);
    place(&label_counter, 1440, 60, 555, 615);
    place(&pic_irány, 3120, 960, 2055, 1695);
    place(&lbl_irányítás, 120, 60, 1815, 315);
    for (int i = 0; i < 5; ++i) {
        // Rows of 240 at a step of 250 leave a gap of 10; the fifth starts at 1420 and ends at
        // 1660, inside the box's 1695.
        const double fent = 420 + 250 * i;
        place(&lbl_gomb[std::size_t(i)], 120, fent, 1215, 240);
        place(&pic_gomb[std::size_t(i)], 1455, fent, 240, 240);
    }
    place(&pic_pontszám, 3120, 2760, 2055, 375);
    place(&Lbl_pontszámfelirat, 60, 30, 1215, 315);
    place(&lbl_pont, 1335, 30, 660, 315);
    place(&pic_fokozat, 3120, 3240, 2055, 375);
    place(&label_fokozatfelirat, 60, 30, 1215, 315);
    place(&label_fokozat, 1335, 30, 660, 315);

    QFont szabályok(QStringLiteral("Times New Roman"));
    szabályok.setPointSize(12);
    Label_szabályok.setFont(szabályok);
    Label_szabályok.setWordWrap(true);
    Label_szabályok.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_szabályok.setText(szabályszöveg());
    QFont tovább = label_tovább.font();
    tovább.setUnderline(true);
    label_tovább.setFont(tovább);
    label_tovább.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette címszín = label_tovább.palette();
    címszín.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    label_tovább.setPalette(címszín);
    // Both labels act as a link: eventFilter receives their mouse presses and opens the help.
    for (QLabel* l : {&Label_szabályok, &label_tovább}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    for (QLabel* l : {&label_újjáték, &label_counter, &lbl_pont, &label_fokozat})
        l->setAlignment(Qt::AlignCenter);
    pic_újjáték.hide();
    // The buttons are for the mouse: the keys steer the blocks.
    Cmd_beáll.setFocusPolicy(Qt::NoFocus);
    cmd_sikerlista.setFocusPolicy(Qt::NoFocus);
    connect(&Cmd_beáll, &QPushButton::clicked, this, [this] { mnu_beállítások_Click(); });
    connect(&cmd_sikerlista, &QPushButton::clicked, this, [this] { mnu_sikerlista_Click(); });

    // A starting value; mutatás replaces it with the pit's own falling time whenever a report
    // tells of a change of level.
    Timer_potyog.setInterval(1000);
    vissza.setInterval(500);
    timer_várj.setInterval(kVárakozás);
    timer_ejtés.setInterval(0);
    connect(&Timer_potyog, &QTimer::timeout, this, [this] { Timer_potyog_Timer(); });
    connect(&vissza, &QTimer::timeout, this, [this] { vissza_Timer(); });
    connect(&timer_várj, &QTimer::timeout, this, [this] { timer_várj_Timer(); });
    connect(&timer_ejtés, &QTimer::timeout, this, [this] { timer_ejtés_Timer(); });

    billentyűelőnézet();
    // Comes last, since it reads the places given above and starts the countdown.
    Form_Load();
}

void frm_betűpotyogó::Form_Load()
{
    // The pit goes first, as it changes the window's client height and moves the preview squares,
    // and szabályok_elrendezése aligns the rules box to it.
    verem_építés();
    Module_hasznos::ablak_méretezés(*this, 0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    // Fitted once the window has its size, as every other text of it.
    Module_hasznos::szöveg_illesztés(label_következőelem, QString());
    Module_hasznos::szöveg_illesztés(label_újjáték, QString());
    szabályok_elrendezése();
    gombképek();
    irányítás_feliratai();
    pontkijelző_nullázás();
    Module_hasznos::gombfeliratok_illesztés(*this);
    // The counter still reads "4", so the first tick sets up a game.
    vissza.start();
}

void frm_betűpotyogó::verem_építés()
{
    windows::Twips v = placeOf(&pic_verem);
    // The height is rounded up to a multiple of 200 and the width is half of it: 3495 becomes 3600
    // by 1800. The window's client area then grows to leave 120 above and below the pit.
    v.height = std::ceil(v.height / 200) * 200;
    v.width = v.height / 2;
    v.top = 120;
    windows::setClientSize(this, windows::scaleWidth(this), v.height + v.top + 120);
    cellaszélesség_ = v.width / kOszlopok;
    cellamagasság_ = v.height / kSorok;
    pic_verem.méretek(cellaszélesség_, cellamagasság_, v.height);
    // The cells overlap their neighbours and the pit's right edge.
    v.width += 30;
    place(&pic_verem, v);

    const windows::Twips m = placeOf(&minta[0]);
    // A square is 10 larger than a cell but is shifted by 10 less than a cell, so neighbours
    // overlap by 20: a cell of 180 gives a size of 190 and a shift of 170. The shifts go clockwise
    // from the top left, and előnézet fills the squares by the same index.
    const double w = cellaszélesség_ + 10;
    const double h = cellamagasság_ + 10;
    const double tolás[4][2] = {{0, 0}, {w - 20, 0}, {w - 20, h - 20}, {0, h - 20}};
    for (std::size_t j = 0; j < 4; ++j) {
        minta[j].setBordered(false);
        windows::setBackColor(&minta[j], színminta(1));
        place(&minta[j], m.left + tolás[j][0], m.top + tolás[j][1], w, h);
    }
    // The first square was created before its siblings and would lie under them where they
    // overlap.
    minta[0].raise();
    // Set before Form_Load fits this label, so that the fitting works with the longer text.
    label_újjáték.setText(QStringLiteral("Új játék indul"));
}

void frm_betűpotyogó::szabályok_elrendezése()
{
    const windows::Twips f = placeOf(&Frame_szabályok);
    // The box shows the rules' opening and "Tovább..." the rest; whole
    // lines only, so that no line stands cut in half above the link.
    const int sor = Label_szabályok.fontMetrics().lineSpacing();
    // From the box's height 240 is kept for the title above and 360 for the link below. With 100
    // pixels left and lines of 18, five lines fit and the label becomes 90 high.
    const int hely = windows::toPixels(f.height - 240 - 360);
    const int sorok = sor > 0 ? std::max(1, hely / sor) : 1;
    place(&Label_szabályok, 60, 240, f.width - 2 * 60, form::pixelsToTwips(sor > 0 ? sorok * sor : hely));
    const QFont betű = label_tovább.font();
    // A QFont sized in pixels reports a point size of -1, hence the lower bound of 1.
    const double magasság =
        windows::measurer().measure(betű, std::max(1, betű.pointSize()), label_tovább.text()).height;
    place(&label_tovább, 120, f.height - magasság - 120, f.width - 240, magasság);
    const windows::Twips v = placeOf(&pic_verem);
    // Lines the box's bottom edge up with the pit's, keeping the box's own height.
    place(&Frame_szabályok, f.left, v.top + v.height - f.height, f.width, f.height);
}

void frm_betűpotyogó::gombképek()
{
    for (int i = 0; i < 5; ++i) {
        windows::PictureBox& k = pic_gomb[std::size_t(i)];
        k.setBordered(false);
        windows::setBackColor(&k, windows::backColor(&pic_irány));
        // The number is captured by value, because the picture may be painted after the loop has
        // ended.
        k.setPicture([i](QPainter& p, const QRectF& r) { gombkép(p, r, i); }, QSizeF(1, 1));
    }
}

void frm_betűpotyogó::irányítás_feliratai()
{
    Module_hasznos::szöveg_illesztés(lbl_irányítás, QString());
    for (QLabel& l : lbl_gomb)
        Module_hasznos::szöveg_illesztés(l, QString());
}

void frm_betűpotyogó::pontkijelző_nullázás()
{
    Module_hasznos::szöveg_illesztés(lbl_pont, QStringLiteral("0"));
    for (QLabel* l : {&Lbl_pontszámfelirat, &lbl_pont, &label_fokozatfelirat, &label_fokozat})
        Module_hasznos::szöveg_illesztés(*l, QString());
}

const Beállítások& frm_betűpotyogó::beállítások() const
{
    // The settings belong to the settings window. They are fetched at each use and not kept,
    // because bezárás unloads that window.
    return windows::window<frm_betűpotyogó_beáll>().beállítások;
}

void frm_betűpotyogó::hangjelzés(Hang hang)
{
    if (beállítások().hangok)
        játékkészlet::hatáshang(hangfájl(hang));
}

// Every call that changes the pit has to pass its report through here, or the window, the falling
// speed and the score would no longer match the pit.
void frm_betűpotyogó::mutatás(const Jelentés& j)
{
    for (Hang h : j.hangok)
        hangjelzés(h);
    pic_verem.frissítés(j.változott);
    if (j.fokozatváltás) {
        Module_hasznos::szöveg_illesztés(label_fokozat, QString::number(verem.fokozat()));
        // This does not start a stopped timer, so a level set during the countdown waits for the
        // start at zero.
        Timer_potyog.setInterval(verem.esési_idő());
    }
    const QString pont = QString::number(verem.pont());
    // Most steps leave the score alone, and a drop calls this for every row, so the text is fitted
    // again only after a change.
    if (lbl_pont.text() != pont)
        Module_hasznos::szöveg_illesztés(lbl_pont, pont);
    előnézet();
}

void frm_betűpotyogó::előnézet()
{
    // The last shown block is remembered, so the four squares are redrawn when the next block
    // changes and not at each step.
    if (verem.következő() == mutatott_előnézet_)
        return;
    mutatott_előnézet_ = verem.következő();
    for (std::size_t j = 0; j < 4; ++j) {
        if (mutatott_előnézet_[j].isEmpty()) {
            minta[j].Cls();
            minta[j].Tag = QString();
        } else {
            Module_hasznos::szöveg_illesztés(minta[j], mutatott_előnézet_[j]);
        }
    }
}

bool frm_betűpotyogó::újjáték()
{
    // The countdown timer is left running here, because vissza_Timer calls this at the first tick
    // and goes on counting afterwards.
    Timer_potyog.stop();
    timer_várj.stop();
    ejtés_vége();
    mutatás(verem.ürítés());
    const std::optional<std::vector<QString>> betűk = betűcsoport_választás(beállítások(), rnd::below);
    if (!betűk) {
        // Without letters there is no game to count down to; "Új játék" or
        // the settings' OK tries again.
        vissza.stop();
        pic_újjáték.hide();
        játékkészlet::nincs_feladat(kNincsBetű);
        return false;
    }
    pontkijelző_nullázás();
    mutatás(verem.új_játék(*betűk, beállítások().kezdő_fokozat));
    pic_újjáték.hide();
    return true;
}

void frm_betűpotyogó::vissza_Timer()
{
    // The label's text is the counter itself. From "4" a tick sets up the game and shows 3, the
    // next ones show 2 and 1, and the fourth, two seconds after the start, reaches 0 and lets the
    // block fall. The "0" left behind is outside 1 to 4, so the next countdown begins at 4 again.
    bool szám = false;
    int n = label_counter.text().toInt(&szám);
    if (!szám || n < 1 || n > 4)
        n = 4;
    if (n == 4) {
        // Without letters újjáték has already stopped the countdown and hidden its panel, so
        // nothing may be shown here.
        if (!újjáték())
            return;
        Timer_potyog.stop();
    }
    --n;
    Module_hasznos::szöveg_illesztés(label_counter, QString::number(n));
    pic_újjáték.show();
    if (n == 0) {
        vissza.stop();
        pic_újjáték.hide();
        Timer_potyog.start();
    }
}

void frm_betűpotyogó::visszaszámlálás_indítása()
{
    ejtés_vége();
    timer_várj.stop();
    vissza.start();
}

void frm_betűpotyogó::Timer_potyog_Timer()
{
    // During a drop timer_ejtés moves the block, and during the wait the marked cells must stay as
    // they are; a step from here would interfere with either.
    if (!verem.van_elem() || ejtés_folyik || timer_várj.isActive())
        return;
    // Rows are counted upwards, so -1 is the row below.
    if (verem.mozdulhat_e(0, -1))
        mutatás(verem.lejjebb());
    else
        eltüntetés();
}

void frm_betűpotyogó::eltüntetés()
{
    // The pass repeats itself: jelölés marks matches, the wait shows them, süllyesztés closes the
    // gaps, and this method looks again, since letters that sank may have met. A landing with one
    // match and one that follows from it marks three times and waits twice; the pass ends when
    // nothing is marked.
    Timer_potyog.stop();
    const Jelentés j = verem.jelölés();
    mutatás(j);
    if (j.középpontok > 0) {
        // The red cells stay for a moment; the pass goes on at the tick.
        timer_várj.start(kVárakozás);
        return;
    }
    eltüntetés_vége();
}

void frm_betűpotyogó::timer_várj_Timer()
{
    // QTimer repeats until stopped. The pass below starts it again if it finds another match.
    timer_várj.stop();
    mutatás(verem.süllyesztés());
    eltüntetés();
}

void frm_betűpotyogó::eltüntetés_vége()
{
    const Jelentés j = verem.új_elem();
    mutatás(j);
    // After the last block the falling timer must stay stopped; játék_vége clears the drop as
    // well.
    if (j.játék_vége) {
        játék_vége();
        return;
    }
    // A drop counts as running until its match pass is over, and the next block must not inherit
    // it.
    ejtés_vége();
    Timer_potyog.start();
}

void frm_betűpotyogó::ejtés()
{
    if (ejtés_folyik)
        return;
    // The two step timers must not run together, or the block would be lowered from both.
    Timer_potyog.stop();
    ejtés_folyik = true;
    timer_ejtés.start();
}

void frm_betűpotyogó::timer_ejtés_Timer()
{
    if (!ejtés_folyik || !verem.van_elem()) {
        timer_ejtés.stop();
        return;
    }
    // One row per tick: between ticks the arrow keys can still shift or turn the falling block. At
    // the bottom it takes the same pass as a block that landed by itself.
    if (verem.mozdulhat_e(0, -1)) {
        mutatás(verem.lejjebb());
        return;
    }
    timer_ejtés.stop();
    eltüntetés();
}

void frm_betűpotyogó::ejtés_vége()
{
    // The flag is cleared with the timer, because szünet stops the timer alone and reads the flag
    // to know whether to start it again.
    ejtés_folyik = false;
    timer_ejtés.stop();
}

void frm_betűpotyogó::szünet()
{
    Timer_potyog.stop();
    timer_ejtés.stop();
    // The window may be closed and destroyed while the pause window runs its event loop, so őr is
    // tested before any member is touched again.
    játékkészlet::Ablakőr őr(this);
    windows::window<közös::frm_szünet>().mutatás(*this);
    if (!őr)
        return;
    // A drop goes on where it stopped; the falling steps come back only
    // when no drop runs, or they would land the block inside it.
    if (ejtés_folyik)
        timer_ejtés.start();
    else if (verem.van_elem() && !vissza.isActive() && !timer_várj.isActive())
        Timer_potyog.start();
}

void frm_betűpotyogó::játék_vége()
{
    // The list and the panel are modal: nothing of the game may run under
    // them, the countdown included, which follows them.
    időzítők_leállítása();
    játékkészlet::Ablakőr őr(this);
    windows::window<frm_rekord>().játékosbesorolás(kRekordfájl, kRekordcím, verem.pont());
    if (!őr)
        return;
    frm_gratuláció::megjelenítés();
    if (!őr)
        return;
    // Puts the counter back to its start, so that the next tick sets up a new game.
    Module_hasznos::szöveg_illesztés(label_counter, QStringLiteral("4"));
    vissza.start();
}

void frm_betűpotyogó::időzítők_leállítása()
{
    Timer_potyog.stop();
    vissza.stop();
    timer_várj.stop();
    ejtés_vége();
}

void frm_betűpotyogó::mnu_újjáték_Click() { visszaszámlálás_indítása(); }

void frm_betűpotyogó::mnu_beállítások_Click()
{
    frm_betűpotyogó_beáll& d = windows::window<frm_betűpotyogó_beáll>();
    // The callback stays in the settings window after this method returns, so it holds a QPointer,
    // which turns null when this window is destroyed.
    QPointer<frm_betűpotyogó> ez(this);
    d.visszaszámlálás = [ez] {
        if (ez)
            ez->visszaszámlálás_indítása();
    };
    // Remembers which timers ran, so that a cancelled dialog does not start one that was idle. The
    // order must match the list of timers below. ejtés_folyik is left alone, so an interrupted
    // drop carries on.
    const std::array<bool, 4> futott = {Timer_potyog.isActive(), vissza.isActive(), timer_várj.isActive(),
                                        timer_ejtés.isActive()};
    Timer_potyog.stop();
    vissza.stop();
    timer_várj.stop();
    timer_ejtés.stop();
    // Clears the mark of an earlier opening; a leftover "ok" would be taken for a new game and
    // leave the timers stopped.
    d.Tag.clear();
    játékkészlet::Ablakőr őr(this);
    d.megjelenítés();
    if (!őr || d.Tag == QLatin1String("ok"))
        return;  // OK has started the countdown of a new game
    const std::array<QTimer*, 4> időzítők = {&Timer_potyog, &vissza, &timer_várj, &timer_ejtés};
    for (std::size_t i = 0; i < 4; ++i)
        if (futott[i])
            időzítők[i]->start();
}

void frm_betűpotyogó::mnu_sikerlista_Click()
{
    // Has to be a named object: it lives until the method ends and so spans the call below, where
    // a temporary would be gone at once.
    játékkészlet::Időzítőszünet szünet{&Timer_potyog, &vissza, &timer_várj, &timer_ejtés};
    windows::window<frm_rekord>().megmutat(kRekordfájl, kRekordcím);
}

void frm_betűpotyogó::mnu_súgó_Click()
{
    játékkészlet::Időzítőszünet szünet{&Timer_potyog, &vissza, &timer_várj, &timer_ejtés};
    játékkészlet::súgó_megnyitás(kSúgóoldal);
}

bool frm_betűpotyogó::bezárás()
{
    // Stopped before the settings window goes, so that no tick asks for settings during the
    // closing.
    időzítők_leállítása();
    windows::unload<frm_betűpotyogó_beáll>();
    return true;
}

bool frm_betűpotyogó::Form_KeyDown(QKeyEvent& event)
{
    const int k = event.key();
    // Other keys are reported as not handled; the five game keys count as handled even when they
    // have no effect.
    if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_P)
        return false;
    // Keys of the countdown and of a match's wait are lost, not queued.
    if (vissza.isActive() || timer_várj.isActive() || !verem.van_elem())
        return true;
    switch (k) {
    case Qt::Key_Left:
        mutatás(verem.balra());
        break;
    case Qt::Key_Right:
        mutatás(verem.jobbra());
        break;
    case Qt::Key_Up:
        mutatás(verem.forgatás());
        break;
    case Qt::Key_Down:
        // Pressing down again during a drop changes nothing, as ejtés returns at once.
        ejtés();
        break;
    // P is the one key left here, since the test at the top let through no others.
    default:
        szünet();
        break;
    }
    return true;
}

bool frm_betűpotyogó::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == &Label_szabályok || watched == &label_tovább) && event->type() == QEvent::MouseButtonPress) {
        mnu_súgó_Click();
        // The press is used up here; other events of the two labels go on to the base class.
        return true;
    }
    return Játékablak::eventFilter(watched, event);
}

} // namespace betűpotyogó
