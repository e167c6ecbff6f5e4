/*
 * Runs a game in which the child finds the picture that belongs to a named category and puts it
 * into the large frame. beáll clears the round, fills the picture boxes and takes the category
 * from one of them; mouse drops and the space key both end in Pic_megfejtés_DragDrop, and
 * cmd_kész_Click judges what lies in the frame. Much of the state is kept in the widgets: a hidden
 * picture box is the one now in the frame, a visible background is the keyboard's selection, a Tag
 * holds a picture index and a tooltip its category.
 */
#include "zendro/kategoriavalaszto/frm_kategoriavalaszto.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kategoriavalaszto/frm_kategoriavalaszto_beall.h"
#include "zendro/kategoriavalaszto/kategoriavalasztas.h"

#include <QKeyEvent>

namespace zendro {

namespace kv = kategóriaválasztó;

namespace {

const QString kSúgóoldal = QStringLiteral("katval.mht");

// The settings belong to the settings window and are looked up at each use, so a change takes
// effect without being passed on. The reference must not be kept beyond the life of that window,
// which bezárás unloads.
const kv::Beállítások& beállítások() { return windows::window<frm_kategóriaválasztó_beáll>().beállítások; }

QRectF téglalap(const QWidget& w)
{
    const windows::Twips t = windows::placeOf(&w);
    return {t.left, t.top, t.width, t.height};
}

void elhelyezés(QWidget& w, const QRectF& r) { windows::place(&w, r.left(), r.top(), r.width(), r.height()); }

// Removes the picture and anything drawn over it, and sets the Tag that képe will read; the caller
// chooses the value that stands for empty.
void kiürítés(windows::PictureBox& doboz, const QVariant& tag)
{
    doboz.clearPicture();
    doboz.Cls();
    doboz.Tag = tag;
}

} // namespace

frm_kategóriaválasztó::frm_kategóriaválasztó()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_feladat(&ügyfélterület), Pic_megfejtés(&ügyfélterület), label_kategórianév(&ügyfélterület),
      Line_elválasztó(&ügyfélterület), framme_megoldott(&ügyfélterület), cmd_kész(&ügyfélterület),
      vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Kategóriaválasztó"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 10740 - keret.width(), 6750 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(40, QLatin1Char(' ')), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_kategóriaválasztó_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(19, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Label_feladat, 120, 0, 8175, 495);
    Label_feladat.setAlignment(Qt::AlignCenter);
    Label_feladat.setWordWrap(false);
    // These two boxes are the pattern for further ones. The background starts 60 twips up and left
    // of its picture and is 120 larger (2055 against 1935), which leaves a 60 twip rim on each
    // side. It is created first so that the picture lies above it.
    for (int i = 0; i < 2; ++i) {
        Shape_háttér.push_back(std::make_unique<QLabel>(&ügyfélterület));
        windows::place(Shape_háttér.back().get(), 60 + 2040 * i, 540, 2055, 2055);
        windows::setBackColor(Shape_háttér.back().get(), kKiemelés);
        Shape_háttér.back()->hide();
        Pic_feladvány.push_back(std::make_unique<windows::PictureBox>(&ügyfélterület));
        windows::place(Pic_feladvány.back().get(), 120 + 2040 * i, 600, 1935, 1935);
        vonszoló_.húzható(Pic_feladvány.back().get());
    }
    windows::place(&Pic_megfejtés, 4320, 600, 3975, 3975);
    Pic_megfejtés.kattintáskor = [this] { kivétel(); };
    vonszoló_.célpont(&Pic_megfejtés);
    windows::place(&label_kategórianév, 4320, 4560, 3975, 1395);
    label_kategórianév.setAlignment(Qt::AlignCenter);
    label_kategórianév.setTextFormat(Qt::PlainText);
    Line_elválasztó.setFrameShape(QFrame::VLine);
    Line_elválasztó.setFrameShadow(QFrame::Plain);
    windows::place(&Line_elválasztó, 4200, 600, 15, 6135);
    windows::place(&framme_megoldott, 8400, 0, 2295, 6735);
    framme_megoldott.setTitle(QStringLiteral("Megoldott feladatok"));
    for (int i = 0; i < kHelyek; ++i) {
        windows::PictureBox& hely = Pic_megoldott[std::size_t(i)];
        hely.setParent(&framme_megoldott);
        // Each slot is 2160 twips below the last, its height of 2055 and a gap of 105: the first
        // at 240, the second at 2400.
        windows::place(&hely, 120, 240 + 2160 * i, 2055, 2055);
    }
    windows::place(&cmd_kész, 5340, 6120, 1935, 495);
    cmd_kész.setText(QStringLiteral("&Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) {
        if (cél != &Pic_megfejtés)
            return;
        // The dragged widget is turned into its index by comparing addresses, because the boxes
        // beyond the first two come and go with the settings.
        for (int i = 0; i < int(Pic_feladvány.size()); ++i)
            if (forrás == Pic_feladvány[std::size_t(i)].get())
                Pic_megfejtés_DragDrop(i);
    };

    // Loading: scale, style, lay out, then the first task.
    billentyűelőnézet();
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    // Comes after the scaling, as it computes the line from the places the widgets really have.
    elrendezés();
    // The solved slots need their empty Tags and the column its empty state before the first task
    // can be solved.
    megoldások_törlése();
    beáll();
}

frm_kategóriaválasztó::~frm_kategóriaválasztó() = default;

void frm_kategóriaválasztó::elrendezés()
{
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    // The line halfway between the pictures' left edge and the frame's
    // right edge, from the frame's top to the column's bottom.
    const windows::Twips megfejtés = windows::placeOf(&Pic_megfejtés);
    const windows::Twips oszlop = windows::placeOf(&framme_megoldott);
    // With the unscaled sizes this is (120 + 4320 + 3975) / 2 = 4207.5 twips.
    const double x = (windows::placeOf(Pic_feladvány[0].get()).left + megfejtés.left + megfejtés.width) / 2;
    windows::place(&Line_elválasztó, x, megfejtés.top, windows::placeOf(&Line_elválasztó).width,
                   oszlop.top + oszlop.height - megfejtés.top);
}

// The picture index in a box, or -1 when its Tag is no number. The success flag is needed because
// toInt gives 0 for an empty Tag too, and 0 is a real picture.
int frm_kategóriaválasztó::képe(const windows::PictureBox& doboz)
{
    bool szám = false;
    const int i = doboz.Tag.toInt(&szám);
    return szám ? i : -1;
}

int frm_kategóriaválasztó::kiemelt() const
{
    // isHidden tells whether the background itself was hidden, whereas isVisible would also be
    // false while the whole window is not yet shown.
    for (int i = 0; i < int(Shape_háttér.size()); ++i)
        if (!Shape_háttér[std::size_t(i)]->isHidden())
            return i;
    return -1;
}

// The index of the picture that now lies in the frame, -1 for none. At most one box is hidden,
// because Pic_megfejtés_DragDrop shows the earlier one before it hides another.
int frm_kategóriaválasztó::rejtett() const
{
    for (int i = 0; i < int(Pic_feladvány.size()); ++i)
        if (Pic_feladvány[std::size_t(i)]->isHidden())
            return i;
    return -1;
}

void frm_kategóriaválasztó::feladat_törlése()
{
    for (auto& kép : Pic_feladvány) {
        kiürítés(*kép, QString());
        kép->setToolTip(QString());
        // The picture used in the last round is still hidden in its box and has to come back for
        // the next one.
        kép->show();
    }
    for (auto& h : Shape_háttér)
        h->hide();
    kiürítés(Pic_megfejtés, QVariant());
    label_kategórianév.clear();
    cmd_kész.setEnabled(false);
    // Until beáll sets this again, drops, arrow keys and the button do nothing.
    van_feladat_ = false;
}

void frm_kategóriaválasztó::beáll()
{
    feladat_törlése();
    if (!feladványképek_feltöltése()) {
        // Too few pictures of different categories for the settings: the
        // window stays without a task until other settings or a new game.
        Label_feladat.clear();
        játékkészlet::nincs_feladat();
        return;
    }
    // Set only when the boxes are filled, since feladatszöveg_sorsolása and the input handlers
    // rely on pictures being there.
    van_feladat_ = true;
    feladatszöveg_sorsolása();
}

// Brings the number of picture boxes to n. The first two always stay, as the pattern for the rest;
// the others are destroyed and built anew, and nothing happens when the number is already right.
void frm_kategóriaválasztó::képhelyek_elrendezése(int n)
{
    if (n == int(Pic_feladvány.size()))
        return;
    Pic_feladvány.resize(2);
    Shape_háttér.resize(2);
    // These places are already scaled, so boxes derived from them need no scaling of their own.
    const QRectF első = téglalap(*Pic_feladvány[0]);
    const QRectF kiemelés = téglalap(*Shape_háttér[0]);
    const std::vector<QRectF> helyek = kv::képhelyek(n, első, téglalap(*Pic_feladvány[1]));
    for (int i = 2; i < n; ++i) {
        const QRectF& h = helyek[std::size_t(i)];
        auto háttér = std::make_unique<QLabel>(&ügyfélterület);
        // The background is shifted by as much as its picture is from the first one, which keeps
        // the rim the same: a picture 2040 twips lower has its background 2040 lower too.
        elhelyezés(*háttér, kiemelés.translated(h.topLeft() - első.topLeft()));
        windows::setBackColor(háttér.get(), kKiemelés);
        háttér->hide();
        auto kép = std::make_unique<windows::PictureBox>(&ügyfélterület);
        elhelyezés(*kép, h);
        kép->Tag = QString();
        vonszoló_.húzható(kép.get());
        // A child widget added to a window already on screen stays hidden until it is shown, and a
        // hidden box would be taken by rejtett for the one in the frame.
        kép->show();
        Shape_háttér.push_back(std::move(háttér));
        Pic_feladvány.push_back(std::move(kép));
    }
}

bool frm_kategóriaválasztó::feladványképek_feltöltése()
{
    const kv::Beállítások& b = beállítások();
    képhelyek_elrendezése(b.képszám);
    // Asks for as many pictures as there are boxes, not for b.képszám, so the result fits the
    // boxes even if the two should differ.
    const std::vector<int> képek = kv::képek_sorsolása(int(Pic_feladvány.size()), b.legrövidebb, b.leghosszabb);
    if (képek.empty())
        return false;
    for (int i = 0; i < int(képek.size()); ++i) {
        windows::PictureBox& doboz = *Pic_feladvány[std::size_t(i)];
        Module_hasznos::kép_felirattal(doboz, std::int16_t(képek[std::size_t(i)]), true, b.szótagolva);
        // The tooltip is more than a hint: feladatszöveg_sorsolása reads the category of the task
        // from it.
        doboz.setToolTip(Module_hasznos::képadatbázis[std::size_t(képek[std::size_t(i)])][Module_hasznos::mező_kategória]);
    }
    return true;
}

void frm_kategóriaválasztó::feladatszöveg_sorsolása()
{
    // The category comes from a picture on show, so there is always a right answer. The result can
    // be used unchecked because there are at least two boxes.
    const int cél = *játékkészlet::egyenletes(int(Pic_feladvány.size()));
    const QString kategória = Pic_feladvány[std::size_t(cél)]->toolTip();
    előző_sablon_ = kv::sablon_sorsolás(előző_sablon_);
    Module_hasznos::szöveg_illesztés(Label_feladat, kv::utasítás(előző_sablon_, kv::névelő(kategória) + kategória));
    // The text is set even when the label stays hidden, since cmd_kész_Click judges the picture
    // against it.
    Module_hasznos::szöveg_illesztés(label_kategórianév, kategória);
    label_kategórianév.setVisible(beállítások().kategória_jelzése);
}

// Leaves at most one background visible; an index outside the row, such as -1, hides them all.
void frm_kategóriaválasztó::kiemelés(int index)
{
    for (int i = 0; i < int(Shape_háttér.size()); ++i)
        Shape_háttér[std::size_t(i)]->setVisible(i == index);
}

void frm_kategóriaválasztó::Pic_megfejtés_DragDrop(int index)
{
    if (!van_feladat_ || index < 0 || index >= int(Pic_feladvány.size()))
        return;
    windows::PictureBox& kép = *Pic_feladvány[std::size_t(index)];
    // An empty box has nothing to give, and a hidden one is already in the frame.
    if (képe(kép) < 0 || kép.isHidden())
        return;
    // The picture that was in the frame returns to its box first, so a second drop swaps the two.
    const int előző = rejtett();
    if (előző >= 0)
        Pic_feladvány[std::size_t(előző)]->show();
    Module_hasznos::kép_felirattal(Pic_megfejtés, std::int16_t(képe(kép)), true, beállítások().szótagolva);
    kép.hide();
    // The picture leaves its box, so the keyboard's selection must not stay on the empty place.
    Shape_háttér[std::size_t(index)]->hide();
    cmd_kész.setEnabled(true);
    // Once a picture is in the frame the category is shown whatever the settings say; kivétel goes
    // back to the setting.
    label_kategórianév.show();
}

// Takes the picture out of the frame and returns it to its box. It may be called with an empty
// frame or without a task, and then it only clears what is already empty.
void frm_kategóriaválasztó::kivétel()
{
    const int r = rejtett();
    if (r >= 0)
        Pic_feladvány[std::size_t(r)]->show();
    kiürítés(Pic_megfejtés, QVariant());
    label_kategórianév.setVisible(van_feladat_ && beállítások().kategória_jelzése);
    cmd_kész.setEnabled(false);
}

// Arrows move the selection, Space puts the selected picture into the frame and Escape takes it
// out. These keys return true even when they change nothing; all others return false.
bool frm_kategóriaválasztó::Form_KeyDown(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!van_feladat_)
            return true;
        const int most = kiemelt();
        // The hidden picture's index is passed along so that the step can take the empty place
        // into account; a negative result leaves the selection where it is.
        const int hová = kv::billentyűlépés(int(Pic_feladvány.size()), most, event.key(), rejtett());
        if (hová >= 0)
            kiemelés(hová);
        return true;
    }
    case Qt::Key_Space:
        if (kiemelt() >= 0)
            Pic_megfejtés_DragDrop(kiemelt());
        return true;
    case Qt::Key_Escape:
        kivétel();
        return true;
    default:
        return false;
    }
}

void frm_kategóriaválasztó::cmd_kész_Click()
{
    // The index is copied now, because the callback below needs it whatever happens to the frame
    // in the meantime.
    const int kép = képe(Pic_megfejtés);
    if (!van_feladat_ || kép < 0)
        return;
    if (!kv::helyes(kép, label_kategórianév.text())) {
        // The wrong picture stays in the frame until it is taken out or
        // another comes.
        Module_hasznos::hibahang_lejátszás();
        // The same answer cannot be given twice: the button comes back only when a picture is put
        // into the frame.
        cmd_kész.setEnabled(false);
        return;
    }
    // The window may be closed during the reward, so the guard is asked before the column is
    // cleared and before a new task begins. The callbacks hold local variables by reference and
    // must therefore run before this method returns.
    játékkészlet::Ablakőr őr(this);
    // Copied before the reward begins, so the callback does not have to look up the settings
    // window, which goes when this window closes.
    const bool szótagolva = beállítások().szótagolva;
    játékkészlet::jutalmazás(
        oszlop_,
        [&](int hely) {
            Module_hasznos::kép_felirattal(Pic_megoldott[std::size_t(hely)], std::int16_t(kép), true, szótagolva);
        },
        [&] {
            if (őr)
                megoldások_törlése();
        });
    if (őr)
        beáll();
}

// The slots and the column's own count have to be emptied together, or the next solved picture
// would not match what is on show.
void frm_kategóriaválasztó::megoldások_törlése()
{
    for (windows::PictureBox& hely : Pic_megoldott)
        kiürítés(hely, -1);
    oszlop_.ürítés();
}

bool frm_kategóriaválasztó::bezárás()
{
    // The settings window goes with the game window, and any reference from beállítások ends here.
    windows::unload<frm_kategóriaválasztó_beáll>();
    return true;
}

} // namespace zendro
