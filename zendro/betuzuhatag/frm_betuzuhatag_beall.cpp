/*
 * Lets the player choose where the cascade's letters come from and what the goal is. vezérlőkbe
 * copies beállítások into the controls, vezérlőkből reads them back, and alkalmazás restarts an
 * open game with the result. A change of source goes through engedélyezés, which enables just the
 * controls of that source, and then through ok_szabály, which allows OK only for a choice that can
 * give letters. Changed ticks and own letters need ok_szabály alone.
 */
#include "zendro/betuzuhatag/frm_betuzuhatag_beall.h"

#include "shared/gamekit/beallitogombok.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/betuzuhatag/frm_betuzuhatag.h"

namespace zendro {

namespace {

constexpr int kListaoszlopok = 3;

} // namespace

frm_betűzuhatag_beáll::frm_betűzuhatag_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("zuhatag.ini"))),
                    kZuhatagSúgó),
      Frame_betűk(this), List_betűkészlet(&Frame_betűk), Frame_játékcélja(this), OKButton(this),
      CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Betűzuhatag - Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 8220 - keret.width(), 5220 - keret.height());

    windows::place(&Frame_betűk, 120, 120, 6375, 3735);
    Frame_betűk.setTitle(QStringLiteral("Betűk"));
    const QStringList források{QStringLiteral("Betűkészletből"), QStringLiteral("Betűk &véletlenszerűen"),
                               QStringLiteral("Saját betűkészlet")};
    // The gap after the first button leaves room for the list and the three selection buttons,
    // which belong to that source.
    const double forrástetők[] = {300, 2640, 3120};
    for (int i = 0; i < 3; ++i) {
        QRadioButton& o = Option_betűkészlet[std::size_t(i)];
        o.setParent(&Frame_betűk);
        windows::place(&o, 240, forrástetők[i], i == 2 ? 2055 : 3255, 315);
        o.setText(források[i]);
        // clicked comes from the user and not from setChecked, so code that sets a button must
        // call engedélyezés and ok_szabály itself, as vezérlőkbe does.
        connect(&o, &QRadioButton::clicked, this, [this, i] { Option_betűkészlet_Click(i); });
    }
    windows::place(&List_betűkészlet, 480, 660, 5655, 1395);
    const QStringList kijelölések{QStringLiteral("Mindent kijelöl"), QStringLiteral("Kijelölés törlése"),
                                  QStringLiteral("Kijelölés megfordítása")};
    for (int i = 0; i < 3; ++i) {
        QPushButton& g = cmd_kijelöl[std::size_t(i)];
        g.setParent(&Frame_betűk);
        windows::place(&g, 480 + 1920 * i, 2130, 1815, 375);
        g.setText(kijelölések[i]);
        connect(&g, &QPushButton::clicked, this, [this, i] { cmd_kijelöl_Click(i); });
    }
    for (int i = 0; i < kZuhatagBetűszám; ++i) {
        QLineEdit& t = Text_sajátbetűkészlet[std::size_t(i)];
        t.setParent(&Frame_betűk);
        windows::place(&t, 2400 + 600 * i, 3090, 495, 375);
        t.setAlignment(Qt::AlignCenter);
        // textChanged comes from setText too, so ok_szabály can run while vezérlőkbe is still
        // filling the boxes; the call at its end settles the result.
        connect(&t, &QLineEdit::textChanged, this, [this] { ok_szabály(); });
    }

    windows::place(&Frame_játékcélja, 120, 3960, 6375, 1110);
    Frame_játékcélja.setTitle(QStringLiteral("A játék célja"));
    const QStringList célok{QStringLiteral("A játék célja a legmagasabb pontszám megszerzése"),
                            QStringLiteral("A játék célja a legtöbb betű eltüntetése")};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = Option_játékcélja[std::size_t(i)];
        // Radio buttons exclude each other within one parent, so separate frames keep the goal
        // independent of the letter source.
        o.setParent(&Frame_játékcélja);
        windows::place(&o, 240, 330 + 360 * i, 5655, 315);
        o.setText(célok[i]);
    }

    játékkészlet::beállítógombok(*this, OKButton, CancelButton, cmd_súgó,
                                 {.ok = {6720, 180, 1335}, .mégsem = {6720, 660, 1335}, .súgó = {6720, 1320, 1335},
                                  .súgófelirat = QStringLiteral("Súgó     (F1)")});

    // Three columns that the groups fill from top to bottom, with no
    // scrolling; a click anywhere on a group, not only on its little box,
    // ticks it, so the list's own ticking is off.
    List_betűkészlet.setFlow(QListView::TopToBottom);
    List_betűkészlet.setWrapping(true);
    List_betűkészlet.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List_betűkészlet.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rounded up, so that a partly filled column still has its rows: 20 groups would give (20 + 3
    // - 1) / 3 = 7.
    const int sorok = (kCsoportszám + kListaoszlopok - 1) / kListaoszlopok;
    const int belső = 2 * List_betűkészlet.frameWidth();
    List_betűkészlet.setGridSize(QSize((List_betűkészlet.width() - belső) / kListaoszlopok,
                                       (List_betűkészlet.height() - belső) / sorok));
    for (const QString& csoport : betűcsoportok()) {
        auto* elem = new QListWidgetItem(csoport, &List_betűkészlet);
        // Without the user-checkable flag the box does not react by itself. With it, a click on
        // the box would switch the tick twice and change nothing.
        elem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        elem->setCheckState(Qt::Checked);
    }
    connect(&List_betűkészlet, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* e) { List_betűkészlet_Click(e); });

    Module_hasznos::ablak_formázás(*this);
    // Loading waits until the list has its items, because jelölés passes over rows that do not
    // exist and their ticks would be lost.
    beállítások_betöltése();
}

bool frm_betűzuhatag_beáll::kijelölt(int sor) const
{
    const QListWidgetItem* elem = List_betűkészlet.item(sor);
    return elem && elem->checkState() == Qt::Checked;
}

void frm_betűzuhatag_beáll::jelölés(int sor, bool be)
{
    if (QListWidgetItem* elem = List_betűkészlet.item(sor))
        elem->setCheckState(be ? Qt::Checked : Qt::Unchecked);
}

// The button's index is also the value stored in the settings, so the order of the buttons must
// match the constants. With no button checked the random source counts as chosen.
int frm_betűzuhatag_beáll::betűforrás() const
{
    for (int i = 0; i < 3; ++i)
        if (Option_betűkészlet[std::size_t(i)].isChecked())
            return i;
    return kVéletlenszerűen;
}

void frm_betűzuhatag_beáll::engedélyezés()
{
    const int forrás = betűforrás();
    List_betűkészlet.setEnabled(forrás == kBetűkészletből);
    for (QPushButton& g : cmd_kijelöl)
        g.setEnabled(forrás == kBetűkészletből);
    for (QLineEdit& t : Text_sajátbetűkészlet)
        t.setEnabled(forrás == kSajátBetűk);
}

// The random source needs no further input and leaves OK enabled. The groups need at least one
// tick, and the five own letters are judged together by saját_betűk_jók. Whatever the unused
// sources hold does not matter.
void frm_betűzuhatag_beáll::ok_szabály()
{
    bool jó = true;
    switch (betűforrás()) {
    case kBetűkészletből:
        jó = false;
        for (int i = 0; i < List_betűkészlet.count(); ++i)
            jó = jó || kijelölt(i);
        break;
    case kSajátBetűk: {
        Zuhatagbetűk betűk;
        for (std::size_t i = 0; i < betűk.size(); ++i)
            betűk[i] = Text_sajátbetűkészlet[i].text();
        jó = saját_betűk_jók(betűk);
        break;
    }
    default:
        break;
    }
    OKButton.setEnabled(jó);
}

void frm_betűzuhatag_beáll::Option_betűkészlet_Click(int index)
{
    // Changes nothing after a real click, but a direct call from code needs it, as engedélyezés
    // reads the buttons.
    Option_betűkészlet[std::size_t(index)].setChecked(true);
    engedélyezés();
    ok_szabály();
}

void frm_betűzuhatag_beáll::List_betűkészlet_Click(QListWidgetItem* elem)
{
    if (elem && List_betűkészlet.isEnabled()) {
        const int sor = List_betűkészlet.row(elem);
        jelölés(sor, !kijelölt(sor));
    }
    ok_szabály();
}

void frm_betűzuhatag_beáll::cmd_kijelöl_Click(int index)
{
    // Index 0 ticks every row, 1 fulfils neither condition and clears them, and 2 inverts. Each
    // row's tick is read before that same row is set, so one pass is enough.
    for (int i = 0; i < List_betűkészlet.count(); ++i)
        jelölés(i, index == 0 || (index == 2 && !kijelölt(i)));
    ok_szabály();
}

void frm_betűzuhatag_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

void frm_betűzuhatag_beáll::vezérlőkbe()
{
    // The stored source and goal serve as array indexes here, so they must lie within 0 to 2 and 0
    // to 1.
    Option_betűkészlet[std::size_t(beállítások.betűforrás)].setChecked(true);
    for (int i = 0; i < kCsoportszám; ++i)
        jelölés(i, beállítások.csoportok[std::size_t(i)]);
    for (std::size_t i = 0; i < Text_sajátbetűkészlet.size(); ++i)
        Text_sajátbetűkészlet[i].setText(beállítások.saját[i]);
    Option_játékcélja[std::size_t(beállítások.játékcél)].setChecked(true);
    engedélyezés();
    ok_szabály();
}

// The ticks and own letters are kept whichever source is chosen, so switching back later finds
// them again.
void frm_betűzuhatag_beáll::vezérlőkből()
{
    beállítások.betűforrás = betűforrás();
    for (int i = 0; i < kCsoportszám; ++i)
        beállítások.csoportok[std::size_t(i)] = kijelölt(i);
    for (std::size_t i = 0; i < Text_sajátbetűkészlet.size(); ++i)
        beállítások.saját[i] = Text_sajátbetűkészlet[i].text();
    // With two exclusive buttons the first one decides; if neither is checked, the goal becomes
    // kLegtöbbBetű.
    beállítások.játékcél = Option_játékcélja[0].isChecked() ? kLegtöbbPont : kLegtöbbBetű;
}

// An open game is given up and a new one begins with the new settings. If no game window is
// loaded, there is nothing to restart.
void frm_betűzuhatag_beáll::alkalmazás()
{
    if (windows::isLoaded<frm_betűzuhatag>())
        windows::window<frm_betűzuhatag>().beáll();
}

} // namespace zendro
