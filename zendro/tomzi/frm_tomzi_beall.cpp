/*
 * Lets the player choose the letters for the Tomzi game, and holds those choices as settings.
 * TomziBeállítások keeps the values and brings them into range; frm_Tomzi_beáll shows them,
 * vezérlőkbe filling the controls and vezérlőkből reading them back. While the dialog is open,
 * signals from the controls recheck the typed letter row, the limits of the two counts and whether
 * OK may be pressed, without touching the stored settings. OK then reads the controls, starts a
 * new game if the game window is loaded, and saves, in that order.
 */
#include "zendro/tomzi/frm_tomzi_beall.h"

#include "platform/mci/mci.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "zendro/tomzi/jatekmentes.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/tomzi/frm_tomzi.h"

#include <QDir>
#include <QFrame>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace zendro {

namespace {

template <std::size_t N>
int jelöltek(const std::array<bool, N>& jelek)
{
    return int(std::count(jelek.begin(), jelek.end(), true));
}

// Flag i belongs to letter i, so the order of the letter list gives the flags their meaning: flags
// true, false, true over a, b, c give a and c. The loop ends at the shorter of the two.
template <std::size_t N>
QStringList jelölt_betűk(const std::array<bool, N>& jelek, const QStringList& betűk)
{
    QStringList l;
    for (std::size_t i = 0; i < N && i < std::size_t(betűk.size()); ++i)
        if (jelek[i])
            l.push_back(betűk[qsizetype(i)]);
    return l;
}

// Measures the list to size its cells, so the list must already have its final size. The letters
// must not be empty, since the row count is a divisor.
void lista_feltöltése(QListWidget& lista, const QStringList& betűk)
{
    // Four columns, filled from top to bottom.
    lista.setFlow(QListView::TopToBottom);
    lista.setWrapping(true);
    lista.setUniformItemSizes(true);
    lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every letter has its cell; a scroll bar would take the last column's.
    lista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rounds up, so a started column still gets its row: 26 letters make (26 + 3) / 4 = 7 rows, 24
    // make 6.
    const int sorok = int((betűk.size() + 3) / 4);
    // The view breaks a column before the row that would touch its bottom
    // edge; cells that filled the height exactly would push the last
    // letters into a fifth column out of sight.
    lista.ensurePolished();
    // Both frame edges and one spare pixel. With a frame of 1 and a height of 110, 107 pixels are
    // left; 7 rows get 15 each and end at 105, short of the edge.
    const int belső = 2 * lista.frameWidth() + 1;
    lista.setGridSize(QSize((lista.width() - belső) / 4, std::max(1, (lista.height() - belső) / sorok)));
    for (const QString& b : betűk) {
        auto* elem = new QListWidgetItem(b, &lista);
        elem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // An item shows a check box only once it has a check state, so this makes the box appear
        // as well as ticking it.
        elem->setCheckState(Qt::Checked);
    }
}

// Row i takes flag i, the same pairing as in jelölt_betűk. Once the dialog has connected
// itemChanged, each tick that really changes also runs maximumok_frissítése.
template <std::size_t N>
void jelek_be(QListWidget& lista, const std::array<bool, N>& jelek)
{
    for (int i = 0; i < lista.count() && i < int(N); ++i)
        lista.item(i)->setCheckState(jelek[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

// The reverse of jelek_be. Flags without a row in the list keep the value they had.
template <std::size_t N>
void jelek_ki(const QListWidget& lista, std::array<bool, N>& jelek)
{
    for (int i = 0; i < lista.count() && i < int(N); ++i)
        jelek[std::size_t(i)] = lista.item(i)->checkState() == Qt::Checked;
}

// The highest count that may be asked for: 12 ticked under a ceiling of 10 give 10, 3 ticked give
// 3.
int korlát(int jelölt, int teteje) { return std::min(jelölt, teteje); }

} // namespace

// A check box does not wrap its caption by itself, so the style draws the box with the text taken
// out, and the caption is then drawn beside it with word wrap.
void SortördelőJelölő::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const QString felirat = o.text;
    o.text.clear();
    p.drawControl(QStyle::CE_CheckBox, o);
    const QRect jel = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, this);
    // The caption gets the full height of the widget and starts 6 pixels past the indicator's
    // right edge: an indicator covering pixels 0 to 12 puts the text at 18.
    const QRect hely = rect().adjusted(jel.right() + 6, 0, 0, 0);
    p.drawItemText(hely, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(), isEnabled(), felirat,
                   QPalette::WindowText);
}

// Starts with all letters usable, so a random game has letters to draw from before any settings
// are loaded.
TomziBeállítások::TomziBeállítások()
{
    mássalhangzók.fill(true);
    magánhangzók.fill(true);
}

// The mode is entered twice, once for each option value, with the letter row between the two. The
// letter flags follow one by one, consonants before vowels, in the order of the letter lists.
void TomziBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    m.opció(mód, 0)
        .szöveg(betűsor)
        .opció(mód, 1)
        .szám(mássalhangzószám, kLegkevesebb, kMássalhangzóTeteje)
        .szám(magánhangzószám, kLegkevesebb, kMagánhangzóTeteje)
        .jelölő(duplabetű)
        .jelölő(azonnal);
    for (bool& b : mássalhangzók)
        m.igaz_hamis(b);
    for (bool& b : magánhangzók)
        m.igaz_hamis(b);
}

// Brings fields that depend on each other into agreement. A mode other than 1 counts as 0, the
// given letters.
void TomziBeállítások::kapcsolatok()
{
    if (mód != 1)
        mód = 0;
    // The lower limit is itself held down to the maximum, because std::clamp needs its low end not
    // to exceed its high end. With one consonant ticked the maximum is 1, so both ends are 1 and a
    // stored 10 becomes 1.
    mássalhangzószám = std::clamp(mássalhangzószám, std::min(kLegkevesebb, mássalhangzó_max()), mássalhangzó_max());
    magánhangzószám = std::clamp(magánhangzószám, std::min(kLegkevesebb, magánhangzó_max()), magánhangzó_max());
}

int TomziBeállítások::mássalhangzó_max() const { return korlát(jelöltek(mássalhangzók), kMássalhangzóTeteje); }

int TomziBeállítások::magánhangzó_max() const { return korlát(jelöltek(magánhangzók), kMagánhangzóTeteje); }

// Turns the flags into the letters themselves. The counts are capped here again, so the result
// does not ask for more than the ticked letters allow even if kapcsolatok has not run since the
// last change.
tomzi::Betűválasztás TomziBeállítások::választás() const
{
    tomzi::Betűválasztás v;
    v.megadott = mód == 0;
    v.betűsor = betűsor;
    v.mássalhangzók = jelölt_betűk(mássalhangzók, tomzi::mássalhangzók());
    v.magánhangzók = jelölt_betűk(magánhangzók, tomzi::magánhangzók());
    v.mássalhangzószám = std::min(mássalhangzószám, mássalhangzó_max());
    v.magánhangzószám = std::min(magánhangzószám, magánhangzó_max());
    return v;
}

// The vowel count goes in before the consonant count, the reverse of the order used elsewhere
// here; both are ints, so a swap would compile unnoticed.
std::optional<QString> TomziBeállítások::rekordfájl_neve() const
{
    return tomzi::rekordfájl_neve(mód == 0, betűsor, magánhangzószám, mássalhangzószám);
}

// The class must declare the two frames before the controls that sit in them. Members are built in
// declaration order and destroyed in reverse, so a control finds its parent ready and leaves it
// before the frame would delete its children. In the body the order matters too: place, fill the
// lists, connect the signals, then set the starting values that rely on those signals.
frm_Tomzi_beáll::frm_Tomzi_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::adatfájl(QStringLiteral("tomzi.ini"))),
                    kTomziSúgó),
      frame_betűk(QStringLiteral("A betűk"), this),
      opt_megadott_betűkkel{QRadioButton(QStringLiteral("Megadott betűkkel"), &frame_betűk),
                            QRadioButton(QStringLiteral("Véletlen betűkkel"), &frame_betűk)},
      Label4(QStringLiteral("A betűsor:"), &frame_betűk), Text_betűsor(&frame_betűk),
      cmd_betűsor_betöltése(QStringLiteral("Betűsor megnyitása"), &frame_betűk),
      label_figyelmeztetés(
          QStringLiteral("A betűsor csak magyar kisbetűket tartalmazhat, beleértve a több karakterből álló betűket "
                         "is. A betűket vesszőkkel kell egymástól elválasztani. A betűsorban lennie kell "
                         "magánhangzónak és mássalhangzónak is."),
          &frame_betűk),
      Label1{QLabel(QStringLiteral("Mássalhangzók száma:"), &frame_betűk),
             QLabel(QStringLiteral("Magánhangzók száma:"), &frame_betűk)},
      Label_mássalhangzó(&frame_betűk), ud_mássalhangzó(&frame_betűk), Label_magánhangzó(&frame_betűk),
      ud_magánhangzó(&frame_betűk),
      Label2(QStringLiteral("A játékban használható mássalhangzók:"), &frame_betűk), List_mássalhangzók(&frame_betűk),
      Label3(QStringLiteral("A játékban használható magánhangzók:"), &frame_betűk), List_magánhangzók(&frame_betűk),
      frame_Vezérlés(QStringLiteral("Vezérlés"), this), chk_duplabetű(QStringLiteral("Duplázható betűk"), &frame_Vezérlés),
      chk_szóvizsgálat_azonnal(QStringLiteral("Betűk kijelölésekor azonnali szóvizsgálat"), &frame_Vezérlés),
      OKButton(QStringLiteral("OK"), this), CancelButton(QStringLiteral("Mégsem"), this),
      cmd_súgó(QStringLiteral("Súgó (F1)"), this)
{
    setWindowTitle(QStringLiteral("Tomzi - Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    // 9255 by 4665 is the outer size of the dialog, so the frame is taken off to get the inner
    // one.
    windows::setupWindow(this, 9255 - keret.width(), 4665 - keret.height());

    // Controls inside a frame are placed from that frame's corner: chk_duplabetű at 120 lies 120
    // inside frame_Vezérlés, which itself starts at 6360.
    windows::place(&frame_betűk, 120, 60, 6135, 4395);
    windows::place(&opt_megadott_betűkkel[0], 240, 270, 2535, 315);
    windows::place(&Label4, 480, 660, 1095, 255);
    windows::place(&Text_betűsor, 1560, 600, 2655, 315);
    windows::place(&cmd_betűsor_betöltése, 4320, 570, 1695, 375);
    windows::place(&label_figyelmeztetés, 480, 1000, 5535, 615);
    windows::place(&opt_megadott_betűkkel[1], 240, 1680, 2535, 315);
    windows::place(&Label1[0], 480, 2055, 1815, 255);
    windows::place(&Label_mássalhangzó, 2340, 2010, 495, 315);
    windows::place(&ud_mássalhangzó, 2835, 2010, 255, 315);
    windows::place(&Label1[1], 3360, 2055, 1815, 255);
    windows::place(&Label_magánhangzó, 5160, 2010, 495, 315);
    windows::place(&ud_magánhangzó, 5655, 2010, 255, 315);
    windows::place(&Label2, 480, 2400, 2895, 255);
    windows::place(&List_mássalhangzók, 480, 2655, 2895, 1650);
    windows::place(&Label3, 3480, 2400, 2535, 255);
    windows::place(&List_magánhangzók, 3480, 2655, 2535, 1650);
    windows::place(&frame_Vezérlés, 6360, 60, 2775, 1695);
    windows::place(&chk_duplabetű, 120, 300, 2535, 375);
    windows::place(&chk_szóvizsgálat_azonnal, 120, 720, 2535, 855);
    windows::place(&OKButton, 6360, 2700, 2775, 435);
    windows::place(&CancelButton, 6360, 3240, 2775, 435);
    windows::place(&cmd_súgó, 6360, 3780, 2775, 435);

    label_figyelmeztetés.setWordWrap(true);
    label_figyelmeztetés.setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette piros = label_figyelmeztetés.palette();
    piros.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    label_figyelmeztetés.setPalette(piros);
    for (QLabel* kijelző : {&Label_mássalhangzó, &Label_magánhangzó}) {
        kijelző->setFrameStyle(QFrame::Box | QFrame::Plain);
        kijelző->setAlignment(Qt::AlignCenter);
    }

    opt_megadott_betűkkel[0].setToolTip(
        QStringLiteral("Ha kijelöli ezt az opciót, akkor a játék az Ön által megadott betűkkel zajlik."));
    opt_megadott_betűkkel[1].setToolTip(
        QStringLiteral("Ha kijelöli ezt az opciót, a játék a megadott számú, véletlenszerűen kiválasztott magán- "
                       "és mássalhangzóval kezdődik."));
    Text_betűsor.setToolTip(QStringLiteral("Ide írja be azokat a betűket, melyekkel játszani szeretne. A betűket "
                                           "vesszővel elválasztva, szóköz nélkül írja be."));
    cmd_betűsor_betöltése.setToolTip(
        QStringLiteral("Ezzel a gombbal korábban elmentett játékot nyithat meg betűsorként."));
    for (QWidget* w : {static_cast<QWidget*>(&ud_mássalhangzó), static_cast<QWidget*>(&Label_mássalhangzó)})
        w->setToolTip(QStringLiteral("Itt állíthatja be a mássalhangzók számát."));
    for (QWidget* w : {static_cast<QWidget*>(&ud_magánhangzó), static_cast<QWidget*>(&Label_magánhangzó)})
        w->setToolTip(QStringLiteral("Itt állíthatja be a magánhangzók számát."));
    List_mássalhangzók.setToolTip(QStringLiteral(
        "Az itt kijelölt mássalhangzók használhatók a véletlen betűkkel folytatott játékban."));
    List_magánhangzók.setToolTip(QStringLiteral(
        "Az itt kijelölt magánhangzók használhatók a véletlen bettűkkel folytatott játékban."));
    chk_duplabetű.setToolTip(QStringLiteral("Ha kijelöli ezt a kapcsolót, a betűket a jobb egérgombbal, vagy a "
                                            "ctrl+bal egérgombbal duplázhatja."));
    chk_szóvizsgálat_azonnal.setToolTip(
        QStringLiteral("Ha kijelöli ezt a kapcsolót, akkor a szót alkotó betűk kijelölése után a szó vizsgálatához "
                       "nem kell megnyomnia az \"Ez egy szó\" gombot, hanem az azonnal megtörténik."));

    Module_hasznos::ablak_formázás(*this);
    // The vowels' heading has the narrower column; both headings take the
    // size at which it fits, so that they stay alike.
    Module_hasznos::szöveg_illesztés(Label3, QString());
    Label2.setFont(Label3.font());
    // The box is three lines tall; its caption breaks before it would run
    // past the dialog's right edge.
    chk_szóvizsgálat_azonnal.setText(QStringLiteral("Betűk kijelölésekor\nazonnali szóvizsgálat"));
    for (QLabel* kijelző : {&Label_mássalhangzó, &Label_magánhangzó}) {
        // A label does not fill its own background; with the Base role the two counts look like
        // input fields.
        kijelző->setAutoFillBackground(true);
        kijelző->setBackgroundRole(QPalette::Base);
    }

    // Filled after the lists have been placed, because the cells are cut from their size, and
    // before itemChanged is connected, so that ticking the new rows does not recompute the limits
    // letter by letter.
    lista_feltöltése(List_mássalhangzók, tomzi::mássalhangzók());
    lista_feltöltése(List_magánhangzók, tomzi::magánhangzók());
    ud_magánhangzó.setMin(TomziBeállítások::kLegkevesebb);
    ud_magánhangzó.setMax(TomziBeállítások::kMagánhangzóTeteje);
    ud_magánhangzó.setValue(7);
    ud_mássalhangzó.setMin(TomziBeállítások::kLegkevesebb);
    ud_mássalhangzó.setMax(TomziBeállítások::kMássalhangzóTeteje);
    ud_mássalhangzó.setValue(10);
    ud_mássalhangzó.Change = [this] {
        Module_hasznos::szöveg_illesztés(Label_mássalhangzó, QString::number(ud_mássalhangzó.Value()));
    };
    ud_magánhangzó.Change = [this] {
        Module_hasznos::szöveg_illesztés(Label_magánhangzó, QString::number(ud_magánhangzó.Value()));
    };
    // The values were set before the handlers existed, so the labels get their first numbers from
    // these calls.
    ud_mássalhangzó.Change();
    ud_magánhangzó.Change();

    // The two buttons exclude each other, so a switch toggles both and the handler runs twice.
    // That is harmless, as mód_alkalmazása just reads which one is checked.
    for (QRadioButton& o : opt_megadott_betűkkel)
        connect(&o, &QRadioButton::toggled, this, [this] { opt_megadott_betűkkel_Click(); });
    connect(&Text_betűsor, &QLineEdit::textChanged, this, [this] { betűsor_ellenőrzése(); });
    for (QListWidget* lista : {&List_mássalhangzók, &List_magánhangzók})
        connect(lista, &QListWidget::itemChanged, this, [this] { maximumok_frissítése(); });
    connect(&cmd_betűsor_betöltése, &QPushButton::clicked, this, [this] { cmd_betűsor_betöltése_Click(); });
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    enter_gomb(&OKButton);
    esc_gomb(&CancelButton);

    Text_betűsor.setText(kAlapBetűsor);
    opt_megadott_betűkkel[0].setChecked(true);
    for (QPushButton* g : {&CancelButton, &OKButton, &cmd_súgó})
        Module_hasznos::szöveg_illesztés(*g, QString());
    // Called directly as well, so that hibás_ and the warning do not depend on setText having
    // reported a change.
    betűsor_ellenőrzése();
    // Stays at the end: vezérlőkbe can tick only rows that are already in the lists.
    beállítások_betöltése();
}

// The ticks go in before the counts, since the limits of the counts follow from the ticks. The
// three refreshing methods are called outright because Qt sends no signal for a control that
// already had the value, and the dialog must be right in that case too.
void frm_Tomzi_beáll::vezérlőkbe()
{
    opt_megadott_betűkkel[std::size_t(beállítások.mód == 1 ? 1 : 0)].setChecked(true);
    Text_betűsor.setText(beállítások.betűsor);
    jelek_be(List_mássalhangzók, beállítások.mássalhangzók);
    jelek_be(List_magánhangzók, beállítások.magánhangzók);
    maximumok_frissítése();
    ud_mássalhangzó.setValue(beállítások.mássalhangzószám);
    ud_magánhangzó.setValue(beállítások.magánhangzószám);
    chk_duplabetű.setChecked(beállítások.duplabetű);
    chk_szóvizsgálat_azonnal.setChecked(beállítások.azonnal);
    mód_alkalmazása();
    betűsor_ellenőrzése();
}

// Reads the controls of both modes, including the disabled ones, so the choices of the mode not in
// use are kept. kapcsolatok has to come last, when the flags and the counts are both in.
void frm_Tomzi_beáll::vezérlőkből()
{
    beállítások.mód = opt_megadott_betűkkel[1].isChecked() ? 1 : 0;
    beállítások.betűsor = Text_betűsor.text();
    jelek_ki(List_mássalhangzók, beállítások.mássalhangzók);
    jelek_ki(List_magánhangzók, beállítások.magánhangzók);
    beállítások.mássalhangzószám = ud_mássalhangzó.Value();
    beállítások.magánhangzószám = ud_magánhangzó.Value();
    beállítások.duplabetű = chk_duplabetű.isChecked();
    beállítások.azonnal = chk_szóvizsgálat_azonnal.isChecked();
    beállítások.kapcsolatok();
}

// beáll deals a new game from the settings, so beállítások must be up to date before this runs.
// Without a loaded game window there is nothing to restart.
void frm_Tomzi_beáll::alkalmazás()
{
    if (windows::isLoaded<frm_Tomzi>())
        windows::window<frm_Tomzi>().beáll();
}

void frm_Tomzi_beáll::OKButton_Click()
{
    // A disabled button sends no click, but a direct call of this method would get through; the
    // check keeps a faulty letter row out of the game and the settings.
    if (!OKButton.isEnabled())
        return;
    // Must come first: both the new game and the saving work from beállítások, not from the
    // controls.
    vezérlőkből();
    alkalmazás();
    beállítások_mentése();
    hide();
}

void frm_Tomzi_beáll::CancelButton_Click() { cmd_mégsem_Click(); }

void frm_Tomzi_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(kTomziSúgó); }

void frm_Tomzi_beáll::opt_megadott_betűkkel_Click() { mód_alkalmazása(); }

// Enables the controls of the chosen mode and greys the others. The warning label belongs to the
// given letters, and ok_állapot reads its enabled state, so that call has to follow the loops.
void frm_Tomzi_beáll::mód_alkalmazása()
{
    const bool véletlen = opt_megadott_betűkkel[1].isChecked();
    for (QWidget* w : {static_cast<QWidget*>(&Text_betűsor), static_cast<QWidget*>(&Label4),
                       static_cast<QWidget*>(&cmd_betűsor_betöltése), static_cast<QWidget*>(&label_figyelmeztetés)})
        w->setEnabled(!véletlen);
    for (QWidget* w : {static_cast<QWidget*>(&Label_mássalhangzó), static_cast<QWidget*>(&Label_magánhangzó),
                       static_cast<QWidget*>(&ud_mássalhangzó), static_cast<QWidget*>(&ud_magánhangzó),
                       static_cast<QWidget*>(&Label1[0]), static_cast<QWidget*>(&Label1[1]),
                       static_cast<QWidget*>(&Label2), static_cast<QWidget*>(&Label3),
                       static_cast<QWidget*>(&List_mássalhangzók), static_cast<QWidget*>(&List_magánhangzók)})
        w->setEnabled(véletlen);
    ok_állapot();
}

// The label's enabled state stands for the mode here. A faulty row blocks OK with given letters;
// with random letters the label is disabled and OK stays available. hibás_ is kept apart from the
// label's visibility, because a child widget counts as not visible while its dialog is hidden.
void frm_Tomzi_beáll::ok_állapot()
{
    OKButton.setEnabled(!(hibás_ && label_figyelmeztetés.isEnabled()));
}

// Runs at each change of the text. Capitals are turned into small letters first, and the validity
// check is made on the lowered text.
void frm_Tomzi_beáll::betűsor_ellenőrzése()
{
    const QString szöveg = Text_betűsor.text();
    const QString kicsi = szöveg.toLower();
    if (szöveg != kicsi) {
        const int kurzor = Text_betűsor.cursorPosition();
        // Typing "A,b" puts "a,b" in the field; textChanged then calls this method again, which
        // finds nothing to lower and does the check. setText leaves the cursor at the end, so it
        // is put back afterwards for typing in the middle of the row.
        Text_betűsor.setText(kicsi); // checks again
        Text_betűsor.setCursorPosition(kurzor);
        return;
    }
    hibás_ = !tomzi::betűsor_érvényes(szöveg);
    label_figyelmeztetés.setVisible(hibás_);
    ok_állapot();
}

// Works out the limits from the ticks as they stand on screen. The ticks go into a temporary
// settings object, so beállítások stays untouched until OK.
void frm_Tomzi_beáll::maximumok_frissítése()
{
    TomziBeállítások b;
    jelek_ki(List_mássalhangzók, b.mássalhangzók);
    jelek_ki(List_magánhangzók, b.magánhangzók);
    // Fewer than two ticked: the count can only be as many as there are.
    ud_mássalhangzó.setMin(std::min(TomziBeállítások::kLegkevesebb, b.mássalhangzó_max()));
    ud_mássalhangzó.setMax(b.mássalhangzó_max());
    ud_magánhangzó.setMin(std::min(TomziBeállítások::kLegkevesebb, b.magánhangzó_max()));
    ud_magánhangzó.setMax(b.magánhangzó_max());
    // Run by hand so that the labels show the counts as they stand under the new limits, whether
    // or not setting a limit reports a change.
    ud_mássalhangzó.Change();
    ud_magánhangzó.Change();
}

// Sets the letter row in the controls and in the settings together, without saving or starting a
// game.
void frm_Tomzi_beáll::betűsor_beállítása(const QString& betűsor)
{
    opt_megadott_betűkkel[0].setChecked(true);
    Text_betűsor.setText(betűsor);
    beállítások.mód = 0;
    // Read back from the field rather than from the parameter, because the field's check has
    // lowered it by now: "A,B" is stored as "a,b".
    beállítások.betűsor = Text_betűsor.text();
}

// Takes the letter row out of a saved game. It goes just into the text field, where the usual
// check runs on it, and reaches the settings with OK.
void frm_Tomzi_beáll::cmd_betűsor_betöltése_Click()
{
    // A function set in fájlpárbeszéd answers in place of Qt's dialog; the false asks for opening,
    // not saving.
    const QString útvonal =
        frm_Tomzi::fájlpárbeszéd()
            ? frm_Tomzi::fájlpárbeszéd()(false, frm_Tomzi::kMegnyitáscím, frm_Tomzi::kMegnyitásszűrő, QDir::homePath(), {})
            : frm_Tomzi::qt_fájlpárbeszéd(this, false, frm_Tomzi::kMegnyitáscím, frm_Tomzi::kMegnyitásszűrő,
                                          QDir::homePath(), {});
    if (útvonal.isEmpty()) {
        mci::beep();
        return;
    }
    const std::optional<QByteArray> bájtok = tomzi::fájl_bájtjai(útvonal);
    // An unreadable file and a file without a letter row both end up empty here, so they share one
    // message and the field keeps its text.
    const std::optional<QString> betűsor = bájtok ? tomzi::betűsor_mentésből(*bájtok) : std::nullopt;
    if (!betűsor) {
        Module_hasznos::időzített_üzenet(kNincsBetűsor, 30);
        return;
    }
    Text_betűsor.setText(*betűsor);
}

} // namespace zendro
