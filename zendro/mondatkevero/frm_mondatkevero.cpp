/*
 * Runs the sentence game window: it draws a picture, scatters the words of its sentence as labels,
 * and judges the order in which they are laid out. beáll() draws the task and szavak_szórása()
 * fills Label_mondatszava. Dragging, the arrow keys and "Rendez" then only move those labels, and
 * cmd_kész_Click() reads the answer back from their positions. A right answer goes through
 * megoldás_rögzítés(), which fills the solved column and starts the next task. feladat_ is empty
 * while there is no task, and kijelölt_ is an index into Label_mondatszava or -1, so the labels
 * and the index must be reset together.
 */
#include "zendro/mondatkevero/frm_mondatkevero.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/mondatkevero/frm_mondatkevero_beall.h"
#include "zendro/mondatkevero/frm_mondatkevero_egyezik_e.h"
#include "zendro/mondatkevero/mondatkeveres.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("mondatkever.mht");

QFont szóbetű(int pont)
{
    // QFont takes only point sizes above zero, and pointSize() gives -1 for a font sized in
    // pixels, so the size is held at 1 or more.
    QFont f(QStringLiteral("Times New Roman CE"));
    f.setPointSize(std::max(1, pont));
    return f;
}

} // namespace

void Mondatszó::mousePressEvent(QMouseEvent* e)
{
    // Calling an empty std::function would throw, so a label without a handler just swallows the
    // press. Accepting the event keeps it from passing on to the area underneath.
    if (lenyomáskor)
        lenyomáskor(*e);
    e->accept();
}

void Mondatszó::mouseMoveEvent(QMouseEvent* e)
{
    // A move event carries the held buttons in buttons(), while its button() is always NoButton. A
    // drag with the right button alone leaves the word where it is.
    if ((e->buttons() & Qt::LeftButton) && mozgáskor)
        mozgáskor(*e);
    e->accept();
}

frm_mondatkeverő::frm_mondatkeverő()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), pic_kép(&ügyfélterület),
      Frame_megoldva(&ügyfélterület), pic_keverőterület(&ügyfélterület), keverőbelső(&pic_keverőterület),
      cmd_rendez(&ügyfélterület), cmd_kész(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Mondatkeverő"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 9300 - keret.width(), 6900 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék          "), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_mondatkeverő_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó          "), Qt::Key_F1, [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&pic_kép, 120, 120, 4335, 4335);
    windows::place(&Frame_megoldva, 4560, 120, 4575, 4335);
    Frame_megoldva.setTitle(QStringLiteral("Megoldott feladványok"));
    // The three places repeat every 1320 units: the pictures start at 240, 1560 and 2880, and
    // their sentences at 1200, 2520 and 3840.
    for (int i = 0; i < kHelyek; ++i) {
        const auto k = std::size_t(i);
        Pic_megoldvakép[k].setParent(&Frame_megoldva);
        windows::place(&Pic_megoldvakép[k], 1800, 240 + 1320 * i, 975, 975);
        Pic_megoldvamondat[k].setParent(&Frame_megoldva);
        windows::place(&Pic_megoldvamondat[k], 120, 1200 + 1320 * i, 4335, 375);
        windows::setBackColor(&Pic_megoldvamondat[k], Qt::white);
        Pic_megoldvamondat[k].ForeColor = Qt::black;
    }
    windows::place(&pic_keverőterület, 120, 4560, 9015, 1695);
    windows::place(&cmd_rendez, 120, 6360, 1575, 495);
    cmd_rendez.setText(QStringLiteral("Rendez"));
    windows::place(&cmd_kész, 2880, 6360, 3495, 495);
    cmd_kész.setText(QStringLiteral("Kész"));
    // Enter is "Kész" wherever the focus is, "Rendez" included.
    cmd_rendez.setAutoDefault(false);
    cmd_kész.setDefault(true);
    connect(&cmd_rendez, &QPushButton::clicked, this, [this] { cmd_rendez_Click(); });
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    // Scaling and styling come before the measurements below, because the edge, the arrow steps
    // and the font limit are all taken from the area's final pixel size.
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    billentyűelőnézet();

    // The words lie inside the area's edge, so that 0 is its inner edge.
    const int szél = (pic_keverőterület.width() - windows::toPixels(pic_keverőterület.scaleWidth())) / 2;
    keverőbelső.setGeometry(pic_keverőterület.rect().adjusted(szél, szél, -szél, -szél));
    // An arrow key moves a word by a fifteenth of the height or a fortieth of the width: an inner
    // area of 600 by 110 pixels gives steps of 15 and 7. The lower bound of 1 keeps the keys
    // working in a tiny area.
    függőleges_lépés_ = std::max(1, int(std::lround(keverőbelső.height() / 15.0)));
    vízszintes_lépés_ = std::max(1, int(std::lround(keverőbelső.width() / 40.0)));

    // The sample sentence is fitted only to learn its font size, which becomes the upper limit for
    // each later task; then the area is wiped.
    Module_hasznos::szöveg_illesztés(pic_keverőterület, kMinta);
    betűméret_korlát_ = int(std::lround(pic_keverőterület.Font.pointSizeF()));
    pic_keverőterület.Cls();
    Module_hasznos::szöveg_illesztés(cmd_rendez, QString());
    megoldottak_törlése();
    // The first task comes last, since scattering the words needs both the inner area's geometry
    // and the font limit.
    beáll();
}

frm_mondatkeverő::~frm_mondatkeverő() = default;

void frm_mondatkeverő::alaphelyzet()
{
    // The index goes together with the labels, or it would point at a word that no longer exists.
    // Clearing the vector deletes the widgets at once, so this must not be reached from a word's
    // own mouse handler.
    kijelölt_ = -1;
    Label_mondatszava.clear();
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
}

void frm_mondatkeverő::beáll()
{
    alaphelyzet();
    // The settings window reads its file in its constructor, so the limit is there even if the
    // player has not opened the settings.
    const int szóhatár = windows::window<frm_mondatkeverő_beáll>().beállítások.szószám;
    const std::optional<int> kép = mondatkeverő::képválasztás(előző_kép_, szóhatár);
    // előző_kép_ keeps its old value here, so the next try still knows which picture was shown
    // last.
    if (!kép) {
        // The window stays open without a task; "Új játék" or a longer
        // limit tries again.
        feladat_.reset();
        pic_kép.clearPicture();
        játékkészlet::nincs_feladat();
        return;
    }
    const Module_hasznos::képadat& rekord = Module_hasznos::képadatbázis[std::size_t(*kép)];
    feladat_.emplace();
    feladat_->value(rekord[Module_hasznos::mező_igaz]);
    // A picture that cannot be read leaves the box empty: the sentence is
    // the task.
    pic_kép.loadPicture(rekord[Module_hasznos::mező_kép]);
    // Besides steering the next draw, this index tells megoldás_rögzítés() which picture to put in
    // the column, so it must belong to the sentence in feladat_.
    előző_kép_ = *kép;
    szavak_szórása();
}

void frm_mondatkeverő::szavak_szórása()
{
    // The words stand as large as the whole sentence fits the area on one
    // line, but never larger than the sample sentence would.
    Module_hasznos::szöveg_illesztés(pic_keverőterület, feladat_->value());
    pic_keverőterület.Cls();
    // The smaller size wins: with a limit of 28, a short sentence that would fit at 40 is set at
    // 28, and a long one that fits only at 22 is set at 22.
    const QFont betű = szóbetű(std::min(pic_keverőterület.Font.pointSize(), betűméret_korlát_));

    const int n = feladat_->szavak_írásjellel_egybeírva_száma();
    std::vector<QSize> méretek;
    for (int i = 0; i < n; ++i) {
        auto szó = std::make_unique<Mondatszó>(&keverőbelső);
        szó->setFont(betű);
        // The sentence counts its words from 1, the labels from 0.
        szó->setText(mondatkeverő::felirat(feladat_->szó_írásjellel_egybeírva(i + 1)));
        szó->setAutoFillBackground(false);
        QPalette p = szó->palette();
        // The highlight colour is stored once here but stays unseen while the background is not
        // filled; kijelölés() only switches the filling.
        p.setColor(QPalette::Window, kKijelölés);
        p.setColor(QPalette::WindowText, Qt::black);
        szó->setPalette(p);
        // The size depends on font and text, so it is taken after both are set; the scattering
        // works with these sizes.
        szó->adjustSize();
        // The captured index stays right for the label's whole life, because moving words changes
        // their positions and never their order in the vector.
        szó->lenyomáskor = [this, i](QMouseEvent& e) { Label_mondatszava_MouseDown(i, e); };
        szó->mozgáskor = [this, i](QMouseEvent& e) { Label_mondatszava_MouseMove(i, e); };
        méretek.push_back(szó->size());
        Label_mondatszava.push_back(std::move(szó));
    }
    const std::vector<QPoint> helyek = mondatkeverő::szórás(méretek, keverőbelső.size());
    for (int i = 0; i < n; ++i) {
        Label_mondatszava[std::size_t(i)]->move(helyek[std::size_t(i)]);
        // A child created under a window that is already visible stays hidden until it is shown
        // explicitly.
        Label_mondatszava[std::size_t(i)]->show();
    }
}

std::vector<int> frm_mondatkeverő::balszélek() const
{
    std::vector<int> bal;
    for (const auto& szó : Label_mondatszava)
        bal.push_back(szó->x());
    return bal;
}

QString frm_mondatkeverő::kirakott_mondat() const
{
    // The labels are stored in the order of the solution, so their texts alone would always read
    // correctly. The left edges, in the same order, tell how the words really stand; their height
    // plays no part.
    QStringList feliratok;
    for (const auto& szó : Label_mondatszava)
        feliratok << szó->text();
    return mondatkeverő::kirakott_mondat(balszélek(), feliratok);
}

void frm_mondatkeverő::kijelölés(int szó, bool be)
{
    // An index of -1 means no selection and is passed in freely by the callers, so it has to be
    // harmless here.
    if (szó < 0 || szó >= int(Label_mondatszava.size()))
        return;
    Label_mondatszava[std::size_t(szó)]->setAutoFillBackground(be);
    Label_mondatszava[std::size_t(szó)]->update();
}

void frm_mondatkeverő::Label_mondatszava_MouseDown(int szó, QMouseEvent& e)
{
    Q_UNUSED(szó);
    // The grab point is relative to the word, and the move handler measures from it. A press also
    // drops the keyboard selection, so the arrows do nothing until Space selects again.
    fogás_ = e.position().toPoint();
    kijelölés(kijelölt_, false);
    kijelölt_ = -1;
}

void frm_mondatkeverő::Label_mondatszava_MouseMove(int szó, QMouseEvent& e)
{
    Mondatszó& címke = *Label_mondatszava[std::size_t(szó)];
    // The mouse position is relative to the label, which itself moves. A word at 100 grabbed at 10
    // with the mouse now at 25 goes to 100 - (10 - 25) = 115, which brings the mouse back to 10
    // within it.
    const QPoint egér = e.position().toPoint();
    // The axes apart: a word held at an edge still slides along it.
    const std::optional<int> x = mondatkeverő::húzott_él(címke.x() - (fogás_.x() - egér.x()),
                                                          keverőbelső.width(), címke.width());
    const std::optional<int> y = mondatkeverő::húzott_él(címke.y() - (fogás_.y() - egér.y()),
                                                          keverőbelső.height(), címke.height());
    címke.move(x.value_or(címke.x()), y.value_or(címke.y()));
}

void frm_mondatkeverő::szóköz_lenyomás()
{
    if (Label_mondatszava.empty())
        return;
    kijelölés(kijelölt_, false);
    // The next word is chosen from the left edges as they stand now. The result is used as an
    // index unchecked, which is why an empty area returns early.
    kijelölt_ = mondatkeverő::következő_kijelölés(balszélek(), kijelölt_);
    kijelölés(kijelölt_, true);
    // Words may overlap, so the selected one is brought to the front.
    Label_mondatszava[std::size_t(kijelölt_)]->raise();
    játékkészlet::hatáshang(QStringLiteral("adbildep.wav"));
}

bool frm_mondatkeverő::Form_KeyDown(QKeyEvent& event)
{
    // Space works without a selection, since it makes one; the arrows need one. A true result
    // means the key was used up here.
    if (event.key() == Qt::Key_Space) {
        szóköz_lenyomás();
        return true;
    }
    if (kijelölt_ < 0)
        return false;
    Mondatszó& címke = *Label_mondatszava[std::size_t(kijelölt_)];
    const int sw = keverőbelső.width();
    const int sh = keverőbelső.height();
    switch (event.key()) {
    case Qt::Key_Left:
        címke.move(mondatkeverő::léptetett_él(címke.x(), -vízszintes_lépés_, sw, címke.width()), címke.y());
        return true;
    case Qt::Key_Right:
        címke.move(mondatkeverő::léptetett_él(címke.x(), vízszintes_lépés_, sw, címke.width()), címke.y());
        return true;
    case Qt::Key_Up:
        címke.move(címke.x(), mondatkeverő::léptetett_él(címke.y(), -függőleges_lépés_, sh, címke.height()));
        return true;
    case Qt::Key_Down:
        címke.move(címke.x(), mondatkeverő::léptetett_él(címke.y(), függőleges_lépés_, sh, címke.height()));
        return true;
    default:
        return false;
    }
}

void frm_mondatkeverő::cmd_rendez_Click()
{
    if (Label_mondatszava.empty())
        return;
    std::vector<QRect> szavak;
    for (const auto& szó : Label_mondatszava)
        szavak.push_back(szó->geometry());
    // All the words share one font, so the first label gives the width of a space for the whole
    // row.
    const int szóköz = QFontMetrics(Label_mondatszava.front()->font()).horizontalAdvance(QLatin1Char(' '));
    const std::vector<QPoint> helyek = mondatkeverő::rendezés(szavak, szóköz);
    // The positions come back in the order of the rectangles, so index i is still the same word.
    for (std::size_t i = 0; i < helyek.size(); ++i)
        Label_mondatszava[i]->move(helyek[i]);
}

void frm_mondatkeverő::cmd_kész_Click()
{
    if (!feladat_)
        return;
    const QString kirakott = kirakott_mondat();
    bool helyes = false;
    switch (mondatkeverő::ellenőrzés(feladat_->value(), kirakott)) {
    case mondatkeverő::Ítélet::helyes:
        helyes = true;
        break;
    case mondatkeverő::Ítélet::kérdés: {
        // The question runs its own event loop, in which this window can go away. If őr reports
        // that, the click ends with neither an error sound nor a recorded solution.
        játékkészlet::Ablakőr őr(this);
        helyes = egyezés_kérdés(kirakott);
        if (!őr)
            return;
        break;
    }
    case mondatkeverő::Ítélet::hibás:
        break;
    }
    if (!helyes) {
        // A wrong order leaves the words as they are, so the player can go on from there.
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    megoldás_rögzítés();
}

bool frm_mondatkeverő::egyezés_kérdés(const QString& kirakott)
{
    frm_mondatkeverő_egyezik_e& kérdés = windows::window<frm_mondatkeverő_egyezik_e>();
    Module_hasznos::szöveg_illesztés(kérdés.Picture_eredetifeladvány, feladat_->value());
    Module_hasznos::szöveg_illesztés(kérdés.Pic_AzÖnMegoldása, kirakott);
    // A window closed some other way than by its buttons counts as "no".
    igaz_hamis = false;
    kérdés.exec();
    // OKButton_Click() unloads the window itself; this call covers an end of exec() by another
    // way.
    windows::unload<frm_mondatkeverő_egyezik_e>();
    return igaz_hamis;
}

void frm_mondatkeverő::megoldás_rögzítés()
{
    játékkészlet::Ablakőr őr(this);
    // Sentence and picture are copied out first. The callbacks below hold these locals by
    // reference, so they must run before this method returns.
    const QString mondat = feladat_->value();
    const QString kép = Module_hasznos::képadatbázis[std::size_t(előző_kép_)][Module_hasznos::mező_kép];
    játékkészlet::jutalmazás(
        oszlop_,
        [&](int hely) {
            Pic_megoldvakép[std::size_t(hely)].loadPicture(kép);
            Module_hasznos::szöveg_illesztés(Pic_megoldvamondat[std::size_t(hely)], mondat);
        },
        [&] {
            // The solved column is emptied only while the window still exists, and the same test
            // guards the new task below.
            if (őr)
                megoldottak_törlése();
        });
    if (őr)
        beáll();
}

void frm_mondatkeverő::megoldottak_törlése()
{
    for (int i = 0; i < kHelyek; ++i) {
        const auto k = std::size_t(i);
        Pic_megoldvakép[k].clearPicture();
        Pic_megoldvamondat[k].Cls();
        Pic_megoldvamondat[k].Tag = QVariant();
    }
    // The count is emptied along with the pictures, so the next right sentence starts the column
    // afresh.
    oszlop_.ürítés();
}

bool frm_mondatkeverő::bezárás()
{
    // The settings and question windows belong to the game and are unloaded with it.
    windows::unload<frm_mondatkeverő_beáll>();
    windows::unload<frm_mondatkeverő_egyezik_e>();
    return true;
}

} // namespace zendro
