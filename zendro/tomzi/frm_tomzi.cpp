/*
 * Runs a window in which the player builds words from letter tiles scattered on a board. A new
 * game clears the board, lays the tiles in rows and scatters them; the mouse events of board and
 * tiles then arrive through one event filter, which turns them into dragging, copying or
 * selecting. A selection is put in a row, read as a word and looked up in a dictionary, and a word
 * not yet listed adds to the list and the score. Much of the state lives in the widgets
 * themselves: red text marks a selected tile, the list box holds the words and a label holds the
 * score. The first tile is permanent and serves as the pattern for the rest, and mentve decides
 * whether closing or opening a game asks about saving first.
 */
#include "zendro/tomzi/frm_tomzi.h"

#include "platform/form.h"
#include "platform/mci/mci.h"
#include "platform/textfile.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/elrendezes.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/records/frm_rekord.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/wordtools/szotarban_van.h"
#include "zendro/tomzi/frm_tomzi_beall.h"
#include "zendro/tomzi/frm_tomzi_szo_felvetele.h"
#include "zendro/tomzi/jatekmentes.h"
#include "zendro/tomzi/tomzi.h"

#include <QCollator>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QtDebug>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace zendro {

namespace {

const QString kRekordcím = QStringLiteral("A legjobbak");
const QString kBetűtípus = QStringLiteral("Times New Roman CE");
const QColor kLapkaszín(0xC0, 0xC0, 0xFF);

// Mouse positions and font measures come in pixels while tiles are placed in twips, so both pass
// through here before they are compared or added.
int twips(int pixel) { return form::pixelsToTwips(pixel); }

// Read afresh from the settings window at each call; the game keeps no copy of its own that could
// go stale.
const TomziBeállítások& beállítások() { return windows::window<frm_Tomzi_beáll>().beállítások; }

// The found words are kept in Hungarian alphabetical order, as the list
// box of the game kept them itself.
const QCollator& magyar_rendezés()
{
    // Built at the first comparison and then reused for each later one.
    static const QCollator c = [] {
        QCollator k{QLocale(QLocale::Hungarian, QLocale::Hungary)};
        k.setCaseSensitivity(Qt::CaseSensitive);
        return k;
    }();
    return c;
}

} // namespace

Kijelölő::Kijelölő(QWidget* parent) : QWidget(parent)
{
    // Mouse events pass through the band to what lies beneath it, so it is never a target itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is filled in, so the tiles inside the band stay in sight and only the dotted
    // outline is drawn.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Kijelölő::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0x33, 0x99), 1, Qt::DotLine));
    // A one pixel pen draws a pixel beyond the width and height it is given: for a band 10 pixels
    // wide, 9 is passed, and the right edge falls on pixel 9, the last one inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Tile 0 has to exist before beáll() deals the first game at the end, since clearing, dealing and
// scattering all start from betű.front(). The menu entries must likewise be there before
// utolsó_játék_menü() sets their visibility.
frm_Tomzi::frm_Tomzi()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_feladat(QStringLiteral("Rakj ki a betűkből annyi szót, amennyit csak tudsz!"), &ügyfélterület),
      Pic_keret(&ügyfélterület), kijelölő(&Pic_keret), cmd_ez_egy_szó(kEzEgySzó, &ügyfélterület),
      Label_listafelirat(QStringLiteral("Kirakott szavak"), &ügyfélterület), label_szószám(&ügyfélterület),
      List_kirakott_szavak(&ügyfélterület), cmd_kész(QStringLiteral("Kész"), &ügyfélterület),
      színminta_piros(&ügyfélterület), Pic_pontkeret(&ügyfélterület),
      Label_pontfelirat(QStringLiteral("Pont"), &Pic_pontkeret), Label_pontszám(QStringLiteral("0"), &Pic_pontkeret)
{
    setWindowTitle(QStringLiteral("Tomzi"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    // 7440 by 5505 twips is the size with the frame, which is therefore taken off first.
    windows::setupWindow(this, 7440 - keret.width(), 5505 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    mnu_fájl_újjáték =
        menüpont(mnu_fájl, QStringLiteral("&Új játék                    "), Qt::Key_F2, [this] { beáll(); });
    mnu_fájl_beáll = menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
                              [] { windows::window<frm_Tomzi_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    mnu_fájl_ment = menüpont(mnu_fájl, QStringLiteral("Játék &mentése"), QKeySequence(Qt::CTRL | Qt::Key_S),
                             [this] { mnu_fájl_ment_Click(); });
    mnu_fájll_játékmegnyitás = menüpont(mnu_fájl, QStringLiteral("Játék meg&nyitása"),
                                        QKeySequence(Qt::CTRL | Qt::Key_O), [this] { mnu_fájll_játékmegnyitás_Click(); });
    mnu_fájl_rekordok = menüpont(mnu_fájl, QStringLiteral("Rekordok"), {}, [this] { mnu_fájl_rekordok_Click(); });
    mnu_fájl.addSeparator();
    mnu_fájl_utolsó = menüpont(mnu_fájl, QStringLiteral("Utolsó"), {}, [this] { mnu_fájl_utolsó_Click(); });
    mnu_fájl_elválaszt1 = mnu_fájl.addSeparator();
    // Hidden until utolsó_játék_menü() finds a recorded game whose file still exists.
    mnu_fájl_utolsó->setVisible(false);
    mnu_fájl_elválaszt1->setVisible(false);
    mnu_fájl_kilép = menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    mnu_súgó_súgó = menüpont(mnu_súgó, QStringLiteral("&Súgó              "), Qt::Key_F1,
                             [] { játékkészlet::súgó_megnyitás(kTomziSúgó); });

    windows::place(&Label_feladat, 120, 0, 7335, 255);
    windows::place(&Pic_keret, 120, 240, 5055, 4575);
    windows::place(&cmd_ez_egy_szó, 360, 4920, 4575, 375);
    windows::place(&Label_listafelirat, 5280, 240, 1455, 255);
    windows::place(&label_szószám, 6840, 240, 495, 255);
    windows::place(&List_kirakott_szavak, 5280, 600, 2175, 3375);
    windows::place(&cmd_kész, 5760, 4020, 1215, 495);
    windows::place(&színminta_piros, 5280, 4200, 255, 255);
    windows::place(&Pic_pontkeret, 5280, 4560, 2055, 855);
    // A twip narrower than its box, so that rounding the two to pixels
    // never leaves it a pixel past the box's edge.
    windows::place(&Label_pontfelirat, 0, 0, 2040, 255);
    windows::place(&Label_pontszám, 0, 240, 1935, 615);

    // The task reaches a pixel onto the board below it: drawn above the
    // board, the tails of its letters stay in sight.
    Label_feladat.raise();

    // Tile 0 is never removed, only hidden. New tiles take their font and colour from it, and its
    // height sets the spacing of the rows.
    auto& nulla = *betű.emplace_back(std::make_unique<QLabel>(QStringLiteral("a"), &Pic_keret));
    windows::place(&nulla, 0, 0, 735, 615);
    nulla.installEventFilter(this);
    kijelölő.hide();
    színminta_piros.hide();
    label_szószám.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_pontszám.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Pic_pontkeret.setFrameStyle(QFrame::Box | QFrame::Plain);
    cmd_ez_egy_szó.setDefault(true);
    cmd_ez_egy_szó.setToolTip(QStringLiteral("E gomb megnyomásával megvizsgálhatja a kirakott szót."));
    cmd_kész.setToolTip(
        QStringLiteral("Nyomja mmeg ezt a gombot, ha úgy érzi, hogy már nem tud több szót kirakni."));
    Pic_keret.installEventFilter(this);
    connect(&cmd_ez_egy_szó, &QPushButton::clicked, this, [this] { cmd_ez_egy_szó_Click(); });
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    // ablak_előkészítése
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    // This hidden label is the one source of the selection red: színez() paints with its colour
    // and kijelölt() compares against it, so the two cannot drift apart.
    windows::setBackColor(&színminta_piros, kPiros);
    // The tiles stay light blue: a letter on the bare board is hard to
    // take for something to pick up.
    windows::setBackColor(&nulla, kLapkaszín);
    nulla.setAlignment(Qt::AlignCenter);
    // "0" means that the tile's font has not been fitted yet; betűk_létrehozása() turns it to "1"
    // at the first deal.
    nulla.setProperty("Tag", QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(&cmd_ez_egy_szó), static_cast<QWidget*>(&Label_listafelirat),
                       static_cast<QWidget*>(&cmd_kész), static_cast<QWidget*>(&Label_feladat)})
        Module_hasznos::szöveg_illesztés(*w, QString());
    // Has to follow the loop above, so that the list takes the label's font as the fitting left
    // it.
    List_kirakott_szavak.setFont(Label_listafelirat.font());
    utolsó_játék_menü();
    beáll();
}

frm_Tomzi::~frm_Tomzi() = default;

int frm_Tomzi::belső_szélesség() const { return int(std::lround(Pic_keret.scaleWidth())); }

int frm_Tomzi::belső_magasság() const { return int(std::lround(Pic_keret.scaleHeight())); }

// The inside of the board in twips, in the coordinates the tiles are placed in. The border is half
// the difference of outer and inner width: 5055 outside and 4995 inside would give 30, so the area
// starts at (30, 30).
QRect frm_Tomzi::játéktér() const
{
    const int perem = int(std::lround((windows::placeOf(&Pic_keret).width - Pic_keret.scaleWidth()) / 2));
    return {perem, perem, belső_szélesség(), belső_magasság()};
}

// Rounded to whole twips. The right() of the result is left + width - 1, as with any QRect, so
// code that needs the edge adds left and width itself.
QRect frm_Tomzi::lapkahely(int index) const
{
    const windows::Twips t = windows::placeOf(betű[std::size_t(index)].get());
    return {int(std::lround(t.left)), int(std::lround(t.top)), int(std::lround(t.width)), int(std::lround(t.height))};
}

// Sets the width from the text plus 4 pixels, times szorzó; the height follows the font alone and
// the corner stays. A text 12 pixels wide at 15 twips a pixel gives 16 * 15 = 240, and 264 with a
// factor of 1.1.
void frm_Tomzi::lapka_méretezés(QLabel& lapka, double szorzó)
{
    const QFontMetrics fm(lapka.font());
    const windows::Twips t = windows::placeOf(&lapka);
    windows::place(&lapka, t.left, t.top, std::round(twips(fm.horizontalAdvance(lapka.text()) + 4) * szorzó),
                   twips(fm.height()));
}

// The tile comes back hidden and without a size or place; the caller sets those and shows it. The
// reference stays good while betű grows, because the vector moves only the pointers and not the
// labels.
QLabel& frm_Tomzi::új_lapka(const QString& b)
{
    QLabel& nulla = *betű.front();
    auto& l = *betű.emplace_back(std::make_unique<QLabel>(b, &Pic_keret));
    l.hide();
    l.setFont(nulla.font());
    l.setAlignment(Qt::AlignCenter);
    windows::setBackColor(&l, windows::backColor(&nulla));
    l.installEventFilter(this);
    // A new child widget lies above its older siblings, so the band is lifted over it again.
    kijelölő.raise();
    return l;
}

// Starts a new game from the current settings. The board is cleared before anything is checked, so
// both early returns leave it empty, with tile 0 hidden.
void frm_Tomzi::beáll()
{
    tábla_törlése();
    const TomziBeállítások& b = beállítások();
    if (b.mód == 0 && !tomzi::betűsor_érvényes(b.betűsor)) {
        // A letter string that the dialog would refuse (a hand-edited file,
        // or one "Mégsem" brought back) is neither dealt nor made a name.
        játékkészlet::nincs_feladat(kHibásBetűsor);
        return;
    }
    const QString sor = betűsor_összeállítása();
    if (tomzi::lapkák(sor).isEmpty()) {
        játékkészlet::nincs_feladat(kNincsBetű);
        return;
    }
    betűk_létrehozása(sor);
    betűk_szórása();
    // A fresh deal holds nothing worth saving, so closing the window now asks no question.
    mentve = true;
}

// Brings the board back to tile 0 alone, hidden in the top left corner. betűk_létrehozása() relies
// on this, as it appends its tiles after the ones already there.
void frm_Tomzi::tábla_törlése()
{
    while (betű.size() > 1) {
        // The pointer has to give up the label before deleteLater(), or the label would be deleted
        // twice. Deletion waits for the event loop, so the label is hidden to vanish from the
        // board at once.
        QLabel* l = betű.back().release();
        betű.pop_back();
        l->hide();
        l->deleteLater();
    }
    QLabel& nulla = *betű.front();
    nulla.hide();
    const windows::Twips t = windows::placeOf(&nulla);
    windows::place(&nulla, játéktér().left(), játéktér().top(), t.width, t.height);
    nulla.setText(QStringLiteral("-"));
    Module_hasznos::szöveg_illesztés(label_szószám, QStringLiteral("0"));
    // Comes after the removal, so that only tile 0 is left to recolour; it also disables the word
    // button and resets its text.
    kijelölés_törlése();
}

QString frm_Tomzi::betűsor_összeállítása() { return tomzi::betűsor_összeállítása(beállítások().választás()); }

// Lays the letters in rows from the top left corner, ready for scattering, and resets the score
// and the word list. With no letters tile 0 stays hidden, which betűk_szórása() takes as the sign
// of an empty board.
void frm_Tomzi::betűk_létrehozása(const QString& betűsor)
{
    const QStringList betűk = tomzi::lapkák(betűsor);
    QLabel& nulla = *betű.front();
    if (!betűk.isEmpty()) {
        nulla.setAlignment(Qt::AlignCenter);
        const windows::Twips t = windows::placeOf(&nulla);
        // This width matters only as the box for the font fitting below; lapka_méretezés() then
        // replaces it with one measured from the text.
        windows::place(&nulla, játéktér().left(), játéktér().top(), t.width * 1.05, t.height);
        if (nulla.property("Tag").toString() != QStringLiteral("1")) {
            // The font is fitted once per window life, to the tile as
            // designed; every later game keeps it.
            QFont f = nulla.font();
            f.setFamily(kBetűtípus);
            nulla.setFont(f);
            Module_hasznos::szöveg_illesztés(nulla, betűk.front());
            nulla.setProperty("Tag", QStringLiteral("1"));
        } else {
            nulla.setText(betűk.front());
        }
        lapka_méretezés(nulla, 1.0);
        nulla.show();
    }
    int sor = 0;
    // right() is the last twip inside the area, so one more gives the first twip past it.
    const int jobb_szél = játéktér().right() + 1;
    for (qsizetype n = 1; n < betűk.size(); ++n) {
        // Letter n becomes tile n only because the board held tile 0 alone on entry; that is why
        // the tile before it can be looked up by n - 1.
        const QRect előző = lapkahely(int(n - 1));
        QLabel& l = új_lapka(betűk[n]);
        lapka_méretezés(l, 1.0);
        const windows::Twips t = windows::placeOf(&l);
        const QRect nullahely = lapkahely(0);
        double bal = előző.left() + előző.width();
        double fent = előző.top();
        // A row ends where the tile as placed, a little wider, would not fit.
        const double szélesség = std::round(t.width * 1.05);
        // With the right edge at 4600, a tile before it at 4000 that is 300 wide and a new width
        // of 315, the sum 4615 passes the edge and the tile starts the next row.
        if (előző.width() + előző.left() + szélesség >= jobb_szél) {
            ++sor;
            bal = nullahely.left();
            // All tiles share the font of tile 0 and so its height, which makes the row number
            // times that height enough to find the row.
            fent = sor * nullahely.height() + nullahely.top();
        }
        windows::place(&l, bal, fent, szélesség, t.height);
        l.show();
    }
    // Tile 0 is widened only after the rows are laid; done earlier, it would push tile 1 and the
    // rest of the first row to the right. Both callers scatter the tiles afterwards.
    if (!betűk.isEmpty())
        lapka_méretezés(nulla, 1.1);
    Module_hasznos::szöveg_illesztés(Label_pontfelirat, QStringLiteral("Pont"));
    Module_hasznos::szöveg_illesztés(Label_pontszám, QStringLiteral("0"));
    List_kirakott_szavak.clear();
}

// Keeps the first tile of each text: a, b, a, c becomes a, b, c. Tile 0 comes first and is never
// removed. As scattering starts here, it also takes away the copies the player made by dragging.
void frm_Tomzi::dupla_betűk_törlése()
{
    QStringList maradt;
    for (std::size_t i = 0; i < betű.size();) {
        const QString b = betű[i]->text();
        if (i > 0 && maradt.contains(b)) {
            QLabel* l = betű[i].release();
            // The next tile moves into place i, so the loop goes on without raising i; raising it
            // would skip that tile.
            betű.erase(betű.begin() + qsizetype(i));
            l->hide();
            l->deleteLater();
            continue;
        }
        maradt.push_back(b);
        ++i;
    }
}

void frm_Tomzi::betűk_szórása()
{
    dupla_betűk_törlése();
    // isHidden() tells whether the tile itself was hidden. isVisible() would not do, being false
    // also while the window is not yet shown, as during the deal in the constructor.
    if (betű.front()->isHidden())
        return; // an empty board: nothing was dealt
    // A place in twips becomes pixels by rounding, the board's inner edge
    // too: a tile reaching the board's last twips could cover the border's
    // first pixels. The scatter keeps two pixels' worth clear of them.
    const double twips_pixelenként = windows::placeOf(&Pic_keret).width / std::max(1, Pic_keret.width());
    // At 15 twips a pixel this is 30 twips, taken off the right and the bottom only.
    const int tartalék = int(std::ceil(2 * twips_pixelenként));
    const QRect tábla = játéktér().adjusted(0, 0, -tartalék, -tartalék);
    for (std::size_t i = 0; i < betű.size(); ++i) {
        // Collected again for each tile, because the ones before it have just moved. The tile's
        // own present place is in the list too and so counts as taken.
        std::vector<QRect> foglalt;
        for (std::size_t j = 0; j < betű.size(); ++j)
            foglalt.push_back(lapkahely(int(j)));
        const QRect itt = lapkahely(int(i));
        // A bounded number of draws, then the first free place row by row;
        // a tile that finds none stays where it lies.
        if (const std::optional<QPoint> p = játékkészlet::szabad_hely(itt.size(), tábla, foglalt))
            windows::place(betű[i].get(), p->x(), p->y(), windows::placeOf(betű[i].get()).width,
                           windows::placeOf(betű[i].get()).height);
        betű[i]->show();
    }
}

// The text colour is the only record of the selection, so any other change of it on a tile would
// also change what counts as selected.
void frm_Tomzi::színez(int index, bool kijelölve)
{
    QLabel& l = *betű[std::size_t(index)];
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, kijelölve ? windows::backColor(&színminta_piros) : QColor(Qt::black));
    l.setPalette(p);
}

bool frm_Tomzi::kijelölt(int index) const
{
    return betű[std::size_t(index)]->palette().color(QPalette::WindowText) == windows::backColor(&színminta_piros);
}

// Also puts the word button back to its plain caption, since Pic_keret_MouseUp() may have added
// the assembled word to it.
void frm_Tomzi::kijelölés_törlése()
{
    for (std::size_t i = 0; i < betű.size(); ++i)
        színez(int(i), false);
    cmd_ez_egy_szó.setEnabled(false);
    cmd_ez_egy_szó.setText(kEzEgySzó);
}

// The list box is the only store of the found words; saving and the duplicate check while loading
// both read them back through here.
QStringList frm_Tomzi::talált_szavak() const
{
    QStringList l;
    for (int i = 0; i < List_kirakott_szavak.count(); ++i)
        l.push_back(List_kirakott_szavak.item(i)->text());
    return l;
}

// Expects the row of an existing entry; both callers pass one they have just matched.
void frm_Tomzi::lista_görgetés(int sor)
{
    // The last entry first, then the one wanted: it ends up at the top of
    // the visible part.
    List_kirakott_szavak.setCurrentRow(List_kirakott_szavak.count() - 1);
    List_kirakott_szavak.setCurrentRow(sor);
    List_kirakott_szavak.scrollToItem(List_kirakott_szavak.item(sor), QAbstractItemView::PositionAtTop);
}

// Shows the first listed word that starts with the text of a tile. The comparison is plain text,
// so "s" also finds "szó"; without a match the list stays where it is.
void frm_Tomzi::betűvel_kezdődő_szó(const QString& b)
{
    for (int i = 0; i < List_kirakott_szavak.count(); ++i)
        if (List_kirakott_szavak.item(i)->text().startsWith(b)) {
            lista_görgetés(i);
            return;
        }
}

// Looks for the exact word and, as a side effect, scrolls the list to it, so the player sees the
// earlier entry.
bool frm_Tomzi::volt_már_a_szó(const QString& szó)
{
    for (int i = 0; i < List_kirakott_szavak.count(); ++i)
        if (List_kirakott_szavak.item(i)->text() == szó) {
            lista_görgetés(i);
            return true;
        }
    return false;
}

// The score is kept as the text of its label; a text that is not a number counts as 0.
int frm_Tomzi::pontok() const { return Label_pontszám.text().trimmed().toInt(); }

void frm_Tomzi::pontozás(const QString& szó) { Label_pontszám.setText(QString::number(pontok() + tomzi::pontszám(szó))); }

// Moves the selected tiles into one row and returns the word they spell, or kNemRakott when none
// is selected. The order, the new left edges and the common top all come from
// tomzi::sorba_rakás(); the tiles keep their sizes.
QString frm_Tomzi::szó_összerakása()
{
    std::vector<tomzi::Lapka> kijelöltek;
    const QFontMetrics fm(betű.front()->font());
    for (std::size_t i = 0; i < betű.size(); ++i) {
        if (!kijelölt(int(i)))
            continue;
        const QRect h = lapkahely(int(i));
        const QString b = betű[i]->text();
        // Both the width of the tile and that of its bare text are handed over, in twips like the
        // places.
        kijelöltek.push_back({int(i), b, h.left(), h.top(), h.width(), twips(fm.horizontalAdvance(b))});
    }
    if (kijelöltek.empty())
        return kNemRakott;
    const tomzi::Sor sor = tomzi::sorba_rakás(kijelöltek, belső_szélesség());
    for (const auto& [index, bal] : sor.helyek) {
        QLabel* l = betű[std::size_t(index)].get();
        const windows::Twips t = windows::placeOf(l);
        windows::place(l, bal, sor.fent, t.width, t.height);
    }
    return sor.szó;
}

// Checks the selected word. Only one that is in the dictionary and not yet listed is added, scored
// and marked as unsaved; the selection is dropped in every case where there was one.
void frm_Tomzi::cmd_ez_egy_szó_Click()
{
    // The guard is asked again after the messages and dialogs, before any member of the window is
    // touched.
    játékkészlet::Ablakőr őr(this);
    const QString szó = szó_összerakása();
    if (szó == kNemRakott)
        return;
    if (szótár_keresés::szótárban_van(szó, adatgyökér() + QStringLiteral("ms.skt"))) {
        if (volt_már_a_szó(szó)) {
            játékkészlet::hatáshang(QStringLiteral("valt.wav"));
            Module_hasznos::időzített_üzenet(kMárVolt, 12);
        } else {
            szó_a_listába(szó);
            // The count is taken from the list, so the word has to be inserted first.
            Module_hasznos::szöveg_illesztés(label_szószám, QString::number(List_kirakott_szavak.count()));
            pontozás(szó);
            játékkészlet::hatáshang(QStringLiteral("adbildep.wav"));
            mentve = false;
        }
    } else {
        játékkészlet::hatáshang(QStringLiteral("valt.wav"));
        // In this mode an unknown word is shown in the word entry dialog instead of a message; the
        // list and the score stay the same here either way.
        if (karbantartó_mód()) {
            auto& felvétel = windows::window<frm_Tomzi_szó_felvétele>();
            Module_hasznos::szöveg_illesztés(felvétel.pic_szó, szó);
            felvétel.exec();
        } else {
            Module_hasznos::időzített_üzenet(kNemIsmerem, 12);
        }
    }
    if (!őr)
        return;
    kijelölés_törlése();
}

// Ends the game: ranking, congratulation, then a new deal. Without a record file name the ranking
// is left out, and a score of 0 earns no congratulation.
void frm_Tomzi::cmd_kész_Click()
{
    játékkészlet::Ablakőr őr(this);
    // Read once at the start, so the ranking and the test below work from the same score.
    const int pont = pontok();
    if (const std::optional<QString> név = beállítások().rekordfájl_neve())
        windows::window<frm_rekord>().játékosbesorolás(*név, kRekordcím, pont);
    if (!őr)
        return;
    if (pont != 0)
        játékkészlet::gratuláció()();
    if (!őr)
        return;
    beáll();
}

void frm_Tomzi::mnu_fájl_rekordok_Click()
{
    if (const std::optional<QString> név = beállítások().rekordfájl_neve())
        windows::window<frm_rekord>().megmutat(*név, kRekordcím);
    else
        játékkészlet::nincs_feladat(kHibásBetűsor);
}

// Looked up by address at each event, because removing a tile shifts the numbers of those after
// it, so a stored number could go wrong. Gives -1 for anything that is not a tile.
int frm_Tomzi::lapka_indexe(const QObject* o) const
{
    for (std::size_t i = 0; i < betű.size(); ++i)
        if (betű[i].get() == o)
            return int(i);
    return -1;
}

// Remembers where inside the tile it was grabbed, for betű_MouseMove(). It also scrolls the list
// to words with this beginning and drops the selection, so a selected tile loses its mark when
// grabbed.
void frm_Tomzi::betű_MouseDown(int index, Qt::MouseButton gomb, Qt::KeyboardModifiers shift, QPoint hol)
{
    megfogás_x = twips(hol.x());
    megfogás_y = twips(hol.y());
    // True for Ctrl alone: with Shift or Alt held as well, the masked value differs from the
    // single Ctrl flag and no copy is made.
    const bool csak_ctrl = (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if ((gomb == Qt::RightButton || csak_ctrl) && beállítások().duplabetű) {
        // The copy stays where the tile was; the drag that follows takes
        // the tile itself away from it.
        const QLabel& eredeti = *betű[std::size_t(index)];
        const windows::Twips t = windows::placeOf(&eredeti);
        // This appends to betű, yet eredeti stays valid and index still means the grabbed tile:
        // the label does not move in memory and the copy goes to the end.
        QLabel& másolat = új_lapka(eredeti.text());
        QFont f = eredeti.font();
        f.setFamily(kBetűtípus);
        másolat.setFont(f);
        windows::place(&másolat, t);
        másolat.show();
        // The copy is the newer widget and would cover the original, so the grabbed tile is lifted
        // above it and the band above both.
        betű[std::size_t(index)]->raise();
        kijelölő.raise();
    }
    betűvel_kezdődő_szó(betű[std::size_t(index)]->text());
    kijelölés_törlése();
}

// Exactly one button, left or right, has to be held; with both down the tile does not move.
void frm_Tomzi::betű_MouseMove(int index, Qt::MouseButtons gombok, QPoint hol)
{
    if (gombok != Qt::LeftButton && gombok != Qt::RightButton)
        return;
    QLabel* l = betű[std::size_t(index)].get();
    windows::Twips t = windows::placeOf(l);
    // The mouse position is relative to the tile, so its distance from the grab point is the step
    // to make: grabbed at 60, now at 90, a tile at 500 goes to 530.
    const double bal = std::round(twips(hol.x()) - megfogás_x + t.left);
    const double fent = std::round(twips(hol.y()) - megfogás_y + t.top);
    // Each axis by itself, and only while the tile stays inside the board.
    const QRect tér = játéktér();
    // Both limits are strict, and a step beyond them is dropped rather than cut short: with the
    // area starting at 30, a place of 30 is refused and 31 is taken.
    if (tér.top() < fent && fent < tér.top() + tér.height() - t.height)
        t.top = fent;
    if (tér.left() < bal && bal < tér.left() + tér.width() - t.width)
        t.left = bal;
    windows::place(l, t);
}

// The left button starts a selection band; any other button scatters the tiles again.
void frm_Tomzi::Pic_keret_MouseDown(Qt::MouseButton gomb, QPoint hol)
{
    if (gomb != Qt::LeftButton) {
        betűk_szórása();
        return;
    }
    keret_kezdő_x = twips(hol.x());
    keret_kezdő_y = twips(hol.y());
    // The band begins with no size, so one left from an earlier drag does not flash up.
    windows::place(&kijelölő, keret_kezdő_x, keret_kezdő_y, 0, 0);
    kijelölő.show();
    kijelölő.raise();
}

void frm_Tomzi::Pic_keret_MouseMove(Qt::MouseButtons gombok, QPoint hol)
{
    if (gombok != Qt::LeftButton || kijelölő.isHidden())
        return;
    const int x = twips(hol.x());
    const int y = twips(hol.y());
    // The smaller coordinate and the absolute difference let the band be drawn in any direction:
    // from 900 back to 400 it starts at 400 and is 500 wide.
    windows::place(&kijelölő, std::min(x, keret_kezdő_x), std::min(y, keret_kezdő_y), std::abs(x - keret_kezdő_x),
                   std::abs(y - keret_kezdő_y));
}

void frm_Tomzi::Pic_keret_MouseUp(Qt::MouseButton gomb, QPoint)
{
    // A release counts only if a left press on the board has shown the band. The board is disabled
    // while a file dialog is open, and a release arriving then is dropped.
    if (gomb != Qt::LeftButton || !Pic_keret.isEnabled() || kijelölő.isHidden())
        return;
    const windows::Twips s = windows::placeOf(&kijelölő);
    const QRect sáv(int(std::lround(s.left)), int(std::lround(s.top)), int(std::lround(s.width)),
                    int(std::lround(s.height)));
    for (std::size_t i = 0; i < betű.size(); ++i) {
        const bool benne = !betű[i]->isHidden() && tomzi::sávban(sáv, lapkahely(int(i)));
        // Tiles outside the band are recoloured too, so a new band replaces the earlier selection
        // instead of adding to it.
        színez(int(i), benne);
        if (benne)
            cmd_ez_egy_szó.setEnabled(true);
    }
    kijelölő.hide();
    // With this setting the word is checked as soon as the button is let go; otherwise the tiles
    // are only lined up and the word appears on the button, waiting for a click.
    if (beállítások().azonnal) {
        cmd_ez_egy_szó_Click();
        return;
    }
    const QString szó = szó_összerakása();
    cmd_ez_egy_szó.setText(szó == kNemRakott ? kEzEgySzó : kEzEgySzó + QStringLiteral(": ") + szó);
}

// The labels and the frame have no mouse handling of their own here, so their events are caught
// and sent to the handlers by widget. Returning true stops them from going further.
bool frm_Tomzi::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint hol = e->position().toPoint();
        if (watched == &Pic_keret) {
            if (t == QEvent::MouseButtonPress)
                Pic_keret_MouseDown(e->button(), hol);
            else if (t == QEvent::MouseMove)
                Pic_keret_MouseMove(e->buttons(), hol);
            else
                Pic_keret_MouseUp(e->button(), hol);
            return true;
        }
        if (const int i = lapka_indexe(watched); i >= 0) {
            if (t == QEvent::MouseButtonPress)
                betű_MouseDown(i, e->button(), e->modifiers(), hol);
            else if (t == QEvent::MouseMove)
                betű_MouseMove(i, e->buttons(), hol);
            // A release over a tile needs no handler, since the tile already lies where the last
            // move put it.
            return true;
        }
    }
    return Játékablak::eventFilter(watched, event);
}

// Puts the word after all that sort before it or equal to it: "dió" goes between "alma" and
// "körte", at row 1. This needs a list already in order. It does not look for duplicates; the
// callers do that first.
void frm_Tomzi::szó_a_listába(const QString& szó)
{
    int hely = 0;
    while (hely < List_kirakott_szavak.count()
           && magyar_rendezés().compare(List_kirakott_szavak.item(hely)->text(), szó) <= 0)
        ++hely;
    List_kirakott_szavak.insertItem(hely, szó);
    List_kirakott_szavak.setCurrentRow(hely);
}

// True lets the window close. The question comes up only if there is something unsaved.
bool frm_Tomzi::bezárás() { return mentve || mentési_kérdés(); }

// True means that the caller may go on and discard the game. "Yes" passes on the result of
// mentés(), so a save that failed or was cancelled holds the caller back just as "Cancel" does.
bool frm_Tomzi::mentési_kérdés()
{
    QMessageBox k(QMessageBox::Warning, kKérdéscím, kKérdés, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  this);
    k.setEscapeButton(QMessageBox::Cancel);
    k.setDefaultButton(QMessageBox::Yes);
    switch (k.exec()) {
    case QMessageBox::Yes: return mentés();
    case QMessageBox::No: return true;
    default: return false;
    }
}

QString frm_Tomzi::utolsó_játék_fájl() { return játékkészlet::beállításfájl(QStringLiteral("tomzi_utolso.ini")); }

// One function object shared by all windows of this type. When it is set, fájlválasztás() calls it
// in place of the Qt dialog.
frm_Tomzi::Fájlpárbeszéd& frm_Tomzi::fájlpárbeszéd()
{
    static Fájlpárbeszéd f;
    return f;
}

// Returns an empty string if the dialog is not accepted. A filter such as "Játék|*.ddb" is turned
// into "Játék (*.ddb)".
QString frm_Tomzi::qt_fájlpárbeszéd(QWidget* szülő, bool ment, const QString& cím, const QString& szűrő,
                                    const QString& mappa, const QString& név)
{
    QFileDialog d(szülő, cím, mappa);
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The Windows-style filter "description|pattern" as Qt writes it.
    d.setNameFilter(szűrő.section(QLatin1Char('|'), 0, 0).trimmed() + QStringLiteral(" (")
                    + szűrő.section(QLatin1Char('|'), 1) + QLatin1Char(')'));
    d.setDefaultSuffix(QStringLiteral("ddb"));
    d.setAcceptMode(ment ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(ment ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!név.isEmpty())
        d.selectFile(név);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().front();
}

// The menu entry doubles as the store of the last path, but its text means something only while it
// is visible, hence the check.
QString frm_Tomzi::kezdőmappa() const
{
    // No "c:\" on Linux: without a last game the dialogs start at home.
    if (mnu_fájl_utolsó->isVisible())
        return QFileInfo(mnu_fájl_utolsó->text()).absolutePath();
    return QDir::homePath();
}

QString frm_Tomzi::fájlválasztás(bool ment)
{
    const QString cím = ment ? kMentéscím : kMegnyitáscím;
    const QString szűrő = ment ? kMentésszűrő : kMegnyitásszűrő;
    const QString név = ment ? utolsó_név_ : QString();
    QString útvonal = fájlpárbeszéd() ? fájlpárbeszéd()(ment, cím, szűrő, kezdőmappa(), név)
                                      : qt_fájlpárbeszéd(this, ment, cím, szűrő, kezdőmappa(), név);
    if (!útvonal.isEmpty()) {
        // Applies to opening as well as saving: "jatek" becomes "jatek.ddb", while a name that has
        // a suffix keeps it.
        if (QFileInfo(útvonal).suffix().isEmpty())
            útvonal += QStringLiteral(".ddb");
        // The path is written down and read again in later runs, where a relative one would depend
        // on the working directory.
        útvonal = QFileInfo(útvonal).absoluteFilePath();
        utolsó_név_ = QFileInfo(útvonal).fileName();
    }
    return útvonal;
}

// Returns true only once the file is written. After a cancelled dialog or a failed write mentve
// keeps its value, so an unsaved game is still asked about.
bool frm_Tomzi::mentés()
{
    játékkészlet::Ablakőr őr(this);
    Pic_keret.setEnabled(false);
    const QString útvonal = fájlválasztás(true);
    if (!őr)
        return false;
    Pic_keret.setEnabled(true);
    if (útvonal.isEmpty()) {
        mci::beep();
        return false;
    }
    tomzi::Játékmentés m;
    // Hidden tiles are left out, so an empty board saves no letters, and a letter copied on the
    // board is stored once.
    for (const auto& b : betű)
        if (!b->isHidden() && !m.betűk.contains(b->text()))
            m.betűk.push_back(b->text());
    m.szavak = talált_szavak();
    m.pont = pontok();
    if (!textfile::writeBytes(útvonal, tomzi::bájtok(m))) {
        // Nothing is recorded and the game stays unsaved, so that closing
        // still asks: the words are not lost without a word.
        qWarning().noquote() << "A játék nem menthető ide:" << útvonal;
        Module_hasznos::időzített_üzenet(QStringLiteral("A játékot nem sikerült elmenteni ide: ") + útvonal, 30);
        return false;
    }
    // Has to come before utolsó_játék_menü(), which reads the path back from the file written
    // here.
    utolsó_játék_írása(útvonal);
    mentve = true;
    utolsó_játék_menü();
    return true;
}

// The file is read and parsed in full before the board is touched, so a failed load leaves the
// running game as it was.
bool frm_Tomzi::játék_betöltése(const QString& útvonal)
{
    QString hiba;
    const std::optional<QByteArray> bájtok = tomzi::fájl_bájtjai(útvonal);
    const std::optional<tomzi::Játékmentés> m =
        bájtok ? tomzi::olvasás(*bájtok, &hiba) : std::nullopt;
    if (!m) {
        if (!bájtok)
            hiba = QStringLiteral("A játékmentés nem olvasható.");
        Module_hasznos::időzített_üzenet(hiba + QLatin1Char(' ') + útvonal, 30);
        return false;
    }
    tábla_törlése();
    QString betűsor;
    for (const QString& b : m->betűk)
        betűsor += b + QLatin1Char(',');
    windows::window<frm_Tomzi_beáll>().betűsor_beállítása(betűsor);
    // This empties the list and sets the score to 0, so the saved words and points can only be put
    // in after it.
    betűk_létrehozása(QLatin1Char(',') + betűsor);
    // szó_a_listába() takes duplicates, so a word that the file holds twice is stopped here.
    for (const QString& szó : m->szavak)
        if (!talált_szavak().contains(szó))
            szó_a_listába(szó);
    Module_hasznos::szöveg_illesztés(label_szószám, QString::number(List_kirakott_szavak.count()));
    // The saved score is taken as it stands and not worked out again from the words.
    Label_pontszám.setText(QString::number(m->pont));
    betűk_szórása();
    mentve = true;
    return true;
}

// Failing to record the path is only logged; the game just saved or loaded is not affected.
void frm_Tomzi::utolsó_játék_írása(const QString& útvonal)
{
    const QString fájl = utolsó_játék_fájl();
    // Cuts after the last separator of either kind: "a/b/c.ini" has it at 3, so the first 4
    // characters, "a/b/", remain. With no separator -1 + 1 gives an empty folder.
    QString mappa = fájl.left(std::max(fájl.lastIndexOf(QLatin1Char('\\')), fájl.lastIndexOf(QLatin1Char('/'))) + 1);
    Module_hasznos::mappa_biztosítás(mappa);
    // The file is code page 1250; a path it cannot hold would come back as
    // another path, so it is not recorded at all.
    if (textfile::decode(textfile::encode(útvonal)) != útvonal) {
        qWarning().noquote() << "Az utolsó játék útvonala nem írható le:" << útvonal;
        return;
    }
    if (!textfile::writeLines(utolsó_játék_fájl(), {útvonal}))
        qWarning().noquote() << "Az utolsó játék nem jegyezhető fel ide:" << utolsó_játék_fájl();
}

// Offers the recorded game only while its file exists. If it is gone the old text stays on the
// entry, but hidden, which kezdőmappa() respects.
void frm_Tomzi::utolsó_játék_menü()
{
    QString útvonal;
    if (const std::optional<QStringList> sorok = textfile::readLines(utolsó_játék_fájl(), 64 * 1024);
        sorok && !sorok->isEmpty())
        útvonal = sorok->front();
    // The path is the chosen file's own local path, not a drive C name.
    if (!útvonal.isEmpty() && !QFileInfo(útvonal).isFile())
        útvonal.clear();
    if (!útvonal.isEmpty())
        mnu_fájl_utolsó->setText(útvonal);
    mnu_fájl_utolsó->setVisible(!útvonal.isEmpty());
    mnu_fájl_elválaszt1->setVisible(!útvonal.isEmpty());
}

void frm_Tomzi::mnu_fájl_ment_Click() { mentés(); }

// Unsaved words are asked about before the file is chosen, and "Cancel" there ends the whole
// command.
void frm_Tomzi::mnu_fájll_játékmegnyitás_Click()
{
    játékkészlet::Ablakőr őr(this);
    if (!mentve && !mentési_kérdés())
        return;
    if (!őr)
        return;
    Pic_keret.setEnabled(false);
    const QString útvonal = fájlválasztás(false);
    if (!őr)
        return;
    Pic_keret.setEnabled(true);
    if (útvonal.isEmpty()) {
        mci::beep();
        return;
    }
    // The path is recorded only after a successful load, so an unreadable file never becomes the
    // last game.
    if (játék_betöltése(útvonal)) {
        utolsó_játék_írása(útvonal);
        utolsó_játék_menü();
    }
}

// Does not record the path again, since the entry's text comes from that record in the first
// place.
void frm_Tomzi::mnu_fájl_utolsó_Click()
{
    játékkészlet::Ablakőr őr(this);
    if (!mentve && !mentési_kérdés())
        return;
    if (őr)
        játék_betöltése(mnu_fájl_utolsó->text());
}

} // namespace zendro
