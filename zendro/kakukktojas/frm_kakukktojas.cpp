/*
 * Runs the odd-one-out game window, which has a panel with a circle of pictures and one with a
 * sentence to complete. beáll starts a task: it clears both panels, lays out the slots and fills
 * them from a drawn round. Mouse and keyboard bring a picture to the centre through the same drop
 * methods, and its slot stays hidden meanwhile, the only record of where it came from.
 * cmd_kész_Click compares categories and goes on to the sentence or straight to feladat_megoldva,
 * which files the picture in the solved column and calls beáll again.
 */
#include "zendro/kakukktojas/frm_kakukktojas.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kakukktojas/frm_kakukktojas_beall.h"
#include "zendro/kakukktojas/kakukktojas.h"

#include <QKeyEvent>

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("kakukktojás.mht");

// The settings live in the settings window and are fetched anew for each use, so a change there
// takes effect without being passed on.
const KakukkBeállítások& beállítások() { return windows::window<frm_kakukktojás_beáll>().beállítások; }

// The picture a box shows, -1 for none.
int képe(const windows::PictureBox& doboz) { return doboz.Tag.isValid() ? doboz.Tag.toInt() : -1; }

// The Tag of -1 is what makes képe report the box as empty. Visibility, back colour and dragging
// are left to the caller.
void kiürítés(windows::PictureBox& doboz)
{
    doboz.clearPicture();
    doboz.Cls();
    doboz.Tag = -1;
}

} // namespace

// Positions are given at design size first, and méretezés(0.93) then scales them. The layout
// methods at the end read sizes back from the placed widgets, so they have to run after the
// scaling, and beáll needs the slot, centre and button places they rely on.
frm_kakukktojás::frm_kakukktojás()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_feladat(&ügyfélterület), pic_kakukktojásválasztó(&ügyfélterület),
      Pic_kakukktojás(&pic_kakukktojásválasztó), cmd_kész(&pic_kakukktojásválasztó),
      színminta_fehér(&pic_kakukktojásválasztó), színminta_kijelölt(&pic_kakukktojásválasztó),
      Pic_mondatösszerakás(&ügyfélterület), Pic_megoldott_kakukktojás(&Pic_mondatösszerakás),
      Cmd_kész_a_mondatösszerakás(&Pic_mondatösszerakás), Frame_megoldott(&ügyfélterület), vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Kakukktojás"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 9360 - keret.width(), 7275 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(21, QLatin1Char(' ')), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_kakukktojás_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(19, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Label_feladat, 120, 0, 6375, 375);
    Label_feladat.setAlignment(Qt::AlignCenter);
    Label_feladat.setText(QStringLiteral("Tedd középre azt a képet, mely nem illik a többi közé!"));

    // The circle phase.
    windows::place(&pic_kakukktojásválasztó, 120, 480, 6615, 6735);
    // Slot 0 is the template for the other slots, which kör_elrendezése creates. That method makes
    // only new boxes draggable, so this one is registered here.
    Pic_feladvány.push_back(std::make_unique<windows::PictureBox>(&pic_kakukktojásválasztó));
    windows::place(Pic_feladvány[0].get(), 1320, 120, 1695, 1695);
    vonszoló_.húzható(Pic_feladvány[0].get());
    windows::place(&Pic_kakukktojás, 2040, 1920, 2415, 2415);
    windows::place(&cmd_kész, 2040, 6240, 2535, 375);
    cmd_kész.setText(QStringLiteral("Kész"));
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    windows::place(&színminta_fehér, 3480, 360, 1215, 375);
    színminta_fehér.setText(QStringLiteral("Fehér"));
    windows::place(&színminta_kijelölt, 3480, 840, 1215, 375);
    színminta_kijelölt.setText(QStringLiteral("Kijelölt"));
    // Taken before any highlight is drawn, because this colour is later used to undo one and to
    // paint new boxes.
    normál_ = windows::backColor(Pic_feladvány[0].get());
    windows::setBackColor(&színminta_fehér, normál_);
    windows::setBackColor(&színminta_kijelölt, kKijelölt);
    színminta_fehér.hide();
    színminta_kijelölt.hide();

    // The sentence phase.
    windows::place(&Pic_mondatösszerakás, 360, 480, 6615, 6735);
    windows::place(&Pic_megoldott_kakukktojás, 120, 120, 3015, 3015);
    Pic_kategórianév.push_back(std::make_unique<windows::PictureBox>(&Pic_mondatösszerakás));
    windows::place(Pic_kategórianév[0].get(), 3360, 120, 3015, 375);
    Pic_nemkakukktojás.push_back(std::make_unique<windows::PictureBox>(&Pic_mondatösszerakás));
    windows::place(Pic_nemkakukktojás[0].get(), 120, 3240, 975, 975);
    // Together with the two gaps these read as one text: parts 0 and 1 stand around the first gap,
    // parts 2 and 3 around the second. Part 2 is aligned right so that it ends at its gap: 120 +
    // 2895 = 3015, and the gap starts at 3000.
    const QString részek[4] = {QStringLiteral("Minden képen egy "), QStringLiteral(" rajzát látjuk,"),
                               QStringLiteral("csak a képnév "), QStringLiteral(".")};
    const windows::Twips részhelyek[4] = {
        {120, 4680, 1935, 495}, {120, 5160, 1335, 495}, {120, 5640, 2895, 495}, {6240, 5640, 255, 495}};
    for (std::size_t i = 0; i < 4; ++i) {
        Label_mondatrész[i].setParent(&Pic_mondatösszerakás);
        windows::place(&Label_mondatrész[i], részhelyek[i]);
        Label_mondatrész[i].setText(részek[i]);
        Label_mondatrész[i].setAlignment((i == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        Pic_hiányzószó[i].setParent(&Pic_mondatösszerakás);
        windows::place(&Pic_hiányzószó[i], i == 0 ? 2040 : 3000, i == 0 ? 4680 : 5640, 3255, 495);
        Pic_hiányzószó[i].kattintáskor = [this, i] { Pic_hiányzószó_Click(int(i)); };
        vonszoló_.célpont(&Pic_hiányzószó[i]);
    }
    windows::place(&Cmd_kész_a_mondatösszerakás, 2040, 6240, 2535, 375);
    Cmd_kész_a_mondatösszerakás.setText(QStringLiteral("Kész"));
    connect(&Cmd_kész_a_mondatösszerakás, &QPushButton::clicked, this,
            [this] { Cmd_kész_a_mondatösszerakás_Click(); });
    Pic_mondatösszerakás.hide();

    windows::place(&Frame_megoldott, 6840, 120, 2415, 7095);
    Frame_megoldott.setTitle(QStringLiteral("Kakukktojások"));
    // A step of 2280 with boxes 2175 high leaves 105 between them: the tops are 240, 2520 and so
    // on.
    for (int i = 0; i < kMegoldottHelyek; ++i) {
        windows::PictureBox& hely = pic_lezárt_feladatok[std::size_t(i)];
        hely.setParent(&Frame_megoldott);
        windows::place(&hely, 120, 240 + 2280 * i, 2175, 2175);
    }

    vonszoló_.célpont(&Pic_kakukktojás);
    vonszoló_.célpont(&pic_kakukktojásválasztó);
    // One handler serves every drop target of the window and tells them apart by address. A new
    // target needs its own branch, or it falls into the search through the two gaps and does
    // nothing.
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint hol) {
        if (cél == &Pic_kakukktojás) {
            Pic_kakukktojás_DragDrop(forrás);
        } else if (cél == &pic_kakukktojásválasztó) {
            // Over another picture or the button the drop is theirs, and
            // they take none.
            QWidget* alatta = pic_kakukktojásválasztó.childAt(hol);
            if (!alatta || alatta == &pic_kakukktojásválasztó)
                pic_kakukktojásválasztó_DragDrop(forrás);
        } else {
            for (int i = 0; i < 2; ++i)
                if (cél == &Pic_hiányzószó[std::size_t(i)])
                    Pic_hiányzószó_DragDrop(i, forrás);
        }
    };
    billentyűelőnézet();

    // Loading: scale, style, lay out, then the first task.
    méretezés(0.93);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    kezdeti_elrendezés();
    megoldottak_törlése();
    beáll();
}

frm_kakukktojás::~frm_kakukktojás() = default;

// Runs once, after scaling, since the category box is pushed to the right edge by the panel's
// present inner width.
void frm_kakukktojás::kezdeti_elrendezés()
{
    for (QWidget* w : std::initializer_list<QWidget*>{&Label_feladat, &cmd_kész, &Cmd_kész_a_mondatösszerakás})
        Module_hasznos::szöveg_illesztés(*w, QString());
    for (QLabel& l : Label_mondatrész)
        Module_hasznos::szöveg_illesztés(l, QString());
    windows::PictureBox& doboz = *Pic_kategórianév[0];
    windows::Twips t = windows::placeOf(&doboz);
    t.top = 60;
    t.left = Pic_mondatösszerakás.scaleWidth() - t.width;
    windows::place(&doboz, t);
    vonszoló_.húzható(&doboz, húzóikon());
    const QColor ablakszín = palette().color(QPalette::Window);
    windows::setBackColor(&pic_kakukktojásválasztó, ablakszín);
    windows::setBackColor(&Pic_mondatösszerakás, ablakszín);
}

// Brings both panels back to the start of the circle phase, whatever phase the last task ended in.
// Slots are shown again because the one whose picture went to the centre is still hidden.
void frm_kakukktojás::alaphelyzet()
{
    for (auto& slot : Pic_feladvány) {
        kiürítés(*slot);
        slot->show();
        windows::setBackColor(slot.get(), normál_);
    }
    Module_hasznos::szöveg_illesztés(Label_feladat,
                                     QStringLiteral("Tedd középre azt a képet, mely nem illik a többi közé!"));
    kiürítés(Pic_kakukktojás);
    // An empty centre has nothing to drag.
    vonszoló_.nem_húzható(&Pic_kakukktojás);
    pic_kakukktojásválasztó.show();
    pic_kakukktojásválasztó.Cls();
    Pic_mondatösszerakás.hide();
    Pic_mondatösszerakás.Cls();
    cmd_kész.setEnabled(false);
    cmd_kész.setDefault(true);
    Cmd_kész_a_mondatösszerakás.setDefault(false);
    // Keeps the first category box, which was made draggable at loading, and destroys the rest.
    Pic_kategórianév.resize(1);
    windows::setBackColor(Pic_kategórianév[0].get(), normál_);
    for (int i = 0; i < 2; ++i)
        hiányzó_ürítése(i);
    // The recolouring and Cls calls above have already removed the highlight, so it is enough to
    // forget the index.
    kijelölt_index_ = -1;
}

// Also serves as the "new game" command, so it may break off a task at any point. Without a round,
// van_feladat_ stays false and cmd_kész_Click does nothing.
void frm_kakukktojás::beáll()
{
    alaphelyzet();
    kör_elrendezése();
    // Counted from the boxes after the layout, not from the settings: the vector holds at least
    // one slot, and the round is drawn for exactly the slots to be filled.
    const int n = int(Pic_feladvány.size());
    const std::optional<kakukk::Kör> kör = kakukk::kör_választás(n);
    van_feladat_ = bool(kör);
    if (!kör) {
        // No circle to lay: an empty panel, until other settings or a new
        // game find one.
        kakukktojás_kategória_.clear();
        közös_kategória_.clear();
        for (auto& slot : Pic_feladvány)
            slot->hide();
        játékkészlet::nincs_feladat();
        return;
    }
    kakukktojás_kategória_ = kör->kakukktojás_kategória;
    közös_kategória_ = kör->közös_kategória;
    for (int u = 0; u < n; ++u)
        kép(*Pic_feladvány[std::size_t(u)], kör->képek[std::size_t(u)]);
}

// The caller has to take ownership and call show(): a child widget added to a window already on
// screen stays hidden until then.
windows::PictureBox* frm_kakukktojás::új_doboz(QWidget* szülő, const windows::PictureBox& minta)
{
    auto* doboz = new windows::PictureBox(szülő);
    windows::place(doboz, windows::placeOf(&minta));
    windows::setBackColor(doboz, normál_);
    doboz->Tag = -1;
    return doboz;
}

// Fits the number of slots to the setting. Growing from 5 to 8 leaves entries 5 to 7 null, and
// only those get a new box; shrinking destroys the surplus. At least one slot is kept, because the
// size of all of them is read from slot 0.
void frm_kakukktojás::kör_elrendezése()
{
    const int n = beállítások().képek_száma;
    Pic_feladvány.resize(std::size_t(std::max(1, n)));
    for (auto& slot : Pic_feladvány)
        if (!slot) {
            slot.reset(új_doboz(&pic_kakukktojásválasztó, *Pic_feladvány[0]));
            vonszoló_.húzható(slot.get());
        }
    const windows::Twips minta = windows::placeOf(Pic_feladvány[0].get());
    const windows::Twips közép = windows::placeOf(&Pic_kakukktojás);
    // The top of the Kész button stands in for the panel's height, so the circle is worked out for
    // the area above the button.
    const kakukk::Körméretek m{minta.width, minta.height, közép.left, közép.top, közép.width, közép.height,
                               pic_kakukktojásválasztó.scaleWidth(), windows::placeOf(&cmd_kész).top};
    const std::vector<kakukk::Hely> helyek = kakukk::körhelyek(n, m);
    for (std::size_t u = 0; u < helyek.size(); ++u) {
        windows::place(Pic_feladvány[u].get(), helyek[u].bal, helyek[u].tető, minta.width, minta.height);
        Pic_feladvány[u]->show();
    }
    // The centre lies above the slots that reach into it.
    Pic_kakukktojás.raise();
}

// The picture has to be readable through képe afterwards, as the drop methods and újrarajzolás
// take it from there. The index is narrowed to 16 bits, so it must not exceed 32767.
void frm_kakukktojás::kép(windows::PictureBox& doboz, int index)
{
    const KakukkBeállítások& b = beállítások();
    Module_hasznos::kép_felirattal(doboz, std::int16_t(index), b.glória(), b.szótagolt());
}

// Returns -1 for a widget that is no circle slot, which is how the centre's drop method turns away
// other sources.
int frm_kakukktojás::slot_indexe(const QWidget* w) const
{
    for (std::size_t i = 0; i < Pic_feladvány.size(); ++i)
        if (Pic_feladvány[i].get() == w)
            return int(i);
    return -1;
}

// isHidden() tells the box's own state. isVisible() would also be false for a shown box whose
// panel or window is not on screen.
std::vector<bool> frm_kakukktojás::láthatók(const std::vector<std::unique_ptr<windows::PictureBox>>& dobozok) const
{
    std::vector<bool> l;
    for (const auto& d : dobozok)
        l.push_back(!d->isHidden());
    return l;
}

// Swaps the centre picture. If it came from slot 2 and slot 5 is dropped, slot 2 is shown again
// and slot 5 hidden, so one slot is missing as before. A hidden slot keeps its picture, which is
// why showing it is enough to put the picture back.
void frm_kakukktojás::Pic_kakukktojás_DragDrop(QWidget* forrás)
{
    const int s = slot_indexe(forrás);
    if (forrás == &Pic_kakukktojás || s < 0)
        return;
    if (képe(Pic_kakukktojás) != -1)
        for (auto& slot : Pic_feladvány)
            if (slot->isHidden()) {
                slot->show();
                break;
            }
    Pic_kakukktojás.Cls();
    kép(Pic_kakukktojás, képe(*Pic_feladvány[std::size_t(s)]));
    vonszoló_.húzható(&Pic_kakukktojás);
    Pic_feladvány[std::size_t(s)]->hide();
    cmd_kész.setEnabled(true);
    // Must come before the index is reset, since the highlighted box is found through it.
    kijelölés_törlése();
    kijelölt_index_ = -1;
    játékkészlet::hatáshang(QStringLiteral("Drums021.wav"));
}

// Accepts the centre as its only source; a slot dropped on the free panel simply stays where it
// was.
void frm_kakukktojás::pic_kakukktojásválasztó_DragDrop(QWidget* forrás)
{
    if (forrás != &Pic_kakukktojás)
        return;
    for (auto& slot : Pic_feladvány)
        if (slot->isHidden()) {
            slot->show();
            break;
        }
    kiürítés(Pic_kakukktojás);
    cmd_kész.setEnabled(false);
    játékkészlet::hatáshang(QStringLiteral("Drums021.wav"));
}

void frm_kakukktojás::cmd_kész_Click()
{
    const int t = képe(Pic_kakukktojás);
    // The test for an empty centre also protects the lookup below: -1 turned into std::size_t
    // would be a huge index.
    if (!van_feladat_ || t < 0)
        return;
    // The category decides, not the place in the circle. After a wrong answer the picture stays in
    // the centre and the button stays on, so the player can exchange it.
    if (Module_hasznos::képadatbázis[std::size_t(t)][Module_hasznos::mező_kategória] != kakukktojás_kategória_) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    if (beállítások().mondatkiegészítéssel()) {
        Module_hasznos::sikerhang_lejátszás();
        mondatkiegészítés_indítása();
    } else {
        feladat_megoldva();
    }
}

// The picture is read first, because beáll empties the centre. The callbacks hold t and őr by
// reference, so they may run only until this method returns. őr is tested before the window is
// used again, both in the clearing callback and before the next task.
void frm_kakukktojás::feladat_megoldva()
{
    const játékkészlet::Ablakőr őr(this);
    const int t = képe(Pic_kakukktojás);
    játékkészlet::jutalmazás(
        oszlop_, [&](int hely) { kép(pic_lezárt_feladatok[std::size_t(hely)], t); },
        [&] {
            if (őr)
                megoldottak_törlése();
        });
    if (őr)
        beáll();
}

// The boxes and the column's own state are cleared together; otherwise the next solved picture
// would not match the places shown as free.
void frm_kakukktojás::megoldottak_törlése()
{
    for (windows::PictureBox& hely : pic_lezárt_feladatok)
        kiürítés(hely);
    oszlop_.ürítés();
}

// The index means a category box in the sentence phase and a circle slot otherwise, so it has to
// be reset when the phase changes. The result is null for no selection or an index past the list.
windows::PictureBox* frm_kakukktojás::kijelölt_elem()
{
    const auto& dobozok = mondatfázis() ? Pic_kategórianév : Pic_feladvány;
    if (kijelölt_index_ < 0 || kijelölt_index_ >= int(dobozok.size()))
        return nullptr;
    return dobozok[std::size_t(kijelölt_index_)].get();
}

// The frame is a filled rectangle on the panel behind the box, showing by m on each side. For a
// box 1700 wide at left 1000, with a panel edge of 30, m is 34, and the rectangle starts at 936
// and is 1768 wide.
void frm_kakukktojás::kijelölés_rajzolása()
{
    windows::PictureBox* elem = kijelölt_elem();
    if (!elem)
        return;
    auto* panel = static_cast<windows::PictureBox*>(elem->parentWidget());
    const windows::Twips t = windows::placeOf(elem);
    const double m = kakukk::kerekítés(t.width / 50);
    // Places count from the panel's outer edge, its drawing from inside it.
    const double szél = (windows::placeOf(panel).width - panel->scaleWidth()) / 2;
    panel->fillRect(t.left - m - szél, t.top - m - szél, t.width + 2 * m, t.height + 2 * m, kKijelölt);
    windows::setBackColor(elem, kKijelölt);
    újrarajzolás(*elem);
}

// Leaves kijelölt_index_ alone, so that an arrow key can step on from it. Cls wipes the whole
// panel, including anything else drawn straight onto it.
void frm_kakukktojás::kijelölés_törlése()
{
    windows::PictureBox* elem = kijelölt_elem();
    if (!elem)
        return;
    static_cast<windows::PictureBox*>(elem->parentWidget())->Cls();
    windows::setBackColor(elem, normál_);
    újrarajzolás(*elem);
}

void frm_kakukktojás::újrarajzolás(windows::PictureBox& elem)
{
    // In the sentence phase the Tag holds the text of the box, in the circle the index of its
    // picture.
    if (mondatfázis()) {
        Module_hasznos::szöveg_illesztés(elem, elem.Tag.toString());
    } else {
        elem.Cls();
        kép(elem, képe(elem));
    }
}

// Returns true when the key was used up here and false to let it go on to the focused control.
bool frm_kakukktojás::Form_KeyDown(QKeyEvent& event)
{
    const int k = event.key();
    if (k != Qt::Key_Escape && k != Qt::Key_Space && k != Qt::Key_Left && k != Qt::Key_Up && k != Qt::Key_Right
        && k != Qt::Key_Down)
        return false;
    // Without a selection Space is the focused button's.
    if (k == Qt::Key_Space && kijelölt_index_ == -1)
        return false;
    // The old highlight goes before the key is handled, while the index still points to its box;
    // the arrow keys then draw a new one.
    kijelölés_törlése();
    if (!pic_kakukktojásválasztó.isHidden())
        return kör_billentyű(k);
    if (mondatfázis())
        return mondat_billentyű(k);
    return false;
}

bool frm_kakukktojás::kör_billentyű(int billentyű)
{
    switch (billentyű) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        // Left and Up go forward through the slots, Right and Down backward. The visibility list
        // tells kakukk::lépés which slots are hidden.
        const int irány = billentyű == Qt::Key_Left || billentyű == Qt::Key_Up ? 1 : -1;
        kijelölt_index_ = kakukk::lépés(kijelölt_index_, láthatók(Pic_feladvány), irány);
        játékkészlet::hatáshang(QStringLiteral("adbildep.wav"));
        kijelölés_rajzolása();
        return true;
    }
    case Qt::Key_Space:
        if (kijelölt_index_ >= 0 && kijelölt_index_ < int(Pic_feladvány.size()))
            Pic_kakukktojás_DragDrop(Pic_feladvány[std::size_t(kijelölt_index_)].get());
        return true;
    case Qt::Key_Escape:
        // Passes the centre as the source, just as if its picture had been dragged out onto the
        // panel.
        pic_kakukktojásválasztó_DragDrop(&Pic_kakukktojás);
        return true;
    default:
        return false;
    }
}

bool frm_kakukktojás::bezárás()
{
    windows::unload<frm_kakukktojás_beáll>();
    return true;
}

} // namespace zendro
