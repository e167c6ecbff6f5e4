/*
 * Runs a modal drawing board. Mouse events on the picture area are routed by the active tool
 * number, kept as a property of the tool label, into strokes painted straight onto the area's
 * image, or into a rectangle or line that is painted in only when the button is released. The
 * tools share one colour and one width. The constructor builds and wires the controls and then
 * runs the load step, which needs them in place. A one-minute timer feeds the time limit; when
 * that is up, the drawing is saved to a fixed file that a later board loads as its background.
 */
#include "shared/drawing/frm_rajz.h"

#include "platform/form.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "shared/core/adatgyoker.h"
#include "shared/drawing/eszkozkepek.h"
#include "shared/drawing/frm_szinezomegnyitas.h"
#include "shared/drawing/kitoltes.h"
#include "shared/drawing/szinezolap.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

namespace {

// The board's own size when no main window is there to take it from.
constexpr double kAlapSzélesség = 11400;
constexpr double kAlapMagasság = 8400;

QPixmap vonalminta(QSize méret, int vastagság, const QColor& szín)
{
    // A size of zero is raised to one pixel, because a painter cannot work on a null pixmap.
    QPixmap kép(méret.expandedTo(QSize(1, 1)));
    kép.fill(Qt::white);
    QPainter p(&kép);
    p.setPen(QPen(szín, vastagság, Qt::SolidLine, Qt::FlatCap));
    const int y = kép.height() / 2;
    p.drawLine(0, y, kép.width(), y);
    return kép;
}

// Sets both colour roles, since labels take their background from Window and button-like widgets
// from Button. Auto fill is needed as well: a plain child widget otherwise lets its parent show
// through.
void háttérszín(QWidget& w, const QColor& szín)
{
    QPalette paletta = w.palette();
    paletta.setColor(QPalette::Window, szín);
    paletta.setColor(QPalette::Button, szín);
    w.setPalette(paletta);
    w.setAutoFillBackground(true);
}

} // namespace

// The guarded pointer turns null by itself when the main window is destroyed, so a board opened
// after that keeps its own size and icon instead of touching a dead window.
QPointer<QWidget>& frm_rajz::főablak()
{
    static QPointer<QWidget> ablak;
    return ablak;
}

void frm_rajz::megnyitás(bool időkorláttal, const windows::Profile& profile, Időzített üzenet)
{
    frm_rajz tábla(profile);
    // Without a message function the one set in the constructor stays. The cast narrows to 16
    // bits, which the values used in this class, 30 to 150, fit easily.
    if (üzenet)
        tábla.üzenet = [üzenet](const QString& szöveg, int tized) {
            üzenet(szöveg, static_cast<std::int16_t>(tized));
        };
    // The constructor has already started the timer, so a board without a limit must stop it
    // before the modal loop begins to deliver ticks.
    if (!időkorláttal)
        tábla.Timer2.stop();
    tábla.exec();
}

frm_rajz::frm_rajz(const windows::Profile& profile)
    : aktívvastagság(this), aktívszín(this), Command2(this), cmd_törlés(this), cmd_ment(this),
      cmd_megnyit(this), cmd_nyomtat(this), aktívgomb(this), chk_foltfestés(this), Command1(this),
      cmd_színező(this), chk_vonalnem(this), kép(this), profile_(profile)
{
    setObjectName(QStringLiteral("frm_rajz"));
    setWindowTitle(QStringLiteral("Forgolin - Rajz"));
    // Without tracking, the dialog would get move events only while a button is held, and
    // mouseMoveEvent could not take the eraser's outline away when the mouse just wanders off the
    // area.
    setMouseTracking(true);
    // The controls were laid out for small dialog type.
    QFont betű = font();
    betű.setPointSizeF(8.25);
    setFont(betű);
    aktív_e = [this] { return QApplication::activeWindow() == this; };
    üzenet = [](const QString& szöveg, int tized) {
        Module_hasznos::időzített_üzenet(szöveg, static_cast<std::int16_t>(tized));
    };

    windows::setupWindow(this, kAlapSzélesség, kAlapMagasság);
    windows::place(&aktívvastagság, 120, 120, 1095, 495);
    windows::place(&aktívszín, 1320, 120, 495, 495);
    aktívszín.setFrameStyle(QFrame::Box | QFrame::Plain);
    for (int i = 0; i < 32; ++i) {
        QLabel& címke = szín[static_cast<size_t>(i)];
        címke.setParent(this);
        // The boxes stand 240 twips apart but are 255 wide and high, so neighbouring frames
        // overlap by 15 twips instead of showing a double line.
        windows::place(&címke, 1920 + 240 * rajztábla::paletta_oszlop(i),
                       rajztábla::paletta_sor(i) == 0 ? 120 : 360, 255, 255);
        háttérszín(címke, rajztábla::paletta()[static_cast<size_t>(i)]);
        címke.setFrameStyle(QFrame::Box | QFrame::Plain);
        // Labels have no click signal; eventFilter turns a press on one of them into the matching
        // handler call.
        címke.installEventFilter(this);
    }
    for (int i = 0; i < 5; ++i) {
        QLabel& minta = vonalvastagság[static_cast<size_t>(i)];
        minta.setParent(this);
        windows::place(&minta, 120, 720 + 360 * i, 975, 375);
        háttérszín(minta, Qt::white);
        minta.installEventFilter(this);
    }
    aktívszín.installEventFilter(this);

    struct Gomb {
        QPushButton* gomb;
        const char* felirat;
        const char* tipp;
        double fent;
    };
    for (const Gomb& g : {Gomb{&Command2, "Beilleszt", "Kép beillesztése a vágólapról a rajzterületre", 2520},
                          Gomb{&cmd_törlés, "Törlés", "Rajzterület törlése", 2760},
                          Gomb{&cmd_ment, "Ment", "Kép elmentése képfájlként", 3000},
                          Gomb{&cmd_megnyit, "Megnyit", "Képfájl megnyitása", 3240},
                          Gomb{&cmd_nyomtat, "Nyomtat", "Kép nyomtatása", 3480}}) {
        g.gomb->setText(QString::fromUtf8(g.felirat));
        g.gomb->setToolTip(QString::fromUtf8(g.tipp));
        windows::place(g.gomb, 120, g.fent, 975, 255);
    }
    windows::place(&aktívgomb, 360, 3840, 495, 465);
    aktívgomb.setAlignment(Qt::AlignCenter);
    // The index is the tool number of the Eszköz enum, and it also picks the icon and the
    // handler's argument. A tool moved in one of these places has to move in all of them.
    const QPoint helyek[5] = {{120, 4320}, {600, 4320}, {120, 4800}, {600, 4800}, {120, 5280}};
    for (int i = 0; i < 5; ++i) {
        QPushButton& gomb = cmd_művelet[static_cast<size_t>(i)];
        gomb.setParent(this);
        windows::place(&gomb, helyek[i].x(), helyek[i].y(), 495, 495);
        gomb.setIcon(QIcon(eszközkép(i)));
        gomb.setIconSize(QSize(24, 24));
        connect(&gomb, &QPushButton::clicked, this, [this, i] { cmd_művelet_Click(i); });
    }
    chk_foltfestés.setText(QStringLiteral("Foltfestés"));
    windows::place(&chk_foltfestés, 120, 5760, 975, 255);
    chk_foltfestés.hide();
    // Too long for one line of the narrow button: its two words stand on two
    // lines, as a button's caption wraps.
    Command1.setText(QStringLiteral("Mentés\nszínezőként"));
    Command1.setToolTip(QStringLiteral("Kép elmentése a színezőkészletbe"));
    windows::place(&Command1, 120, 6120, 975, 495);
    cmd_színező.setText(QStringLiteral("Színező megnyitása"));
    windows::place(&cmd_színező, 5880, 0, 2175, 375);
    chk_vonalnem.setText(QStringLiteral("Fekete színezésének tiltása"));
    // As wide as the button above it the caption runs past the box in the
    // second collection's look, which keeps the check box's own font; the
    // board is free to the right of it.
    windows::place(&chk_vonalnem, 5880, 360, 2655, 375);
    windows::place(&kép, 1200, 720, 7095, 6855);

    connect(&Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(&cmd_törlés, &QPushButton::clicked, this, [this] { cmd_törlés_Click(); });
    connect(&cmd_ment, &QPushButton::clicked, this, [this] { cmd_ment_Click(); });
    connect(&cmd_megnyit, &QPushButton::clicked, this, [this] { cmd_megnyit_Click(); });
    connect(&cmd_nyomtat, &QPushButton::clicked, this, [this] { cmd_nyomtat_Click(); });
    connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(&cmd_színező, &QPushButton::clicked, this, [this] { cmd_színező_Click(); });
    kép.egérLe = [this](QMouseEvent* e) { kép_MouseDown(e->button(), e->position().toPoint()); };
    // A move event has no button of its own, so the set of held buttons is passed here, while
    // press and release pass the one button that changed.
    kép.egérMozog = [this](QMouseEvent* e) { kép_MouseMove(e->buttons(), e->position().toPoint()); };
    kép.egérFel = [this](QMouseEvent* e) { kép_MouseUp(e->button(), e->position().toPoint()); };

    Timer2.setInterval(60000);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer2.start();

    Form_Load();
}

// Runs at the end of the constructor. The outer size is taken over first, because the layout in
// Form_Resize works from the window's current inner size; without a main window the size set in
// the constructor stays.
void frm_rajz::Form_Load()
{
    időkorlát_.aktiválás();
    if (QWidget* fő = főablak()) {
        setWindowIcon(fő->windowIcon());
        windows::setOuterSize(this, windows::outerWidth(fő), windows::outerHeight(fő));
    }
    Module_hasznos::ablak_formázás(*this, profile_);
    Form_Resize();
    // This ends by choosing the second width sample, and the next call chooses the pen, so the
    // board has a valid width and tool before the first mouse event.
    vastagságminták();
    cmd_művelet_Click(toll);
    // The fitting takes the first size past nine tenths of the button's
    // height, which is taller than the inside of these low buttons.
    for (QPushButton* gomb : {&cmd_törlés, &cmd_ment, &cmd_megnyit}) {
        Module_hasznos::szöveg_illesztés(*gomb, QString(), profile_);
        windows::shrinkCaptionToFit(gomb, profile_.captionRule.startPoints);
    }
    const QColor ablakszín = palette().color(QPalette::Window);
    háttérszín(chk_foltfestés, ablakszín);
    háttérszín(chk_vonalnem, ablakszín);
    háttérszín(aktívszín, aktívSzín_);
    // Loading leaves the file in place, and a board without a time limit loads it too. A file that
    // cannot be read is passed over, and the board keeps its empty area.
    if (QFile::exists(paths::local(kMentés))) {
        const picture::Picture mentett = picture::load(kMentés);
        if (!mentett.isNull())
            kép.háttér_beállítás(mentett);
    }
}

// Fits the window and the picture area to each other. The window is only ever made larger here,
// never smaller: the last palette box and the last tool button each need 100 twips of room beyond
// them. Whatever is left to the right and below goes to the picture area.
void frm_rajz::Form_Resize()
{
    // Growing the window to fit the palette resizes it again.
    if (átméretezés_fut_)
        return;
    átméretezés_fut_ = true;
    double szél = windows::scaleWidth(this);
    double magas = windows::scaleHeight(this);
    const windows::Twips utolsóSzín = windows::placeOf(&szín[31]);
    if (utolsóSzín.left + utolsóSzín.width + 100 > szél)
        szél = utolsóSzín.left + utolsóSzín.width + 100;
    const double alsóGomb = windows::placeOf(&cmd_művelet[4]).top + windows::placeOf(&cmd_művelet[0]).height;
    if (alsóGomb + 100 > magas)
        magas = alsóGomb + 100;
    // The resize event this causes comes back into this method and returns at the guard, so the
    // outer call finishes the layout with the sizes it asked for.
    if (szél != windows::scaleWidth(this) || magas != windows::scaleHeight(this))
        windows::setClientSize(this, szél, magas);
    const windows::Twips terület = windows::placeOf(&kép);
    // The area keeps its top-left corner and ends 100 twips short of the inner edges: with an
    // inner width of 11400 and a left of 1200 it becomes 11400 - 100 - 1200 = 10100 wide.
    windows::place(&kép, terület.left, terület.top, szél - 100 - terület.left, magas - 100 - terület.top);
    kép.igazítás();
    átméretezés_fut_ = false;
}

void frm_rajz::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

// The board ends only by its close box or its time limit. A dialog would
// also close on Escape, and a child's stray key press would throw the
// drawing away.
void frm_rajz::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool frm_rajz::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(e);
}

void frm_rajz::Form_Activate() { időkorlát_.aktiválás(); }

void frm_rajz::vastagságminták()
{
    for (int i = 0; i < 5; ++i) {
        QLabel& minta = vonalvastagság[static_cast<size_t>(i)];
        minta.setProperty("vastagság", rajztábla::vastagság(i));
        minta.setPixmap(vonalminta(minta.size(), rajztábla::vastagság(i), aktívSzín_));
    }
    vonalvastagság_Click(1);
}

void frm_rajz::aktívvastagság_rajzolás()
{
    aktívvastagság.setPixmap(vonalminta(aktívvastagság.size(), aktívVastagság_, aktívSzín_));
}

void frm_rajz::cmd_művelet_Click(int i)
{
    aktívgomb.setPixmap(eszközkép(i, 28));
    // This property is where the chosen tool is remembered; aktív_eszköz() reads it back for every
    // mouse event.
    aktívgomb.setProperty("tag", i);
    // The outline must not linger under another tool. When the eraser is used again, the next move
    // builds a new one with the colour and width of that moment.
    kép.radír.reset();
    kép.update();
    chk_foltfestés.setVisible(i == kitöltés);
}

void frm_rajz::szín_Click(int i)
{
    aktívSzín_ = rajztábla::paletta()[static_cast<size_t>(i)];
    háttérszín(aktívszín, aktívSzín_);
}

void frm_rajz::aktívszín_Click()
{
    const QColor választott = QColorDialog::getColor(aktívSzín_, this, QStringLiteral("Szín"));
    // A cancelled dialog returns an invalid colour, and the old one stays.
    if (!választott.isValid())
        return;
    aktívSzín_ = választott;
    háttérszín(aktívszín, aktívSzín_);
}

// Sets two widths: the active one is the user's choice, the pen's is what strokes use. They part
// only while erasing, and the release of the button copies the active one back.
void frm_rajz::vonalvastagság_Click(int i)
{
    aktívVastagság_ = rajztábla::vastagság(i);
    tollVastagság_ = aktívVastagság_;
    aktívvastagság_rajzolás();
}

// Finds the pressed label by comparing addresses, so its place in the array becomes the handler's
// index. A handled press returns true and goes no further; all other events take the normal way.
bool frm_rajz::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (watched == &aktívszín) {
            aktívszín_Click();
            return true;
        }
        for (int i = 0; i < 32; ++i) {
            if (watched == &szín[static_cast<size_t>(i)]) {
                szín_Click(i);
                return true;
            }
        }
        for (int i = 0; i < 5; ++i) {
            if (watched == &vonalvastagság[static_cast<size_t>(i)]) {
                vonalvastagság_Click(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

QPen frm_rajz::rajzoló_toll() const
{
    return QPen(aktívSzín_, tollVastagság_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void frm_rajz::kép_MouseDown(Qt::MouseButton gomb, QPoint p)
{
    if (gomb != Qt::LeftButton)
        return;
    kezdet_ = utolsó_ = p;
    switch (aktív_eszköz()) {
    case toll: {
        QPainter festő(&kép.kép());
        festő.setPen(rajzoló_toll());
        // With the round cap of the pen a single point comes out as a dot of the full width, so a
        // click without any movement still leaves a mark.
        festő.drawPoint(p);
        break;
    }
    case radír:
        tollVastagság_ = 1;
        // Passing no button makes this call only create the outline if needed and centre it on the
        // point. It has to come before radírozás(), which does nothing without an outline.
        kép_MouseMove(Qt::NoButton, p);
        radírozás();
        break;
    case kitöltés:
        kitöltés_indítás(p);
        break;
    case téglalap:
        kép.keret = QRect(p, p);
        break;
    case egyenes:
        kép.vonal = QLine(p, p);
        break;
    }
    kép.update();
}

// Works in two parts: the eraser's outline follows the mouse whether or not a button is held, and
// everything after the button check happens only during a drag with the left button.
void frm_rajz::kép_MouseMove(Qt::MouseButtons gombok, QPoint p)
{
    const int eszköz = aktív_eszköz();
    if (eszköz == radír) {
        if (!kép.radír) {
            kép.radírSzín = aktívSzín_;
            // The side grows by 50 twips for each unit of width, so width 4 gives 200 twips. It is
            // worked out only when the outline is created, not at each move.
            const int oldal = form::twips(50 * aktívVastagság_);
            kép.radír = QRect(0, 0, oldal, oldal);
        }
        kép.radír->moveCenter(p);
        kép.update();
    }
    if (!(gombok & Qt::LeftButton))
        return;
    switch (eszköz) {
    case toll: {
        QPainter festő(&kép.kép());
        festő.setPen(rajzoló_toll());
        // Move events arrive with gaps between them, so each one is joined to the previous point;
        // drawing only the points would leave a dotted trail.
        festő.drawLine(utolsó_, p);
        break;
    }
    case radír:
        radírozás();
        break;
    case téglalap:
        // The outline exists only if the press happened with this tool, so a drag that began
        // otherwise changes nothing.
        if (kép.keret)
            kép.keret->setBottomRight(p);
        break;
    case egyenes:
        if (kép.vonal)
            kép.vonal->setP2(p);
        break;
    default:
        break;
    }
    utolsó_ = p;
    kép.update();
}

void frm_rajz::kép_MouseUp(Qt::MouseButton gomb, QPoint p)
{
    // Stands before the button check so that any release restores the width, and before the tools
    // below, which paint with it.
    tollVastagság_ = aktívVastagság_;
    if (gomb != Qt::LeftButton)
        return;
    switch (aktív_eszköz()) {
    case téglalap:
        if (kép.keret) {
            kép.keret->setBottomRight(p);
            keret_rajzolás();
            kép.keret.reset();
        }
        break;
    case egyenes:
        if (kép.vonal) {
            QPainter festő(&kép.kép());
            festő.setPen(rajzoló_toll());
            festő.drawLine(*kép.vonal);
            kép.vonal.reset();
        }
        break;
    default:
        break;
    }
    kép.update();
}

void frm_rajz::mouseMoveEvent(QMouseEvent* e)
{
    // Outside the drawing area the eraser's outline goes away.
    if (kép.radír) {
        kép.radír.reset();
        kép.update();
    }
    QDialog::mouseMoveEvent(e);
}

void frm_rajz::radírozás()
{
    if (!kép.radír)
        return;
    const QRect r = *kép.radír;
    QPainter festő(&kép.kép());
    // Clears two pixels less than the outline in each direction, from the same corner: an outline
    // of 13 pixels wipes a square of 11.
    festő.fillRect(QRect(r.topLeft(), QSize(r.width() - 2, r.height() - 2)), Qt::white);
}

// Needs kép.keret to be set, as it is read without a check. The sides run between the two stored
// corners, so a drag up and to the left works too: from (50, 40) to (10, 20) the corners are used
// just as they are. QPainter::drawRect would put the right and bottom edges one pixel further out.
void frm_rajz::keret_rajzolás()
{
    const QRect r = *kép.keret;
    const QPoint a = r.topLeft();
    const QPoint b = r.bottomRight();
    QPainter festő(&kép.kép());
    festő.setPen(rajzoló_toll());
    festő.drawLine(a.x(), a.y(), b.x(), a.y());
    festő.drawLine(b.x(), a.y(), b.x(), b.y());
    festő.drawLine(b.x(), b.y(), a.x(), b.y());
    festő.drawLine(a.x(), b.y(), a.x(), a.y());
}

// Fills from the clicked point, unless the point lies outside the image, where there is no pixel
// to read, or already has the active colour, so that nothing would change.
void frm_rajz::kitöltés_indítás(QPoint p)
{
    QImage& terület = kép.kép();
    if (!terület.rect().contains(p))
        return;
    const QRgb itt = terület.pixel(p);
    // The comparison is exact: a pixel only slightly different from the first palette colour
    // counts as fillable.
    if (chk_vonalnem.isChecked() && itt == rajztábla::paletta()[0].rgb())
        return;
    if (itt == aktívSzín_.rgb())
        return;
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callback uses repaint() because update() would only queue the painting until control
    // returns to the event loop, and the fill's progress would not be seen.
    kitöltés::Beállítások b{aktívSzín_.rgb(), [this] { kép.repaint(); }, {}};
    if (chk_foltfestés.isChecked())
        kitöltés::foltos_kitöltés(terület, p, b);
    else
        kitöltés::négyirányú_kitöltés(terület, p, b);
    QApplication::restoreOverrideCursor();
    setEnabled(true);
}

// A file that gives no picture leaves the current background untouched.
void frm_rajz::megnyitás_innen(const QString& fájl)
{
    const picture::Picture kép_ = picture::load(fájl);
    if (!kép_.isNull())
        kép.háttér_beállítás(kép_);
}

void frm_rajz::cmd_megnyit_Click()
{
    // Its initial value preselects the second entry of the filter list; it has to match that
    // entry's text exactly.
    QString szűrő = QStringLiteral("Képfájlok (*.bmp)");
    const QString fájl = QFileDialog::getOpenFileName(this, QStringLiteral("Megnyitás"), QString(),
                                                      QStringLiteral("Minden fájl (*);;Képfájlok (*.bmp)"),
                                                      &szűrő);
    if (!fájl.isEmpty())
        megnyitás_innen(fájl);
}

bool frm_rajz::mentés_ide(const QString& fájl) const
{
    return regular_file::save(paths::local(fájl), [this](QIODevice& kimenet) {
        // The format is named outright, so the content is BMP whatever ending the file name has.
        // The writer's result is handed back, which lets the caller learn of a failed write.
        QImageWriter író(&kimenet, "bmp");
        return író.write(kép.kép());
    });
}

void frm_rajz::cmd_ment_Click()
{
    const QString fájl = QFileDialog::getSaveFileName(this, QStringLiteral("Mentés"), paths::local("c:\\"),
                                                      QStringLiteral("Képfájl (*.bmp)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (fájl.isEmpty())
        return;
    if (!mentés_ide(fájl))
        üzenet(QStringLiteral("Nem sikerült elmenteni a képet."), 40);
}

// Converts the picture to inches by the screen's resolution, has the ratio worked out against the
// printable page in inches, and goes back to printer dots. At 96 dots per inch a picture 480
// pixels wide is 5 inches; with a ratio of 1 on a 600 dpi printer it covers 3000 dots.
bool frm_rajz::nyomtatás(QPrinter& nyomtató)
{
    QPainter festő;
    // This fails when the printer cannot be opened, and end() below can still report a failure, so
    // success needs both.
    if (!festő.begin(&nyomtató))
        return false;
    const double felbontás = nyomtató.resolution();
    const QRectF lap = nyomtató.pageLayout().paintRectPixels(nyomtató.resolution());
    const double képernyő = form::screenDotsPerInch();
    const QSizeF képHüvelyk(kép.kép().width() / képernyő, kép.kép().height() / képernyő);
    const double arány =
        rajztábla::nyomtatási_arány(QSizeF(lap.width() / felbontás, lap.height() / felbontás), képHüvelyk);
    festő.drawImage(QRectF(0, 0, képHüvelyk.width() * arány * felbontás, képHüvelyk.height() * arány * felbontás),
                    kép.kép());
    return festő.end();
}

void frm_rajz::cmd_nyomtat_Click()
{
    QPrinter nyomtató(QPrinter::HighResolution);
    if (nyomtatás(nyomtató))
        üzenet(QStringLiteral("Nyomtatás folyamatban..."), 40);
    else
        üzenet(QStringLiteral("A nyomtatás nem sikerült: nincs elérhető nyomtató."), 40);
}

// Saves the background picture, not the image the tools paint on, which is why a board without a
// background has nothing to offer here.
void frm_rajz::Command1_Click()
{
    const picture::Picture& háttér = kép.háttér();
    if (háttér.isNull()) {
        üzenet(QStringLiteral("Színezőnek csak megnyitott, beillesztett vagy korábbi rajzot lehet elmenteni."), 40);
        return;
    }
    const QString mappa = színezőlap::mappa(adatgyökér());
    // The folder and the name are simply joined, so the folder must come with its closing
    // separator; an empty one means there is nowhere to save.
    if (mappa.isEmpty() || !háttér.save(mappa + színezőlap::első_szabad_név(mappa)))
        üzenet(QStringLiteral("Nem sikerült elmenteni a színezőt."), 40);
}

void frm_rajz::Command2_Click()
{
    const QImage vágólap = QApplication::clipboard()->image();
    if (vágólap.isNull()) {
        üzenet(QStringLiteral("A vágólapon nincs kép."), 30);
        return;
    }
    kép.háttér_beállítás(picture::Picture::fromImage(vágólap));
}

void frm_rajz::cmd_törlés_Click() { kép.törlés(); }

void frm_rajz::cmd_színező_Click()
{
    kép.setEnabled(false);
    {
        frm_színezőmegnyitás választó(*this, profile_);
        választó.exec();
    }
    QApplication::processEvents();
    kép.setEnabled(true);
}

void frm_rajz::Timer2_Timer()
{
    if (!időkorlát_.ütés(aktív_e()))
        return;
    // Stopped before the message, so no further tick can arrive while it is showing.
    Timer2.stop();
    üzenet(QStringLiteral("Folytassuk a játékot a betűkkel!"), 150);
    // The folder has to be there before the save, and the save has to come before done(), which
    // ends the modal loop.
    paths::makeFolder(QStringLiteral("c:\\ozvel\\forgol\\"));
    mentés_ide(kMentés);
    done(QDialog::Accepted);
}
