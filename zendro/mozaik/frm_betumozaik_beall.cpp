/*
 * Runs the puzzle's settings dialog and supplies the letter list that both the dialog and the game
 * index by position. The controls hold the live state: vezérlők_értéke() gathers them into one
 * MozaikBeállítások, which the game, the sample and the OK check read. Stored settings travel the
 * other way, from `beállítások` into the controls through vezérlőkbe(). OK copies the controls
 * back, saves, has a loaded game deal a new task and hides the dialog. Changes to the ticks end in
 * ok_gomb_állapot(), so that OK stays dimmed while no letter is chosen.
 */
#include "zendro/mozaik/frm_betumozaik_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/text/abc.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/mozaik/frm_betumozaik.h"

#include <QFrame>
#include <QKeyEvent>
#include <algorithm>

namespace zendro {

namespace {

const QString kBeállításSúgóoldal = QStringLiteral("mozaik.mht");

} // namespace

// Built on the first call and kept in a function-local static; later calls return a cheap shared
// copy. Position is the key: entry i here belongs to betűk[i] in the settings and to row i of the
// list, so reordering the table would move stored ticks to other letters.
QStringList mozaikbetűk()
{
    static const QStringList betűk = [] {
        QStringList l;
        const abc ábécé;
        // The bound is the last valid index, not a count, hence `<=`.
        for (int i = 0; i <= ábécé.uboundbetű(); ++i)
            l.push_back(ábécé.érték(i).toText());
        return l;
    }();
    return betűk;
}

// An entry counts as capitalised when lower-casing changes it, so one capital among several
// letters is enough. With nagybetűk false, "a" gives (false == false), a tick, and "A" gives (true
// == false), none; with true the two swap. Positions past the end of the letter list stay
// unticked.
std::array<bool, MozaikBeállítások::kBetűk> kisbetűk_jelölése(bool nagybetűk)
{
    std::array<bool, MozaikBeállítások::kBetűk> jelek{};
    const QStringList betűk = mozaikbetűk();
    for (int i = 0; i < MozaikBeállítások::kBetűk && i < betűk.size(); ++i)
        jelek[std::size_t(i)] = (betűk[i] != betűk[i].toLower()) == nagybetűk;
    return jelek;
}

// Fresh settings tick the lower-case letters, replacing the empty array of the member's own
// initialiser.
MozaikBeállítások::MozaikBeállítások() : betűk(kisbetűk_jelölése(false)) {}

// The sequence of these calls is the sequence of values in the settings file, so swapping two of
// them would give an existing file's values to the wrong fields. It differs from the dialog, where
// the background picture's box stands above the letter background's.
void MozaikBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    for (bool& jel : betűk)
        m.igaz_hamis(jel);
    m.szám(oszlopok, kLegkevesebbOszlop, kLegtöbbOszlop)
        .szám(sorok, kLegkevesebbOszlop, kLegtöbbOszlop)
        .szám(háttér, kLegvilágosabb, kLegsötétebb)
        .jelölő(betűháttér)
        .jelölő(háttérkép)
        .jelölő(keret);
}

bool MozaikBeállítások::van_betű() const { return std::find(betűk.begin(), betűk.end(), true) != betűk.end(); }

frm_betűmozaik_beáll::frm_betűmozaik_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("mozaik.ini"))),
                    kBeállításSúgóoldal),
      Frame_játszóbetűk(QStringLiteral("A játékban használt betűk"), this), List_betűk(&Frame_játszóbetűk),
      cmd_kijelölés{QPushButton(QStringLiteral("Mindent kijelöl"), &Frame_játszóbetűk),
                    QPushButton(QStringLiteral("Kijelölés törlése"), &Frame_játszóbetűk)},
      cmd_megfordít(QStringLiteral("Megfordít"), &Frame_játszóbetűk),
      cmd_kisbetűk(QStringLiteral("Kisbetűk"), &Frame_játszóbetűk),
      cmd_nagybetűk(QStringLiteral("Nagybetűk"), &Frame_játszóbetűk),
      Frame_méret(QStringLiteral("A mozaik felosztása"), this),
      Label_oszlopszám(QStringLiteral("Oszlopok száma:"), &Frame_méret), label_oszlop(&Frame_méret),
      UpDown_oszlopszám(&Frame_méret), Label_sorok(QStringLiteral("Sorok száma:"), &Frame_méret),
      Label_sorszám(&Frame_méret), UpDown_sorszám(&Frame_méret), Frame_háttér(QStringLiteral("Háttér"), this),
      Label_háttérszín(QStringLiteral("A háttérrajz színe:"), &Frame_háttér),
      Slider_háttér(Qt::Horizontal, &Frame_háttér), Check_háttérkép(QStringLiteral("Háttérkép"), &Frame_háttér),
      Check_betűháttér(QStringLiteral("Betűháttér"), &Frame_háttér),
      Check_keret(QStringLiteral("Fekete keret a betű  körül"), &Frame_háttér),
      Frame_minta(QStringLiteral("Minta"), this), Picture_minta(&Frame_minta), OKButton(QStringLiteral("OK"), this),
      CancelButton(QStringLiteral("Mégsem"), this), cmd_súgó(QStringLiteral("Súgó     (F1)"), this)
{
    setWindowTitle(QStringLiteral("Mozaik - Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    // The figures are outer sizes, so the frame is taken off to get the client area.
    windows::setupWindow(this, 7965 - keret.width(), 7455 - keret.height(), windows::BorderStyle::fixedDialog);

    windows::place(&Frame_játszóbetűk, 120, 120, 7575, 3255);
    windows::place(&List_betűk, 120, 300, 7335, 2295);
    const std::array<QPushButton*, 5> gombok = {&cmd_kijelölés[0], &cmd_kijelölés[1], &cmd_megfordít,
                                                 &cmd_kisbetűk, &cmd_nagybetűk};
    // The step of 1470 leaves 75 twips between buttons 1395 wide: they start at 120, 1590, 3060,
    // 4530 and 6000, and the last ends at 7395, inside the frame's 7575.
    for (std::size_t i = 0; i < gombok.size(); ++i)
        windows::place(gombok[i], 120 + 1470 * double(i), 2700, 1395, 435);

    windows::place(&Frame_méret, 120, 3480, 3735, 1455);
    windows::place(&Label_oszlopszám, 120, 420, 1935, 375);
    windows::place(&label_oszlop, 2160, 300, 735, 495);
    windows::place(&UpDown_oszlopszám, 2895, 300, 255, 495);
    windows::place(&Label_sorok, 120, 960, 1935, 375);
    windows::place(&Label_sorszám, 2160, 840, 735, 495);
    windows::place(&UpDown_sorszám, 2895, 840, 255, 495);
    for (QLabel* címke : {&label_oszlop, &Label_sorszám}) {
        címke->setFrameStyle(QFrame::Box | QFrame::Plain);
        címke->setAlignment(Qt::AlignCenter);
        windows::setBackColor(címke, Qt::white);
    }

    windows::place(&Frame_háttér, 120, 5040, 3735, 2295);
    windows::place(&Label_háttérszín, 120, 300, 3495, 255);
    windows::place(&Slider_háttér, 120, 600, 3495, 375);
    windows::place(&Check_háttérkép, 120, 1080, 3495, 315);
    windows::place(&Check_betűháttér, 120, 1440, 3495, 315);
    windows::place(&Check_keret, 120, 1800, 3495, 315);

    windows::place(&Frame_minta, 4080, 3480, 3015, 3135);
    windows::place(&Picture_minta, 120, 240, 2775, 2775);
    windows::place(&OKButton, 4080, 6720, 975, 495);
    windows::place(&CancelButton, 5160, 6720, 975, 495);
    windows::place(&cmd_súgó, 6240, 6720, 1455, 495);

    // Eight columns of eleven, filled from top to bottom, each entry with
    // its check box.
    List_betűk.setFlow(QListView::TopToBottom);
    List_betűk.setWrapping(true);
    List_betűk.setUniformItemSizes(true);
    List_betűk.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List_betűk.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int belső = 2 * List_betűk.frameWidth();
    // 8 × 11 = 88 places, exactly kBetűk. The frame is deducted first and the division rounds
    // down, so the grid fits the inner area; with both scroll bars off, an entry pushed outside it
    // could not be scrolled to.
    List_betűk.setGridSize(QSize((List_betűk.width() - belső) / 8, (List_betűk.height() - belső) / 11));

    for (játékkészlet::UpDown* updown : {&UpDown_oszlopszám, &UpDown_sorszám}) {
        updown->setMin(MozaikBeállítások::kLegkevesebbOszlop);
        updown->setMax(MozaikBeállítások::kLegtöbbOszlop);
    }
    // The range has to be set before any stored value arrives: QSlider starts with 0 to 99 and
    // would cut a stored 120 down to 99.
    Slider_háttér.setRange(MozaikBeállítások::kLegvilágosabb, MozaikBeállítások::kLegsötétebb);
    Slider_háttér.setSingleStep(1);
    Slider_háttér.setPageStep(5);

    connect(&List_betűk, &QListWidget::itemClicked, this, [this](QListWidgetItem* elem) {
        // The entries lack Qt::ItemIsUserCheckable, so Qt leaves the box alone. With that flag a
        // click on the box itself would be turned twice and end where it began.
        elem->setCheckState(elem->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        ok_gomb_állapot();
    });
    for (int i = 0; i < 2; ++i)
        connect(&cmd_kijelölés[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmd_kijelölés_Click(i); });
    connect(&cmd_megfordít, &QPushButton::clicked, this, [this] { cmd_megfordít_Click(); });
    connect(&cmd_kisbetűk, &QPushButton::clicked, this, [this] { cmd_kisbetűk_Click(); });
    connect(&cmd_nagybetűk, &QPushButton::clicked, this, [this] { cmd_nagybetűk_Click(); });
    UpDown_oszlopszám.Change = [this] { UpDown_oszlopszám_Change(); };
    UpDown_sorszám.Change = [this] { UpDown_sorszám_Change(); };
    connect(&Slider_háttér, &QSlider::valueChanged, this, [this] { minta_rajzolás(); });
    // `clicked` comes from the user only, not from setChecked(), so loading settings does not
    // redraw the sample through these boxes.
    for (QCheckBox* kapcsoló : {&Check_háttérkép, &Check_betűháttér, &Check_keret})
        connect(kapcsoló, &QCheckBox::clicked, this, [this] { minta_rajzolás(); });
    Picture_minta.kattintáskor = [this] { minta_rajzolás(); };
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    enter_gomb(&OKButton);
    esc_gomb(&CancelButton);

    Module_hasznos::ablak_formázás(*this);
    for (QCheckBox* kapcsoló : {&Check_háttérkép, &Check_betűháttér, &Check_keret})
        kapcsoló->setBackgroundRole(QPalette::Window);
    // The list is filled before the settings are loaded, because jelölés() sets ticks only on
    // entries that already exist.
    betűlista_feltöltés();
    beállítások_betöltése();
    ok_gomb_állapot();
    if (!OKButton.isEnabled()) {
        // A file that ticks nothing would leave the game without a letter.
        cmd_kisbetűk_Click();
        // The click handler changed the controls alone; this brings `beállítások` into line with
        // them.
        vezérlőkből();
    }
    Module_hasznos::gombfeliratok_illesztés(*this);
}

void frm_betűmozaik_beáll::betűlista_feltöltés()
{
    List_betűk.clear();
    const QStringList betűk = mozaikbetűk();
    for (const QString& betű : betűk) {
        // Constructing the item with the list as parent appends it and hands over ownership, so
        // clear() deletes it.
        auto* elem = new QListWidgetItem(betű, &List_betűk);
        // Our own click handler turns the box, wherever the entry is hit.
        elem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        elem->setCheckState(betű == betű.toLower() ? Qt::Checked : Qt::Unchecked);
    }
}

void frm_betűmozaik_beáll::jelölés(const std::array<bool, MozaikBeállítások::kBetűk>& jelek)
{
    for (int i = 0; i < List_betűk.count() && i < MozaikBeállítások::kBetűk; ++i)
        List_betűk.item(i)->setCheckState(jelek[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    // setCheckState() does not raise itemClicked, so OK has to be brought up to date here.
    ok_gomb_állapot();
}

// Overwrites every field of a default value from its control and leaves `beállítások` untouched.
// The game's beáll() calls this too, so a new game started while the dialog is open already uses
// choices not yet confirmed with OK.
MozaikBeállítások frm_betűmozaik_beáll::vezérlők_értéke() const
{
    MozaikBeállítások b;
    for (int i = 0; i < List_betűk.count() && i < MozaikBeállítások::kBetűk; ++i)
        b.betűk[std::size_t(i)] = List_betűk.item(i)->checkState() == Qt::Checked;
    b.oszlopok = UpDown_oszlopszám.Value();
    b.sorok = UpDown_sorszám.Value();
    b.háttér = Slider_háttér.value();
    b.betűháttér = Check_betűháttér.isChecked();
    b.háttérkép = Check_háttérkép.isChecked();
    b.keret = Check_keret.isChecked();
    return b;
}

void frm_betűmozaik_beáll::vezérlőkbe()
{
    jelölés(beállítások.betűk);
    // The rows first, then the columns, each shown in its label.
    UpDown_sorszám.setValue(beállítások.sorok);
    UpDown_oszlopszám.setValue(beállítások.oszlopok);
    // Called outright, so that both labels are filled whether or not setValue() reported a change.
    UpDown_sorszám_Change();
    UpDown_oszlopszám_Change();
    Slider_háttér.setValue(beállítások.háttér);
    Check_betűháttér.setChecked(beállítások.betűháttér);
    Check_háttérkép.setChecked(beállítások.háttérkép);
    Check_keret.setChecked(beállítások.keret);
}

void frm_betűmozaik_beáll::vezérlőkből() { beállítások = vezérlők_értéke(); }

// beáll() throws away the board in play and deals a new one. A game window that is not loaded
// needs no call, as its constructor runs beáll() itself.
void frm_betűmozaik_beáll::alkalmazás()
{
    if (windows::isLoaded<frm_betűmozaik>())
        windows::window<frm_betűmozaik>().beáll();
}

void frm_betűmozaik_beáll::OKButton_Click()
{
    if (!OKButton.isEnabled())
        return;
    vezérlőkből();
    beállítások_mentése();
    alkalmazás();
    // Hidden, not unloaded: the game goes on reading its settings from these controls.
    hide();
}

void frm_betűmozaik_beáll::CancelButton_Click()
{
    // A line the file lacks keeps what the dialog shows.
    vezérlőkből();
    cmd_mégsem_Click();
}

void frm_betűmozaik_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

void frm_betűmozaik_beáll::cmd_kijelölés_Click(int index)
{
    std::array<bool, MozaikBeállítások::kBetűk> jelek{};
    // Index 0 is the button that ticks everything; the other one clears the list, which dims OK.
    jelek.fill(index == 0);
    jelölés(jelek);
}

// Inverting a fully ticked list leaves nothing ticked, and jelölés() then dims OK.
void frm_betűmozaik_beáll::cmd_megfordít_Click()
{
    std::array<bool, MozaikBeállítások::kBetűk> jelek = vezérlők_értéke().betűk;
    for (bool& jel : jelek)
        jel = !jel;
    jelölés(jelek);
}

void frm_betűmozaik_beáll::cmd_kisbetűk_Click() { jelölés(kisbetűk_jelölése(false)); }

void frm_betűmozaik_beáll::cmd_nagybetűk_Click() { jelölés(kisbetűk_jelölése(true)); }

void frm_betűmozaik_beáll::UpDown_oszlopszám_Change()
{
    minta_rajzolás();
    Module_hasznos::szöveg_illesztés(label_oszlop, QString::number(UpDown_oszlopszám.Value()));
}

void frm_betűmozaik_beáll::UpDown_sorszám_Change()
{
    minta_rajzolás();
    Module_hasznos::szöveg_illesztés(Label_sorszám, QString::number(UpDown_sorszám.Value()));
}

void frm_betűmozaik_beáll::ok_gomb_állapot() { OKButton.setEnabled(vezérlők_értéke().van_betű()); }

void frm_betűmozaik_beáll::minta_rajzolás()
{
    // Loading in the constructor reaches this through the Change handlers before the dialog is
    // shown; showEvent() draws the sample later.
    if (!isVisible())
        return;
    QString m = QStringLiteral("m");
    // Drawn on the letters' thread: a costly picture holds no window.
    mozaik::képbeír_háttérben(Picture_minta, m, vezérlők_értéke().kinézet(), frm_betűmozaik::kMásikKörvonalOsztó);
}

void frm_betűmozaik_beáll::showEvent(QShowEvent* event)
{
    Beállítóablak::showEvent(event);
    // Qt marks the widget visible before it delivers the show event, so the check in
    // minta_rajzolás() passes here.
    minta_rajzolás();
}

bool frm_betűmozaik_beáll::eventFilter(QObject* watched, QEvent* event)
{
    // Space turns the current entry's box, as a click does.
    if (watched == &List_betűk && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // There may be no current entry; the key is then swallowed without changing a tick.
        if (QListWidgetItem* elem = List_betűk.currentItem()) {
            elem->setCheckState(elem->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            ok_gomb_állapot();
        }
        // Consuming the key keeps the list from also acting on Space in its own way.
        return true;
    }
    return Beállítóablak::eventFilter(watched, event);
}

} // namespace zendro
