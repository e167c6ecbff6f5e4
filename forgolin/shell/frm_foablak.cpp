/*
 * Runs the text main window: game buttons round a decoration box that either shows pictures with
 * their names or draws moving patterns. Timer1 leads to ütemezett_tick, which turns elapsed time
 * into decoration ticks, and each tick follows the mode that the settings window's checkbox gives
 * at that moment. Starting a game stops the timer, restarts it afterwards and goes through
 * visszatérés, which resets the decoration just as showing the window does. The exit command, the
 * dialog's rejection and the close button all end in program_befejezés, which saves the switches
 * before it closes the dialog.
 */
#include "forgolin/shell/frm_foablak.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/shell/foablak_kinezet.h"
#include "forgolin/shell/foablak_menu.h"
#include "forgolin/shell/frm_foablak_beallitasok.h"
#include "forgolin/shell/frm_grafikus_foablak.h"
#include "forgolin/shell/global.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/gamekit/foablak_csempe.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/fitted_sizes.h"
#include "shared/windows/main_window.h"
#include "shared/windows/fitting.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <optional>

namespace forgolin {

namespace {

// The switches as `forgo.ozv` keeps them: the drawing first, then the
// letter swap.
struct Kapcsolók {
    bool rajz = false;
    bool forgolinázás = false;
    // The order of these calls is the order in the file; turning it round would exchange the two
    // switches in files already saved.
    void mezők(játékkészlet::Beállításmezők& m) { m.jelölő(rajz).jelölő(forgolinázás); }
};

frm_főablak_beállítások& beállítások() { return windows::window<frm_főablak_beállítások>(); }

} // namespace

// A caption does more than label its button: the constructor and cmd_játék_Click find the game by
// it through feladat_gombfelirattal. A caption changed here alone, even by its & mark, may no
// longer match and leave the button dimmed.
const std::array<frm_főablak::Gomb, kFeladatszám>& frm_főablak::gombok()
{
    // A left column at 120, a right column at 7920 with the help button in
    // it, and a row along the bottom.
    static const std::array<Gomb, kFeladatszám> g = {{
        {QStringLiteral("&Forgolin"), 7920, 4320},
        {QStringLiteral("&Ravodoz"), 7920, 3480},
        {QStringLiteral("&Betűválogató"), 120, 2640},
        {QStringLiteral("&Zaduzevuzu"), 7920, 120},
        {QStringLiteral("Betű&felesleg"), 120, 960},
        {QStringLiteral("Betű&nézegető"), 120, 120},
        {QStringLiteral("&Szólánc"), 7920, 1800},
        {QStringLiteral("&Lóugrás"), 7920, 2640},
        {QStringLiteral("&Szótagoló"), 120, 5160},
        {QStringLiteral("&Betűhiány"), 120, 1800},
        {QStringLiteral("&Rövid-hosszú"), 120, 4320},
        {QStringLiteral("&Hol van?"), 120, 6000},
        {QStringLiteral("&Szótagkereső"), 7920, 960},
        {QStringLiteral("&Betűkeverő"), 120, 3480},
        {QStringLiteral("&Merre mutat?"), 120, 6840},
        {QStringLiteral("&Képhatározó"), 3960, 6840},
        {QStringLiteral("&Mondat-kép"), 2040, 6840},
        {QStringLiteral("&Igaz-hamis"), 6000, 6840},
        {QStringLiteral("&Mondatpárosító"), 7920, 6840},
        {QStringLiteral("Szó&Villám"), 7920, 6000},
    }};
    return g;
}

// Milliseconds from a steady clock that starts at the first call, so setting the system's time
// neither brings ticks early nor holds them back. This clock, the date clock and the random source
// are returned by reference, so a caller can put another function in their place.
std::function<double()>& frm_főablak::ütemóra()
{
    static std::function<double()> most = [] {
        static QElapsedTimer óra = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return double(óra.nsecsElapsed()) / 1e6;
    };
    return most;
}

std::function<double()>& frm_főablak::óra()
{
    // Days since 30 December 1899, as the window's dates count them.
    static std::function<double()> most = [] {
        // 25569 days lie between that date and 1 January 1970, where the millisecond count starts:
        // 0 ms gives 25569.0 and twelve hours later gives 25569.5.
        return double(QDateTime::currentMSecsSinceEpoch()) / 86400000.0 + 25569.0;
    };
    return most;
}

std::function<double()>& frm_főablak::véletlen()
{
    static std::function<double()> v = [] { return rnd::next(); };
    return v;
}

bool& frm_főablak::befejezve()
{
    // Static, so the answer can still be read after the window itself is gone.
    static bool vége = false;
    return vége;
}

QString frm_főablak::kapcsolófájl() { return QStringLiteral("c:\\ozvel\\forgo.ozv"); }

// CustomizeWindowHint switches off the default title bar, so only the parts listed here appear and
// there is no maximise button.
frm_főablak::frm_főablak()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint),
      menüsor(this), mnu_fájl(QStringLiteral("&Fájl"), this),
      mnu_jutalomjáték(QStringLiteral("Jutalomjáték"), this), ügyfélterület(this),
      cmd_súgó(&ügyfélterület), dísz(&ügyfélterület), lbldisz(&ügyfélterület), Timer1(this)
{
    setWindowTitle(QStringLiteral("Lomirka Forgolin"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 9585 - keret.width(), 7665 - keret.height(),
                         windows::BorderStyle::fixedSingle);
    // The program's own window, which every desktop lists and focuses.
    windows::showAsMainWindow(*this);

    mnu_fájl_főablak_beállításai = mnu_fájl.addAction(QStringLiteral("&Főablak beállításai"));
    mnu_file_eseményhangok_beállításai = mnu_fájl.addAction(QStringLiteral("&Eseményhangok beállításai"));
    mnu_fájl_zenebeállítások = mnu_fájl.addAction(QStringLiteral("&Zene beállítások"));
    mnu_fájl.addSeparator();
    mnu_fájl_kilépés = mnu_fájl.addAction(QStringLiteral("Kilépés"));
    mnu_jutalomjáték_dobolás = mnu_jutalomjáték.addAction(QStringLiteral("Dobolás időkorlát nélkül"));
    mnu_jutalom_rajz = mnu_jutalomjáték.addAction(QStringLiteral("Rajzolás időkorlát nélkül"));
    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_jutalomjáték);
    using F = frm_főablak;
    connect(mnu_fájl_főablak_beállításai, &QAction::triggered, this, &F::mnu_fájl_főablak_beállításai_Click);
    connect(mnu_file_eseményhangok_beállításai, &QAction::triggered, this,
            &F::mnu_file_eseményhangok_beállításai_Click);
    connect(mnu_fájl_zenebeállítások, &QAction::triggered, this, &F::mnu_fájl_zenebeállítások_Click);
    connect(mnu_fájl_kilépés, &QAction::triggered, this, &F::mnu_fájl_kilépés_Click);
    connect(mnu_jutalomjáték_dobolás, &QAction::triggered, this, &F::mnu_jutalomjáték_dobolás_Click);
    connect(mnu_jutalom_rajz, &QAction::triggered, this, &F::mnu_jutalom_rajz_Click);

    QFont gombbetű(QStringLiteral("Times New Roman"));
    gombbetű.setPointSizeF(8.25);
    for (std::size_t i = 0; i < cmd_játék.size(); ++i) {
        QPushButton& b = cmd_játék[i];
        b.setParent(&ügyfélterület);
        b.setText(gombok()[i].felirat);
        b.setFont(gombbetű);
        b.setAutoDefault(false);
        // Button 15 is "&Képhatározó", 120 twips wider than the others. It ends at 3960 + 1695 =
        // 5655, short of its neighbour at 6000.
        windows::place(&b, gombok()[i].left, gombok()[i].top, i == 15 ? 1695 : 1575, 735);
        const int index = int(i);
        connect(&b, &QPushButton::clicked, this, [this, index] { cmd_játék_Click(index); });
        // A game not built yet is dimmed: its button would promise a game.
        const int sor = feladat_gombfelirattal(b.text());
        if (sor < 0 || !feladatok()[std::size_t(sor)].játék) {
            b.setEnabled(false);
            b.setToolTip(QStringLiteral("Ez a játék még nem készült el."));
        }
    }
    // A button that shares its access key with a menu title leaves the key
    // to the menu: one Alt+F opens "Fájl", as a menu bar's user expects,
    // where the shared key first went round the buttons. The button keeps
    // its caption, its click and its place in the tab order.
    QList<QKeySequence> menübillentyűk;
    for (const QAction* a : menüsor.actions())
        if (const QKeySequence k = QKeySequence::mnemonic(a->text()); !k.isEmpty())
            menübillentyűk << k;
    // Only "&Fájl" carries a mark among the menu titles, so "&Forgolin" and "Betű&felesleg" give
    // up Alt+F. This has to follow setText, which sets the shortcut from the caption; a later
    // setText would bring the key back.
    for (QPushButton& b : cmd_játék)
        if (menübillentyűk.contains(QKeySequence::mnemonic(b.text())))
            b.setShortcut({});
    cmd_súgó.setText(QStringLiteral("Súgó"));
    cmd_súgó.setAutoDefault(false);
    windows::place(&cmd_súgó, 7920, 5160, 1575, 735);
    connect(&cmd_súgó, &QPushButton::clicked, this, &F::cmd_súgó_Click);
    windows::place(&dísz, 1800, 120, 6015, 6015);
    dísz.installEventFilter(this);
    windows::place(&lbldisz, 1800, 6120, 6015, 615);
    lbldisz.setFrameShape(QFrame::Box);
    lbldisz.setAlignment(Qt::AlignCenter);
    lbldisz.setTextFormat(Qt::PlainText);
    QFont névbetű(QStringLiteral("Times New Roman"));
    névbetű.setPointSize(24);
    névbetű.setBold(true);
    lbldisz.setFont(névbetű);
    lbldisz.installEventFilter(this);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &F::ütemezett_tick);

    // Form_Load.
    Timer1.start(kTick);
    söprés.betöltés(véletlen()());
    ablak_méretezés(*this, 0.8);
    ablak_formázás(*this);
    // The buttons' and the first decoration's sizes fitted at an earlier
    // start are kept, apart from the map's.
    std::optional<windows::KeptFittedSizes> megőrzött(std::in_place, QStringLiteral("forgolin-szoveges"));
    játékgombok_illesztése();
    // The help button is not in cmd_játék, so the fitting passes it by. It copies a game button's
    // font, which has its final size only now.
    QFont súgóbetű = cmd_súgó.font();
    súgóbetű.setFamily(cmd_játék[0].font().family());
    súgóbetű.setPointSizeF(cmd_játék[0].font().pointSizeF());
    cmd_súgó.setFont(súgóbetű);
    windows::placeMenuBar(this, menüsor, ügyfélterület);
    dísz_alaphelyzet();
    update();
    Timer1_Timer();
    // The optional lets the keeper end here, before the constructor does. It has to live through
    // the buttons' fitting and through dísz_alaphelyzet, which in picture mode fits the first
    // name.
    megőrzött.reset();

    befejezve() = false;
    // While this window is loaded, the rewards take their look from it.
    jutalomablakok_főablaka(this);
}

frm_főablak::~frm_főablak() = default;

// Gives the index of the largest width, the first one on a tie: {40, 75, 75} gives 1. An empty
// list gives 0, which is no valid index then, so the caller must pass at least one width.
int frm_főablak::legszélesebb(const std::vector<int>& szélességek)
{
    int legjobb = 0;
    for (std::size_t i = 1; i < szélességek.size(); ++i)
        if (szélességek[i] > szélességek[std::size_t(legjobb)])
            legjobb = int(i);
    return legjobb;
}

// Only the button with the widest caption is fitted, and its size goes to all, so that the buttons
// look alike. The widths include the & marks, but each caption has exactly one, so the comparison
// hardly changes.
void frm_főablak::játékgombok_illesztése()
{
    QFont mérő = font();
    mérő.setFamily(cmd_játék[0].font().family());
    const QFontMetrics fm(mérő);
    std::vector<int> szélességek;
    for (const QPushButton& b : cmd_játék)
        szélességek.push_back(fm.horizontalAdvance(b.text()));
    illesztett_gomb_ = legszélesebb(szélességek);
    QPushButton& legszélesebb_gomb = cmd_játék[std::size_t(illesztett_gomb_)];
    szöveg_illesztés(legszélesebb_gomb, QString());
    const qreal méret = legszélesebb_gomb.font().pointSizeF();
    for (QPushButton& b : cmd_játék) {
        QFont f = b.font();
        f.setPointSizeF(méret);
        b.setFont(f);
    }
}

// Read from the checkbox each time instead of being copied, so a change in the settings window
// counts from the next tick.
bool frm_főablak::rajzmód() const { return beállítások().rajz.isChecked(); }

bool frm_főablak::forgolinázás() const { return beállítások().Chkforgolinázás.isChecked(); }

void frm_főablak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frm_főablak::visszatérés()
{
    // A hidden window needs nothing here, since showEvent runs Form_Activate when it is shown
    // again.
    if (isVisible())
        Form_Activate();
}

void frm_főablak::Form_Activate()
{
    dísz_alaphelyzet();
    update();
    // Set after the new picture is chosen, so the fresh name gets its whole time: one of five
    // characters stays 43.2 seconds from here.
    képóra.képváltás_ideje = óra()();
}

// Gives the box and the label a left click through their raw events. Returning true ends the event
// here; everything else goes on to QDialog.
bool frm_főablak::eventFilter(QObject* watched, QEvent* event)
{
    if (játékkészlet::bal_kattintás(watched, event)) {
        if (watched == &dísz) {
            dísz_Click();
            return true;
        }
        if (watched == &lbldisz) {
            lbldisz_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_főablak::dísz_alaphelyzet()
{
    dísz.Cls();
    lbldisz.clear();
    // Picture mode borrows the click to choose a new picture. Drawing mode must not, because there
    // a click draws another pattern; it only removes the picture.
    if (!rajzmód())
        dísz_Click();
    else
        dísz.kép_törlés();
}

void frm_főablak::dísz_Click()
{
    if (!rajzmód()) {
        díszkép_váltás();
        return;
    }
    söprés.új_minta(véletlen()());
    dísz.Cls();
    // Cls has put the drawing position back to the corner. With the tag empty pattern 8 starts
    // with a point, where it would otherwise draw a line from that corner.
    görbe.tag.clear();
}

// Each click makes the name one point larger. Letter swaps keep that size, and the next picture's
// name is fitted afresh.
void frm_főablak::lbldisz_Click()
{
    QFont f = lbldisz.font();
    f.setPointSize(f.pointSize() + 1);
    lbldisz.setFont(f);
}

void frm_főablak::díszkép_váltás()
{
    // The class also has a member called dísz, but before :: the compiler looks only for
    // namespaces and types, so this reaches the namespace. A negative index, or one past the
    // table, leaves both picture and name as they are.
    const int i = dísz::képindex(véletlen()(), Module_hasznos::utolsó_képindex);
    if (i < 0 || std::size_t(i) >= Module_hasznos::képadatbázis.size())
        return;
    const auto& rekord = Module_hasznos::képadatbázis[std::size_t(i)];
    picture::Picture kép = picture::load(rekord[Module_hasznos::mező_kép]);
    // A picture that cannot be read leaves the box as it was; the name
    // still changes.
    if (!kép.isNull())
        dísz.kép_beállítás(std::move(kép));
    lbldisz.setText(rekord[Module_hasznos::mező_név]);
    névbetű_illesztése();
}

namespace {

// The name's extent in pixels, as the window measured it one size after the
// other. Real fonts never shrink as they grow, so the fitter may search the
// sizes: each size tried is a font engine of its own, and stepping from 8
// points to a large box's size made a score of them at the window's start.
class Névmérő : public windows::FontMeasurer {
public:
    windows::TextSize measure(const QFont& font, int points, const QString& text) override
    {
        QFont f(font);
        f.setPointSize(points);
        const QFontMetricsF fm(f);
        return {fm.horizontalAdvance(text), fm.height()};
    }
    bool monotonic() const override { return true; }
};

} // namespace

int frm_főablak::névbetű_mérete(const QString& család, const QString& név, QSizeF doboz)
{
    // The first size that no longer fits nine tenths of the label.
    Névmérő mérő;
    // A label of 400 by 40 pixels gives limits of 360 by 36. The size found may go slightly past
    // them, and the remaining tenth is the room it has for that.
    return windows::fitPoints(mérő, QFont(család), név, doboz.width() * 0.9, doboz.height() * 0.9,
                              windows::FitRule{8, false});
}

void frm_főablak::névbetű_illesztése()
{
    QFont címke = lbldisz.font();
    címke.setPointSize(névbetű_mérete(címke.family(), lbldisz.text(), QSizeF(lbldisz.size())));
    lbldisz.setFont(címke);
}

void frm_főablak::Timer1_Timer()
{
    if (rajzmód()) {
        // The sweep must move first: tick sets the width, place, grey and pattern that minta_lépés
        // reads next. When it draws a pattern anew, the cleared tag makes pattern 8 begin with a
        // point.
        if (söprés.tick(dísz.szélesség(), véletlen()))
            görbe.tag.clear();
        dísz.rajzol(dísz::minta_lépés(söprés.minta, söprés.díszszélesség, söprés.söprés_helye,
                                       söprés.szürke, görbe, véletlen()));
        return;
    }
    const dísz::Képóra::Lépés l = képóra.tick(óra()(), lbldisz.text().size(), forgolinázás());
    if (l.képváltás)
        díszkép_váltás();
    // The label's present text is swapped, not the name in the table, so swaps add up until the
    // next picture brings the proper name. After a picture change in the same tick the new name is
    // already in the label.
    if (l.csere)
        lbldisz.setText(dísz::betűcsere(lbldisz.text(), véletlen()()));
}

// The timer's own rate does not set the pace. A tick is worth 15.625 ms, so 31.25 ms of elapsed
// time gives two ticks, and a timeout that comes too early gives none. The QPointer turns null if
// a tick destroys the window, which ends the loop before another call on it.
void frm_főablak::ütemezett_tick()
{
    const QPointer<frm_főablak> őr(this);
    for (int n = ütem.esedékes(ütemóra()()); n > 0 && őr; --n)
        Timer1_Timer();
}

void frm_főablak::cmd_játék_Click(int index)
{
    // A manager may bring the window over a game and give it the keys and
    // clicks: one game at a time.
    if (közös::játék_fut())
        return;
    if (index < 0 || index >= kFeladatszám)
        return;
    // Looked up by caption, so the table's order need not match the order of the buttons.
    const int sor = feladat_gombfelirattal(cmd_játék[std::size_t(index)].text());
    if (sor < 0)
        return;
    const játékkészlet::Játék& j = feladatok()[std::size_t(sor)].játék;
    if (j)
        játékablak_indítás(j);
}

// Stops the decoration before the game loads. A null window from betöltés means nothing is shown,
// but the steps after it run either way, so a game that fails to load does not leave the
// decoration stopped.
void frm_főablak::játékablak_indítás(const játékkészlet::Játék& játék)
{
    Timer1.stop();
    if (QWidget* ablak = játék.betöltés())
        közös::játék_megjelenítés(*ablak, játék.kiürítés, this);
    képóra.újrakezdés();
    Timer1.start(kTick);
    visszatérés();
}

void frm_főablak::cmd_súgó_Click() { főablak_súgó(); }

void frm_főablak::mnu_fájl_főablak_beállításai_Click()
{
    Timer1.stop();
    beállítások().exec();
    Timer1.start(kTick);
    if (beállítások().chk_grafikus_főablak.isChecked()) {
        hide();
        grafikus_főablak_megnyitás();
        // Read a second time because the choice may have changed while the graphic window was
        // open. Still ticked, the program ends with that window; otherwise this window returns,
        // and show() resets the decoration through showEvent, so visszatérés is not called.
        if (beállítások().chk_grafikus_főablak.isChecked()) {
            program_befejezés();
            return;
        }
        show();
        return;
    }
    visszatérés();
}

void frm_főablak::grafikus_főablak_megnyitás()
{
    Timer1.stop();
    {
        frm_grafikus_főablak térkép;
        // It stands in for this window, which is hidden meanwhile.
        windows::runAsMainWindow(térkép);
    }
    képóra.újrakezdés();
    Timer1.start(kTick);
}

void frm_főablak::mnu_file_eseményhangok_beállításai_Click()
{
    // Timer1 is not stopped here, unlike for the main window settings and the music settings.
    windows::window<közös::frm_hangbeáll>().exec();
    visszatérés();
}

void frm_főablak::mnu_fájl_zenebeállítások_Click()
{
    Timer1.stop();
    Module_hasznos::zenebeállítás_megnyitása();
    Timer1.start(kTick);
    visszatérés();
}

void frm_főablak::mnu_fájl_kilépés_Click() { program_befejezés(); }

void frm_főablak::mnu_jutalomjáték_dobolás_Click()
{
    dobolás_időkorlát_nélkül();
    visszatérés();
}

void frm_főablak::mnu_jutalom_rajz_Click()
{
    rajzolás_időkorlát_nélkül();
    visszatérés();
}

// QDialog calls this for Escape. The base version would only hide the dialog, without saving the
// switches or cleaning up.
void frm_főablak::reject() { program_befejezés(); }

void frm_főablak::closeEvent(QCloseEvent* event)
{
    // The event is refused so that the window closes in one place only, through done() in
    // program_befejezés.
    event->ignore();
    program_befejezés();
}

void frm_főablak::kapcsolók_mentése()
{
    QString mappa = QStringLiteral("c:\\ozvel\\");
    // The switch file lies in this folder, so the folder is seen to before the write.
    Module_hasznos::mappa_biztosítás(mappa);
    // Both values are bool, so exchanging them here, or the members in Kapcsolók, would still
    // compile and save each switch as the other.
    Kapcsolók k{rajzmód(), forgolinázás()};
    // A file that cannot be written is passed over: the exit goes on.
    játékkészlet::írás(k, kapcsolófájl());
}

// The flag lets only the first call through, so a second request to close during the clean-up does
// nothing. The switches are read from the settings window's checkboxes and are therefore saved
// before the clean-up starts. befejezve() is set before done(), so code that goes on once the
// dialog has closed already finds it true.
void frm_főablak::program_befejezés()
{
    if (befejeződik_)
        return;
    befejeződik_ = true;
    Timer1.stop();
    kapcsolók_mentése();
    Indulás lépések;
    játékkészlet::takarítás(lépések);
    befejezve() = true;
    done(QDialog::Accepted);
}

} // namespace forgolin
