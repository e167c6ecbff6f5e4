/*
 * Runs the board: deals the pairs, turns cards on clicks, and clears a found pair or turns a wrong
 * one back. A click goes through kép_MouseUp() to kártya_felfordítás(), which asks fordulás what
 * the card means and queues flips, waits and clean-up in lépéssor. The queued steps run later, so
 * they keep their own state and read the settings afresh. Those settings live in the hidden
 * dialog, which is loaded before the first deal and unloaded only after the queue has stopped.
 * beáll() resets the whole state for a new game.
 */
#include "forgolin/zaduzevuzu/frm_zaduzevuzu.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "forgolin/kozos/uzenet.h"
#include "forgolin/zaduzevuzu/beallitasok.h"
#include "forgolin/zaduzevuzu/frm_mobrit_beall.h"
#include "platform/form.h"
#include "platform/picture/picture.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

namespace forgolin {

namespace {

// Measures are in twips, 1440 to the inch: at 96 dots per inch a card of 1335 is 89 pixels wide.
constexpr double kKártya = 1335;
constexpr double kBal = 120;
constexpr double kFelső = 360;

QString képfájl(int k) { return Module_hasznos::képadatbázis[std::size_t(k)][Module_hasznos::mező_kép]; }

QFont kártyabetű()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(9.75);
    return f;
}

} // namespace

void Kártyahely::mouseReleaseEvent(QMouseEvent* e)
{
    windows::PictureBox::mouseReleaseEvent(e);
    // A release outside the card does not count, so a press can be taken back by dragging off it.
    // The handler comes last, after the base class has finished with the event.
    if (rect().contains(e->position().toPoint()) && felengedéskor)
        felengedéskor(e->button());
}

frm_zaduzevuzu::frm_zaduzevuzu()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), nemkép(&ügyfélterület),
      Label_feladat(&ügyfélterület), labszópárok(&ügyfélterület), időkijelző(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Zaduzevuzu"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 9870 - keret.width(), 8670 - keret.height());

    Játékmenü menü;
    menü.új_játék = QStringLiteral("&Új játék");
    menü.új_játék_billentyű = QKeySequence(Qt::CTRL | Qt::Key_N);
    menü.beállítások = QStringLiteral("&Beállítások") + QString(32, QLatin1Char(' '));
    menü.beállítások_billentyű = QKeySequence(Qt::CTRL | Qt::Key_B);
    menü.beállítások_kezelő = [this] { mnu_beállítások_Click(); };
    menü.beállítások_új_játék_után = true;
    menü.kilép = QStringLiteral("&Kilép");
    menü.súgó_szóközök = 21;
    menü.súgóoldal = QStringLiteral("Zaduzevuzu - a feladat.mht");
    játékmenü(*this, mnu_fájl, mnu_súgó, menü, [this] { beáll(); });

    windows::place(&Label_feladat, 120, 0, 7935, 375);
    Label_feladat.setAlignment(Qt::AlignCenter);
    Label_feladat.setText(QStringLiteral("Keresd meg az összetartozó párokat!"));
    for (int i = 0; i < zaduzevuzu::kHelyek; ++i) {
        Kártyahely& k = kép[std::size_t(i)];
        k.setParent(&ügyfélterület);
        windows::place(&k, kBal + zaduzevuzu::oszlopa(i) * kKártya, kFelső + zaduzevuzu::sora(i) * kKártya, kKártya,
                       kKártya);
        QLabel& l = képszöveg[std::size_t(i)];
        // The label is a child of its card: it is placed relative to the card, is cut off at the
        // card's edge, and disappears when the card is hidden.
        l.setParent(&k);
        l.setText(QStringLiteral("Label1"));
        l.setAlignment(Qt::AlignCenter);
        l.setFont(kártyabetű());
        windows::place(&l, 0, 0, kKártya, 375);
        l.hide();
        k.felengedéskor = [this, i](Qt::MouseButton gomb) { kép_MouseUp(i, gomb); };
    }
    // Stays hidden. Its width serves as the full card width for the animations, which cannot ask
    // the cards themselves while these are shrinking.
    windows::place(&nemkép, kBal, kFelső, kKártya, kKártya);
    windows::setBackColor(&nemkép, kHátszín);
    nemkép.hide();
    windows::place(&labszópárok, 120, 8280, 6255, 300);
    labszópárok.setWordWrap(true);
    QFont kicsi(QStringLiteral("Times New Roman"));
    kicsi.setPointSizeF(8.25);
    labszópárok.setFont(kicsi);
    labszópárok.setText(QStringLiteral("Az egér jobb gombjával a képre kattintva segítséget kap."));
    windows::place(&időkijelző, 6945, 8280, 1095, 300);
    időkijelző.setAlignment(Qt::AlignCenter);
    időkijelző.setText(QStringLiteral("00:00:00"));

    // The dialog holds the live settings: loaded first, hidden.
    frm_móbrit_beáll& beáll_ablak = windows::window<frm_móbrit_beáll>();
    beáll_ablak.szópárszámkijelző.setText(QStringLiteral(" ") + QString::number(beáll_ablak.szópárszám.Value()));
    beáll_ablak.txtbetűméret.setText(QStringLiteral(" ") + QString::number(beáll_ablak.udbetűméret.Value()));

    megnyitás(*this, Label_feladat, 0.98);
    // Taken once the window has its final scale and before any flip can narrow the first card.
    // Every later layout starts from this place.
    rács_ = windows::placeOf(&kép[0]);
    kártyák_elrendezése();
    labszópárok.setVisible(beállítások().segítség);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();
    raise();
    // Comes last because the deal needs the dialog's settings and the laid-out cards. While the
    // window is not yet visible, showing the pictures is left to showEvent().
    beáll();
}

frm_zaduzevuzu::~frm_zaduzevuzu() = default;

// Gives the dialog's own struct, not a copy, so a change made there is seen at the next read, even
// by a step already queued. beáll() takes a copy to deal with one set of values.
const zaduzevuzu::Beállítások& frm_zaduzevuzu::beállítások()
{
    return windows::window<frm_móbrit_beáll>().beállítások;
}

void frm_zaduzevuzu::kártyák_elrendezése()
{
    // From the first card as it stood when the window was scaled: a deal
    // that cuts an animation short finds every place whole again.
    const windows::Twips első = rács_;
    for (int i = 0; i < zaduzevuzu::kHelyek; ++i)
        windows::place(&kép[std::size_t(i)], első.left + zaduzevuzu::oszlopa(i) * első.width,
                       első.top + zaduzevuzu::sora(i) * első.height, első.width, első.height);
    const windows::Twips utolsó = windows::placeOf(&kép[zaduzevuzu::kHelyek - 1]);
    // The line under the board keeps inside the window: scaled to the
    // screen, the board may leave it less than its design height.
    const double alja = form::pixelsToTwips(ügyfélterület.height());
    for (QLabel* l : {&labszópárok, &időkijelző}) {
        windows::Twips t = windows::placeOf(l);
        t.top = utolsó.top + utolsó.height;
        // Ends the line at the bottom of the client area: with 200 twips left under the board, a
        // label 300 high is cut to 200.
        t.height = std::min(t.height, alja - t.top);
        windows::place(l, t);
    }
}

// A card's Tag holds the picture's index as text. The empty Tag of an unused place does not
// convert and gives -1, which the callers take as no card.
int frm_zaduzevuzu::tag(int i) const
{
    bool ok = false;
    const int k = kép[std::size_t(i)].Tag.toString().toInt(&ok);
    return ok ? k : -1;
}

QString frm_zaduzevuzu::képnévnyelv(const QVariant& index) const
{
    bool ok = false;
    const int k = index.toString().toInt(&ok);
    // A place without a card has no name. betűméretállítás() relies on this, as it asks for all
    // places.
    if (!ok)
        return {};
    const zaduzevuzu::Beállítások& b = beállítások();
    return zaduzevuzu::kártyaszöveg(k, b.magyar(), b.szótagolva);
}

// The label is only hidden and keeps its text; felfordítva() sets it anew when the word is needed.
void frm_zaduzevuzu::lefordítás(int i)
{
    kép[std::size_t(i)].clearPicture();
    windows::setBackColor(&kép[std::size_t(i)], kHátszín);
    képszöveg[std::size_t(i)].hide();
}

// Starts a new game from any state. The queue is stopped before the cards are cleared, since its
// steps would otherwise go on moving cards of the old deal.
void frm_zaduzevuzu::beáll()
{
    const zaduzevuzu::Beállítások b = beállítások();
    // Pictures of an earlier deal that were never shown must not appear before this one.
    bemutatandó_.clear();
    lépéssor.leállítás();
    fordulás.vége();
    kártyák_elrendezése();
    for (int i = 0; i < zaduzevuzu::kHelyek; ++i) {
        képszöveg[std::size_t(i)].setText(QString());
        // The empty Tag makes tag() give -1, so a place that gets no card in this deal answers no
        // click.
        kép[std::size_t(i)].Tag = QString();
        lefordítás(i);
        kép[std::size_t(i)].hide();
        felfedve[std::size_t(i)] = false;
        képkártya[std::size_t(i)] = false;
    }

    zaduzevuzu::Osztáskérés kérés;
    kérés.párok = b.szópárszám;
    kérés.betűhatár = b.betűhatár();
    kérés.magyar = b.magyar();
    kérés.szótagolva = b.szótagolva;
    // The card's own letters at the design size must stand narrower than
    // the card.
    QFont betű = képszöveg[0].font();
    betű.setPointSizeF(9.75);
    const QFontMetricsF mérték(betű);
    const double kártyaszélesség = windows::placeOf(&kép[0]).width;
    kérés.elfér = [&](const QString& s) {
        // Pixels are turned into twips for the comparison: 60 pixels at 96 dots per inch are 900,
        // well within a card of 1335.
        return mérték.horizontalAdvance(s) * form::kTwipsPerInch / form::screenDotsPerInch() < kártyaszélesség;
    };
    // Reads the picture just to learn whether it can be read, so that a missing file is not dealt
    // as a pair.
    kérés.betölthető = [](int k) { return !picture::load(képfájl(k)).isNull(); };
    const std::vector<zaduzevuzu::Pár> párok = zaduzevuzu::osztás(kérés);

    van_játék_ = int(párok.size()) >= zaduzevuzu::kLegkevesebbPár;
    if (!van_játék_) {
        // No board and no clock running for it: the window stays, as every
        // game of the collection that has no task does, and other settings
        // or "Új játék" try again.
        Timer1_Timer();
        játékkészlet::nincs_feladat(frm_móbrit_beáll::kNincsElég);
        return;
    }
    const bool most_mutatja = b.bemutatás && isVisible();
    // Kept for showEvent(), as there is no visible window to show them over yet.
    if (b.bemutatás && !most_mutatja)
        bemutatandó_ = párok;
    for (const zaduzevuzu::Pár& p : párok) {
        // Each pair is shown before its two cards are laid out. A false answer means the window is
        // gone, and no member may be touched after it.
        if (most_mutatja && !bemutatás({p}))
            return;
        for (int hely : {p.képhely, p.párhely}) {
            // Both cards carry the same picture index, which is how fordulás recognises a pair.
            // képkártya marks which of the two always shows the picture.
            kép[std::size_t(hely)].Tag = QString::number(p.kép);
            kép[std::size_t(hely)].show();
            képkártya[std::size_t(hely)] = hely == p.képhely;
        }
    }
    update();
    // Must follow the dealing: the size is worked out from the names behind the Tags.
    betűméretállítás();
    // Set after the pictures have been shown, so that looking at them does not count as playing
    // time.
    kezdési_idő = most();
    Timer1_Timer();
}

bool frm_zaduzevuzu::bemutatás(const std::vector<zaduzevuzu::Pár>& párok)
{
    const játékkészlet::Ablakőr őr(this);
    for (const zaduzevuzu::Pár& p : párok) {
        üzenet::megjelenítés(képfájl(p.kép), p.szöveg);
        // The window may be closed while a picture is on display. The guard is asked before the
        // loop goes on, and false tells the caller to leave at once.
        if (!őr)
            return false;
    }
    return true;
}

void frm_zaduzevuzu::showEvent(QShowEvent* event)
{
    Játékablak::showEvent(event);
    // Put off until the show event is over, because the showing may take long. With this window as
    // context, the call is dropped if the window is destroyed first.
    if (!bemutatandó_.empty())
        QTimer::singleShot(0, this, [this] {
            // The list is emptied as it is taken, so a second call queued by another show event
            // finds nothing to do.
            const std::vector<zaduzevuzu::Pár> párok = std::exchange(bemutatandó_, {});
            if (párok.empty() || !isVisible() || !bemutatás(párok))
                return;
            // The game starts when the showing ends.
            kezdési_idő = most();
            Timer1_Timer();
        });
}

void frm_zaduzevuzu::felirat_középre(int i)
{
    QLabel& l = képszöveg[std::size_t(i)];
    const QSize px = l.sizeHint();
    const double w = form::pixelsToTwips(px.width());
    const double h = form::pixelsToTwips(px.height());
    const windows::Twips k = windows::placeOf(&kép[std::size_t(i)]);
    // Relative to the card: a text 435 wide on a card of 1335 starts at 450.
    windows::place(&l, (k.width - w) / 2, (k.height - h) / 2, w, h);
}

void frm_zaduzevuzu::betűméretállítás()
{
    QStringList szövegek;
    // The names behind picture cards are measured too, since such a card shows its name if the
    // picture cannot be read. One size then serves the whole board.
    for (const Kártyahely& k : kép)
        szövegek << képnévnyelv(k.Tag);
    const windows::Twips kártya = windows::placeOf(&kép[0]);
    const int pont = zaduzevuzu::kártyabetűméret(windows::measurer(), képszöveg[0].font(), szövegek, kártya.width,
                                                 kártya.height);
    for (int i = 0; i < zaduzevuzu::kHelyek; ++i) {
        QFont f = képszöveg[std::size_t(i)].font();
        f.setPointSize(pont);
        képszöveg[std::size_t(i)].setFont(f);
        // A new font changes the size the text needs, so each label has to be centred again.
        felirat_középre(i);
    }
}

// Playing time and waits all go by this one clock, so a replacement set in óra moves them
// together.
qint64 frm_zaduzevuzu::most() { return óra ? óra() : QDateTime::currentMSecsSinceEpoch(); }

void frm_zaduzevuzu::Timer1_Timer()
{
    const QString szöveg = zaduzevuzu::időtartam(van_játék_ ? most() - kezdési_idő : 0);
    // The waits call this at every step; setting the text only when it differs spares needless
    // repainting.
    if (időkijelző.text() != szöveg)
        időkijelző.setText(szöveg);
}

void frm_zaduzevuzu::kép_MouseUp(int i, Qt::MouseButton gomb)
{
    if (gomb == Qt::RightButton)
        segítség(i);
    else if (zaduzevuzu::fordító_gomb(gomb))
        kártya_felfordítás(i);
}

void frm_zaduzevuzu::segítség(int k)
{
    const int t = tag(k);
    // Refuses while a turn is being resolved, and on a place without a card.
    if (foglalt() || t < 0)
        return;
    const zaduzevuzu::Beállítások& b = beállítások();
    if (!zaduzevuzu::segítség_jár(b.segítség, b.segít, felfedve[std::size_t(k)]))
        return;
    üzenet::megjelenítés(képfájl(t), képnévnyelv(QString::number(t)));
}

void frm_zaduzevuzu::kártya_felfordítás(int k)
{
    // Clicks while a turn is being resolved are lost, not kept for later.
    if (foglalt() || kép[std::size_t(k)].isHidden())
        return;
    // Read before felfordítás(), which records a first card as the waiting one. In the pair and
    // wrong-pair cases this is the partner; for a first card it is -1 and goes unused.
    const int várakozó = fordulás.várakozó();
    const zaduzevuzu::Lépés lépés = fordulás.felfordítás(k, tag(k));
    if (lépés == zaduzevuzu::Lépés::semmi)
        return;
    // The first flip closes the card to zero width, the face changes while it is closed, and the
    // second flip opens it.
    fordítás_animáció(k);
    lépéssor.azonnal([this, k] { felfordítva(k); });
    fordítás_animáció(k);
    switch (lépés) {
    case zaduzevuzu::Lépés::várakozik:
        // Only the waiting card is marked. The second card never is, so help limited to face-up
        // cards applies to the first one alone.
        lépéssor.azonnal([this, k] { felfedve[std::size_t(k)] = true; });
        break;
    case zaduzevuzu::Lépés::pár:
        várakozás(false);
        pár_eltüntetés(k, várakozó);
        lépéssor.azonnal([this, k, várakozó] {
            felfedve[std::size_t(k)] = felfedve[std::size_t(várakozó)] = false;
            // Done as the last step, not when queued: until then the partner stays recorded as
            // waiting.
            fordulás.vége();
            for (const Kártyahely& h : kép)
                if (h.isVisibleTo(this))
                    return;
            // The board is empty: the panel, then a new game.
            const játékkészlet::Ablakőr őr(this);
            játékkészlet::gratuláció()();
            if (őr)
                beáll();
        });
        break;
    case zaduzevuzu::Lépés::rossz_pár:
        várakozás(true);
        // Only the second card closes, changes and opens again; the first is turned in the middle
        // step.
        fordítás_animáció(k);
        lépéssor.azonnal([this, k, várakozó] {
            lefordítás(k);
            // The first card turns back at once, without a flip.
            lefordítás(várakozó);
        });
        fordítás_animáció(k);
        lépéssor.azonnal([this, k, várakozó] {
            felfedve[std::size_t(k)] = felfedve[std::size_t(várakozó)] = false;
            fordulás.vége();
        });
        break;
    case zaduzevuzu::Lépés::semmi:
        break;
    }
}

void frm_zaduzevuzu::felfordítva(int k)
{
    const int t = tag(k);
    Kártyahely& kártya = kép[std::size_t(k)];
    QLabel& szöveg = képszöveg[std::size_t(k)];
    windows::setBackColor(&kártya, kArcszín);
    // With "Kép - Kép" both cards show the picture; with "Kép - Szó" only the one marked at the
    // deal does.
    const bool képpel = képkártya[std::size_t(k)] || !beállítások().szókártya();
    // A picture that cannot be read any more shows the word instead, or an
    // empty face; the game goes on.
    if (képpel && kártya.loadPicture(képfájl(t)))
        return;
    szöveg.setText(képnévnyelv(QString::number(t)));
    szöveg.setVisible(!szöveg.text().isEmpty());
    felirat_középre(k);
}

void frm_zaduzevuzu::várakozás(bool rossz_pár)
{
    // The step is run repeatedly until it returns true, so the start time is shared between runs.
    // It is taken at the first run: the flips queued before it do not shorten the wait.
    auto kezdet = std::make_shared<std::optional<qint64>>();
    lépéssor.hozzá([this, kezdet, rossz_pár] {
        if (!*kezdet)
            *kezdet = most();
        // The clock goes on during the wait, from the same clock.
        Timer1_Timer();
        const qint64 eltelt = most() - **kezdet;
        // The reveal time is read at every run, so a changed setting takes effect even during the
        // wait.
        return rossz_pár ? zaduzevuzu::rossz_pár_várakozás_vége(eltelt, zaduzevuzu::időszöveg(beállítások().várid))
                         : zaduzevuzu::pár_várakozás_vége(eltelt);
    });
}

// One half of a flip. The card's width at the first run decides the direction, so the same call
// closes an open card and opens a closed one.
void frm_zaduzevuzu::fordítás_animáció(int i)
{
    struct Állapot {
        bool elkezdve = false;
        int s = 0;
        int irány = 0;
        int n = 10;
        double W = 0;
        double c = 0;
    };
    auto á = std::make_shared<Állapot>();
    lépéssor.hozzá([this, i, á] {
        Kártyahely& kártya = kép[std::size_t(i)];
        if (!á->elkezdve) {
            á->elkezdve = true;
            const zaduzevuzu::Beállítások& b = beállítások();
            const windows::Twips t = windows::placeOf(&kártya);
            á->W = windows::placeOf(&nemkép).width;
            // The centre is fixed once and each frame is placed around it, so rounding cannot make
            // the card drift.
            á->c = std::floor(t.left + t.width / 2);
            á->n = std::max(1, b.finomság);
            // 15 twips are one pixel at 96 dots per inch; a card no wider than that counts as
            // closed.
            const bool nyitva = t.width > 15;
            if (nyitva)
                játékkészlet::hatáshang(QStringLiteral("moving.wav"));
            // Without animation the step ends here, and the card keeps its full width while its
            // face changes.
            if (!b.animáció)
                return true;
            á->s = nyitva ? á->n : 0;
            á->irány = nyitva ? -1 : 1;
        }
        const windows::Twips t = windows::placeOf(&kártya);
        // With 10 steps and a full width of 1335, step 5 is 667.5 wide.
        const double szélesség = á->s * á->W / á->n;
        windows::place(&kártya, á->c - szélesség / 2, t.top, szélesség, t.height);
        QLabel& szöveg = képszöveg[std::size_t(i)];
        windows::Twips l = windows::placeOf(&szöveg);
        l.left = szélesség / 2 - l.width / 2;
        windows::place(&szöveg, l);
        if (képkockánként)
            képkockánként(i, windows::placeOf(&kártya));
        á->s += á->irány;
        // Ends only past either end, so both zero and full width are drawn: 10 steps make 11
        // frames.
        return á->s < 0 || á->s > á->n;
    });
}

// Sizes a card around a fixed centre and centres its label in it. On a card smaller than its text
// the label's offsets turn negative, so the text is cut evenly on both sides.
void frm_zaduzevuzu::kártyaméret(int i, double szélesség, double magasság, QPointF közép)
{
    windows::place(&kép[std::size_t(i)], közép.x() - szélesség / 2, közép.y() - magasság / 2, szélesség, magasság);
    QLabel& szöveg = képszöveg[std::size_t(i)];
    windows::Twips l = windows::placeOf(&szöveg);
    l.left = (szélesség - l.width) / 2;
    l.top = (magasság - l.height) / 2;
    windows::place(&szöveg, l);
}

void frm_zaduzevuzu::pár_eltüntetés(int a, int b)
{
    struct Állapot {
        bool elkezdve = false;
        int s = 0;
        int n = 10;
        bool animáció = true;
        double W = 0;
        QPointF közép[2];
    };
    auto á = std::make_shared<Állapot>();
    lépéssor.hozzá([this, a, b, á] {
        const int helyek[2] = {a, b};
        if (!á->elkezdve) {
            á->elkezdve = true;
            á->W = windows::placeOf(&nemkép).width;
            for (int j = 0; j < 2; ++j) {
                const windows::Twips t = windows::placeOf(&kép[std::size_t(helyek[j])]);
                // Taken before the shrinking starts, so that both cards shrink in place and return
                // to exactly this centre.
                á->közép[j] = QPointF(t.left + t.width / 2, t.top + t.height / 2);
            }
            const bool dicséret = windows::window<közös::frm_hangbeáll>().chk_hang_a_feladatokban_helyes.isChecked();
            játékkészlet::hatáshang(dicséret ? QStringLiteral("swallow1.wav") : QStringLiteral("moving.wav"));
            const zaduzevuzu::Beállítások& beáll = beállítások();
            á->n = std::max(1, beáll.finomság);
            á->animáció = beáll.animáció;
            á->s = á->n;
        }
        // Runs from n down to 0, one frame a call. Without animation it is skipped, and the first
        // run goes straight to the hiding.
        if (á->animáció && á->s >= 0) {
            const double méret = á->s * á->W / á->n;
            for (int j = 0; j < 2; ++j) {
                kártyaméret(helyek[j], méret, méret, á->közép[j]);
                if (képkockánként)
                    képkockánként(helyek[j], windows::placeOf(&kép[std::size_t(helyek[j])]));
            }
            --á->s;
            return false;
        }
        // Hidden at full size, face down: each place is whole for the next deal.
        for (int j = 0; j < 2; ++j) {
            kép[std::size_t(helyek[j])].hide();
            lefordítás(helyek[j]);
            kártyaméret(helyek[j], á->W, á->W, á->közép[j]);
        }
        return true;
    });
}

void frm_zaduzevuzu::mnu_beállítások_Click() { windows::window<frm_móbrit_beáll>().megjelenítés(); }

bool frm_zaduzevuzu::bezárás()
{
    // An animation cut short ends here: nothing of the turn runs after.
    lépéssor.leállítás();
    // Follows the stop of the queue, because the queued steps read their settings from this
    // dialog.
    windows::unload<frm_móbrit_beáll>();
    return true;
}

} // namespace forgolin
