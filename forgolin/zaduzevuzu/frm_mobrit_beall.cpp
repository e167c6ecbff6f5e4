/*
 * Builds the settings dialog and keeps its controls and the settings struct in step. vezérlőkbe()
 * carries the struct into the controls, runs the dependent handlers, and ends with vezérlőkből(),
 * which writes back whatever the word count changed. The longest-word spinner governs the pairs
 * spinner: a change counts the usable words, then either sets the most pairs or raises the word
 * limit. alkalmazás() makes the game window deal again with the new values. eventFilter() joins
 * the locked boxes to their spinners for focus and for the Up and Down keys.
 */
#include "forgolin/zaduzevuzu/frm_mobrit_beall.h"

#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "forgolin/zaduzevuzu/frm_zaduzevuzu.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <utility>

namespace forgolin {

using zaduzevuzu::Beállítások;

namespace {

QFont tervbetű()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(9.75);
    return f;
}

} // namespace

frm_móbrit_beáll::frm_móbrit_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::gyári_alappal(QStringLiteral("móbrit.ini")),
                    beállítás_súgó::zaduzevuzu),
      Frame2(this), szópárszámkijelző(&Frame2), txtvárid(&Frame2), txtbetszám(&Frame2), txtbetűméret(&Frame2),
      szópárszám(&Frame2), udvárid(&Frame2), udbetszám(&Frame2), udbetűméret(&Frame2), frmnyelv(this),
      Chk_szótagolva(&frmnyelv), frmfeladat(this), Frame1(this), segítség_engedélyezése(&Frame1), segít(&Frame1),
      chk_képek_bemutatása(&Frame1), frm_Animáció(this), chk_anim_enged(&frm_Animáció),
      Label_animfinomság(&frm_Animáció), Label_animfinomság_kijelző(&frm_Animáció),
      HScroll_anim_finomság(Qt::Horizontal, &frm_Animáció), cmd_ok(this), cmd_mégsem(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin Zaduzevuzu - Beállítások"));
    // The design sizes include the window's border, so the frame is taken off to get the inner
    // size.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 7800 - keret.width(), 6105 - keret.height(), windows::BorderStyle::fixedDialog);

    windows::place(&Frame2, 120, 120, 6135, 1695);
    Frame2.setTitle(QStringLiteral("A játéktábla"));
    // The font-size row lies below the frame's edge: it only carries its
    // line of the file.
    struct Sor {
        int címke;
        double felső;
        const char* felirat;
        QLineEdit* doboz;
        játékkészlet::UpDown* léptető;
    };
    // The first number is the index in labszópárok, which does not follow the order of the rows:
    // the second row uses label 4.
    const Sor sorok[] = {{0, 240, "Szópárok száma:", &szópárszámkijelző, &szópárszám},
                         {4, 720, "Képek felfedési ideje (mp):", &txtvárid, &udvárid},
                         {3, 1200, "Szó betűinek maximális száma:", &txtbetszám, &udbetszám},
                         {2, 2040, "Betűméret:", &txtbetűméret, &udbetűméret}};
    for (const Sor& s : sorok) {
        QLabel& l = labszópárok[std::size_t(s.címke)];
        l.setParent(&Frame2);
        windows::place(&l, 120, s.felső, 4455, 375);
        l.setText(QString::fromUtf8(s.felirat));
        l.setFont(tervbetű());
        windows::place(s.doboz, 4680, s.felső, 1095, 375);
        s.doboz->setReadOnly(true);
        s.doboz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Box and spinner are both watched: the spinner passes its focus on to the box, and the
        // box passes Up and Down back to the spinner.
        s.doboz->installEventFilter(this);
        windows::place(s.léptető, 5760, s.felső, 240, 375);
        s.léptető->installEventFilter(this);
    }
    szópárszám.setMax(zaduzevuzu::kLegtöbbPár);
    szópárszám.setMin(zaduzevuzu::kLegkevesebbPár);
    udvárid.setMax(10);
    udvárid.setMin(1);
    udbetszám.setMax(zaduzevuzu::kKorlátlan);
    udbetszám.setMin(2);
    udbetűméret.setMax(17);
    udbetűméret.setMin(4);
    // Attached after the ranges are set, so setting them runs none of these handlers. The font
    // size gets no handler, and vezérlőkbe() does not refresh its box.
    szópárszám.Change = [this] { szópárszám_Change(); };
    udvárid.Change = [this] { udvárid_Change(); };
    udbetszám.Change = [this] { udbetszám_Change(); };

    windows::place(&frmnyelv, 120, 1920, 2895, 855);
    frmnyelv.setTitle(QStringLiteral("Nyelv"));
    // The language code is the index, so only buttons 2 and 4 of the array are given a parent, a
    // place and a caption.
    for (int i : {zaduzevuzu::kMagyar, zaduzevuzu::kAngol}) {
        QRadioButton& o = optNyelv[std::size_t(i)];
        o.setParent(&frmnyelv);
        windows::place(&o, i == zaduzevuzu::kMagyar ? 120 : 1440, 240, 1335, 255);
        o.setText(i == zaduzevuzu::kMagyar ? QStringLiteral("Magyar") : QStringLiteral("Angol"));
        // A switch of language fires this twice, for the button going off and for the one going
        // on. The handler only reads the present state, so the second run changes nothing.
        connect(&o, &QRadioButton::toggled, this, [this] { optNyelv_Click(); });
    }
    windows::place(&Chk_szótagolva, 240, 480, 1575, 255);
    Chk_szótagolva.setText(QStringLiteral("Szótagolva"));

    windows::place(&frmfeladat, 3120, 1920, 3135, 855);
    frmfeladat.setTitle(QStringLiteral("Feladat"));
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = párbeállítás[std::size_t(i)];
        o.setParent(&frmfeladat);
        windows::place(&o, i == 0 ? 120 : 1560, 240, 1215, 375);
        o.setText(i == 0 ? QStringLiteral("Kép - Kép") : QStringLiteral("Kép - Szó"));
    }

    windows::place(&Frame1, 120, 2880, 6135, 1455);
    Frame1.setTitle(QStringLiteral("Segítség"));
    // One switch a row, each as wide as its caption needs; the narrower
    // help stands under the help it narrows.
    windows::place(&segítség_engedélyezése, 240, 240, 3255, 375);
    segítség_engedélyezése.setText(QStringLiteral("Segítség engedélyezése"));
    connect(&segítség_engedélyezése, &QCheckBox::toggled, this, [this] { segítség_engedélyezése_Click(); });
    windows::place(&segít, 600, 600, 5295, 375);
    segít.setText(QStringLiteral("Segítség csak megjelenített képeknél"));
    windows::place(&chk_képek_bemutatása, 240, 960, 3255, 375);
    chk_képek_bemutatása.setText(QStringLiteral("Képek bemutatása játék előtt"));

    windows::place(&frm_Animáció, 120, 4440, 6135, 1575);
    frm_Animáció.setTitle(QStringLiteral("Animáció"));
    windows::place(&chk_anim_enged, 120, 360, 2895, 375);
    chk_anim_enged.setText(QStringLiteral("Animáció engedélyezése"));
    connect(&chk_anim_enged, &QCheckBox::toggled, this, [this] { chk_anim_enged_Click(); });
    windows::place(&Label_animfinomság, 360, 840, 1935, 255);
    Label_animfinomság.setText(QStringLiteral("Az animáció finomsága"));
    windows::place(&Label_animfinomság_kijelző, 4920, 840, 855, 255);
    Label_animfinomság_kijelző.setFrameStyle(QFrame::Box | QFrame::Plain);
    Label_animfinomság_kijelző.setAlignment(Qt::AlignCenter);
    windows::place(&HScroll_anim_finomság, 120, 1200, 5895, 255);
    // The same range as the file's line for this value. The lower end of 5 also keeps the game's
    // animations from dividing by zero.
    HScroll_anim_finomság.setRange(5, 100);
    HScroll_anim_finomság.setSingleStep(1);
    connect(&HScroll_anim_finomság, &QScrollBar::valueChanged, this, [this] { HScroll_anim_finomság_Change(); });

    játékkészlet::beállítógombok(*this, cmd_ok, cmd_mégsem, cmd_súgó,
        {.ok = {6360, 360, 1335, 495}, .mégsem = {6360, 960, 1335, 495}, .súgó = {6360, 1800, 1335, 495},
         .okfelirat = QStringLiteral("Ok"), .súgófelirat = QStringLiteral("&Súgó")});
    játékkészlet::kiürítő_bezárógomb(*this);

    beállítások_betöltése();
    ablak_formázás(*this);
    gombfeliratok_illesztése(*this);
    // The display stands white on the frame, as the boxes do.
    windows::setBackColor(&Label_animfinomság_kijelző, Qt::white);
}

void frm_móbrit_beáll::szópárszám_Change()
{
    szópárszámkijelző.setText(QString::number(szópárszám.Value()));
    szópárszámkijelző.selectAll();
}

void frm_móbrit_beáll::udvárid_Change()
{
    // The value 2 is shown as "00:00:02", the same text the game builds for its wrong-pair wait.
    txtvárid.setText(zaduzevuzu::időszöveg(udvárid.Value()));
    txtvárid.selectAll();
}

// Counts the different names that fit the limit, then takes one of two ways. With at least five,
// the count becomes the most pairs: 12 names allow 12 pairs. With fewer, the limit goes up by one
// and the handler runs again through Change, until enough names fit or the spinner is at its top.
void frm_móbrit_beáll::udbetszám_Change()
{
    const int v = udbetszám.Value();
    txtbetszám.setText(v == zaduzevuzu::kKorlátlan ? QStringLiteral("korlátlan") : QString::number(v));
    txtbetszám.selectAll();
    const int db = zaduzevuzu::megfelelő_szavak(v, optNyelv[zaduzevuzu::kMagyar].isChecked());
    if (db >= zaduzevuzu::kLegkevesebbPár) {
        // If 17 pairs were set and only 12 names fit, the value falls to 12 with the limit.
        szópárszám.setMax(db);
        // A lowered limit takes the value along: the box shows it.
        szópárszám_Change();
        return;
    }
    // Said once however far the limit has to rise, and only to the adult
    // at the dialog: loaded hidden with the game, it leaves the saying to
    // the game's deal.
    if (isVisible() && !emelés_)
        QMessageBox::information(this, QStringLiteral("Forgolin"), kNincsElég);
    // Raising the limit counts again; at the top it stays, and so does the
    // most pairs.
    const bool előtte = std::exchange(emelés_, true);
    // The step comes back into this handler before it returns. The nested runs find emelés_ set
    // and leave the message out.
    udbetszám.stepUp();
    // The former value is put back rather than false, so the flag clears only when the outermost
    // run ends.
    emelés_ = előtte;
}

void frm_móbrit_beáll::optNyelv_Click()
{
    // Syllables are offered for Hungarian names only. With English the box is disabled but keeps
    // its tick, which vezérlőkből() still writes to the settings.
    Chk_szótagolva.setEnabled(optNyelv[zaduzevuzu::kMagyar].isChecked());
}

void frm_móbrit_beáll::segítség_engedélyezése_Click()
{
    const bool be = segítség_engedélyezése.isChecked();
    // Disabled, not cleared: the choice is there again when help is switched back on.
    segít.setEnabled(be);
    // The game is at hand unless it is loading this dialog itself: it then
    // sets its line from the values it reads.
    if (windows::isLoaded<frm_zaduzevuzu>())
        windows::window<frm_zaduzevuzu>().labszópárok.setVisible(be);
}

void frm_móbrit_beáll::chk_anim_enged_Click()
{
    HScroll_anim_finomság.setEnabled(chk_anim_enged.isChecked());
    // isEnabled() also takes a disabled parent into account, so the caption follows the state the
    // bar really has.
    Label_animfinomság.setEnabled(HScroll_anim_finomság.isEnabled());
}

void frm_móbrit_beáll::HScroll_anim_finomság_Change()
{
    Label_animfinomság_kijelző.setText(QStringLiteral(" ") + QString::number(HScroll_anim_finomság.value()));
}


// Order matters here: first the values go in without the spinners' handlers, then the dependent
// states are refreshed, then the words are counted, and last the controls are read back into the
// struct.
void frm_móbrit_beáll::vezérlőkbe()
{
    // A copy, so that nothing running while the controls are being set can change a value still to
    // be read.
    const Beállítások b = beállítások;
    // The spinners' changes wait for the refresh below: the count runs once,
    // with the language of the file.
    const auto csendben = [](játékkészlet::UpDown& u, int érték) {
        // A move need not leave its source empty, so the handler is cleared outright before the
        // value is set. It must be put back afterwards, or the box would no longer follow its
        // spinner.
        auto change = std::move(u.Change);
        u.Change = nullptr;
        u.setValue(érték);
        u.Change = std::move(change);
    };
    // An earlier count may have left the top at, say, 12, and a stored 17 would then not fit. The
    // count below sets the right top again.
    szópárszám.setMax(zaduzevuzu::kLegtöbbPár);
    csendben(szópárszám, b.szópárszám);
    csendben(udbetűméret, b.betűméret);
    csendben(udvárid, b.várid);
    csendben(udbetszám, b.betűszám);
    // Any code other than the English one selects Hungarian, so exactly one of the two used
    // buttons is chosen whatever the file held.
    optNyelv[std::size_t(b.nyelv == zaduzevuzu::kAngol ? zaduzevuzu::kAngol : zaduzevuzu::kMagyar)].setChecked(true);
    párbeállítás[b.pár == 0 ? 0 : 1].setChecked(true);
    segítség_engedélyezése.setChecked(b.segítség);
    segít.setChecked(b.segít);
    chk_anim_enged.setChecked(b.animáció);
    HScroll_anim_finomság.setValue(b.finomság);
    chk_képek_bemutatása.setChecked(b.bemutatás);
    Chk_szótagolva.setChecked(b.szótagolva);
    // Called by hand because toggled and valueChanged fire only on a change: a loaded value equal
    // to the one already in the control would leave its dependent parts as they were.
    optNyelv_Click();
    segítség_engedélyezése_Click();
    chk_anim_enged_Click();
    HScroll_anim_finomság_Change();
    udvárid_Change();
    // Needs the language button set above, since it decides which names are counted. It may lower
    // the pairs, so the pairs box is refreshed after it.
    udbetszám_Change();
    szópárszám_Change();
    // What the count changed is in force: the game reads these values.
    vezérlőkből();
}

void frm_móbrit_beáll::vezérlőkből()
{
    Beállítások& b = beállítások;
    b.szópárszám = szópárszám.Value();
    b.betűméret = udbetűméret.Value();
    b.várid = udvárid.Value();
    b.betűszám = udbetszám.Value();
    // With neither button chosen the result is Hungarian, and picture with word for the task
    // below, so no negative value gets back into the settings.
    b.nyelv = optNyelv[zaduzevuzu::kAngol].isChecked() ? zaduzevuzu::kAngol : zaduzevuzu::kMagyar;
    b.pár = párbeállítás[0].isChecked() ? 0 : 1;
    b.segítség = segítség_engedélyezése.isChecked();
    b.segít = segít.isChecked();
    b.animáció = chk_anim_enged.isChecked();
    b.finomság = HScroll_anim_finomság.value();
    b.bemutatás = chk_képek_bemutatása.isChecked();
    b.szótagolva = Chk_szótagolva.isChecked();
}

void frm_móbrit_beáll::alkalmazás()
{
    // The dialog can exist without the game window, and then there is no board to renew.
    if (!windows::isLoaded<frm_zaduzevuzu>())
        return;
    frm_zaduzevuzu& játék = windows::window<frm_zaduzevuzu>();
    // Fits the letters of the cards now on the table. beáll() then drops the turn in progress,
    // deals again, and sizes the letters once more for the new words.
    játék.betűméretállítás();
    játék.beáll();
}

// Gives null for everything but the three spinners listed. The font size is left out because
// eventFilter() sends its focus elsewhere.
QLineEdit* frm_móbrit_beáll::doboza(QObject* vezérlő)
{
    if (vezérlő == &szópárszám)
        return &szópárszámkijelző;
    if (vezérlő == &udvárid)
        return &txtvárid;
    if (vezérlő == &udbetszám)
        return &txtbetszám;
    return nullptr;
}

// The reverse of doboza(). It knows the boxes only, so a key pressed on a spinner itself gives
// null and goes on to the base class.
játékkészlet::UpDown* frm_móbrit_beáll::léptetője(QObject* doboz)
{
    if (doboz == &szópárszámkijelző)
        return &szópárszám;
    if (doboz == &txtvárid)
        return &udvárid;
    if (doboz == &txtbetszám)
        return &udbetszám;
    return nullptr;
}

// Focus never rests on a spinner. One landing on udbetűméret goes to szópárszám, whose own FocusIn
// comes through here again and sends it on to szópárszámkijelző. The focus branches return false,
// so the widget still gets its event.
bool frm_móbrit_beáll::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == &udbetűméret || watched == &txtbetűméret) {
            szópárszám.setFocus();
            return false;
        }
        if (QLineEdit* doboz = doboza(watched)) {
            doboz->setFocus();
            return false;
        }
        // Spinners with a box have returned by now, so this selects the whole text of a locked box
        // as focus arrives.
        if (auto* doboz = qobject_cast<QLineEdit*>(watched))
            doboz->selectAll();
    } else if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (játékkészlet::UpDown* u = léptetője(watched); u && (k == Qt::Key_Up || k == Qt::Key_Down)) {
            // Past the range the spinner refuses, and nothing happens.
            if (k == Qt::Key_Up)
                u->stepUp();
            else
                u->stepDown();
            // The key is used up here; the box must not act on it as well.
            return true;
        }
    }
    return Beállítóablak::eventFilter(watched, event);
}

} // namespace forgolin
