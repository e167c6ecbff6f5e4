/*
 * Runs the game window: it lays a task on a grid of labels and follows the child's walk over it.
 * beáll takes a task from lóugrás_feladat, writes its letters into the cells, starts a new
 * Lóugrásséta and makes the first step itself. Mouse clicks and keys then meet in betű_Click,
 * which asks the walk whether a step is allowed, colours the cells and refreshes the name labels;
 * a solved walk leads back to beáll. One timer blinks the cell stood on, the other colours the
 * hint's lines. The enlarged keyboard cell has to be put back before the cursor moves or the board
 * is laid anew.
 */
#include "forgolin/lougras/frm_lougras.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/szoveguzenet.h"
#include "forgolin/kozos/uzenet.h"
#include "forgolin/lougras/frm_lougras_beall.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/standard_icons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("Lóugrás  - A feladat.mht");
// A Hungarian letter can be three characters long, as this one is. Fitting the cells to it gives
// the shorter letters one common size.
const QString kMinta = QStringLiteral("dzs");

frm_lóugrás_beáll& beállító() { return windows::window<frm_lóugrás_beáll>(); }
// A reference into the dialog's own settings, so a change made there is seen at the next read.
// Code that needs the same values throughout takes a copy, as beáll does.
const LóugrásBeállítások& beállítások() { return beállító().beállítások; }

// A record outside the table gives an empty path instead of an index past its end: with 10
// records, 9 is the last one accepted, and -1 and 10 both give the empty string.
QString képfájl(int rekord)
{
    if (rekord < 0 || rekord >= int(Module_hasznos::képadatbázis.size()))
        return {};
    return Module_hasznos::képadatbázis[std::size_t(rekord)][Module_hasznos::mező_kép];
}

// Starts from the label's present palette, so the ground colour set earlier stays as it was.
void betűszín(QLabel& l, const QColor& szín)
{
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, szín);
    l.setPalette(p);
}

} // namespace

namespace {

// Everything a plain cell's picture depends on.
struct Cellakulcs {
    QString szöveg;
    QFont betű;
    QSize méret;
    int igazítás = 0;
    QRgb háttér = 0;
    QRgb szín = 0;
    QRgb világos = 0;
    bool engedélyezett = true;
    // Part of the key because the picture is made in device pixels: a window moved to a screen of
    // another ratio needs a new one.
    qreal arány = 1;
    // Compared by address and not followed, so the key does not depend on the style object still
    // being there.
    const QStyle* stílus = nullptr;

    bool operator==(const Cellakulcs&) const = default;
};

// The pixel ratio and the style are left out of the hash. Keys that differ in these alone land on
// the same hash and are told apart by operator==; equal keys still hash equally, which is what
// QHash requires.
size_t qHash(const Cellakulcs& k, size_t seed = 0)
{
    return qHashMulti(seed, k.szöveg, k.betű, k.méret.width(), k.méret.height(), k.igazítás, k.háttér, k.szín,
                      k.világos, k.engedélyezett);
}

// The pictures of the cells drawn this run. A board shows a few dozen
// letters in two ground colours, and each opening draws them all again:
// laying out and drawing a letter cost a cell ten times copying its picture.
QHash<Cellakulcs, QImage>& cellaképek()
{
    // A pointer and not a static object, so that the post routine decides when the map is
    // destroyed. The routine sets it back to null, and the test below would then build a new map
    // instead of using the deleted one.
    static QHash<Cellakulcs, QImage>* képek = nullptr;
    if (!képek) {
        képek = new QHash<Cellakulcs, QImage>;
        // The pictures and their fonts go with the application, not after it.
        qAddPostRoutine([] { delete std::exchange(képek, nullptr); });
    }
    return *képek;
}

// A pattern, a gradient or an alpha of 254 fails the test, for something behind the cell could
// then show through.
bool tömör(const QBrush& b) { return b.style() == Qt::SolidPattern && b.color().alpha() == 255; }

} // namespace

// The side strips start one row down and are two rows shorter, so no corner pixel is painted
// twice. On a 40 x 40 cell the top and bottom strips are 40 wide and the sides 38 high.
void Cellacímke::keret(QPainter& p) const
{
    const QColor szín = palette().color(foregroundRole());
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), szín);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), szín);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), szín);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), szín);
}

// A cell takes one of two ways: the label paints itself and the frame is added on top, or a
// finished picture, frame included, is looked up by its key, drawn if missing, and copied.
void Cellacímke::paintEvent(QPaintEvent* event)
{
    const QPalette& pal = palette();
    // Kept only where the picture covers the cell whole and is the label's
    // plain text: an opaque ground of its own, no frame, margin or indent.
    const bool tárolható = autoFillBackground() && tömör(pal.brush(backgroundRole())) &&
                           tömör(pal.brush(foregroundRole())) && frameShape() == QFrame::NoFrame && margin() == 0 &&
                           indent() == -1 && !wordWrap() && textFormat() == Qt::AutoText &&
                           !Qt::mightBeRichText(text()) && !text().isRightToLeft() && !text().contains(QLatin1Char('&'));
    if (!tárolható) {
        Kattintható<QLabel>::paintEvent(event);
        // Opened after the label's own painting has ended, since a widget can have one active
        // painter at a time.
        QPainter p(this);
        keret(p);
        return;
    }
    const Cellakulcs kulcs{text(),
                           font(),
                           size(),
                           int(alignment()),
                           pal.color(backgroundRole()).rgba(),
                           pal.color(foregroundRole()).rgba(),
                           pal.color(QPalette::Light).rgba(),
                           isEnabled(),
                           devicePixelRatioF(),
                           style()};
    QHash<Cellakulcs, QImage>& képek = cellaképek();
    auto kép = képek.constFind(kulcs);
    if (kép == képek.cend()) {
        // The map is emptied as a whole at 1,024 pictures, which bounds its memory. A cell whose
        // picture was dropped draws it again at its next painting.
        if (képek.size() >= 1024)
            képek.clear();
        // Opaque, as the window's own image: copied, not blended.
        QImage rajz(size() * kulcs.arány, QImage::Format_RGB32);
        // The image has size times ratio pixels, and this lets the painter go on in the label's
        // units: at a ratio of 1.5 a 40 x 40 cell gets 60 x 60 pixels, while rect() still covers
        // it whole.
        rajz.setDevicePixelRatio(kulcs.arány);
        QPainter p(&rajz);
        // A painter on an image knows nothing of the label, so the font and the layout direction
        // have to be handed over.
        p.setFont(font());
        p.setLayoutDirection(layoutDirection());
        p.fillRect(rect(), pal.brush(backgroundRole()));
        // As the label draws its plain text.
        QStyleOption opt;
        opt.initFrom(this);
        style()->drawItemText(&p, rect(), int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) |
                                                  Qt::TextForceLeftToRight,
                              opt.palette, isEnabled(), text(), foregroundRole());
        keret(p);
        // The painter lets go of the image before it is stored, so the map receives the finished
        // picture.
        p.end();
        // The iterator is taken anew from insert, because the one from constFind does not outlive
        // a clear or a growing map.
        kép = képek.insert(kulcs, rajz);
    }
    QPainter p(this);
    p.drawImage(0, 0, *kép);
}

void Segítőréteg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < vonalak.size(); ++i) {
        p.setPen(QPen(int(i) < kékek ? QColor(0, 0, 128) : QColor(255, 255, 0), 2));
        p.drawLine(vonalak[i].first, vonalak[i].second);
    }
}

// Asked from the application's palette at each call, unlike the fixed dark and green colours, so
// it follows a change of that palette.
QColor frm_lóugrás::világos() { return QApplication::palette().color(QPalette::Button); }

// Builds the controls at their design places first, then loads the settings, fits the layout and
// lays the first task. The order matters: beáll centres pictures and cells by the widths
// ablak_elrendezés leaves behind, and needs the settings to be loaded.
frm_lóugrás::frm_lóugrás()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      Command1(&ügyfélterület), cmd_súgó(&ügyfélterület), Line1(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Lóugrás"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 7440, 8520 - keret.height());
    billentyűelőnézet();

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(12, QLatin1Char(' ')), QKeySequence(Qt::CTRL | Qt::Key_N),
             [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások") + QString(10, QLatin1Char(' ')),
             QKeySequence(Qt::CTRL | Qt::Key_B), [] { beállító().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(12, QLatin1Char(' ')), Qt::Key_F1,
             [] { súgó_megnyitása(kSúgóoldal); });

    // 15 twips shorter than drawn, so it ends where the pictures begin.
    windows::place(&lbl_feladat, 120, 0, 7215, 480);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setWordWrap(true);
    const QFont nagy(QStringLiteral("Times New Roman"), 22, QFont::Bold);
    // The left edges are those for a full row of four: 360, 2040, 3720 and 5400. beáll moves the
    // shown ones sideways to centre them; the tops stay as placed here.
    for (std::size_t i = 0; i < 4; ++i) {
        Kép[i].setParent(&ügyfélterület);
        windows::place(&Kép[i], 360 + 1680 * double(i), 480, 1680, 1680);
        Kép[i].kattintáskor = [this, i] { Kép_Click(int(i)); };
        Kép[i].setFocusPolicy(Qt::StrongFocus);
        képnév[i].setParent(&ügyfélterület);
        windows::place(&képnév[i], 360 + 1680 * double(i), 2160, 1680, 570);
        képnév[i].setFrameShape(QFrame::Box);
        képnév[i].setAlignment(Qt::AlignCenter);
        képnév[i].setFont(nagy);
    }
    // Cells are numbered row by row: with eight columns, cell 10 is column 2, row 1. mező,
    // betű_Click and beáll count on the same order.
    for (int i = 0; i < kMezőszám; ++i) {
        QLabel& c = betű[std::size_t(i)];
        c.setParent(&ügyfélterület);
        windows::place(&c, 120 + 600 * (i % kTáblaOszlop), 2880 + 600 * (i / kTáblaOszlop), 600, 600);
        c.setAlignment(Qt::AlignCenter);
        c.setFont(nagy);
        betű[std::size_t(i)].kattintáskor = [this, i] { betű_Click(i); };
    }
    windows::place(&Command1, 600, 7800, 1455, 540);
    Command1.setToolTip(QStringLiteral("Törlés"));
    Command1.setIcon(windows::standardIcon(QStyle::SP_ArrowBack));
    connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    windows::place(&cmd_súgó, 5400, 7800, 1455, 540);
    cmd_súgó.setText(QStringLiteral("?"));
    cmd_súgó.setToolTip(QStringLiteral("Következő lépés"));
    cmd_súgó.setFont(QFont(QStringLiteral("Times New Roman"), 24, QFont::Bold));
    windows::setBackColor(&cmd_súgó, QColor(255, 255, 128));
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });

    // The layer covers the whole client area while a hint is shown; without this it would take the
    // clicks meant for the cells below it.
    Line1.setAttribute(Qt::WA_TransparentForMouseEvents);
    Line1.hide();
    Timer1.setInterval(400);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Given its interval here but not started: cmd_súgó_Click does that once there are lines to
    // colour.
    Timer_segítő.setInterval(100);
    connect(&Timer_segítő, &QTimer::timeout, this, [this] { Timer_segítő_Timer(); });

    // The dialog loads once a run and reads its file then; every opening
    // plays in Hungarian and shows "?" only when help is allowed.
    frm_lóugrás_beáll& d = beállító();
    cmd_súgó.setVisible(d.beállítások.chk_segítség_engedélyezése);
    d.magyar_választása();

    // The caption is fitted once the window has its size, not before too.
    feladatszöveg_ = feladatszöveg(beállítások().lólépés());
    ablak_elrendezés();
    Timer1.start();
    beáll();
}

frm_lóugrás::~frm_lóugrás() = default;

// Sizes the window first and fits the texts afterwards, since the caption and the cells are fitted
// to the places they end up with.
void frm_lóugrás::ablak_elrendezés()
{
    méretezés(0.9);
    ablak_formázás(*this);
    menü_igazítás();
    szöveg_illesztés(lbl_feladat, feladatszöveg_);
    // Laid over the client area from its corner, so the cells' coordinates serve unchanged as
    // coordinates of the lines.
    Line1.setGeometry(ügyfélterület.rect());
    for (QLabel& c : betű)
        mező_betűméret(c);
}

// Finds the size in two steps: the size at which the sample letter fits the cell, kept for the
// next call, and then a smaller one if this cell's own text is wider than the sample.
void frm_lóugrás::mező_betűméret(QLabel& cella)
{
    QFont f = cella.font();
    const windows::Twips hely = windows::placeOf(&cella);
    // The board's cells are fitted one after the other, nearly all of one
    // size in one font: the size found for the one before serves, whatever
    // size the cell had.
    QFont kulcs = f;
    // One size for every key, so that cells in the same font at 22 and at 14 points compare equal.
    kulcs.setPointSize(1);
    Mezőillesztés& m = mezőillesztés_;
    // The first call finds no measurer stored and so has to fit. Later a change of measurer, font
    // or cell size does the same: the enlarged keyboard cell replaces the stored size, and the
    // next ordinary cell replaces it again.
    if (!(m.mérő == &windows::measurer() && m.betű == kulcs && m.szél == hely.width && m.mag == hely.height)) {
        m = {&windows::measurer(), kulcs, hely.width, hely.height,
             windows::fitPoints(windows::measurer(), f, kMinta, 0.9 * hely.width, 0.9 * hely.height,
                                windows::FitRule{8, false})};
    }
    // A doubled long consonant ("nny", "ssz") is wider than the sample the
    // board is fitted to: such a cell alone gets the size its own letter fits.
    int pont = m.pont;
    const QString& felirat = cella.text();
    // Both texts are measured at the same size, so the comparison is of the letters alone. The
    // smaller of the two results is taken, so a long letter can shrink its cell's text but not
    // raise it above the common size.
    if (!felirat.isEmpty() && felirat != kMinta &&
        windows::measurer().measure(f, pont, felirat).width > windows::measurer().measure(f, pont, kMinta).width)
        pont = std::min(pont, windows::fitPoints(windows::measurer(), f, felirat, 0.9 * hely.width,
                                                 0.9 * hely.height, windows::FitRule{8, false}));
    f.setPointSize(pont);
    cella.setFont(f);
}

// The text goes in first because the fitting reads it back from the label.
void frm_lóugrás::mező_felirata(Pont p, const QString& felirat)
{
    QLabel& cella = mező(p);
    cella.setText(felirat);
    mező_betűméret(cella);
}

// Changes the caption alone. The walk under way keeps its rule until beáll builds a new one, so a
// caller that changes the rule calls both.
void frm_lóugrás::iránybeolvasás()
{
    feladatszöveg_ = feladatszöveg(beállítások().lólépés());
    szöveg_illesztés(lbl_feladat, feladatszöveg_);
}

// Any count below 2, zero included, takes the singular wording. Two carriage returns part the
// praise from the request to read.
QString frm_lóugrás::bemutatószöveg(bool utána, int képszám)
{
    if (!utána)
        return képszám < 2 ? QStringLiteral("Most megmutatom Neked a képet, amivel játszani fogunk!")
                           : QStringLiteral("Most megmutatom Neked a képeket, amikkel játszani fogunk!");
    return QStringLiteral("Nagyon ügyesen megfejtetted!") + QString(2, QChar(13)) +
           (képszám < 2 ? QStringLiteral("Kérlek, olvasd fel a kép nevét!")
                        : QStringLiteral("Kérlek, olvasd fel a képek nevét!"));
}

// Replaces whatever was being played: takes down the old marks, asks for a task, colours and fills
// the cells, and then steps on the start cell as a click would. Without a task it leaves an empty
// board.
void frm_lóugrás::beáll()
{
    // Has to run while kurzor_ still names the enlarged cell. After the reset to the corner
    // further down, the saved place would be given to the wrong cell.
    kijelölés_visszaállítás();
    segítség_elrejtése();
    // A copy, so the board is coloured, filled and walked by the same values the task was built
    // with.
    const LóugrásBeállítások b = beállítások();
    feladat_ = lóugrás_feladat(b);
    // Each cell is coloured once, its ground and its black letters in one
    // palette shared by all cells of a colour: a new palette costs a cell
    // more than all else done to it here. Only these two colours of a cell
    // are its own; the rest it takes from the board.
    const auto cellapaletta = [this](const QColor& háttér) {
        QPalette p = ügyfélterület.palette();
        p.setColor(QPalette::Window, háttér);
        p.setColor(betű[0].backgroundRole(), háttér);
        p.setColor(QPalette::WindowText, Qt::black);
        return p;
    };
    const QPalette sötét = cellapaletta(kSötét);
    const QPalette fényes = cellapaletta(világos());
    const QPalette fehér = cellapaletta(Qt::white);
    for (int i = 0; i < kMezőszám; ++i) {
        QLabel& c = betű[std::size_t(i)];
        c.clear();
        c.hide();
        const int oszlop = i % kTáblaOszlop, sor = i / kTáblaOszlop;
        // Cells beyond the chosen size stay hidden and white: on a 6 x 6 board that is every cell
        // with a column or row of 6 or more.
        const bool táblán = feladat_ && oszlop < b.udoszlopokszáma && sor < b.udsorokszáma;
        c.setPalette(táblán ? (sötét_mező(oszlop, sor) ? sötét : fényes) : fehér);
        c.setAutoFillBackground(true);
    }
    // With feladat_ empty, the cell, picture and hint handlers return at once and the arrow keys
    // do nothing, so no handler reads a task that is not there. The walk is replaced too, which
    // leaves Timer1 without a cell to blink.
    if (!feladat_) {
        for (std::size_t i = 0; i < 4; ++i) {
            Kép[i].hide();
            képnév[i].hide();
            képnév[i].clear();
        }
        képszám_ = 0;
        séta_ = {};
        játékkészlet::nincs_feladat();
        return;
    }
    // Here the task is still laid and played, unlike in the branch above.
    if (feladat_->kevesebb)
        játékkészlet::nincs_feladat();
    // The walk keeps the rule the board was laid with.
    lólépés_ = b.lólépés();
    séta_ = Lóugrásséta(feladat_->nevek, lólépés_);
    képszám_ = int(feladat_->nevek.size());

    const int fél = ügyfélterület.width() / 2;
    const int szél = Kép[0].width();
    for (std::size_t i = 0; i < 4; ++i) {
        const bool van = int(i) < képszám_;
        Kép[i].setVisible(van);
        képnév[i].setVisible(van);
        képnév[i].clear();
        Kép[i].clearPicture();
        Kép[i].setToolTip({});
        if (!van)
            continue;
        // Centres the row of pictures: with the middle at 300, a width of 100 and three pictures,
        // the left edges are 150, 250 and 350, and the row ends at 450.
        const int bal = fél - szél * képszám_ / 2 + szél * int(i);
        Kép[i].move(bal, Kép[i].y());
        képnév[i].move(bal, képnév[i].y());
        const int rekord = feladat_->képek[i];
        Kép[i].loadPicture(képfájl(rekord));
        Kép[i].setToolTip(feladat_->nevek[qsizetype(i)]);
    }
    const int C = b.udoszlopokszáma, R = b.udsorokszáma;
    // Cell 0 is also where the cursor starts, so this width is the plain one only because the
    // enlarged cell was put back at the top.
    const double cella = betű[0].width();
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) {
            QLabel& l = mező({c, r});
            const Mező& m = feladat_->tábla.mező(c, r);
            mező_felirata({c, r}, m.felirat);
            l.setEnabled(m.engedélyezett);
            l.setVisible(m.látható);
            // Only the column's place is worked out anew, for the board is centred by its number
            // of columns; the row keeps the height the layout gave it.
            l.move(int(std::lround(mező_bal(fél, C, c, cella))), l.y());
        }
    }
    kurzor_ = {0, 0};
    // Comes after the cells have been moved, because it saves the cell's place to return to.
    kijelölés_nagyítás();
    // The name labels stay empty until the first letter is stepped on; their
    // size is fitted then (see névcímkék), not before the board is shown.
    névbetű_illesztve_ = false;
    // The hidden chain begins at the start cell, and stepping on it goes through the same code as
    // a click. The letters must be in place by now, since the walk is given the text of the label.
    const Pont s = feladat_->tábla.rejtett[0];
    betű_Click(s.sor * kTáblaOszlop + s.oszlop);
    képek_bemutatása(false);
}

// Gives all names one size, fitted to the widest. Widths are compared at 8 points: of 40, 55 and
// 55 the second name is chosen, as a later one must be strictly wider.
void frm_lóugrás::képnév_betűméret()
{
    if (képszám_ == 0)
        return;
    QFont f = képnév[0].font();
    f.setPointSize(8);
    QString legszélesebb;
    double szél = -1;
    for (int i = 0; i < képszám_; ++i) {
        const double w = windows::measurer().measure(f, 8, feladat_->nevek[i]).width;
        if (w > szél) {
            szél = w;
            legszélesebb = feladat_->nevek[i];
        }
    }
    const windows::Twips hely = windows::placeOf(&képnév[0]);
    const int pont = windows::fitPoints(windows::measurer(), f, legszélesebb, 0.9 * hely.width, 0.9 * hely.height,
                                        windows::FitRule{8, false});
    f.setPointSize(pont);
    for (int i = 0; i < képszám_; ++i)
        képnév[std::size_t(i)].setFont(f);
}

// Copies the labels from the walk, so the same call serves after a step forward and a step back.
void frm_lóugrás::névcímkék()
{
    // Fitting a size the run has not drawn yet loads the font anew, which
    // cost an opening more than laying the whole board; an empty label shows
    // no size, so the fitting waits for the first letter.
    if (!névbetű_illesztve_) {
        const QStringList& f = séta_.feliratok();
        if (std::any_of(f.cbegin(), f.cend(), [](const QString& s) { return !s.isEmpty(); })) {
            képnév_betűméret();
            névbetű_illesztve_ = true;
        }
    }
    for (int i = 0; i < képszám_; ++i)
        képnév[std::size_t(i)].setText(séta_.feliratok()[i]);
}

// Mouse, keyboard and the start of a task all come through here. A click on the cell stood on
// takes the step back, a forbidden step changes nothing in the walk, and an allowed one moves it
// on and may end the task.
void frm_lóugrás::betű_Click(int index)
{
    if (!feladat_)
        return;
    const Pont p{index % kTáblaOszlop, index / kTáblaOszlop};
    QLabel& cella = mező(p);
    // The cell stood on may be caught in the green half of its blink, so it gets its board colour
    // back before anything is decided.
    windows::setBackColor(&cella, mezőszín(p.oszlop, p.sor));
    if (séta_.jelenlegi() == p) {
        Command1_Click();
        return;
    }
    if (!séta_.szabályos(p)) {
        játékkészlet::hatáshang(QStringLiteral("cointabl.wav"));
        return;
    }
    játékkészlet::hatáshang(QStringLiteral("rd_kick_2.wav"));
    // The cell being left turns green and is disabled, so neither mouse nor keyboard can step on
    // it until Command1_Click frees it. This stands before the step because jelenlegi() names the
    // new cell afterwards.
    if (const auto j = séta_.jelenlegi()) {
        mező(*j).setEnabled(false);
        windows::setBackColor(&mező(*j), zöld(j->oszlop, j->sor));
    }
    séta_.lépés(p, cella.text());
    névcímkék();
    if (séta_.megoldva()) {
        // Draws the last letter and the full names at once; otherwise they would wait for the
        // event loop while the messages come up.
        repaint();
        // The window may be destroyed while a message is up. The pointer then turns null, and
        // nothing of this object may be touched any more.
        QPointer<frm_lóugrás> őr(this);
        if (beállítások().befejezés_után_olvasás)
            képek_bemutatása(true);
        if (!őr)
            return;
        játékkészlet::gratuláció()();
        if (őr)
            beáll();
        return;
    }
    // The walk is left as it is, so the child can go back step by step and try another way.
    if (séta_.tele_de_hibás())
        szövegüzenet::megjelenítés(kNézdÁt);
    // The hint was drawn for the former number of steps, so an allowed step takes it down. A
    // forbidden one returns earlier and leaves it.
    segítség_elrejtése();
}

// Takes back one step. The start cell counts as the first, so with a count of 1 there is nothing
// to take back and the walk keeps its beginning.
void frm_lóugrás::Command1_Click()
{
    segítség_elrejtése();
    if (séta_.lépésszám() > 1) {
        játékkészlet::hatáshang(QStringLiteral("branch.wav"));
        // Read before vissza(), which makes the cell before it the current one.
        const Pont j = *séta_.jelenlegi();
        windows::setBackColor(&mező(j), mezőszín(j.oszlop, j.sor));
        betűszín(mező(j), Qt::black);
        séta_.vissza();
        const Pont most = *séta_.jelenlegi();
        // The cell was disabled when it was left; now it is the current one again and has to
        // accept clicks.
        mező(most).setEnabled(true);
        windows::setBackColor(&mező(most), mezőszín(most.oszlop, most.sor));
        névcímkék();
    }
    Kép[0].setFocus();
}

// Draws the lines segítővonalak gives for the hidden chain and the present number of steps.
// Pressing it again starts the colouring from the first line.
void frm_lóugrás::cmd_súgó_Click()
{
    if (!feladat_)
        return;
    Line1.vonalak.clear();
    // Lines meet a third of the way in from a cell's top left corner, which keeps them off the
    // letter's middle: a cell 60 wide at 120 gives 140.
    const auto harmad = [this](Pont p) {
        const QRect g = mező(p).geometry();
        return QPointF(g.left() + g.width() / 3.0, g.top() + g.height() / 3.0);
    };
    for (const auto& [a, b] : segítővonalak(feladat_->tábla.rejtett, séta_.lépésszám()))
        Line1.vonalak.emplace_back(harmad(a), harmad(b));
    Line1.kékek = 0;
    Line1.setGeometry(ügyfélterület.rect());
    Line1.show();
    // The enlarged cell is raised above its neighbours, so the layer has to be lifted over it.
    Line1.raise();
    Line1.update();
    Timer_segítő.start();
    Kép[0].setFocus();
    segítséghang_lejátszás();
}

void frm_lóugrás::Timer_segítő_Timer()
{
    // Counts up to the number of lines and then starts again: three lines give 0, 1, 2, 3, 0, so
    // all of them are blue for one tick.
    Line1.kékek = Line1.kékek < int(Line1.vonalak.size()) ? Line1.kékek + 1 : 0;
    Line1.update();
}

// May be called at any time, with or without a hint on show.
void frm_lóugrás::segítség_elrejtése()
{
    Timer_segítő.stop();
    Line1.vonalak.clear();
    Line1.hide();
}

// The blink has no flag of its own: the cell's colour says which half it is in. Other methods can
// therefore recolour the cell freely, and the next tick goes on from what it finds.
void frm_lóugrás::Timer1_Timer()
{
    const auto j = séta_.jelenlegi();
    if (!j)
        return;
    QLabel& c = mező(*j);
    const QColor most = windows::backColor(&c);
    if (most == kSötétZöld || most == kVilágosZöld)
        windows::setBackColor(&c, mezőszín(j->oszlop, j->sor));
    else
        windows::setBackColor(&c, zöld(j->oszlop, j->sor));
}

// Grows the cell by a fifth round its middle: 40 x 40 at 100 becomes 48 x 48 at 96. It overlaps
// its neighbours, so it is raised above them, and the hint layer above it in turn.
void frm_lóugrás::kijelölés_nagyítás()
{
    QLabel& c = mező(kurzor_);
    // Its place is kept to go back to: worked back from the enlarged cell,
    // rounded twice, it strayed a pixel or more at every move.
    const QRect g = c.geometry();
    kurzor_hely_ = g;
    const int w = int(std::lround(g.width() * 1.2)), h = int(std::lround(g.height() * 1.2));
    c.setGeometry(g.x() - (w - g.width()) / 2, g.y() - (h - g.height()) / 2, w, h);
    mező_betűméret(c);
    c.raise();
    Line1.raise();
}

// The saved place is taken out as it is used, so a second call does nothing.
void frm_lóugrás::kijelölés_visszaállítás()
{
    if (!kurzor_hely_)
        return;
    QLabel& c = mező(kurzor_);
    c.setGeometry(*std::exchange(kurzor_hely_, std::nullopt));
    mező_betűméret(c);
}

// Arrows move the cursor, Enter and Space step on its cell, and other keys go to the base class.
// Each key takes down the hint first.
bool frm_lóugrás::Form_KeyDown(QKeyEvent& event)
{
    segítség_elrejtése();
    int dc = 0, dr = 0;
    switch (event.key()) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A walked cell is disabled, so the key does nothing there, as a click would not.
        if (feladat_ && mező(kurzor_).isEnabled() && mező(kurzor_).isVisible())
            betű_Click(kurzor_.sor * kTáblaOszlop + kurzor_.oszlop);
        return true;
    default:
        return Játékablak::Form_KeyDown(event);
    }
    if (!feladat_)
        return true;
    játékkészlet::hatáshang(QStringLiteral("moving.wav"));
    // The old cell goes back to its size while kurzor_ still points at it.
    kijelölés_visszaállítás();
    Pont p = kurzor_;
    // Moves on past hidden cells, wrapping at the edges. Adding the board's width keeps the
    // remainder from going negative: with eight columns, left from column 0 gives 7, and on a
    // board six wide 7 and 6 are hidden, so the cursor stops at 5. The loop's limit ends the
    // search in any case.
    for (int i = 0; i < kMezőszám; ++i) {
        p.oszlop = (p.oszlop + dc + kTáblaOszlop) % kTáblaOszlop;
        p.sor = (p.sor + dr + kTáblaSor) % kTáblaSor;
        if (!mező(p).isHidden())
            break;
    }
    kurzor_ = p;
    kijelölés_nagyítás();
    return true;
}

void frm_lóugrás::Kép_Click(int index)
{
    // The first test also guards the reads below it, as the names and records belong to the task.
    if (!feladat_ || index >= képszám_)
        return;
    üzenet::megjelenítés(képfájl(feladat_->képek[std::size_t(index)]), feladat_->nevek[index]);
}

// The setting for showing the pictures beforehand is tested here, the one for reading afterwards
// by the caller. The wording beforehand follows the number of pictures asked for in the settings,
// afterwards the number the task had.
void frm_lóugrás::képek_bemutatása(bool utána)
{
    if (!utána && !beállítások().chk_képekbemutatása)
        return;
    QPointer<frm_lóugrás> őr(this);
    szövegüzenet::megjelenítés(bemutatószöveg(utána, utána ? képszám_ : beállítások().udképekszáma));
    for (int i = 0; i < képszám_ && őr; ++i)
        üzenet::megjelenítés(képfájl(feladat_->képek[std::size_t(i)]), feladat_->nevek[i]);
}

bool frm_lóugrás::bezárás()
{
    // Both timers would otherwise go on recolouring cells and lines after the window has closed.
    Timer1.stop();
    Timer_segítő.stop();
    return true;
}

} // namespace forgolin
