/*
 * Runs a pair-finding card game on a 6 by 6 board with a settings panel beside it. Form_Load takes
 * the command line into the panel and deals; a mouse release on a card goes through kép_MouseUp to
 * képfordítás, which lays the turn out as a queue of steps in lépések_. One step hands on to the
 * next through tovább, directly or from the pause and frame timers, and an empty queue ends the
 * turn. állás_ decides the outcome, and arc_mutatása and the movements put it on the screen. While
 * kör_fut_ is true, an input filter keeps mouse and key events back.
 */
#include "tools/mobrit/zaduzevuzu.h"

#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/core/adatgyoker.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/picture_door.h"
#include "shared/windows/caption_buttons.h"
#include "tools/mobrit/animacio.h"
#include "tools/mobrit/kepmegjelenites.h"
#include "tools/mobrit/parancssor.h"
#include "tools/mobrit/uzenet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>

namespace mobrit {

namespace {

// Positions and sizes are in twips. kártyaköz is the step from one card's left edge to the next,
// so the columns start at 120, 1440, 2760 and so on.
constexpr int kártyaköz = 1320;
constexpr int tábla_bal = 120;
constexpr double panel_bal = 8160;
constexpr double nyitott_szélesség = 9960;
constexpr double magasság = 8250;
const QColor háttérszín(255, 192, 128);

// The folded window: the right edge of the last card and the board's left
// margin again.
constexpr double csukott_szélesség =
    tábla_bal + 5 * kártyaköz + animáció::kártyaméret + tábla_bal;

QFont kártyabetű(int pont)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(pont);
    return f;
}

// A check box caption broken into lines at blanks to fit the panel's width,
// as the panel's narrow boxes wrap their captions.
void tördelt_felirat(QCheckBox& doboz, const QString& felirat, double szélesség)
{
    const QFontMetrics m(doboz.font());
    const int hely = windows::toPixels(szélesség) - 24;   // the box and its gap
    QStringList sorok;
    for (const QString& szó : felirat.split(QLatin1Char(' '))) {
        // A word joins the last line only if that line, a blank and the word fit into hely pixels;
        // otherwise it opens a new line. The first word always opens one, and a word wider than
        // hely gets a line to itself.
        if (!sorok.isEmpty() && m.horizontalAdvance(sorok.back() + QLatin1Char(' ') + szó) <= hely)
            sorok.back() += QLatin1Char(' ') + szó;
        else
            sorok.append(szó);
    }
    doboz.setText(sorok.join(QLatin1Char('\n')));
}

// Places a read-only box and its up-down control side by side and gives both their starting state.
// The text is read back from fel_le, so it shows what the control really holds. Later changes
// reach the box through the Change handlers, which are set only after the spinners are built.
void spinner(QLineEdit& doboz, játékkészlet::UpDown& fel_le, double fent, int min, int max, int érték)
{
    windows::place(&doboz, panel_bal, fent, 1215, 285);
    windows::place(&fel_le, panel_bal + 1215, fent, 255, 285);
    doboz.setReadOnly(true);
    doboz.setAlignment(Qt::AlignCenter);
    fel_le.setMin(min);
    fel_le.setMax(max);
    fel_le.setValue(érték);
    doboz.setText(QString::number(fel_le.Value()));
}

} // namespace

// Holds the game window's mouse and key input while a turn runs, and hands
// it back in order once the turn is over: nothing is lost, and no second
// turn starts inside one.
class Bemenettartó : public QObject {
public:
    // Installed on qApp and not on the window, because an event goes straight to the card or
    // control concerned, and a filter on the window alone would not see it.
    explicit Bemenettartó(QWidget* ablak) : ablak_(ablak) { qApp->installEventFilter(this); }
    ~Bemenettartó() override { qApp->removeEventFilter(this); }

    // Raised by kör_indítása and lowered by kör_vége or kör_megszakítása; while it is false every
    // event passes.
    bool tart = false;

    // postEvent only queues, so the events arrive later from the event loop, in their old order.
    // If one of them starts a new turn, the filter catches those behind it again. postEvent takes
    // ownership, hence release; a target destroyed meanwhile leaves a null QPointer, and its event
    // is dropped.
    void visszaad()
    {
        auto tartott = std::move(tartott_);
        tartott_.clear();
        for (auto& [cél, esemény] : tartott)
            if (cél)
                QCoreApplication::postEvent(cél, esemény.release());
    }
    void eldob() { tartott_.clear(); }
    std::size_t tartott() const { return tartott_.size(); }

protected:
    bool eventFilter(QObject* cél, QEvent* esemény) override
    {
        if (!tart)
            return false;
        switch (esemény->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        // Only widgets of the game window are held back. A dialog is a window of its own, so its
        // Ok button works even while a turn waits for it. Native QWindow objects are not widgets,
        // and their events pass so that Qt can turn them into widget events.
        auto* w = qobject_cast<QWidget*>(cél);
        if (!w || w->window() != ablak_)
            return false;
        // The event belongs to its sender and does not outlive the delivery, so a clone is kept;
        // returning true stops the original.
        tartott_.emplace_back(QPointer<QObject>(cél), std::unique_ptr<QEvent>(esemény->clone()));
        return true;
    }

private:
    QWidget* ablak_;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> tartott_;
};

// A card movement under way: the frames still to draw for its cards.
struct Zaduzevuzu::Mozgás {
    // kártyák, arcok and középek run in parallel, one entry for each card. méretek has one entry
    // for each frame, shared by the cards, and kocka is the index of the next frame.
    std::vector<int> kártyák;
    std::vector<picture::Picture> arcok;    // the saved face of each card
    std::vector<QPointF> középek;           // twips
    std::vector<double> méretek;            // widths, or scales for a vanishing
    bool eltűnés = false;
    QSizeF eredeti;                         // the first card's size
    std::size_t kocka = 0;
    // Run once after the last frame, when mozgás_ is already empty. A turn that is broken off
    // drops it without running it.
    std::function<void()> végén;
    // The faces drawn through the door, given up with the movement.
    std::vector<std::unique_ptr<windows::WindowDrawing>> arcrajzok;
};

const QString Zaduzevuzu::kevés_kép = QStringLiteral(
    "A képkészletben túl kevés olyan kép van, amelynek azonos nevű JPEG-képe is van, és a szava a beállításoknak "
    "megfelel. A játékhoz legalább két ilyen kép kell.");

std::function<qint64()>& Zaduzevuzu::óra()
{
    static std::function<qint64()> o = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return o;
}

void Kártyalap::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes with the release first, since MouseUp may open a modal window and
    // return only much later.
    windows::PictureBox::mouseReleaseEvent(event);
    if (MouseUp)
        MouseUp(event->button());
}

Zaduzevuzu::Zaduzevuzu(const QStringList& argumentumok)
    : nemkép(this), teszt(this), beállítások(this), időkijelző(this), szópárszámkijelző(this), szópárszám(this),
      frmnyelv(this), txtbetűméret(this), udbetűméret(this), txtvárid(this), udvárid(this), txtbetszám(this),
      udbetszám(this), segítség_engedélyezése(this), segít(this), frmfeladat(this), újjáték(this), animáció(this),
      txt_animáció_finomsága(this), ud_animáció_finomsága(this),
      bemenettartó_(std::make_unique<Bemenettartó>(this))
{
    setWindowTitle(QStringLiteral("Forgolin Zaduzevuzu"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // The program's one window: an ordinary one, which every desktop lists
    // and focuses (out of the task bar, some list it nowhere, and nothing
    // would bring it back from behind another window); closing it ends the
    // program.
    windows::showAsMainWindow(*this);
    windows::setupWindow(this, nyitott_szélesség, magasság, windows::BorderStyle::fixedDialog);
    windows::setOuterSize(this, nyitott_szélesség, magasság);
    windows::moveWindow(this, 1230, 330);
    QFont panelbetű(QStringLiteral("MS Sans Serif"));
    panelbetű.setPointSize(8);
    setFont(panelbetű);
    windows::setBackColor(this, háttérszín);

    tábla_felépítése();
    panel_felépítése();

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &Zaduzevuzu::Timer1_Timer);
    szünet.setSingleShot(true);
    connect(&szünet, &QTimer::timeout, this, &Zaduzevuzu::szünet_Timer);
    képkocka.setInterval(képkockaidő);
    connect(&képkocka, &QTimer::timeout, this, &Zaduzevuzu::képkocka_Timer);

    // Comes last because it deals the first board, which needs the cards, the panel's controls and
    // the timers to be ready.
    Form_Load(argumentumok);
}

// Defined here, where Mozgás and Bemenettartó are complete types; the unique_ptr members could not
// delete them from the header.
Zaduzevuzu::~Zaduzevuzu() = default;

void Zaduzevuzu::tábla_felépítése()
{
    // The cards belong to the window and the labels to their cards through Qt's parent link; kép
    // and képszöveg are plain pointers. Both entries must be set before kártya_alaphelyre, which
    // uses the card and its label.
    for (int i = 0; i < kártyaszám; ++i) {
        auto* k = new Kártyalap(this);
        kép[static_cast<std::size_t>(i)] = k;
        auto* l = new QLabel(k);
        képszöveg[static_cast<std::size_t>(i)] = l;
        // A release over the word is the card's own.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        windows::setBackColor(l, Qt::white);
        l->hide();
        k->MouseUp = [this, i](Qt::MouseButton gomb) { kép_MouseUp(i, gomb); };
        kártya_alaphelyre(i);
        k->hide();
    }
    // nemkép stays hidden and lends its background colour to the card backs in arc_mutatása. teszt
    // stays hidden too and carries the font that szószélesség measures with.
    windows::place(&nemkép, 0, 0, 0, 0);
    nemkép.hide();
    teszt.hide();
}

void Zaduzevuzu::panel_felépítése()
{
    // n is the label's index in labszópárok. Together with the hint at index 1 the calls below
    // fill 0 to 6, and the colouring loop relies on that, as it passes on every pointer unchecked.
    const auto címke = [this](int n, const QString& szöveg, double fent, double magas) {
        auto* l = new QLabel(szöveg, this);
        labszópárok[static_cast<std::size_t>(n)] = l;
        l->setWordWrap(true);
        windows::place(l, panel_bal, fent, 1650, magas);
        return l;
    };

    beállítások.setText(QStringLiteral("&Beállítások"));
    beállítások.setChecked(true);
    windows::place(&beállítások, 120, 7950, 1335, 240);
    auto* súgó = new QLabel(QStringLiteral("Az egér jobb gombjával a képre kattintva segítséget kap."), this);
    labszópárok[1] = súgó;
    windows::place(súgó, 1560, 7950, 4900, 240);
    időkijelző.setText(QStringLiteral("időkijelző"));
    időkijelző.setAlignment(Qt::AlignCenter);
    windows::place(&időkijelző, 6720, 7950, 1335, 240);

    címke(0, QStringLiteral("Szópárok száma:"), 120, 240);
    spinner(szópárszámkijelző, szópárszám, 360, 4, 17, 12);

    frmnyelv.setTitle(QStringLiteral("Nyelv"));
    windows::place(&frmnyelv, panel_bal, 720, 1470, 720);
    // The index in optNyelv is the language code itself: Form_Load picks the button by p.nyelv,
    // and nyelvkód returns the same 2 or 4. Entries 0, 1 and 3 stay null.
    optNyelv[2] = new QRadioButton(QStringLiteral("Magyar"), &frmnyelv);
    optNyelv[4] = new QRadioButton(QStringLiteral("Angol"), &frmnyelv);
    windows::place(optNyelv[2], 120, 210, 1250, 240);
    windows::place(optNyelv[4], 120, 450, 1250, 240);
    optNyelv[2]->setChecked(true);

    címke(2, QStringLiteral("Betűméret:"), 1500, 240);
    spinner(txtbetűméret, udbetűméret, 1740, 4, 17, 12);
    címke(4, QStringLiteral("Képek felfedési ideje:"), 2100, 240);
    spinner(txtvárid, udvárid, 2340, 1, 10, 2);
    címke(3, QStringLiteral("Szó betűinek maximális száma:"), 2700, 420);
    spinner(txtbetszám, udbetszám, 3120, 3, 12, 12);

    // The caption is broken using the box's present font, so the constructor has to set the
    // window's font before it builds the panel.
    tördelt_felirat(segítség_engedélyezése, QStringLiteral("Segítség engedélyezése"), 1710);
    segítség_engedélyezése.setChecked(true);
    windows::place(&segítség_engedélyezése, panel_bal, 3480, 1710, 420);
    tördelt_felirat(segít, QStringLiteral("Segítség csak megjelenített képeknél"), 1710);
    windows::place(&segít, panel_bal, 3900, 1710, 600);

    frmfeladat.setTitle(QStringLiteral("Feladat"));
    windows::place(&frmfeladat, panel_bal, 4560, 1470, 720);
    párbeállítás[0] = new QRadioButton(QStringLiteral("Kép - Kép"), &frmfeladat);
    párbeállítás[1] = new QRadioButton(QStringLiteral("Kép - Szó"), &frmfeladat);
    windows::place(párbeállítás[0], 120, 210, 1250, 240);
    windows::place(párbeállítás[1], 120, 450, 1250, 240);
    párbeállítás[1]->setChecked(true);

    újjáték.setText(QStringLiteral("&Új játék"));
    windows::place(&újjáték, panel_bal, 5400, 1470, 375);

    tördelt_felirat(animáció, QStringLiteral("Animáció engedélyezése"), 1710);
    windows::place(&animáció, panel_bal, 5880, 1710, 420);
    címke(6, QStringLiteral("Animáció finomsága:"), 6360, 240);
    spinner(txt_animáció_finomsága, ud_animáció_finomsága, 6600, 3, 30, 10);
    címke(5, QStringLiteral("Ha segítségre van szüksége, kattintson az egér jobb gombjával a kockára!"), 6960, 960);

    for (QWidget* w : std::initializer_list<QWidget*>{&segítség_engedélyezése, &animáció, &beállítások, &segít,
                                                      optNyelv[2], optNyelv[4], párbeállítás[0], párbeállítás[1],
                                                      &frmnyelv, &frmfeladat, &időkijelző})
        windows::setBackColor(w, háttérszín);
    for (QLabel* l : labszópárok)
        windows::setBackColor(l, háttérszín);

    // Connected after the controls have their starting values, so building the panel runs none of
    // these handlers. The two task buttons need no handler: képfordítás reads them whenever a card
    // is turned.
    connect(&beállítások, &QCheckBox::toggled, this, &Zaduzevuzu::beállítások_Click);
    szópárszám.Change = [this] { szópárszám_Change(); };
    udbetűméret.Change = [this] { udbetűméret_Change(); };
    udvárid.Change = [this] { udvárid_Change(); };
    udbetszám.Change = [this] { udbetszám_Change(); };
    ud_animáció_finomsága.Change = [this] { ud_animáció_finomsága_Change(); };
    connect(&segítség_engedélyezése, &QCheckBox::toggled, this, &Zaduzevuzu::segítség_engedélyezése_Click);
    connect(&újjáték, &QPushButton::clicked, this, &Zaduzevuzu::újjáték_Click);
}

// Sets the panel from the arguments and runs the Change handlers outright, so each box shows its
// value. udbetűméret_Change must come before leosztás, because the deal measures words with the
// font it gives to teszt.
void Zaduzevuzu::Form_Load(const QStringList& argumentumok)
{
    képmappa_ = paths::withSeparator(képkészlet::útvonal_hozzá(adatgyökér(), QStringLiteral("kepek")));
    const Parancssor p = mobrit_parancssor(argumentumok);
    udbetszám.setValue(p.betűszám);
    udbetszám_Change();
    optNyelv[static_cast<std::size_t>(p.nyelv)]->setChecked(true);
    szópárszám.setValue(12);
    szópárszám_Change();
    udbetűméret_Change();
    udvárid_Change();
    ud_animáció_finomsága_Change();
    beállítások_Click();
    Timer1.start();
    leosztás();
}

void Zaduzevuzu::beállítások_Click()
{
    // Only the width changes. The panel's controls keep their places and simply lie beyond the
    // right edge of the folded window.
    windows::setOuterSize(this, beállítások.isChecked() ? nyitott_szélesség : csukott_szélesség, magasság);
}

void Zaduzevuzu::szópárszám_Change() { szópárszámkijelző.setText(QString::number(szópárszám.Value())); }
void Zaduzevuzu::udvárid_Change() { txtvárid.setText(QString::number(udvárid.Value())); }
void Zaduzevuzu::udbetszám_Change() { txtbetszám.setText(QString::number(udbetszám.Value())); }

void Zaduzevuzu::ud_animáció_finomsága_Change()
{
    txt_animáció_finomsága.setText(QString::number(ud_animáció_finomsága.Value()));
}

// Gives the new letter size to the measuring label and to the words on the cards, hidden ones
// included. A label has to take its new size with adjustSize before szó_a_lapon, which works from
// its width. Cards already dealt stay as they are.
void Zaduzevuzu::udbetűméret_Change()
{
    txtbetűméret.setText(QString::number(udbetűméret.Value()));
    const QFont f = kártyabetű(udbetűméret.Value());
    teszt.setFont(f);
    for (QLabel* l : képszöveg) {
        l->setFont(f);
        l->adjustSize();
        szó_a_lapon(*l);
    }
}

// The two hints about the right button and the box that limits help are shown only while help is
// allowed.
void Zaduzevuzu::segítség_engedélyezése_Click()
{
    const bool be = segítség_engedélyezése.isChecked();
    labszópárok[1]->setVisible(be);
    labszópárok[5]->setVisible(be);
    segít.setVisible(be);
}

void Zaduzevuzu::újjáték_Click() { leosztás(); }

void Zaduzevuzu::Timer1_Timer() { időkijelző.setText(idő::eltelt(kezdési_idő_, óra()())); }

int Zaduzevuzu::nyelvkód() const { return optNyelv[2]->isChecked() ? 2 : 4; }

double Zaduzevuzu::szószélesség(const QString& szó) const
{
    return windows::measurer().measure(teszt.font(), teszt.font().pointSize(), szó).width;
}

// Looks the word up anew on each call, so a change of language shows in the next word asked for. A
// card without a tag, or a lookup without a result, gives an empty string.
QString Zaduzevuzu::szó(int index) const
{
    const QString tag = állás_[index].tag;
    if (tag.isEmpty())
        return {};
    return képnévnyelv(képkészlet::útvonal_hozzá(képmappa_, tag + QStringLiteral(".wms")), nyelvkód()).value_or(QString());
}

void Zaduzevuzu::szó_a_lapon(QLabel& szó)
{
    // The word stands at its design place unless it would then run past the
    // card's right edge: the deal lets in any word narrower than the whole
    // card, and a larger letter size may come after the deal.
    const int bal = windows::toPixels(360);
    // The card's full width, also while a turn narrows it.
    const int szabad = windows::toPixels(animáció::kártyaméret) - szó.width();
    // A word wider than the card makes szabad negative; it then starts at the left edge and loses
    // its end, not its beginning.
    szó.move(std::max(0, std::min(bal, szabad)), windows::toPixels(480));
}

// Puts a card back at full size in its place on the board, counted row by row. Index 8 is row 1,
// column 2, so its left edge is 120 + 2 × 1320 = 2760 and its top is 1320.
void Zaduzevuzu::kártya_alaphelyre(int index)
{
    const int r = index / 6, c = index % 6;
    windows::place(kép[static_cast<std::size_t>(index)], tábla_bal + kártyaköz * c, kártyaköz * r,
                   animáció::kártyaméret, animáció::kártyaméret);
    szó_a_lapon(*képszöveg[static_cast<std::size_t>(index)]);
}

// Changes only how the card looks; its size and its entry in állás_ stay as they are. Callers that
// turn a card therefore update állás_ themselves.
void Zaduzevuzu::arc_mutatása(int index, Arc arc)
{
    Kártyalap* k = kép[static_cast<std::size_t>(index)];
    QLabel* l = képszöveg[static_cast<std::size_t>(index)];
    switch (arc) {
    case Arc::hát:
        k->clearPicture();
        windows::setBackColor(k, windows::backColor(&nemkép));
        l->hide();
        break;
    case Arc::kép:
        windows::setBackColor(k, Qt::white);
        // A JPEG that has become unreadable since the deal leaves the card white.
        mutat_saját_méretben(*k, picture::load(jpeg(index)));
        l->hide();
        break;
    case Arc::szó:
        k->clearPicture();
        windows::setBackColor(k, Qt::white);
        l->setText(szó(index));
        // The label must fit its new text before szó_a_lapon reads its width.
        l->adjustSize();
        szó_a_lapon(*l);
        l->show();
        break;
    }
}

QString Zaduzevuzu::jpeg(int index) const
{
    return képkészlet::útvonal_hozzá(képmappa_, állás_[index].tag + QStringLiteral(".jpg"));
}

// Collects what a movement needs from the cards as they stand now. Centres come from the present
// place, so a card already narrowed opens again about the same line. Only a card showing its
// picture gets one loaded; for a back or a word the entry stays null and mozgás_indítása leaves
// the card's look alone.
std::unique_ptr<Zaduzevuzu::Mozgás> Zaduzevuzu::mozgás(const std::vector<int>& kártyák) const
{
    auto m = std::make_unique<Mozgás>();
    for (int k : kártyák) {
        const windows::Twips t = windows::placeOf(kép[static_cast<std::size_t>(k)]);
        m->kártyák.push_back(k);
        m->középek.emplace_back(t.left + t.width / 2, t.top + t.height / 2);
        m->arcok.push_back(állás_[k].arc == Arc::kép ? picture::load(jpeg(k)) : picture::Picture());
    }
    return m;
}

// Deals by the panel's present values and sets every card afresh: back up, at full size, in its
// own place. This also undoes the hiding of pairs removed earlier.
void Zaduzevuzu::leosztás()
{
    rnd::randomize();
    hide();
    Leosztási_szabály szabály;
    szabály.nyelvkód = nyelvkód();
    szabály.betűszám = udbetszám.Value();
    // The rule gets one more than the spinner shows: 12 passes 13, and the top value 17 passes 18,
    // which is the 36 cards of the full board in pairs.
    szabály.párszám = szópárszám.Value() + 1;
    szabály.szélesség = [this](const QString& szó) { return szószélesség(szó); };
    Leosztás l = mobrit::leosztás(képmappa_, szabály);
    képfájlszám_ = l.képfájlszám;
    // With too few pairs the board is dealt from an empty set of cards, and the message waits
    // until the window is visible again.
    const bool kevés = l.párok < legkevesebb_pár;
    if (kevés)
        l.lapok = {};
    állás_.leosztás(l.lapok);
    for (int i = 0; i < kártyaszám; ++i) {
        Kártyalap* k = kép[static_cast<std::size_t>(i)];
        képszöveg[static_cast<std::size_t>(i)]->clear();
        arc_mutatása(i, Arc::hát);
        kártya_alaphelyre(i);
        k->Tag = állás_[i].tag;
        k->setVisible(állás_[i].látható);
    }
    repaint();
    show();
    // Set before the message opens, because its event loop lets Timer1 go on showing the elapsed
    // time.
    kezdési_idő_ = óra()();
    if (kevés)
        szöveges_üzenet(kevés_kép);
}

void Zaduzevuzu::kép_MouseUp(int index, Qt::MouseButton gomb)
{
    // A release held back during a turn may come for a card that has left
    // the board meanwhile: it falls on the empty board.
    if (!állás_[index].látható)
        return;
    // Unchecking the box fires toggled, and beállítások_Click folds the window. A release of any
    // button on a visible card does this, even when no help or turn follows.
    if (beállítások.isChecked())
        beállítások.setChecked(false);
    if (gomb == Qt::RightButton) {
        if (!állás_.segíthet(index, segítség_engedélyezése.isChecked(), segít.isChecked()))
            return;
        segítség(szó(index),
                 képkészlet::útvonal_hozzá(képmappa_, állás_[index].tag + QStringLiteral(".wmf")));
        return;
    }
    // Every button other than the right one turns the card.
    képfordítás(index);
}

// Lays out one turn as steps: narrow the card, change its face and widen it, then repaint. If
// another card was waiting, the second step appends the rest: a pause, and then either turning
// both back or removing both. Nothing happens for a card that cannot be turned or while a turn is
// running.
void Zaduzevuzu::képfordítás(int i)
{
    if (!állás_.fordítható(i) || kör_fut_)
        return;
    kör_indítása({
        [this, i] {
            if (animáció.isChecked())
                fordulás({i}, false);
            else
                tovább();
        },
        [this, i] {
            int j = -1;
            const Arc arc = állás_.új_arc(i, párbeállítás[1]->isChecked());
            // The rules are updated before the face is drawn. j becomes the index of the card that
            // waited and is used only for the two outcomes that concern two cards.
            const Kimenet kimenet = állás_.fordítás(i, arc, &j);
            arc_mutatása(i, arc);
            // What follows depends on the card that waited; it comes after
            // the repaint that is already in the row.
            std::deque<std::function<void()>> folytatás;
            if (kimenet == Kimenet::nem_pár) {
                folytatás = {
                    [this] { szünet_indítása(false); },
                    [this, i, j] {
                        if (animáció.isChecked())
                            fordulás({i, j}, false);
                        else
                            tovább();
                    },
                    [this, i, j] {
                        // Both cards are narrow at this point when animation is on, so the change
                        // to the back happens at the narrowest moment and the widening then shows
                        // it.
                        állás_.visszafordítás(i, j);
                        arc_mutatása(i, Arc::hát);
                        arc_mutatása(j, Arc::hát);
                        if (animáció.isChecked())
                            fordulás({i, j}, true);
                        else
                            tovább();
                    },
                };
            } else if (kimenet == Kimenet::pár) {
                folytatás = {
                    [this] { szünet_indítása(true); },
                    [this, i, j] {
                        if (animáció.isChecked()) {
                            eltűnés(i, j);
                        } else {
                            for (int k : {i, j}) {
                                arc_mutatása(k, Arc::hát);
                                kép[static_cast<std::size_t>(k)]->hide();
                            }
                            tovább();
                        }
                    },
                    [this, i, j] {
                        // A true result ends the game: the player gets the elapsed time and a new
                        // board is dealt inside the same turn. Otherwise play goes on with the
                        // cards left.
                        if (!állás_.eltávolítás(i, j)) {
                            tovább();
                            return;
                        }
                        // The message runs its own event loop, in which the game window can be
                        // closed or destroyed. The guard tells whether this object still exists,
                        // and kör_fut_ whether closeEvent has broken the turn off; in either case
                        // nothing more may be dealt.
                        QPointer<QWidget> őr(this);
                        szöveges_üzenet(gratuláció(idő::eltelt(kezdési_idő_, óra()())));
                        if (!őr || !kör_fut_)
                            return;
                        leosztás();
                        tovább();
                    },
                };
            }
            // These go behind the repaint step still waiting in the queue, so the pause starts
            // only after it.
            for (auto& lépés : folytatás)
                lépések_.push_back(std::move(lépés));
            if (animáció.isChecked())
                fordulás({i}, true);
            else
                tovább();
        },
        [this] {
            // repaint draws at once instead of waiting for the event loop, so the new face is on
            // the screen before a pause begins to count.
            repaint();
            tovább();
        },
    });
}

// The filter is switched on before the first step, as steps can return to the event loop between
// timers and input would otherwise reach the board in the middle of the turn.
void Zaduzevuzu::kör_indítása(std::deque<std::function<void()>> lépések)
{
    kör_fut_ = true;
    bemenettartó_->tart = true;
    lépések_ = std::move(lépések);
    tovább();
}

// Runs the next step, or ends the turn when none is left. After a broken-off turn it does nothing,
// so a late call is harmless.
void Zaduzevuzu::tovább()
{
    if (!kör_fut_)
        return;
    if (lépések_.empty()) {
        kör_vége();
        return;
    }
    // Taken out of the queue before it runs: the step may append to lépések_, or the turn may be
    // broken off and the queue cleared while it is still running.
    auto lépés = std::move(lépések_.front());
    lépések_.pop_front();
    // Must stay the last statement, since a step can show a modal window during which this object
    // is destroyed.
    lépés();
}

// Both flags have to be down by the time the event loop delivers the returned input, or the filter
// would catch it again and képfordítás would refuse it.
void Zaduzevuzu::kör_vége()
{
    kör_fut_ = false;
    bemenettartó_->tart = false;
    bemenettartó_->visszaad();
}

// Drops the remaining steps, the movement with its closing work, and the held input. Unlike
// kör_vége it hands nothing back.
void Zaduzevuzu::kör_megszakítása()
{
    kör_fut_ = false;
    lépések_.clear();
    szünet.stop();
    képkocka.stop();
    mozgás_.reset();
    bemenettartó_->tart = false;
    bemenettartó_->eldob();
}

void Zaduzevuzu::closeEvent(QCloseEvent* event)
{
    // Closing ends the program: the turn ends here, with nothing held back.
    kör_megszakítása();
    Timer1.stop();
    QWidget::closeEvent(event);
}

// Keeps the end of the pause as a time on the game's clock, so szünet_Timer can check it. An end
// already passed gives 0 milliseconds, never a negative interval.
void Zaduzevuzu::szünet_indítása(bool pár)
{
    szünet_vége_ = idő::szünet_vége(óra()(), pár, udvárid.Value());
    szünet.start(static_cast<int>(std::max<qint64>(0, szünet_vége_ - óra()())));
}

void Zaduzevuzu::szünet_Timer()
{
    if (!kör_fut_)
        return;
    // A Qt timer of the default kind may fire a little early, and the clock can be replaced, so
    // the clock decides. With an end at 12000 and a call at 11950, the timer is started again for
    // the missing 50 milliseconds.
    const qint64 hátra = szünet_vége_ - óra()();
    if (hátra > 0) {
        szünet.start(static_cast<int>(hátra));
        return;
    }
    szünet.stop();
    tovább();
}

// Starts one half of a turning movement for one or two cards: narrowing to the edge, or widening
// again. The face must be changed between the two calls, as képfordítás does.
void Zaduzevuzu::fordulás(const std::vector<int>& kártyák, bool szélesedik)
{
    auto m = mozgás(kártyák);
    const int f = ud_animáció_finomsága.Value();
    for (int w : szélesedik ? animáció::szélesítés(f) : animáció::szűkítés(f))
        m->méretek.push_back(w);
    m->végén = [this, kártyák] {
        // A widened card stands in its own place at full size again, its
        // face drawn as a card shows it.
        for (int k : kártyák) {
            // After a narrowing the width is smaller, so nothing is redrawn. After a widening this
            // replaces the stretched image used for the frames.
            if (windows::placeOf(kép[static_cast<std::size_t>(k)]).width == animáció::kártyaméret)
                arc_mutatása(k, állás_[k].arc);
        }
    };
    mozgás_indítása(std::move(m));
}

// Shrinks a found pair about the cards' own centres. Here méretek holds scales, so 0.5 halves both
// width and height.
void Zaduzevuzu::eltűnés(int i, int j)
{
    auto m = mozgás({i, j});
    m->eltűnés = true;
    m->méretek = animáció::eltüntetés(ud_animáció_finomsága.Value());
    const windows::Twips első = windows::placeOf(kép[static_cast<std::size_t>(i)]);
    m->eredeti = QSizeF(első.width, első.height);
    m->végén = [this, i, j] {
        for (int k : {i, j}) {
            arc_mutatása(k, Arc::hát);
            kép[static_cast<std::size_t>(k)]->hide();
            // The frames leave the card shrunken, so it gets its full size and place back once it
            // is hidden.
            kártya_alaphelyre(k);
        }
    };
    mozgás_indítása(std::move(m));
}

void Zaduzevuzu::mozgás_indítása(std::unique_ptr<Mozgás> mozgás)
{
    mozgás_ = std::move(mozgás);
    // Cards without a loaded picture keep what they show and are only resized.
    for (std::size_t n = 0; n < mozgás_->kártyák.size(); ++n) {
        Kártyalap* k = kép[static_cast<std::size_t>(mozgás_->kártyák[n])];
        if (mozgás_->arcok[n].isNull())
            continue;
        // Drawn once at a whole card's size, off the window's thread: until
        // it is drawn the card shows its white face.
        auto arc = std::make_shared<QImage>();
        // The card's picture and the callback below share one QImage. It is empty now; when the
        // drawing is ready, the callback fills it and asks for an update, and later frames stretch
        // the same image.
        k->setPicture(kitöltve(arc), QSizeF());
        windows::DrawingOrder rendelés;
        rendelés.picture = windows::drawingOf(mozgás_->arcok[n]);
        const int oldal = windows::toPixels(animáció::kártyaméret);
        rendelés.size = QSize(oldal, oldal);
        rendelés.background = Qt::white;
            auto rajz = std::make_unique<windows::WindowDrawing>(this);
        rajz->start(std::move(rendelés), [arc, k](QImage kész) {
            *arc = std::move(kész);
            k->update();
        });
        mozgás_->arcrajzok.push_back(std::move(rajz));
    }
    // The frames do not wait for the drawings, so a slow one appears part of the way through the
    // movement. At 15 milliseconds a frame, ten sizes take about 150 milliseconds.
    képkocka.start();
}

void Zaduzevuzu::képkocka_Timer()
{
    if (!mozgás_) {
        képkocka.stop();
        return;
    }
    Mozgás& m = *mozgás_;
    // Read before any check of the length, so a movement must have at least one size.
    const double méret = m.méretek[m.kocka];
    for (std::size_t n = 0; n < m.kártyák.size(); ++n) {
        Kártyalap* k = kép[static_cast<std::size_t>(m.kártyák[n])];
        const QPointF c = m.középek[n];
        const windows::Twips t = windows::placeOf(k);
        if (m.eltűnés) {
            const double w = méret * m.eredeti.width(), h = méret * m.eredeti.height();
            windows::place(k, c.x() - w / 2, c.y() - h / 2, w, h);
        } else {
            // A turn changes only the width and keeps the centre: a centre at 700 and a width of
            // 400 put the left edge at 500. Top and height stay.
            windows::place(k, c.x() - méret / 2, t.top, méret, t.height);
        }
    }
    ++m.kocka;
    if (m.kocka < m.méretek.size())
        return;
    képkocka.stop();
    // The closing work is moved out because reset destroys the movement, and m with it. mozgás_
    // must be empty before tovább, whose next step may start another movement.
    auto végén = std::move(m.végén);
    mozgás_.reset();
    if (végén)
        végén();
    tovább();
}

} // namespace mobrit
