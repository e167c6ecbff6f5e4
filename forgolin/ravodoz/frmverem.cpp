#include "forgolin/ravodoz/frmverem.h"

#include "forgolin/kozos/gyujtemeny.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/nevjegy.h"
#include "forgolin/kozos/uzenet.h"
#include "forgolin/ravodoz/frmverem_beall.h"
#include "forgolin/ravodoz/frmveremigennem.h"
#include "platform/rnd.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/windows/fitting.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/mentesi_hiba.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTime>
#include <map>

namespace forgolin {

using namespace ravodoz;

namespace {

const QString kKérdés = QStringLiteral("Ez nem volt az igazi. Majd a következő! Megpróbálod még egyszer?");
const QString kNincsKép =
    QStringLiteral("Nincs elég rövid nevű kép ehhez a játékhoz. Változtass a beállításokon!");
constexpr int kKockaidő = 15;   // ms between the frames of a slide
constexpr int kSétalépés = 60;  // ms a column of the cursor walk

frmverembeállítások& beáll() { return windows::window<frmverembeállítások>(); }

QString veremfájl() { return játékkészlet::beállításfájl(QStringLiteral("verem.ini")); }

} // namespace

void Cella::setText(const QString& szöveg)
{
    if (szöveg == szöveg_)
        return;
    szöveg_ = szöveg;
    update();
}

void Cella::setAlignment(Qt::Alignment igazítás)
{
    igazítás_ = igazítás;
    update();
}

void Cella::setFrameStyle(int keret)
{
    keret_ = keret;
    update();
}

void Cella::paintEvent(QPaintEvent*)
{
    if (szöveg_.isEmpty() && frameShape() == QFrame::NoFrame)
        return;
    QPainter p(this);
    tartalom(p, palette());
}

void Cella::rajzolás(QPainter& p, QPalette::ColorGroup csoport) const
{
    if (szöveg_.isEmpty() && frameShape() == QFrame::NoFrame && !autoFillBackground())
        return;
    // A widget never shown answers with the active colours whatever the
    // window's state; a shown one paints with its window's.
    QPalette paletta = palette();
    paletta.setCurrentColorGroup(csoport);
    p.save();
    p.translate(pos());
    p.setClipRect(rect());
    p.setBrush(QBrush());
    if (autoFillBackground())
        p.fillRect(rect(), paletta.brush(backgroundRole()));
    tartalom(p, paletta);
    p.restore();
}

void Cella::tartalom(QPainter& p, const QPalette& paletta) const
{
    if (szöveg_.isEmpty() && frameShape() == QFrame::NoFrame)
        return;
    p.setPen(QPen(paletta.brush(foregroundRole()), 1));
    p.setFont(font());
    const int árnyék = keret_ & QFrame::Shadow_Mask;
    const int vastagság = frameShape() == QFrame::NoFrame ? 0 : árnyék == QFrame::Plain ? 1 : 2;
    if (vastagság > 0) {
        QStyleOptionFrame keret;
        keret.initFrom(this);
        keret.palette = paletta;
        keret.rect = rect();
        keret.frameShape = frameShape();
        keret.lineWidth = 1;
        keret.midLineWidth = 0;
        if (árnyék == QFrame::Sunken)
            keret.state |= QStyle::State_Sunken;
        else if (árnyék == QFrame::Raised)
            keret.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_ShapedFrame, &keret, &p, this);
    }
    const QRect belső = rect().adjusted(vastagság, vastagság, -vastagság, -vastagság);
    if (szöveg_.isEmpty())
        return;
    if (igazítás_ != Qt::AlignCenter || szöveg_.isRightToLeft()) {
        const Qt::LayoutDirection irány = szöveg_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int jelzők = int(QStyle::visualAlignment(irány, igazítás_))
                           | (irány == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&p, belső, jelzők, paletta, isEnabled(), szöveg_, foregroundRole());
        return;
    }
    // A letter in the middle, placed as the style would place it, without
    // its laying out a paragraph for one line. The board shows a few dozen
    // letters of the same few fonts at every opening: each is measured once
    // for the run.
    if (vastagság > 0)
        p.setClipRect(belső, Qt::IntersectClip);
    struct Mértékek {
        double fölé = 0, alá = 0;
        QHash<QString, double> szélességek;
    };
    static QHash<std::pair<QFont, int>, Mértékek> betűk;
    const std::pair<QFont, int> kulcs{p.font(), p.device()->logicalDpiY()};
    auto hely = betűk.find(kulcs);
    if (hely == betűk.end()) {
        const QFontMetricsF mérő(p.font(), p.device());
        hely = betűk.insert(kulcs, {mérő.ascent(), mérő.descent(), {}});
    }
    Mértékek& m = hely.value();
    auto szél = m.szélességek.constFind(szöveg_);
    if (szél == m.szélességek.cend())
        szél = m.szélességek.insert(szöveg_, QFontMetricsF(p.font(), p.device()).horizontalAdvance(szöveg_));
    p.drawText(QPointF(belső.x() + (belső.width() - *szél) / 2, belső.y() + (belső.height() - (m.fölé + m.alá)) / 2 + m.fölé),
               szöveg_);
}

frmverem::frmverem()
    : mnufile(QStringLiteral("&Fájl"), this), mnusúgó(QStringLiteral("&Súgó"), this), cellatartó_(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Ravodoz"));
    menüsor.addMenu(&mnufile);
    menüsor.addMenu(&mnusúgó);
    menüpont(mnufile, QStringLiteral("&Beállítások..."), QKeySequence(Qt::CTRL | Qt::Key_B),
             [this] { mnubeállításokdlg_Click(); });
    mnufile.addSeparator();
    menüpont(mnufile, QStringLiteral("&Új játék"), QKeySequence(Qt::CTRL | Qt::Key_U), [this] { újjáték_Click(); });
    mnufile.addSeparator();
    menüpont(mnufile, QStringLiteral("&Kilép"), {}, [this] { kilép_Click(); });
    menüpont(mnusúgó, QStringLiteral("&Súgó..."), Qt::Key_F1, [this] { mnusúgósúgó_Click(); });
    mnusúgó.addSeparator();
    menüpont(mnusúgó, QStringLiteral("&Névjegy..."), {}, [this] { mnusúgónévjegy_Click(); });

    // The dialog lives for the run; this opening fills it from the file.
    frmverembeállítások& d = beáll();
    d.képnevek_váltás = [this] { képnevek_megjelenítése(); };
    d.új_játék = [this] { újjáték_Click(); };
    d.beállítás_betöltés(veremfájl());

    // The window's colour and the labels' font name as the styling below
    // gives them, given before the controls are put in: a palette or a font
    // given later is sent down to each of them anew. The cells, drawn as
    // labels, wear the labels' font name too.
    const közös::frm_referencia& referencia = windows::window<közös::frm_referencia>();
    windows::setBackColor(this, referencia.backColor());
    // The cells' parent holds every colour and font property as the window
    // gives it, none left to inheritance: it leaves the window once the
    // cells are placed (below).
    QPalette tartópaletta = palette();
    tartópaletta.setResolveMask(~QPalette::ResolveMask(0));
    cellatartó_.setPalette(tartópaletta);
    const QString betűnév = profil().controlFontName.isEmpty() ? referencia.fontName() : profil().controlFontName;
    // The cells take their font from their parent; the size fitted at the
    // last opening is the likely one again, checked below.
    static double előző_betűméret = 0;
    QFont cellabetű(QStringLiteral("Times New Roman"));
    cellabetű.setPointSize(18);
    const auto cellaméret = [&](double méret) {
        QFont f = cellabetű;
        f.setPointSizeF(méret);
        f.setFamily(betűnév);
        f = f.resolve(ügyfélterület.font());
        f.setResolveMask(QFont::AllPropertiesResolved);
        return f;
    };
    if (előző_betűméret > 0)
        cellatartó_.setFont(cellaméret(előző_betűméret));
    cellatartó_.hide();

    const double cw = 390, ch = 465, l0 = 120, t0 = 360;
    for (int i = 0; i < kCellák; ++i) {
        auto& b = betű[std::size_t(i)];
        b.setParent(&cellatartó_);
        windows::place(&b, l0 + (i % kOszlopok) * cw, t0 + (i / kOszlopok) * ch, cw, ch);
        b.setAlignment(Qt::AlignCenter);
        b.kattintáskor = [this, i] { betű_Click(i); };
    }
    const double kw = 1320, kh = 1320, nh = 255;
    const double bal = l0 + kOszlopok * cw + 300;
    const double felső = t0 + kSorok * ch - 6 * kh;
    QFont névbetű(betűnév);
    névbetű.setPointSizeF(8.25);
    for (int k = 0; k < kHelyek; ++k) {
        auto& p = kép[std::size_t(k)];
        p.setParent(&ügyfélterület);
        const double x = bal + (k % 3) * kw, y = felső + (k / 3) * (nh + kh);
        windows::place(&p, x, y, kw, kh);
        windows::setBackColor(&p, Qt::white);
        p.setMouseTracking(true);
        p.kattintáskor = [this, k] { kép_Click(k); };
        p.hide();
        QLabel& n = képnév[std::size_t(k)];
        n.setParent(&ügyfélterület);
        windows::place(&n, x, y + kh, 1335, nh);
        n.setAlignment(Qt::AlignCenter);
        n.setTextFormat(Qt::PlainText);
        n.setFont(névbetű);
        n.hide();
    }
    ügyfélterület.setMouseTracking(true);
    windows::setupWindow(this, bal + 3 * kw + 200, felső + 6 * (nh + kh) - nh + 1000,
                         windows::BorderStyle::fixedSingle);
    méretezés(0.9);

    // The largest whole size at which "dzs" still fits a cell.
    cella0_ = windows::placeOf(&betű[0]);
    const QFont minta = cellabetű.resolve(ügyfélterület.font());
    int méret = 8;
    for (;; ++méret) {
        const auto m = windows::measurer().measure(minta, méret, QStringLiteral("dzs"));
        if (!(m.width < cella0_.width && m.height <= cella0_.height))
            break;
        if (méret > 200)
            break;
    }
    betűméret_ = std::max(1, méret - 1);
    if (betűméret_ != előző_betűméret) {
        cellatartó_.setFont(cellaméret(betűméret_));
        előző_betűméret = betűméret_;
    }
    ablak_formázás(*this);
    menü_igazítás();
    // Placed, scaled and styled with the window's controls, the cells leave
    // it, their parent a window of its own that is never shown: the
    // window's showing polishes each control it holds, which the cells,
    // drawn by the client area, do not need.
    cellatartó_.setParent(nullptr);

    animáció.setInterval(kKockaidő);
    connect(&animáció, &QTimer::timeout, this, [this] { animáció_lépés(); });
    séta.setInterval(kSétalépés);
    connect(&séta, &QTimer::timeout, this, [this] { séta_lépés(); });
    bemutató.setSingleShot(true);
    connect(&bemutató, &QTimer::timeout, this, [this] { bemutatás_vége(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The window's filter sees every event of the application from here
    // on, its controls' too.
    billentyűelőnézet();

    új_játék();
    tábla.kurzor_beállítás(4);
    kurzor_kiemelés();
}

frmverem::~frmverem()
{
    if (windows::isLoaded<frmverembeállítások>()) {
        beáll().képnevek_váltás = nullptr;
        beáll().új_játék = nullptr;
    }
}

Képellátás& frmverem::ellátás()
{
    // Listed once for the run, per data root (tests lay out several).
    static std::map<QString, std::unique_ptr<Képellátás>> ellátások;
    const QString mappa = képkészlet::útvonal_hozzá(adatgyökér(), QStringLiteral("kepek"));
    auto& e = ellátások[mappa];
    if (!e)
        e = std::make_unique<Képellátás>(mappa);
    return *e;
}

void frmverem::új_játék()
{
    Timer1.stop();
    for (int k = 0; k < kHelyek; ++k) {
        kép[std::size_t(k)].hide();
        kép[std::size_t(k)].clearPicture();
        kép[std::size_t(k)].setToolTip(kÜres);
        képnév[std::size_t(k)].setText(QString());
        képnév[std::size_t(k)].hide();
        név_illesztendő_[std::size_t(k)] = false;
    }
    kiemelés_levétele();
    tábla.ürítés();
    tábla.nyelvkód_beállítás(beáll().nyelv());
    nincs_kép_jelezve_ = false;
    // The cells show the letters of all the starting pictures at once.
    for (int i = 0; i < beáll().udképekszámakezdéskor.Value(); ++i)
        új_kép(false);
    cellák_frissítése();
    Timer1.setInterval(beáll().udfokozat.Value() * 10000 + 15000);
    Timer1.start();
}

void frmverem::újjáték_Click()
{
    új_játék();
    kurzor_kiemelés();
}

void frmverem::új_kép(bool cellákra)
{
    const std::vector<int> szabadok = tábla.szabad_helyek();
    if (szabadok.empty()) {
        vereség();
        return;
    }
    const int hely = szabadok[std::size_t(rnd::below(int(szabadok.size())))];
    auto& p = kép[std::size_t(hely)];
    const auto húzott = ellátás().húzás(tábla.láthatók_listája(), beáll().udszóhossz.Value(), tábla.nyelvkód(),
                                        [&p](const QString& útvonal) { return p.loadPicture(útvonal); });
    if (!húzott) {
        if (!nincs_kép_jelezve_)
            játékkészlet::nincs_feladat(kNincsKép);
        nincs_kép_jelezve_ = true;
        return;
    }
    if (!tábla.új_kép(hely, húzott->név)) {
        // No room for the letters: the board is as full as a full set of slots.
        p.clearPicture();
        vereség();
        return;
    }
    képfájl_[std::size_t(hely)] = húzott->képútvonal;
    p.setToolTip(húzott->név);
    p.show();
    képnév[std::size_t(hely)].setText(húzott->név);
    név_illesztendő_[std::size_t(hely)] = true;
    képnév_mutatása(hely, beáll().chbxképnevek.isChecked());
    if (cellákra)
        cellák_frissítése();
}

void frmverem::Timer1_Timer()
{
    ütemezés([this] { új_kép(); });
}

void frmverem::vereség()
{
    // No picture arrives under the question.
    Timer1.stop();
    játékkészlet::Ablakőr őr(this);
    for (;;) {
        frmveremigennem kérdés;
        kérdés.Label1.setText(kKérdés);
        kérdés.exec();
        if (!őr)
            return;
        if (kérdés.Tag == QLatin1String("True")) {
            új_játék();
            return;
        }
        if (kérdés.Tag == QLatin1String("False")) {
            teendők_.clear();
            close();
            return;
        }
    }
}

bool frmverem::Form_KeyDown(QKeyEvent& event)
{
    const int kulcs = event.key();
    const Qt::KeyboardModifiers mód = event.modifiers();
    ütemezés([this, kulcs, mód] { billentyű_lépés(kulcs, mód); });
    return true;
}

void frmverem::ütemezés(std::function<void()> teendő)
{
    if (bezárva_)
        return;
    teendők_.push_back(std::move(teendő));
    futtatás();
}

void frmverem::futtatás()
{
    if (fut_)
        return;
    fut_ = true;
    játékkészlet::Ablakőr őr(this);
    while (!elfoglalt_ && !teendők_.empty() && !bezárva_) {
        std::function<void()> f = std::move(teendők_.front());
        teendők_.pop_front();
        f();
        if (!őr)
            return;
    }
    fut_ = false;
}

void frmverem::billentyű_lépés(int kulcs, Qt::KeyboardModifiers módosítók)
{
    betűkiemelés(-1);
    const Jelentés j = tábla.billentyű(kulcs, módosítók);
    if (j.kilépés) {
        close();
        return;
    }
    teendők_.push_front([this] { győzelmi_próba(); });
    teendők_.push_front([this] { szóellenőrzés(); });
    lejátszás(j);
}

void frmverem::szóellenőrzés()
{
    const std::optional<Megfejtés> m = tábla.szóellenőrzés();
    if (!m)
        return;
    const int vár = beáll().udváridmegfejt.Value();
    if (vár > 0) {
        const Megfejtés megfejtés = *m;
        teendők_.push_front([this, megfejtés] { eltávolítás(megfejtés); });
        bemutatás(*m, vár);
    } else {
        eltávolítás(*m);
    }
}

void frmverem::győzelmi_próba()
{
    if (!tábla.nyert())
        return;
    játékkészlet::Ablakőr őr(this);
    {
        // Pictures added under the panel would be cleared by the new game,
        // and a full set would raise the loss question over it.
        játékkészlet::Időzítőszünet szünet{&Timer1};
        if (auto& g = játékkészlet::gratuláció())
            g();
    }
    if (őr)
        új_játék();
}

void frmverem::bemutatás(const Megfejtés& m, int másodperc)
{
    elfoglalt_ = true;
    const bool futott = Timer1.isActive();
    Timer1.stop();
    std::array<bool, kHelyek> látszott{};
    for (int k = 0; k < kHelyek; ++k) {
        látszott[std::size_t(k)] = !kép[std::size_t(k)].isHidden();
        kép[std::size_t(k)].hide();
        képnév[std::size_t(k)].hide();
    }
    kiemelés_levétele();
    auto& p = kép[std::size_t(m.hely)];
    const windows::Twips régi = windows::placeOf(&p);
    const windows::Twips hely3 = windows::placeOf(&kép[3]);
    const double névmagasság = windows::placeOf(&képnév[std::size_t(m.hely)]).height;
    windows::place(&p, hely3.left, hely3.top, 3 * régi.width, 3 * (névmagasság + régi.height));
    p.show();
    p.raise();
    for (int i = 0; i < kCellák; ++i)
        betű[std::size_t(i)].setVisible(i >= cella(kOlvasósor, m.kezdet) && i < cella(kOlvasósor, m.kezdet) + m.hossz);
    repaint();
    játékkészlet::hatáshang(QStringLiteral("swallow1.wav"));
    // Counted in whole clock seconds: the wait ends when the clock shows
    // that many seconds more, so it lasts up to one second less.
    bemutató.start(std::max(0, másodperc * 1000 - QTime::currentTime().msec()));
    bemutatás_után_ = [this, látszott, régi, futott, hely = m.hely] {
        játékkészlet::hatáshang(QStringLiteral("swallow1.wav"));
        for (int k = 0; k < kHelyek; ++k) {
            kép[std::size_t(k)].setVisible(látszott[std::size_t(k)]);
            képnév_mutatása(k, látszott[std::size_t(k)] && beáll().chbxképnevek.isChecked());
        }
        for (auto& b : betű)
            b.show();
        ügyfélterület.update();
        kurzor_kiemelés();
        windows::place(&kép[std::size_t(hely)], régi);
        if (futott)
            Timer1.start();
    };
}

void frmverem::bemutatás_vége()
{
    bemutató.stop();
    if (auto után = std::exchange(bemutatás_után_, nullptr))
        után();
    elfoglalt_ = false;
    futtatás();
}

void frmverem::eltávolítás(const Megfejtés& m)
{
    kép[std::size_t(m.hely)].hide();
    kép[std::size_t(m.hely)].setToolTip(kÜres);
    képnév[std::size_t(m.hely)].hide();
    lejátszás(tábla.eltávolítás(m));
}

void frmverem::lejátszás(const Jelentés& j)
{
    const bool kiemelve = kurzor_kiemelve();
    kiemelés_levétele();
    cellák_frissítése();
    // The cells already hold the letters after the move; they start a
    // whole step back and slide into place.
    kockák_.clear();
    for (const Csúszás& cs : j.csúszások) {
        const auto kockák = képkockák(cs, int(cella0_.width), int(cella0_.height));
        const auto& vég = kockák.back().eltolások;
        for (const Képkocka& k : kockák) {
            std::vector<std::pair<int, QPointF>> kocka;
            for (std::size_t i = 0; i < k.eltolások.size(); ++i)
                kocka.emplace_back(k.eltolások[i].first, QPointF(k.eltolások[i].second - vég[i].second));
            kockák_.push_back(std::move(kocka));
        }
    }
    animáció_után_ = [this, j, kiemelve] {
        if (kiemelve || j.kurzor_mozdult)
            kurzor_kiemelés();
        if (const QString f = hangfájl(j.hang); !f.isEmpty())
            játékkészlet::hatáshang(f);
    };
    kocka_ = 0;
    if (kockák_.empty()) {
        animáció_vége();
        return;
    }
    elfoglalt_ = true;
    animáció.start();
}

void frmverem::animáció_lépés()
{
    if (kocka_ >= kockák_.size()) {
        animáció_vége();
        return;
    }
    for (const auto& [c, eltolás] : kockák_[kocka_])
        cella_helyre(c, eltolás);
    ++kocka_;
}

void frmverem::animáció_vége()
{
    animáció.stop();
    for (int i = 0; i < kCellák; ++i)
        cella_helyre(i);
    kockák_.clear();
    if (auto után = std::exchange(animáció_után_, nullptr))
        után();
    elfoglalt_ = false;
    futtatás();
}

void frmverem::cella_helyre(int c, QPointF eltolás)
{
    auto& b = betű[std::size_t(c)];
    const QRect előtte = b.geometry();
    windows::place(&b, cella0_.left + (c % kOszlopok) * cella0_.width + eltolás.x(),
                   cella0_.top + (c / kOszlopok) * cella0_.height + eltolás.y(), cella0_.width, cella0_.height);
    if (b.geometry() != előtte)
        cella_látványa(c, előtte);
}

void frmverem::cella_látványa(int c, const QRect& előtte)
{
    if (betű[std::size_t(c)].isHidden())
        return;
    ügyfélterület.update(előtte);
    ügyfélterület.update(betű[std::size_t(c)].geometry());
}

void frmverem::betű_Click(int c)
{
    ütemezés([this, c] {
        út_ = tábla.kurzorút(c);
        elfoglalt_ = true;
        séta_lépés();
        séta.start();
    });
}

void frmverem::séta_lépés()
{
    if (út_.empty()) {
        séta.stop();
        elfoglalt_ = false;
        futtatás();
        return;
    }
    kiemelés_levétele();
    tábla.kurzor_beállítás(út_.front());
    út_.erase(út_.begin());
    kurzor_kiemelés();
}

void frmverem::kurzor_kiemelés()
{
    kiemelés_levétele();
    const int c = cella(kOlvasósor, tábla.kurzor());
    auto& b = betű[std::size_t(c)];
    const QRect előtte = b.geometry();
    const windows::Twips t = windows::placeOf(&b);
    windows::place(&b, t.left - 50, t.top - 50, t.width + 100, t.height + 100);
    QFont f = b.font();
    f.setPointSizeF(betűméret_ + 4);
    b.setFont(f);
    b.setFrameStyle(QFrame::Box | QFrame::Plain);
    b.setAutoFillBackground(true);
    b.raise();
    kiemelt_cella_ = c;
    cella_látványa(c, előtte);
}

void frmverem::kiemelés_levétele()
{
    if (kiemelt_cella_ < 0)
        return;
    const int c = std::exchange(kiemelt_cella_, -1);
    auto& b = betű[std::size_t(c)];
    const QRect előtte = b.geometry();
    cella_helyre(c);
    QFont f = b.font();
    f.setPointSizeF(betűméret_);
    b.setFont(f);
    b.setFrameStyle(QFrame::NoFrame);
    b.setAutoFillBackground(false);
    cella_látványa(c, előtte);
}

void frmverem::cellák_frissítése()
{
    for (int i = 0; i < kCellák; ++i) {
        auto& b = betű[std::size_t(i)];
        // An empty cell shows nothing, and a label with no text has
        // nothing to lay out: the board has 170 of them.
        const QString látszó = tábla.foglalt(i) ? tábla.betű(i) : QString();
        if (b.text() != látszó) {
            b.setText(látszó);
            cella_látványa(i, b.geometry());
        }
        const bool piros = tábla.piros(i);
        if (b.font().bold() == piros)
            continue;
        QFont f = b.font();
        f.setBold(piros);
        b.setFont(f);
        QPalette p = b.palette();
        p.setColor(QPalette::WindowText, piros ? QColor(255, 0, 0) : QColor(0, 0, 0));
        b.setPalette(p);
        cella_látványa(i, b.geometry());
    }
}

void frmverem::betűkiemelés(int cél)
{
    if (tábla.betűkiemelés(cél, beáll().chb_betűkiemelés.isChecked()))
        cellák_frissítése();
}

void frmverem::képnevek_megjelenítése()
{
    const bool be = beáll().chbxképnevek.isChecked();
    for (int k = 0; k < kHelyek; ++k)
        képnév_mutatása(k, be && !kép[std::size_t(k)].isHidden());
}

void frmverem::képnév_mutatása(int hely, bool látszik)
{
    // A name is fitted to its label when it is first to be seen: with the
    // names switched off, as they start, the sizes tried would be wasted.
    QLabel& n = képnév[std::size_t(hely)];
    if (látszik && std::exchange(név_illesztendő_[std::size_t(hely)], false))
        szöveg_illesztés(n, n.text());
    n.setVisible(látszik);
}

void frmverem::kép_Click(int hely)
{
    játékkészlet::Időzítőszünet szünet{&Timer1};
    üzenet::megjelenítés(képfájl_[std::size_t(hely)], tábla.név(hely));
}

void frmverem::mnubeállításokdlg_Click()
{
    játékkészlet::Ablakőr őr(this);
    {
        játékkészlet::Időzítőszünet szünet{&Timer1};
        beáll().exec();
        if (!őr)
            return;
    }
    if (!beáll().chb_betűkiemelés.isChecked() && tábla.betűkiemelés(-1, true))
        cellák_frissítése();
}

void frmverem::mnusúgósúgó_Click()
{
    játékkészlet::Időzítőszünet szünet{&Timer1};
    súgó_megnyitása(QStringLiteral("Ravodoz  - A feladat.mht"));
}

void frmverem::mnusúgónévjegy_Click()
{
    játékkészlet::Időzítőszünet szünet{&Timer1};
    Névjegy névjegy(this);
    névjegy.exec();
}

bool frmverem::bezárás()
{
    // The settings chosen by hand are kept only now; a failure is told
    // while the window still stands.
    if (!bezárva_ && !beáll().beállítás_mentés(veremfájl(), tábla.nyelvkód()))
        windows::beállítás_nem_menthető(this, veremfájl());
    bezárva_ = true;
    teendők_.clear();
    Timer1.stop();
    animáció.stop();
    séta.stop();
    bemutató.stop();
    return true;
}

void frmverem::tábla_rajzolása(QPaintEvent& event)
{
    // The two frames, behind the transparent cells.
    QPainter p(&ügyfélterület);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(cellák_kerete(0, kSorok));
    p.drawRect(cellák_kerete(kOlvasósor, 1));
    // The cells in their stacking order, as they would paint over each other.
    const QPalette::ColorGroup csoport = ügyfélterület.palette().currentColorGroup();
    for (const QObject* o : cellatartó_.children())
        if (const auto* c = dynamic_cast<const Cella*>(o); c && !c->isHidden() && event.region().intersects(c->geometry()))
            c->rajzolás(p, csoport);
}

QRect frmverem::cellák_kerete(int első_sor, int sorok) const
{
    // Edge by edge, as the cells are placed: one cell's width rounded and
    // taken ten times strays from the last column by up to five pixels.
    const double bal = cella0_.left, fent = cella0_.top + első_sor * cella0_.height;
    const QPoint bal_felső(windows::toPixels(bal), windows::toPixels(fent));
    const QPoint jobb_alsó(windows::toPixels(bal + kOszlopok * cella0_.width),
                           windows::toPixels(fent + sorok * cella0_.height));
    return QRect(bal_felső, QSize(jobb_alsó.x() - bal_felső.x(), jobb_alsó.y() - bal_felső.y()));
}

void frmverem::egérgomb(QMouseEvent& event)
{
    const QPoint hol = event.position().toPoint();
    if (event.type() == QEvent::MouseButtonPress) {
        if (event.buttons() != event.button())
            return;
        // The topmost cell there, as the mouse would have found it.
        lenyomott_cella_ = -1;
        const QObjectList& cellák = cellatartó_.children();
        for (auto it = cellák.crbegin(); it != cellák.crend(); ++it)
            if (const auto* c = dynamic_cast<const Cella*>(*it); c && !c->isHidden() && c->geometry().contains(hol)) {
                lenyomott_cella_ = int(c - betű.data());
                break;
            }
        return;
    }
    const int c = lenyomott_cella_;
    if (event.buttons() == Qt::NoButton)
        lenyomott_cella_ = -1;
    if (c < 0 || event.button() != Qt::LeftButton)
        return;
    Cella& b = betű[std::size_t(c)];
    if (!b.isHidden() && b.geometry().contains(hol) && b.kattintáskor)
        b.kattintáskor();
}

bool frmverem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &ügyfélterület) {
        switch (event->type()) {
        case QEvent::Paint:
            tábla_rajzolása(*static_cast<QPaintEvent*>(event));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            egérgomb(*static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::MouseMove) {
        for (int k = 0; k < kHelyek; ++k)
            if (watched == &kép[std::size_t(k)]) {
                // Taken here: passed on, the window under it would clear
                // the highlighting again.
                betűkiemelés(k);
                return true;
            }
        if (watched == &ügyfélterület || qobject_cast<QLabel*>(watched) || dynamic_cast<Cella*>(watched))
            betűkiemelés(-1);
    }
    return Játékablak::eventFilter(watched, event);
}

} // namespace forgolin
