/*
 * Lets the user sort the .wav files of the data root's hangok folder into three lists
 * (congratulation panel, right answers, wrong answers) and set five switches. The constructor
 * builds the window and ends with Form_Load, which fills it from the folder and the settings
 * files. From then on the widgets are the state: the handlers edit them, Ok writes them out,
 * Mégsem reads the settings again, and both hide the dialog. Choosing an entry plays it through a
 * click handler, so list edits that are not a choice run under a signal blocker. Counts and button
 * states are refreshed by explicit calls.
 */
#include "shared/audio/frm_hangbeall.h"

#include "platform/paths.h"
#include "shared/audio/hang.h"
#include "shared/audio/hangfajlok.h"
#include "shared/audio/lista_kattintas.h"
#include "shared/audio/valtozat.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "shared/windows/mentesi_hiba.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/standard_icons.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace közös {

namespace {

// The switch is on until a settings file says otherwise.
constexpr bool kHangAFőablakban = true;

// A number as the dialog writes it: a blank in the place of the sign.
QString előjelhellyel(int n)
{
    // 7 becomes " 7" and -7 stays "-7", so the number starts in the same column either way.
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

// Removes an entry without the list choosing a new current entry on its
// own (which would play it); the caller selects what comes next.
void csendes_törlés(QListWidget& lista, int sor)
{
    // takeItem moves the current row to a neighbour when the current entry goes; the blocker keeps
    // that move from reaching the click handlers.
    const QSignalBlocker csend(lista);
    // takeItem hands the item over to the caller, so it has to be deleted here. A row out of range
    // gives null, and deleting that does nothing.
    delete lista.takeItem(sor);
    // Drops the neighbour Qt has chosen, so that the caller's own selection is a real change even
    // when it is the same row.
    lista.setCurrentRow(-1);
}

} // namespace

// The group box is declared before the check boxes that take it as parent, so it is built before
// them and destroyed after them. Keep that order in the class: the widgets are members and Qt
// children at once, and each must leave its parent before the parent goes.
frm_hangbeáll::frm_hangbeáll()
    : frame_hangjelzések(QStringLiteral("Hangjelzések"), this),
      chk_hang_a_főablakban(QStringLiteral("Hangok a grafikus főablakban"), &frame_hangjelzések),
      chk_hang_a_gratulálópanelen(QStringLiteral("Hangjelzések használata a gratuláló panelen"),
                                  &frame_hangjelzések),
      chk_hang_a_feladatokban_helyes(
          QStringLiteral("Hangjelzések használata a feladatokban helyes megoldás esetén"),
          &frame_hangjelzések),
      chk_hang_a_feladatokban_hiba(
          QStringLiteral("Hangjelzések használata a feladatokban hibás megoldás esetén"),
          &frame_hangjelzések),
      chk_hangjelzés_segítségkérés(QStringLiteral("Hangjelzés segítségkérés esetén"),
                                   &frame_hangjelzések),
      Label_hangszám(this),
      Filelist(this),
      cmd_gartula(QStringLiteral("Hozzáadás a gratuláló  hangok listájához"), this),
      cmd_hangtörl_gratulahangból(QStringLiteral("Törlés a gratuláló hangok listájából"), this),
      cmd_helyeshang_add(QStringLiteral("Hozzáadás a sikerhangok listájához"), this),
      cmd_hangtörl_helyeshangból(QStringLiteral("Törlés a sikerhangok listájából"), this),
      cmd_hibahang_add(QStringLiteral("Hozzáadás a hibahangok listájához"), this),
      cmd_hangtörl_hibahangból(QStringLiteral("Törlés a hibahangok listájából"), this),
      Label1(QStringLiteral("A gratuláló panelen megszólaló hangok:"), this),
      Label_gartula(this),
      lst_gratulahang(this),
      Label2(QStringLiteral("Helyes megoldás esetén megszólaló hangok:"), this),
      Label_helyeshang(this),
      lst_helyeshang(this),
      Label3(QStringLiteral("Hibás megoldás esetén megszólaló hangok:"), this),
      Label_hibahang(this),
      Lst_hibahang(this),
      cmd_play(QStringLiteral("Hang lejátszása"), this),
      cmd_hangtörlése(QStringLiteral("Hang törlése"), this),
      cmd_ok(QStringLiteral("Ok"), this),
      cmd_mégsem(QStringLiteral("Mégsem"), this)
{
    setWindowFlags(beállítóablak_keret());
    setWindowTitle(QStringLiteral("Forgolin Hangbeállítások"));
    windows::setupWindow(this, 10320, 10140, windows::BorderStyle::fixedDialog);

    windows::place(&frame_hangjelzések, 120, 0, 10095, 975);
    // The switches stand in two columns of lines 240 twips apart. Each box
    // is one line high, its middle where the design has it, since a box
    // higher than its line lay over the next one; and each column runs to
    // the next column or to the frame's edge, where the family's stand-in
    // fonts need more room than the design's fonts did.
    windows::place(&chk_hang_a_főablakban, 120, 240, 3840, 255);
    windows::place(&chk_hang_a_gratulálópanelen, 120, 480, 3840, 255);
    windows::place(&chk_hang_a_feladatokban_helyes, 4080, 150, 5895, 255);
    windows::place(&chk_hang_a_feladatokban_hiba, 4080, 390, 5895, 255);
    windows::place(&chk_hangjelzés_segítségkérés, 4080, 630, 5895, 255);
    windows::place(&Label_hangszám, 120, 1080, 2535, 255);
    windows::place(&Filelist, 120, 1320, 2535, 7890);
    windows::place(&cmd_gartula, 2760, 1320, 2415, 1215);
    windows::place(&cmd_hangtörl_gratulahangból, 2760, 2520, 2415, 1215);
    windows::place(&cmd_helyeshang_add, 2760, 4080, 2415, 1215);
    windows::place(&cmd_hangtörl_helyeshangból, 2760, 5280, 2415, 1215);
    windows::place(&cmd_hibahang_add, 2760, 6840, 2415, 1215);
    windows::place(&cmd_hangtörl_hibahangból, 2760, 8040, 2415, 1215);
    windows::place(&Label1, 5280, 1080, 2895, 255);
    windows::place(&Label_gartula, 9120, 1080, 1095, 255);
    windows::place(&lst_gratulahang, 5280, 1320, 4935, 2400);
    windows::place(&Label2, 5280, 3840, 3255, 255);
    windows::place(&Label_helyeshang, 9120, 3840, 1095, 255);
    windows::place(&lst_helyeshang, 5280, 4080, 4935, 2400);
    windows::place(&Label3, 5280, 6600, 3135, 255);
    windows::place(&Label_hibahang, 9120, 6600, 1095, 255);
    windows::place(&Lst_hibahang, 5280, 6840, 4935, 2400);
    windows::place(&cmd_play, 120, 9360, 2535, 615);
    windows::place(&cmd_hangtörlése, 2760, 9360, 2415, 615);
    windows::place(&cmd_ok, 5280, 9360, 2415, 615);
    windows::place(&cmd_mégsem, 7800, 9360, 2415, 615);
    for (QLabel* l : {&Label_gartula, &Label_helyeshang, &Label_hibahang})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The start value for when the settings say nothing about this switch: reading them changes
    // only the boxes they have a value for. The other four start unticked.
    chk_hang_a_főablakban.setChecked(kHangAFőablakban);
    cmd_ok.setDefault(true);

    for (QListWidget* lista : {&Filelist, &lst_gratulahang, &lst_helyeshang, &Lst_hibahang})
        tördelt_bejegyzések(*lista);
    kattintás_bekötése(Filelist, [this] { Filelist_Click(); });
    kattintás_bekötése(lst_gratulahang, [this] { lst_gratulahang_Click(); });
    kattintás_bekötése(lst_helyeshang, [this] { lst_helyeshang_Click(); });
    kattintás_bekötése(Lst_hibahang, [this] { Lst_hibahang_Click(); });
    // Lets eventFilter see the Delete key before the list handles it.
    Filelist.installEventFilter(this);
    // Binds a button to a handler without parameters; the lambda drops the bool that clicked
    // carries.
    auto köt = [this](QPushButton& gomb, void (frm_hangbeáll::*kezelő)()) {
        connect(&gomb, &QPushButton::clicked, this, [this, kezelő] { (this->*kezelő)(); });
    };
    köt(cmd_gartula, &frm_hangbeáll::cmd_gartula_Click);
    köt(cmd_helyeshang_add, &frm_hangbeáll::cmd_helyeshang_add_Click);
    köt(cmd_hibahang_add, &frm_hangbeáll::cmd_hibahang_add_Click);
    köt(cmd_hangtörl_gratulahangból, &frm_hangbeáll::cmd_hangtörl_gratulahangból_Click);
    köt(cmd_hangtörl_helyeshangból, &frm_hangbeáll::cmd_hangtörl_helyeshangból_Click);
    köt(cmd_hangtörl_hibahangból, &frm_hangbeáll::cmd_hangtörl_hibahangból_Click);
    köt(cmd_play, &frm_hangbeáll::cmd_play_Click);
    köt(cmd_hangtörlése, &frm_hangbeáll::cmd_hangtörlése_Click);
    köt(cmd_ok, &frm_hangbeáll::cmd_ok_Click);
    köt(cmd_mégsem, &frm_hangbeáll::cmd_mégsem_Click);

    // Has to come last: it overwrites the start value of the switch above and fits the captions to
    // boxes that must already have their size.
    Form_Load();
}

// Falls back to the constructor's start value in two cases, when no switches could be read and
// when only this one is absent, so the answer agrees with a freshly loaded dialog. Changes not yet
// confirmed in an open dialog are not seen here.
bool frm_hangbeáll::hang_a_főablakban_beállítás()
{
    const std::optional<Hangkapcsolók> kapcsolók = hangkapcsolók_olvasása(adatgyökér());
    if (!kapcsolók)
        return kHangAFőablakban;
    return (*kapcsolók)[hang_a_főablakban].value_or(kHangAFőablakban);
}

// The position in this array is also the position in the values read, in the values written and in
// elfogadott_kapcsolók. A change of order here alone would attach the stored values to the wrong
// boxes. The main window's switch is built first but stands last.
std::array<QCheckBox*, 5> frm_hangbeáll::kapcsolók()
{
    // In the order of the lines of grathang.ini.
    return {&chk_hang_a_gratulálópanelen, &chk_hang_a_feladatokban_helyes,
            &chk_hang_a_feladatokban_hiba, &chk_hangjelzés_segítségkérés,
            &chk_hang_a_főablakban};
}

// Runs after loading, after Ok and after Mégsem has put the boxes back, so ticks the user has not
// confirmed do not get into the copy.
void frm_hangbeáll::kapcsolók_megjegyzése()
{
    const auto dobozok = kapcsolók();
    for (std::size_t i = 0; i < dobozok.size(); ++i)
        elfogadott_kapcsolók[i] = dobozok[i]->isChecked();
}

void frm_hangbeáll::Form_Load()
{
    // Runs before the caption fitting further down, which starts from the fonts the boxes have by
    // then.
    beállítóablak_formázás(*this);
    // Must be set before Filelist_frissítés reads the folder. The closing slash matters, since
    // file names are appended to it directly.
    Filelist_Path = adatgyökér() + QStringLiteral("hangok/");
    Filelist_frissítés();
    hanglisták_beolvasása();
    kapcsolók_megjegyzése();
    hangszámok_kiírása();
    hanggombok_állítása();
    // The second collection's look leaves the switches their own font,
    // wider than the first's; a caption still too long for its box is set
    // a point or two smaller rather than cut, and the others take the same
    // size, so that the frame reads as one.
    const windows::Profile& profil =
        beállítóablak_változat().profil ? *beállítóablak_változat().profil
                                         : windows::Profile::firstCollection();
    // A font set in pixels reports -1 here; the minimum then stays -1, and the test for pont > 0
    // below leaves the fonts alone.
    int pont = chk_hang_a_főablakban.font().pointSize();
    for (QCheckBox* doboz : kapcsolók()) {
        windows::shrinkCaptionToFit(doboz, profil.captionRule.startPoints);
        pont = std::min(pont, doboz->font().pointSize());
    }
    // A second pass, because the smallest size is known only once all five boxes have been fitted.
    // If they come out at 10, 9, 10, 8 and 10 points, pont is 8 and the four larger ones are set
    // to 8.
    for (QCheckBox* doboz : kapcsolók()) {
        if (pont > 0 && doboz->font().pointSize() > pont) {
            QFont betű = doboz->font();
            betű.setPointSize(pont);
            doboz->setFont(betű);
        }
    }
    // The first collection's buttons show their captions alone; the
    // second's carry one picture for adding and one for removing.
    if (beállítóablak_változat().második_gyűjtemény) {
        const QIcon hozzá = windows::standardIcon(QStyle::SP_ArrowRight);
        const QIcon el = windows::standardIcon(QStyle::SP_ArrowLeft);
        for (QPushButton* gomb : {&cmd_gartula, &cmd_helyeshang_add, &cmd_hibahang_add})
            gomb->setIcon(hozzá);
        for (QPushButton* gomb : {&cmd_hangtörl_gratulahangból, &cmd_hangtörl_helyeshangból,
                                  &cmd_hangtörl_hibahangból})
            gomb->setIcon(el);
    }
}

// Rebuilds the list from the folder and leaves nothing selected; a caller that wants a selection
// has to make it afterwards. The items of the previous filling are destroyed, so pointers to them
// are dead after this call.
void frm_hangbeáll::Filelist_frissítés()
{
    const QSignalBlocker csend(Filelist);
    Filelist.clear();
    for (const QString& név : paths::listFiles(Filelist_Path, {QStringLiteral("*.wav")})) {
        // A name that could not travel safely in a media command is not
        // offered at all.
        if (biztonságos_fájlnév(név))
            Filelist.addItem(név);
    }
    Filelist.setCurrentRow(-1);
}

// Appends to the three lists without emptying them, so they have to be empty beforehand: Form_Load
// calls it on new lists, and Mégsem clears them first.
void frm_hangbeáll::hanglisták_beolvasása()
{
    const Hanglista_olvasás olvasott = hanglisták_olvasása(adatgyökér());
    if (olvasott.kapcsolók) {
        const auto dobozok = kapcsolók();
        for (int i = 0; i < 5; ++i) {
            // A switch with no stored value keeps the state its box already has.
            if ((*olvasott.kapcsolók)[i])
                dobozok[i]->setChecked(*(*olvasott.kapcsolók)[i]);
        }
    }
    auto hozzá = [](QListWidget& lista, const std::optional<QStringList>& nevek) {
        if (!nevek)
            return;
        const QSignalBlocker csend(lista);
        lista.addItems(*nevek);
    };
    hozzá(lst_gratulahang, olvasott.gratula);
    hozzá(lst_helyeshang, olvasott.helyes);
    hozzá(Lst_hibahang, olvasott.hiba);
}

void frm_hangbeáll::hangszámok_kiírása()
{
    if (Filelist.currentRow() < 0)
        Label_hangszám.setText(előjelhellyel(Filelist.count())
                               + QStringLiteral(" hang áll rendelkezésemre"));
    else
        Label_hangszám.setText(előjelhellyel(Filelist.currentRow() + 1) + QStringLiteral("\\")
                               + előjelhellyel(Filelist.count()));
    Label_gartula.setText(előjelhellyel(lst_gratulahang.count()) + QStringLiteral(" hang"));
    Label_helyeshang.setText(előjelhellyel(lst_helyeshang.count()) + QStringLiteral(" hang"));
    Label_hibahang.setText(előjelhellyel(Lst_hibahang.count()) + QStringLiteral(" hang"));
}

void frm_hangbeáll::hanggombok_állítása()
{
    // Where the focus goes is decided before buttons are disabled, since a
    // disabled button hands its focus on by itself.
    QWidget* fókusz = focusWidget();
    // Focus on a removal button moves to that button's list while the list has entries, and focus
    // on one of the three lists stays there. From anywhere else, an adding button for example, it
    // goes to the file list.
    QWidget* új_fókusz = &Filelist;
    const std::pair<QPushButton*, QListWidget*> törlők[] = {
        {&cmd_hangtörl_gratulahangból, &lst_gratulahang},
        {&cmd_hangtörl_helyeshangból, &lst_helyeshang},
        {&cmd_hangtörl_hibahangból, &Lst_hibahang},
    };
    for (const auto& [gomb, lista] : törlők) {
        if (fókusz == gomb && lista->count() > 0)
            új_fókusz = lista;
        if (fókusz == lista)
            új_fókusz = lista;
    }

    const bool van_fájl = Filelist.currentRow() >= 0;
    // The casts give the braced list a single element type; Grafikus_gomb and QPushButton pointers
    // side by side could not be deduced.
    for (QPushButton* gomb : {static_cast<QPushButton*>(&cmd_gartula),
                              static_cast<QPushButton*>(&cmd_helyeshang_add),
                              static_cast<QPushButton*>(&cmd_hibahang_add), &cmd_play,
                              &cmd_hangtörlése})
        gomb->setEnabled(van_fájl);
    // Removal needs a chosen entry, not just a list with something in it: after loading, full
    // lists still have their buttons disabled.
    for (const auto& [gomb, lista] : törlők)
        gomb->setEnabled(lista->count() > 0 && lista->currentRow() >= 0);

    // Form_Load calls this method while the dialog is not yet shown, and then no focus is moved.
    if (isVisible() && új_fókusz != fókusz)
        új_fókusz->setFocus();
}

// Serves the user's click as well as the selections that adding and deleting make. Without a
// current entry nothing is played, but the buttons and the counter are still brought up to date.
void frm_hangbeáll::Filelist_Click()
{
    hanggombok_állítása();
    if (QListWidgetItem* fájl = Filelist.currentItem())
        Module_hasznos::hang_lejátszás(Filelist_Path + fájl->text());
    hangszámok_kiírása();
}

void frm_hangbeáll::Filelist_KeyDown(int KeyCode)
{
    // 46 is the number eventFilter passes for Qt::Key_Delete. Qt's own value for that key is a
    // different one, so Qt key codes can't be passed in unchanged.
    if (KeyCode == 46)
        cmd_hangtörlése_Click();
}

bool frm_hangbeáll::eventFilter(QObject* o, QEvent* e)
{
    if (o == &Filelist && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        Filelist_KeyDown(46);
        // The key is used up here and does not reach the list.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// The common body of the three click handlers below. The buttons are set because the choice
// decides whether an entry can be removed; the count labels of these lists do not depend on the
// choice and stay untouched, unlike the one in Filelist_Click.
void frm_hangbeáll::lista_lejátszás(const QListWidget& lista)
{
    if (QListWidgetItem* elem = lista.currentItem())
        Module_hasznos::hang_lejátszás(adatgyökér() + QStringLiteral("hangok/")
                                       + elem->text());
    hanggombok_állítása();
}

void frm_hangbeáll::lst_gratulahang_Click() { lista_lejátszás(lst_gratulahang); }
void frm_hangbeáll::lst_helyeshang_Click() { lista_lejátszás(lst_helyeshang); }
void frm_hangbeáll::Lst_hibahang_Click() { lista_lejátszás(Lst_hibahang); }

// Puts the chosen file into the given list and selects it there. A name already in the list is not
// added again; its existing entry is selected instead. kattintás is the click handler belonging to
// that list, and the two must match.
void frm_hangbeáll::hozzáadás(QListWidget& lista, void (frm_hangbeáll::*kattintás)())
{
    QListWidgetItem* fájl = Filelist.currentItem();
    if (!fájl)
        return;
    const QString név = fájl->text();
    int sor = keresés(lista, név);
    if (sor < 0) {
        const QSignalBlocker csend(lista);
        lista.addItem(név);
        sor = lista.count() - 1;
    }
    kiválasztás(lista, sor, [this, kattintás] { (this->*kattintás)(); });
    hangszámok_kiírása();
    const int f = Filelist.currentRow();
    // Steps on to the next file, so that pressing the button repeatedly takes the files one after
    // another. With 12 files row 4 leads to row 5, while row 11, the last, stays where it is.
    if (f >= 0 && f < Filelist.count() - 1)
        kiválasztás(Filelist, f + 1, [this] { Filelist_Click(); });
}

void frm_hangbeáll::cmd_gartula_Click()
{
    hozzáadás(lst_gratulahang, &frm_hangbeáll::lst_gratulahang_Click);
}
void frm_hangbeáll::cmd_helyeshang_add_Click()
{
    hozzáadás(lst_helyeshang, &frm_hangbeáll::lst_helyeshang_Click);
}
void frm_hangbeáll::cmd_hibahang_add_Click()
{
    hozzáadás(Lst_hibahang, &frm_hangbeáll::Lst_hibahang_Click);
}

// Takes the chosen entry out of the list only; the sound file stays on the disk.
void frm_hangbeáll::eltávolítás(QListWidget& lista, void (frm_hangbeáll::*kattintás)())
{
    const int p = lista.currentRow();
    if (lista.count() == 0 || p < 0)
        return;
    csendes_törlés(lista, p);
    // The row number is kept where possible. Of 5 entries, removing row 2 selects the one that
    // moved up into row 2; removing row 4 leaves 4 entries and gives row 3. Removing a sole entry
    // gives -1, no selection.
    const int új = p < lista.count() ? p : lista.count() - 1;
    kiválasztás(lista, új, [this, kattintás] { (this->*kattintás)(); });
    // Called here as well as by the click handler, so that the buttons are right even when no
    // entry is left to select.
    hanggombok_állítása();
    hangszámok_kiírása();
}

void frm_hangbeáll::cmd_hangtörl_gratulahangból_Click()
{
    eltávolítás(lst_gratulahang, &frm_hangbeáll::lst_gratulahang_Click);
}
void frm_hangbeáll::cmd_hangtörl_helyeshangból_Click()
{
    eltávolítás(lst_helyeshang, &frm_hangbeáll::lst_helyeshang_Click);
}
void frm_hangbeáll::cmd_hangtörl_hibahangból_Click()
{
    eltávolítás(Lst_hibahang, &frm_hangbeáll::Lst_hibahang_Click);
}

void frm_hangbeáll::cmd_play_Click()
{
    if (QListWidgetItem* fájl = Filelist.currentItem())
        Module_hasznos::hang_lejátszás(Filelist_Path + fájl->text());
}

// Deletes the chosen sound from the disk at once, without waiting for Ok, and then takes its name
// out of the lists. Mégsem does not bring the file back.
void frm_hangbeáll::cmd_hangtörlése_Click()
{
    QListWidgetItem* fájl = Filelist.currentItem();
    if (!fájl)
        return;
    // Comes before the removal, since choosing the entry has played this very file.
    Module_hasznos::hang_lejátszás(QString());
    // The name is copied and the row noted before Filelist_frissítés destroys the item that fájl
    // points to and resets the selection.
    const QString név = fájl->text();
    const int q = Filelist.currentRow();
    // A file that stays on the disk (read-only medium) stays in the lists
    // too: they must not lose a sound that can still play.
    if (!QFile::remove(paths::local(Filelist_Path + név))) {
        hangszámok_kiírása();
        return;
    }
    Filelist_frissítés();
    // Deleting row 11 of 12 leaves 11 files, so row 10 is chosen; in an emptied folder the result
    // is -1.
    kiválasztás(Filelist, q < Filelist.count() ? q : Filelist.count() - 1,
                [this] { Filelist_Click(); });
    const std::pair<QListWidget*, void (frm_hangbeáll::*)()> listák[] = {
        {&lst_gratulahang, &frm_hangbeáll::lst_gratulahang_Click},
        {&lst_helyeshang, &frm_hangbeáll::lst_helyeshang_Click},
        {&Lst_hibahang, &frm_hangbeáll::Lst_hibahang_Click},
    };
    for (const auto& [lista, kattintás] : listák) {
        const int sor = keresés(*lista, név);
        if (sor < 0)
            continue;
        // Has to be read before csendes_törlés, which sets the current row to -1.
        const int s = lista->currentRow();
        csendes_törlés(*lista, sor);
        // A list that had no selection gets none now. Otherwise the row number is kept, or the
        // last row is taken if that number no longer exists.
        if (lista->count() > 0 && s >= 0)
            kiválasztás(*lista, s < lista->count() ? s : lista->count() - 1,
                        [this, k = kattintás] { (this->*k)(); });
    }
    // Needed after the loop because a list that got no new selection has not run its click
    // handler.
    hanggombok_állítása();
    hangszámok_kiírása();
}

void frm_hangbeáll::cmd_ok_Click()
{
    Module_hasznos::hang_lejátszás(QString());
    std::array<bool, 5> értékek;
    const auto dobozok = kapcsolók();
    for (int i = 0; i < 5; ++i)
        értékek[i] = dobozok[i]->isChecked();
    // What could not be written stays in force for the run.
    // The message names a file, as every settings dialog's does: the first
    // that was not written.
    const QStringList íratlan = hanglisták_írása(adatgyökér(), értékek, bejegyzések(lst_gratulahang),
                                                 bejegyzések(lst_helyeshang), bejegyzések(Lst_hibahang));
    // A failed write is reported but does not keep the dialog open; the steps below run all the
    // same.
    if (!íratlan.isEmpty())
        windows::beállítás_nem_menthető(this, íratlan.first());
    kapcsolók_megjegyzése();
    hide();
}

void frm_hangbeáll::cmd_mégsem_Click()
{
    Module_hasznos::hang_lejátszás(QString());
    // The lists are emptied because hanglisták_beolvasása only appends; without this each Mégsem
    // would double the entries.
    for (QListWidget* lista : {&lst_gratulahang, &lst_helyeshang, &Lst_hibahang}) {
        const QSignalBlocker csend(lista);
        lista->clear();
        lista->setCurrentRow(-1);
    }
    const auto dobozok = kapcsolók();
    for (std::size_t i = 0; i < dobozok.size(); ++i)
        dobozok[i]->setChecked(elfogadott_kapcsolók[i]);
    // Must follow the resetting of the boxes: a value stored in the settings takes precedence over
    // the remembered one, which stands only where none is stored.
    hanglisták_beolvasása();
    kapcsolók_megjegyzése();
    hangszámok_kiírása();
    hanggombok_állítása();
    hide();
}

// Overridden so that Esc undoes unconfirmed edits; otherwise they would remain in the widgets,
// which other code reads as the settings in force.
void frm_hangbeáll::reject() { cmd_mégsem_Click(); }

// Closing through the window system counts as Ok and saves, unlike Esc. The unloading comes second
// because cmd_ok_Click still reads the widgets.
void frm_hangbeáll::Form_QueryUnload()
{
    cmd_ok_Click();
    windows::unload<frm_hangbeáll>();
}

void frm_hangbeáll::closeEvent(QCloseEvent* e)
{
    // After this call only the event is touched, not the dialog, which has just been given up for
    // unloading.
    Form_QueryUnload();
    e->accept();
}

} // namespace közös
