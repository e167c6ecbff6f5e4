/*
 * Builds the settings dialog control by control and carries values between the controls and the
 * `beállítások` record. The constructor places and wires everything, fills the two lists, then
 * asks the base class to load the stored settings. Clicks, edits and spinner steps that bear on
 * the labels end in `ok_engedélyezés`, which reads the whole dialog through `mutatott` and enables
 * OK only for an acceptable combination. The live record is left alone until `vezérlőkből` takes
 * `mutatott` over; `vezérlőkbe` goes the other way and has to call several handlers itself,
 * because Qt sends no signal for a value that did not change.
 */
#include "zendro/dobozolo/frm_dobozolo_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/dobozolo/dobozjatek.h"

namespace dobozoló {

namespace {

constexpr int kListaoszlopok = 5;

// A list of entries that run in columns from top to bottom, with no
// scrolling, as many columns as given.
void oszlopos_lista(QListWidget& lista, int darab)
{
    // Top to bottom with wrapping on makes a full column continue at the head of the next; without
    // wrapping all entries would stand in one column.
    lista.setFlow(QListView::TopToBottom);
    lista.setWrapping(true);
    lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rounded up, so a partly filled last column still fits: 14 entries give (14 + 4) / 5 = 3
    // rows. `darab` must be at least 1, since the height is divided by the result.
    const int sorok = (darab + kListaoszlopok - 1) / kListaoszlopok;
    // A pixel to spare in each direction, or the last entry may wrap into a
    // column that cannot be seen.
    const int belső = 2 * lista.frameWidth() + 1;
    // The cell size comes from the list's present width and height, so the list has to be placed
    // before this is called.
    lista.setGridSize(QSize((lista.width() - belső) / kListaoszlopok, (lista.height() - belső) / sorok));
}

} // namespace

// The array members cannot take a parent here and get theirs in the body. The declaration order in
// the class matters: members are destroyed in reverse, so each control is gone before the box that
// is its Qt parent, which would otherwise try to delete it.
frm_dobozoló_beáll::frm_dobozoló_beáll()
    : BeállítóablakAlap(játékkészlet::Beállításhely::fájlban(játékkészlet::adatfájl(QStringLiteral("doboz.ini"))),
                        kDobozSúgó),
      Frame1(this), Slider_fokozat(Qt::Horizontal, &Frame1), Label_fokozat(&Frame1), Frame_játéktípus(this),
      Check_SajátBetűk(&Frame_opt_típus[0]), list_betűcsoportok(&Frame_opt_típus[1]),
      Label_betűcsoportmegjelenítő(&Frame_opt_típus[1]), Label_min(&Frame_opt_típus[2]),
      UpDown_min(&Frame_opt_típus[2]), Label_max(&Frame_opt_típus[2]), UpDown_max(&Frame_opt_típus[2]),
      cmd_ok(this), cmd_cancel(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Dobozoló - Beállítások"));
    // The two numbers are the outer size in twips; the frame is taken off to leave the inside of
    // the window.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 7575 - keret.width(), 6825 - keret.height());

    windows::place(&Frame1, 120, 0, 6015, 735);
    Frame1.setTitle(QStringLiteral("A játék kezdő fokozata"));
    windows::place(&Slider_fokozat, 240, 240, 4935, 375);
    Slider_fokozat.setRange(kLegkisebbFokozat, kLegnagyobbFokozat);
    Slider_fokozat.setSingleStep(1);
    Slider_fokozat.setPageStep(1);
    Slider_fokozat.setTickPosition(QSlider::TicksBelow);
    Slider_fokozat.setValue(3);
    windows::place(&Label_fokozat, 5280, 240, 615, 375);
    Label_fokozat.setAlignment(Qt::AlignCenter);
    Label_fokozat.setText(QStringLiteral("0"));
    // Connected after the starting value is set, so setting 3 above calls nothing and the label
    // keeps its 0 until the handler runs.
    connect(&Slider_fokozat, &QSlider::valueChanged, this, [this] { Slider_fokozat_Change(); });

    windows::place(&Frame_játéktípus, 120, 840, 6015, 5895);
    Frame_játéktípus.setTitle(QStringLiteral("A játék típusa"));
    // Top and height of each type's frame. The first ends at 240 + 2415 = 2655, 105 above the
    // second; the second ends at 2760 + 1815 = 4575, again 105 above the third.
    const double keretek[3][2] = {{240, 2415}, {2760, 1815}, {4680, 1095}};
    const QString típusnevek[3] = {QStringLiteral("Betűk azonosítása"), QStringLiteral("Betűcsoportok azonosítása"),
                                   QStringLiteral("Kép és szó azonosítása")};
    const double opciószélesség[3] = {1695, 2295, 2055};
    for (std::size_t i = 0; i < 3; ++i) {
        // The option buttons share this parent with the frames instead of sitting inside them: Qt
        // makes radio buttons exclusive among siblings, and `típus_Click` disables everything
        // inside a frame that is not chosen.
        Frame_opt_típus[i].setParent(&Frame_játéktípus);
        windows::place(&Frame_opt_típus[i], 120, keretek[i][0], 5775, keretek[i][1]);
        // The option button stands where its frame's caption would be.
        opt_típus[i].setParent(&Frame_játéktípus);
        windows::place(&opt_típus[i], 240, keretek[i][0], opciószélesség[i], 255);
        opt_típus[i].setText(típusnevek[i]);
        // The button overlaps its frame, so it must lie on top to be seen and clicked.
        opt_típus[i].raise();
        // `clicked` comes from the user, not from `setChecked`, so code that sets a button has to
        // call `típus_Click` itself.
        connect(&opt_típus[i], &QRadioButton::clicked, this, [this] { típus_Click(); });
    }

    QGroupBox& betűk = Frame_opt_típus[0];
    List_betűk.setParent(&betűk);
    windows::place(&List_betűk, 120, 240, 5535, 960);
    const QString mindfeliratok[3] = {QStringLiteral("&Mindet kijelöl"), QStringLiteral("Kijelölés &törlése"),
                                      QStringLiteral("Kijelölés megfordítása")};
    for (std::size_t i = 0; i < 3; ++i) {
        cmd_mind[i].setParent(&betűk);
        windows::place(&cmd_mind[i], 240 + 1800 * double(i), 1320, 1695, 255);
        cmd_mind[i].setText(mindfeliratok[i]);
        connect(&cmd_mind[i], &QPushButton::clicked, this, [this, i] { cmd_mind_Click(int(i)); });
    }
    windows::place(&Check_SajátBetűk, 120, 1680, 2535, 255);
    Check_SajátBetűk.setText(QStringLiteral("Saját betűkészlet használata"));
    connect(&Check_SajátBetűk, &QCheckBox::clicked, this, [this] { típus_Click(); });
    const double feliratbalok[3] = {120, 2040, 3840};
    for (std::size_t i = 0; i < 3; ++i) {
        label_sajátbetűfelirat[i].setParent(&betűk);
        windows::place(&label_sajátbetűfelirat[i], feliratbalok[i], 2040, 735, 255);
        label_sajátbetűfelirat[i].setText(QStringLiteral("1. betű:"));
        label_sajátbetűfelirat[i].setAlignment(Qt::AlignCenter);
        Text_sajátbetű[i].setParent(&betűk);
        windows::place(&Text_sajátbetű[i], 960 + 1800 * double(i), 2040, 975, 285);
        Text_sajátbetű[i].setAlignment(Qt::AlignCenter);
        // `textChanged` also comes from `setText`, so the check runs while `vezérlőkbe` is still
        // filling the dialog; the `típus_Click` at its end gives the final answer.
        connect(&Text_sajátbetű[i], &QLineEdit::textChanged, this, [this] { ok_engedélyezés(); });
    }

    windows::place(&list_betűcsoportok, 120, 240, 5535, 840);
    windows::place(&Label_betűcsoportmegjelenítő, 120, 1200, 5535, 495);
    Label_betűcsoportmegjelenítő.setFrameStyle(QFrame::Box | QFrame::Plain);
    Label_betűcsoportmegjelenítő.setAlignment(Qt::AlignCenter);
    list_betűcsoportok.setSelectionMode(QAbstractItemView::SingleSelection);
    connect(&list_betűcsoportok, &QListWidget::itemSelectionChanged, this, [this] { list_betűcsoportok_Click(); });

    const QString címkék[3] = {QStringLiteral("A szavak hossza:"), QStringLiteral("Legalább"),
                               QStringLiteral("Legfeljebb")};
    const double címkehelyek[3][2] = {{120, 480}, {2400, 240}, {4080, 240}};
    for (std::size_t i = 0; i < 3; ++i) {
        Label1[i].setParent(&Frame_opt_típus[2]);
        windows::place(&Label1[i], címkehelyek[i][0], címkehelyek[i][1], 1695, 255);
        Label1[i].setText(címkék[i]);
    }
    windows::place(&Label_min, 2640, 600, 480, 375);
    windows::place(&UpDown_min, 3120, 600, 255, 375);
    windows::place(&Label_max, 4560, 600, 480, 375);
    windows::place(&UpDown_max, 5040, 600, 255, 375);
    UpDown_min.setMax(kRövidTeteje);
    UpDown_min.setMin(kRövidAlja);
    UpDown_min.setValue(2);
    UpDown_max.setMax(kHosszúTeteje);
    UpDown_max.setMin(kHosszúAlja);
    UpDown_max.setValue(3);
    // Assigned only now, so the ranges and values set above cannot reach a handler before both
    // spinners are ready.
    UpDown_min.Change = [this] { UpDown_min_Change(); };
    UpDown_max.Change = [this] { UpDown_max_Change(); };

    windows::place(&cmd_ok, 6240, 120, 1215, 375);
    cmd_ok.setText(QStringLiteral("Ok"));
    windows::place(&cmd_cancel, 6240, 600, 1215, 375);
    cmd_cancel.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 6240, 1560, 1215, 375);
    cmd_súgó.setText(QStringLiteral("Súgó"));
    connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&cmd_cancel, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    enter_gomb(&cmd_ok);

    // The triples in the order the list keeps them, each with its own tick;
    // a click anywhere on an entry ticks it.
    oszlopos_lista(List_betűk, kHármasszám);
    for (const QString& h : betűhármasok()) {
        // The list owns the entry. Rows follow the order of `betűhármasok()`, so a row number is
        // also the index into `hármasok`.
        auto* elem = new QListWidgetItem(h, &List_betűk);
        // `ItemIsUserCheckable` is left out, so Qt does not turn the tick itself; with it, a click
        // on the tick box would be turned once by Qt and back again by `List_betűk_Click`.
        elem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        elem->setCheckState(Qt::Checked);
    }
    connect(&List_betűk, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { List_betűk_Click(e); });
    oszlopos_lista(list_betűcsoportok, kCsoportszám);
    for (const Betűcsoport& cs : betűcsoportok())
        new QListWidgetItem(cs.név, &list_betűcsoportok);

    // Runs before the loop below, so that the colour, frame and font given there to the two length
    // labels are the ones that stay.
    Module_hasznos::ablak_formázás(*this);
    for (QLabel* l : {&Label_min, &Label_max}) {
        windows::setBackColor(l, Qt::white);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    }
    for (QRadioButton& o : opt_típus)
        o.setBackgroundRole(QPalette::Window);
    beállítások_betöltése();
}

// A row outside the list has no item and counts as not ticked.
bool frm_dobozoló_beáll::kijelölt(int sor) const
{
    const QListWidgetItem* elem = List_betűk.item(sor);
    return elem && elem->checkState() == Qt::Checked;
}

// Setting a tick from code sends no `itemClicked`, so callers that change ticks see to
// `ok_engedélyezés` themselves.
void frm_dobozoló_beáll::jelölés(int sor, bool be)
{
    if (QListWidgetItem* elem = List_betűk.item(sor))
        elem->setCheckState(be ? Qt::Checked : Qt::Unchecked);
}

void frm_dobozoló_beáll::Slider_fokozat_Change()
{
    Module_hasznos::szöveg_illesztés(Label_fokozat, QString::number(Slider_fokozat.value()));
}

void frm_dobozoló_beáll::típus_Click()
{
    for (std::size_t i = 0; i < 3; ++i) {
        const bool be = opt_típus[i].isChecked();
        Frame_opt_típus[i].setEnabled(be);
        // A child that was disabled by its own call stays disabled when its parent is enabled, so
        // every child is switched explicitly.
        for (QWidget* w : Frame_opt_típus[i].findChildren<QWidget*>())
            w->setEnabled(be);
    }
    // Must follow the loop, which has just enabled everything in the letters frame. With own
    // letters ticked the three fields stay on while the list and its three buttons go off;
    // unticked, it is the reverse. The check box stays usable either way.
    if (opt_típus[kBetűk].isChecked()) {
        const bool saját = Check_SajátBetűk.isChecked();
        for (std::size_t i = 0; i < 3; ++i) {
            Text_sajátbetű[i].setEnabled(saját);
            label_sajátbetűfelirat[i].setEnabled(saját);
            cmd_mind[i].setEnabled(!saját);
        }
        List_betűk.setEnabled(!saját);
    }
    ok_engedélyezés();
}

void frm_dobozoló_beáll::List_betűk_Click(QListWidgetItem* elem)
{
    if (elem && List_betűk.isEnabled()) {
        const int sor = List_betűk.row(elem);
        jelölés(sor, !kijelölt(sor));
    }
    ok_engedélyezés();
}

void frm_dobozoló_beáll::list_betűcsoportok_Click()
{
    const int sor = list_betűcsoportok.currentRow();
    // The current row can remain set when nothing is selected, so both are tested before the row
    // is used as an index.
    const bool van = sor >= 0 && sor < kCsoportszám && list_betűcsoportok.item(sor)->isSelected();
    Label_betűcsoportmegjelenítő.setText(van ? betűcsoportok()[std::size_t(sor)].példa : QString());
    ok_engedélyezés();
}

void frm_dobozoló_beáll::cmd_mind_Click(int index)
{
    // The old tick is read before it is overwritten, row by row, so index 2 reverses each one;
    // index 1 fails both conditions and clears them all.
    for (int i = 0; i < List_betűk.count(); ++i)
        jelölés(i, index == 0 || (index == 2 && !kijelölt(i)));
    ok_engedélyezés();
}

// The spinners limit each other: the shortest length sets how low the longest may go, and
// `UpDown_max_Change` sets how high the shortest may go.
void frm_dobozoló_beáll::UpDown_min_Change()
{
    UpDown_max.setMin(leghosszabb_alja(UpDown_min.Value()));
    hosszcímkék();
}

void frm_dobozoló_beáll::UpDown_max_Change()
{
    UpDown_min.setMax(legrövidebb_teteje(UpDown_max.Value()));
    hosszcímkék();
}

void frm_dobozoló_beáll::hosszcímkék()
{
    // A coupling may have taken the other spinner's value along.
    Module_hasznos::szöveg_illesztés(Label_min, QString::number(UpDown_min.Value()));
    Module_hasznos::szöveg_illesztés(Label_max, QString::number(UpDown_max.Value()));
    ok_engedélyezés();
}

void frm_dobozoló_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

// Disabled controls are read too, so what was set for the types not chosen is kept along with the
// rest.
DobozBeállítások frm_dobozoló_beáll::mutatott() const
{
    DobozBeállítások b;
    b.fokozat = Slider_fokozat.value();
    for (std::size_t i = 0; i < 3; ++i)
        b.típusok[i] = opt_típus[i].isChecked();
    for (int i = 0; i < kHármasszám; ++i)
        b.hármasok[std::size_t(i)] = kijelölt(i);
    b.saját = Check_SajátBetűk.isChecked();
    for (std::size_t i = 0; i < 3; ++i)
        b.sajátbetűk[i] = Text_sajátbetű[i].text();
    // -1 stands for no group chosen; `vezérlőkbe` hands it back to `setCurrentRow`, which then
    // leaves no row current.
    const int sor = list_betűcsoportok.currentRow();
    b.csoport = sor >= 0 && list_betűcsoportok.item(sor)->isSelected() ? sor : -1;
    b.legrövidebb = UpDown_min.Value();
    b.leghosszabb = UpDown_max.Value();
    return b;
}

void frm_dobozoló_beáll::ok_engedélyezés() { cmd_ok.setEnabled(elfogadható(mutatott())); }

void frm_dobozoló_beáll::vezérlőkbe()
{
    const DobozBeállítások b = beállítások;
    Slider_fokozat.setValue(b.fokozat);
    // Called directly because `valueChanged` stays silent when the value is the same: a stored
    // level of 3 equals the constructor's 3, and the label would go on showing 0.
    Slider_fokozat_Change();
    opt_típus[std::size_t(b.típus())].setChecked(true);
    for (int i = 0; i < kHármasszám; ++i)
        jelölés(i, b.hármasok[std::size_t(i)]);
    Check_SajátBetűk.setChecked(b.saját);
    for (std::size_t i = 0; i < 3; ++i)
        Text_sajátbetű[i].setText(b.sajátbetűk[i]);
    list_betűcsoportok.setCurrentRow(b.csoport);
    list_betűcsoportok_Click();
    // The shortest first, with the longest's range opened, so that neither
    // coupling clips the other's value on the way.
    UpDown_min.setMax(kRövidTeteje);
    UpDown_max.setMin(kHosszúAlja);
    UpDown_min.setValue(b.legrövidebb);
    UpDown_max.setValue(b.leghosszabb);
    // The ranges were opened wide above; running both handlers narrows them again to fit the
    // values now set and refreshes the two labels.
    UpDown_min_Change();
    UpDown_max_Change();
    típus_Click();
}

void frm_dobozoló_beáll::vezérlőkből() { beállítások = mutatott(); }

bool frm_dobozoló_beáll::olvasás() { return beállítások.olvasás(hely().fájl); }

bool frm_dobozoló_beáll::írás() { return beállítások.írás(hely().fájl); }

bool frm_dobozoló_beáll::megnyitáskori_vissza()
{
    // False means no opening values were noted and `beállítások` is untouched. The note is copied,
    // not used up, so it can be restored again.
    if (!megnyitáskori_)
        return false;
    beállítások = *megnyitáskori_;
    return true;
}

void frm_dobozoló_beáll::alkalmazás()
{
    // Calling an empty `std::function` throws, so a dialog without a game attached does nothing
    // here.
    if (új_játék)
        új_játék();
}

} // namespace dobozoló
