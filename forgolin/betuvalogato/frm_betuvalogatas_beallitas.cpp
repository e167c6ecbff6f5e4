/*
 * Builds the settings dialog and keeps three things in step: the widgets, the settings record
 * `beállítások` and the list of letter pairs. The constructor places the controls, reads the pairs
 * into `párok_` and only then loads the settings. `vezérlőkbe` copies the record into the widgets
 * and `vezérlőkből` copies it back. Choosing a language refills the list from `párok_`, and
 * changes of the selection end in `ok_engedélyezés`, which allows OK while a row is selected.
 * `megtartás` and `visszaállítás` carry a snapshot around one use of the dialog.
 */
#include "forgolin/betuvalogato/frm_betuvalogatas_beallitas.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"


namespace forgolin {

namespace {

const QString kFájlnév = QStringLiteral("betűválogató.ini");

// The parent is set first because the position counts from the parent's corner. The controls are
// members, not heap objects, so a frame must never get to delete them as its children. The class
// declares each frame before the controls inside it; members are destroyed in reverse order, so
// those controls leave the frame before it goes. Keep that order when adding a control.
void elhelyez(QWidget& vezérlő, QWidget* szülő, double bal, double fent, double szélesség, double magasság)
{
    vezérlő.setParent(szülő);
    windows::place(&vezérlő, bal, fent, szélesség, magasság);
}

} // namespace

frm_betűválogatás_beállítás::frm_betűválogatás_beállítás()
    : Beállítóablak(játékkészlet::Beállításhely::gyári_alappal(kFájlnév), beállítás_súgó::betűválogató)
{
    setWindowTitle(QStringLiteral("Forgolin Betűválogató Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    // The numbers give the outer size, so the frame's width and height come off before the window
    // is set up.
    windows::setupWindow(this, 8280 - keret.width(), 7095 - keret.height());

    elhelyez(frm_szavak, this, 120, 120, 4455, 2055);
    frm_szavak.setTitle(QStringLiteral("A szavak"));
    elhelyez(Label1, &frm_szavak, 120, 240, 3300, 495);
    Label1.setText(QStringLiteral("Szavak maximális hossza:"));
    elhelyez(labszóhossz, &frm_szavak, 3480, 240, 360, 495);
    labszóhossz.setAlignment(Qt::AlignCenter);
    labszóhossz.setFrameShape(QFrame::Box);
    // White as designed: styling keeps a white label's ground and makes any
    // other label see-through.
    windows::setBackColor(&labszóhossz, Qt::white);
    elhelyez(udszóhossz, &frm_szavak, 3841, 240, 255, 495);
    // The same constants bound `szóhossz` in the record's `mezők`, so the spinner and the file
    // agree on 5 to 14.
    udszóhossz.setMax(BetűválogatóBeállítások::kLeghosszabb);
    udszóhossz.setMin(BetűválogatóBeállítások::kLegrövidebb);
    // No other code in this class writes the label's text, so the handler has to be in place
    // before the first `setValue` below.
    udszóhossz.Change = [this] { labszóhossz.setText(QString::number(udszóhossz.Value())); };
    udszóhossz.setValue(BetűválogatóBeállítások::kLeghosszabb);
    elhelyez(frm_nyelv, &frm_szavak, 120, 720, 4215, 1215);
    frm_nyelv.setTitle(QStringLiteral("Nyelv"));
    const QString nyelvek[2] = {QStringLiteral("Magyar"), QStringLiteral("Angol")};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = opt_nyelv[std::size_t(i)];
        elhelyez(o, &frm_nyelv, 120 + 2640 * i, 240, 1335, 375);
        o.setText(nyelvek[i]);
        // `clicked` comes from the user and not from `setChecked`, so code that checks a button
        // must call `opt_nyelv_Click` itself. Clicking the language already chosen also refills
        // the list and selects every row again.
        connect(&o, &QRadioButton::clicked, this, [this, i] { opt_nyelv_Click(i); });
    }
    elhelyez(chk_szótagolva, &frm_nyelv, 360, 600, 2055, 375);
    chk_szótagolva.setText(QStringLiteral("Szótagolva"));
    // The value and its spinner reach 15 twips into the language frame
    // below them, as designed; drawn over the frame's ground, not under it,
    // they keep their lower edges.
    labszóhossz.raise();
    udszóhossz.raise();

    elhelyez(frm_tábla, this, 4680, 120, 3495, 2055);
    frm_tábla.setTitle(QStringLiteral("A játéktábla beállításai"));
    elhelyez(chk_animáció, &frm_tábla, 120, 240, 2055, 375);
    chk_animáció.setText(QStringLiteral("Animáció"));
    connect(&chk_animáció, &QCheckBox::clicked, this, [this] { chk_animáció_Click(); });
    elhelyez(Label3, &frm_tábla, 120, 600, 3255, 375);
    Label3.setText(QStringLiteral("Az animáció finomsága:"));
    elhelyez(scrollbar_finomság, &frm_tábla, 120, 960, 3255, 255);
    scrollbar_finomság.setOrientation(Qt::Horizontal);
    // The range must match the five names in `finomságnév` and the bounds 1 to 5 in `mezők`.
    scrollbar_finomság.setRange(1, 5);
    scrollbar_finomság.setSingleStep(1);
    scrollbar_finomság.setPageStep(1);
    scrollbar_finomság.setValue(3);
    connect(&scrollbar_finomság, &QScrollBar::valueChanged, this, [this] { finomság_kiírása(); });
    elhelyez(label_finomság, &frm_tábla, 120, 1200, 3255, 375);
    label_finomság.setAlignment(Qt::AlignCenter);
    elhelyez(chk_iránygyakoroltatása, &frm_tábla, 120, 1560, 3255, 375);
    chk_iránygyakoroltatása.setText(QStringLiteral("Irányok gyakoroltatása"));

    elhelyez(Frame1, this, 120, 2280, 8055, 4095);
    Frame1.setTitle(QStringLiteral("A használni kívánt betűpárok"));
    elhelyez(lst_betűpárok, &Frame1, 120, 240, 7815, 2910);
    // Four columns filled from top to bottom; a click toggles a row.
    lst_betűpárok.setSelectionMode(QAbstractItemView::MultiSelection);
    lst_betűpárok.setFlow(QListView::TopToBottom);
    lst_betűpárok.setWrapping(true);
    lst_betűpárok.setResizeMode(QListView::Adjust);
    // A click on a row passes through none of the button handlers, so OK has to follow the list's
    // own signal.
    connect(&lst_betűpárok, &QListWidget::itemSelectionChanged, this, [this] { ok_engedélyezés(); });
    const struct {
        QPushButton* gomb;
        const char* felirat;
        double bal;
        void (frm_betűválogatás_beállítás::*kezelő)();
    } gombok[] = {
        {&cmd_összes, "Az összes betűpár kijelölése", 120, &frm_betűválogatás_beállítás::cmd_összes_Click},
        {&cmd_egy_sem, "Minden kijelölés megszüntetése", 2760, &frm_betűválogatás_beállítás::cmd_egy_sem_Click},
        {&cmd_megfordít, "A kijelölés megfordítása", 5520, &frm_betűválogatás_beállítás::cmd_megfordít_Click},
    };
    for (const auto& g : gombok) {
        elhelyez(*g.gomb, &Frame1, g.bal, 3240, 2415, 615);
        g.gomb->setText(QString::fromUtf8(g.felirat));
        connect(g.gomb, &QPushButton::clicked, this, g.kezelő);
    }

    elhelyez(cancel, this, 720, 6480, 1575, 495);
    cancel.setText(QStringLiteral("Mégsem"));
    connect(&cancel, &QPushButton::clicked, this, [this] { cancel_Click(); });
    esc_gomb(&cancel);
    // Closing the dialog unloads it: the next use reads the pair list and
    // the file again, and the game puts its kept values into that one.
    játékkészlet::kiürítő_bezárógomb(*this);
    elhelyez(Ok, this, 3480, 6480, 1575, 495);
    Ok.setText(QStringLiteral("Ok"));
    connect(&Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    enter_gomb(&Ok);
    elhelyez(cmd_súgó, this, 6000, 6480, 1575, 495);
    cmd_súgó.setText(QStringLiteral("&Súgó"));
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });

    label_finomság.clear();
    ablak_formázás(*this);
    for (QWidget* w : std::initializer_list<QWidget*>{&Label1, &labszóhossz, &chk_szótagolva, &chk_animáció, &Label3,
                                                      &label_finomság, &chk_iránygyakoroltatása, &lst_betűpárok,
                                                      &opt_nyelv[0], &opt_nyelv[1], &cancel, &Ok}) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSize(12);
        w->setFont(f);
    }
    // Integer division keeps four cells within the inner width: 403 pixels give cells of 100. It
    // stands after the font loop because the cell height comes from the list's final font.
    lst_betűpárok.setGridSize(QSize((lst_betűpárok.width() - 2 * lst_betűpárok.frameWidth()) / 4,
                                    lst_betűpárok.fontMetrics().height() + 4));

    // Must precede loading the settings: `opt_nyelv_Click` takes its rows from `párok_`, and with
    // no pairs the list would stay empty and OK disabled.
    párok_ = betűpárok_olvasása(adatgyökér() + QStringLiteral("betűpár.kvl"));
    beállítások_betöltése();
    chk_animáció_Click();
    // `valueChanged` fires only on a real change. A loaded value of 3 equals the one set above, so
    // without this call the label would stay empty.
    finomság_kiírása();
    szöveg_illesztés(cmd_súgó, QString());
    QFont kisebb = cmd_súgó.font();
    // Three points below the help button's size, but at least 1, since a font needs a positive
    // size: 12 gives 9, and 3 gives 1 instead of 0. OK and cancel take the same size, replacing
    // the 12 points set above.
    kisebb.setPointSize(std::max(1, kisebb.pointSize() - 3));
    for (QPushButton* g : {&cmd_súgó, &Ok, &cancel}) {
        QFont f = g->font();
        f.setPointSize(kisebb.pointSize());
        g->setFont(f);
    }
}

void frm_betűválogatás_beállítás::vezérlőkbe()
{
    chk_animáció.setChecked(beállítások.animáció);
    scrollbar_finomság.setValue(beállítások.finomság);
    chk_szótagolva.setChecked(beállítások.szótagolva);
    udszóhossz.setValue(beállítások.szóhossz);
    // Refilling selects every row, so it happens only when the list holds another language;
    // otherwise the user's selection would be lost. `lista_nyelve_` starts at -1, so the first
    // valid language always fills the list. A negative language is skipped, as it would index
    // outside `opt_nyelv`.
    if (beállítások.nyelv >= 0 && beállítások.nyelv != lista_nyelve_) {
        opt_nyelv[std::size_t(beállítások.nyelv)].setChecked(true);
        opt_nyelv_Click(beállítások.nyelv);
    }
    chk_animáció_Click();
}

void frm_betűválogatás_beállítás::vezérlőkből()
{
    beállítások.animáció = chk_animáció.isChecked();
    beállítások.finomság = scrollbar_finomság.value();
    // Unless "Angol" is checked the language counts as 0, so the record never gets -1 from here.
    beállítások.nyelv = opt_nyelv[1].isChecked() ? 1 : 0;
    beállítások.szótagolva = chk_szótagolva.isChecked();
    beállítások.szóhossz = udszóhossz.Value();
}

// Replaces the rows and selects them all, dropping the earlier selection. Syllables apply to
// Hungarian only; for English the box is disabled but keeps its tick, so it is still there when
// the language changes back.
void frm_betűválogatás_beállítás::opt_nyelv_Click(int index)
{
    lst_betűpárok.clear();
    lst_betűpárok.addItems(listasorok(párok_, index == 0));
    lista_nyelve_ = index;
    cmd_összes_Click();
    chk_szótagolva.setEnabled(index == 0);
}

void frm_betűválogatás_beállítás::cmd_összes_Click()
{
    lst_betűpárok.selectAll();
    // The signal comes only when the selection changes. On an empty list `selectAll` changes
    // nothing, so OK is set here directly.
    ok_engedélyezés();
}

void frm_betűválogatás_beállítás::cmd_egy_sem_Click()
{
    lst_betűpárok.clearSelection();
    ok_engedélyezés();
}

// With 31 rows and one selected, 30 are selected afterwards; with all selected, none are and OK is
// disabled.
void frm_betűválogatás_beállítás::cmd_megfordít_Click()
{
    for (int i = 0; i < lst_betűpárok.count(); ++i)
        lst_betűpárok.item(i)->setSelected(!lst_betűpárok.item(i)->isSelected());
    ok_engedélyezés();
}

void frm_betűválogatás_beállítás::ok_engedélyezés() { Ok.setEnabled(!lst_betűpárok.selectedItems().isEmpty()); }

// Disables the fineness controls without touching their value. It must be called after each
// `setChecked`, which sends no `clicked`.
void frm_betűválogatás_beállítás::chk_animáció_Click()
{
    const bool be = chk_animáció.isChecked();
    scrollbar_finomság.setEnabled(be);
    label_finomság.setEnabled(be);
    Label3.setEnabled(be);
}

QString frm_betűválogatás_beállítás::finomságnév(int érték)
{
    static const QString nevek[] = {QStringLiteral("Nagyon durva"), QStringLiteral("Durva"),
                                    QStringLiteral("Darabos"), QStringLiteral("Finom"), QStringLiteral("Mmmmm...")};
    // Values count from 1 and the array from 0, so 1 gives "Nagyon durva" and 5 gives "Mmmmm...".
    // Outside 1 to 5 the result is an empty string.
    return érték >= 1 && érték <= 5 ? nevek[érték - 1] : QString();
}

void frm_betűválogatás_beállítás::finomság_kiírása()
{
    label_finomság.setText(finomságnév(scrollbar_finomság.value()));
}

QStringList frm_betűválogatás_beállítás::kijelölt_sorok() const
{
    QStringList sorok;
    // Walking the rows gives the texts in list order, whatever order they were clicked in.
    for (int i = 0; i < lst_betűpárok.count(); ++i)
        if (lst_betűpárok.item(i)->isSelected())
            sorok << lst_betűpárok.item(i)->text();
    return sorok;
}

void frm_betűválogatás_beállítás::Ok_Click()
{
    // A disabled button sends no click, so this matters for direct calls, which must not accept an
    // empty selection either.
    if (!Ok.isEnabled())
        return;
    Ok_Tag = QStringLiteral("ok");
    cmd_ok_Click();
}

void frm_betűválogatás_beállítás::cancel_Click()
{
    // The record takes over what the widgets show even here, while `Ok_Tag` stays untouched. The
    // earlier rows, fineness, animation and word length return only through `visszaállítás`;
    // language and syllables are not part of that snapshot.
    vezérlőkből();
    hide();
}

void frm_betűválogatás_beállítás::cmd_súgó_Click() { súgó_megnyitása(súgóoldal()); }

frm_betűválogatás_beállítás::Megtartott frm_betűválogatás_beállítás::megtartás() const
{
    // Read from the widgets, not the record. The values must follow the field order of
    // `Megtartott`.
    return {kijelölt_sorok(), scrollbar_finomság.value(), chk_animáció.isChecked(), udszóhossz.Value()};
}

void frm_betűválogatás_beállítás::visszaállítás(const Megtartott& m)
{
    // A list refilled for the other language may hold none of the kept
    // rows; it then keeps its own selection rather than offering no pair.
    bool van = false;
    // A first pass only looks for a match, so no row changes before it is known that one will stay
    // selected. If "s - sz" alone was kept and the list is now English, nothing matches and the
    // selection stays as it is.
    for (int i = 0; i < lst_betűpárok.count(); ++i)
        van = van || m.kijelölt.contains(lst_betűpárok.item(i)->text());
    if (van)
        for (int i = 0; i < lst_betűpárok.count(); ++i)
            lst_betűpárok.item(i)->setSelected(m.kijelölt.contains(lst_betűpárok.item(i)->text()));
    ok_engedélyezés();
    // Record and widgets are both set, so a later `vezérlőkbe` cannot bring the cancelled values
    // back.
    beállítások.finomság = m.finomság;
    beállítások.animáció = m.animáció;
    beállítások.szóhossz = m.szóhossz;
    scrollbar_finomság.setValue(m.finomság);
    chk_animáció.setChecked(m.animáció);
    udszóhossz.setValue(m.szóhossz);
    chk_animáció_Click();
}

} // namespace forgolin
