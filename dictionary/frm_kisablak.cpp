/*
 * Shows a small window above all others that looks words up through the main window. Text typed
 * here or found on the clipboard lands in txt_keres, whose change passes it to the main window's
 * box; the main window's lists are then copied back, and a row chosen here is chosen there too.
 * Timer1 polls the clipboard, and siklásidőzítő_ moves the window in small steps called a glide.
 * During a glide the event filter takes the input and the polling pauses; at its end a callback
 * stores the place reached or hands over to the main window.
 */
#include "dictionary/frm_kisablak.h"

#include "dictionary/global.h"
#include "dictionary/kisablak.h"
#include "dictionary/zivera.h"
#include "platform/form.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <cmath>

namespace szótár {

namespace {

const QColor kSzürke(0x80, 0x80, 0x80);
const QColor kEzüst(0xC0, 0xC0, 0xC0);
const QColor kVilágosszürke(0xE0, 0xE0, 0xE0);
const QColor kFehér(255, 255, 255);
const QColor kPiros(255, 0, 0);

// The frame lines: the right edge stands at 4440, the bottom at 1200; the
// window ends 15 twips beyond them.
constexpr double kJobbVonal = 4440, kAlsóVonal = 1200;

QFont betű(double pont)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pont);
    return f;
}

// vágólapolvasó, when set, stands in for the system clipboard. An empty result can mean no
// clipboard, no text on it or an empty text; callers can't tell these apart.
QString vágólap_szövege()
{
    if (vágólapolvasó)
        return vágólapolvasó();
    const QClipboard* vágólap = QGuiApplication::clipboard();
    return vágólap ? vágólap->text(QClipboard::Clipboard) : QString();
}

// The watch compares hashes of 32 bytes, so utolsó_vágólap_ never holds the copied text itself,
// however long that is.
QByteArray ujjlenyomat(const QString& szöveg)
{
    return QCryptographicHash::hash(szöveg.toUtf8(), QCryptographicHash::Sha256);
}

// At 1440 twips and 96 dots to the inch, 10 pixels give 10 * 1440 / 96 = 150 twips.
std::int32_t twipben(double képpont)
{
    return std::int32_t(std::lround(képpont * form::kTwipsPerInch / form::screenDotsPerInch()));
}

// The events held back during a glide. Painting and timer events are not among them, so the window
// goes on drawing and moving.
bool bemeneti(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Every screen of the desktop, and the one the places are reckoned on.
QList<QRectF> képernyők()
{
    // This rectangle comes first whatever Qt reports, so the list is never empty; the same screen
    // may follow once more from the loop.
    QList<QRectF> k{QRectF(QPointF(0, 0), windows::screenTwips())};
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        k << QRectF(form::pixelsToTwips(g.x()), form::pixelsToTwips(g.y()), form::pixelsToTwips(g.width()),
                    form::pixelsToTwips(g.height()));
    }
    return k;
}

} // namespace

// The main window is kept by reference and used by the handlers and the glides, so it must outlive
// this window.
frm_kisablak::frm_kisablak(zivera& főablak)
    : label_fejléc(this), cmd_x(this), cmd_lent(this), Label1(this), txt_keres(this), lst_találatlista(this),
      lst_translate(this), cmd_keres(this), cmd_szószedethez_ad(this), cmd_kilép(this), Timer1(this),
      fő_(főablak), siklásidőzítő_(this)
{
    setObjectName(kNév);
    setWindowTitle(QStringLiteral("Zivera"));
    // Borderless and above every other window; kept out of the taskbar,
    // which also keeps it from counting as the program's last window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    windows::keepOutOfTaskbar(*this);
    windows::setupWindow(this, 4800, 1860, windows::BorderStyle::none);
    windows::setBackColor(this, kSzürke);

    windows::place(&label_fejléc, 0, 0, 4455, 180);
    windows::setBackColor(&label_fejléc, kEzüst);
    label_fejléc.setFrameShape(QFrame::Box);
    label_fejléc.setAlignment(Qt::AlignCenter);
    label_fejléc.setFont(betű(6.75));
    label_fejléc.setText(QStringLiteral("Zivera"));
    label_fejléc.setToolTip(QStringLiteral("Ha megfogja a fejlécet az egérrel, szabadon áthelyezheti az "
                                           "ablakot.  Az F2 megnyomására az ablak a képernyő sarkába ugrik."));
    // These two are labels and have no clicked signal; eventFilter() gives them their pressed
    // colour and their click.
    for (QLabel* gomb : {&cmd_x, &cmd_lent}) {
        gomb->setFrameShape(QFrame::Box);
        windows::setBackColor(gomb, kFehér);
        gomb->setFont(betű(6.75));
    }
    cmd_x.setText(QStringLiteral("X"));
    cmd_lent.setText(QStringLiteral("_"));

    windows::place(&Label1, 30, 210, 765, 180);
    Label1.setText(QStringLiteral("Keresett szó:"));
    Label1.setFont(betű(6.75));
    QPalette világos = Label1.palette();
    világos.setColor(QPalette::WindowText, kVilágosszürke);
    Label1.setPalette(világos);

    windows::place(&txt_keres, 810, 210, 1575, 285);
    txt_keres.setFont(betű(9));
    txt_keres.setToolTip(QStringLiteral("Ide írja be a keresett szót. Ha valamely alkalmazásban a vágólapra "
                                        "helyez egy szót, az rögtön megjelenik a keresőmezőben."));
    windows::place(&lst_találatlista, 810, 540, 1575, 510);
    lst_találatlista.setFont(betű(9));
    lst_találatlista.setToolTip(QStringLiteral("A keresésnek megfelelő szavak listája"));
    // A side scroll bar would take half the list's height and leave it one
    // row; a long headword reads whole in the list's tip once chosen.
    lst_találatlista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    windows::place(&lst_translate, 2400, 180, 2010, 960);
    lst_translate.setFont(betű(9));
    QPalette fehér = lst_translate.palette();
    fehér.setColor(QPalette::Base, kFehér);
    fehér.setColor(QPalette::Text, Qt::black);
    lst_translate.setPalette(fehér);
    lst_translate.setToolTip(QStringLiteral("Itt jelennek meg a keresett szó megfelelői."));

    const struct {
        QPushButton* gomb;
        const char* felirat;
        double fent;
        const char* súgó;
    } gombok[] = {
        {&cmd_keres, "Keres", 390, "Keres"},
        {&cmd_szószedethez_ad, "Szószedet", 660,
         "A szószedethez adja a keresett szót és a kijelölt fordítását. A szószedet használata segíti a "
         "tanulást, és a gyakorlást. A szószedet szavai csak a nagyablakban jelennek meg."},
        {&cmd_kilép, "Nagy", 930, "A nagy ablakra vált, melyben több szolgáltatás áll rendelkezésére."},
    };
    for (const auto& g : gombok) {
        windows::place(g.gomb, 30, g.fent, 735, 235);
        g.gomb->setText(QString::fromUtf8(g.felirat));
        g.gomb->setFont(betű(6.75));
        g.gomb->setToolTip(QString::fromUtf8(g.súgó));
    }
    // Enter in the search box presses the dialog's default button, and so starts the look-up.
    cmd_keres.setDefault(true);

    connect(&txt_keres, &QLineEdit::textChanged, this, &frm_kisablak::txt_keres_Change);
    connect(&cmd_keres, &QPushButton::clicked, this, &frm_kisablak::cmd_keres_Click);
    connect(&cmd_szószedethez_ad, &QPushButton::clicked, this, &frm_kisablak::cmd_szószedethez_ad_Click);
    connect(&cmd_kilép, &QPushButton::clicked, this, &frm_kisablak::cmd_kilép_Click);
    // currentRowChanged also fires when code moves the row, and with -1 when a list is cleared, so
    // the handlers check for a negative row.
    connect(&lst_találatlista, &QListWidget::currentRowChanged, this, &frm_kisablak::lst_találatlista_Click);
    connect(&lst_translate, &QListWidget::currentRowChanged, this, &frm_kisablak::lst_translate_Click);
    connect(&lst_translate, &QListWidget::itemDoubleClicked, this, &frm_kisablak::lst_translate_DblClick);
    connect(&Timer1, &QTimer::timeout, this, &frm_kisablak::Timer1_Timer);
    connect(&siklásidőzítő_, &QTimer::timeout, this, &frm_kisablak::siklás_Timer);

    // Keys reach the window before its controls, and the window is dragged
    // by its title, its label and its buttons.
    installEventFilter(this);
    // The search covers the whole tree and so reaches the lists' inner viewports, which are the
    // widgets that receive the mouse. A child made after this loop would have no filter of its
    // own.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    // Load: what is on the clipboard now was not copied for the dictionary.
    utolsó_vágólap_ = ujjlenyomat(vágólap_szövege());
    windows::moveWindow(this, 0, 0);
    // The title shows the direction that is set when the window is made; nothing here changes it
    // afterwards.
    label_fejléc.setText(fő_.nyelv[0].isChecked() ? QStringLiteral("Lomirka Angol-magyar szótár")
                                                  : QStringLiteral("Lomirka Magyar-angol szótár"));
    Timer1.setInterval(kFigyelésMs);
    Timer1.start();
    // A long list comes in parts between events: what was copied at the
    // change of the search box is only its first part, without the chosen
    // headword. The window may be gone by the time a look-up ends.
    fő_.keresés_vége = [ablak = QPointer<frm_kisablak>(this)] {
        if (ablak)
            ablak->listák_másolása();
    };
}

void frm_kisablak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Laid out and glided in once, when it opens: coming back from the
    // program the child copies from is an activation too.
    if (event->spontaneous() || megjelent_)
        return;
    megjelent_ = true;
    txt_keres.setFocus();
    elrendezés();
}

// A spontaneous hide comes from the window system, as when minimising, and leaves the clipboard
// watch running.
void frm_kisablak::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Unloaded: the watch ends with the window.
    if (!event->spontaneous())
        Timer1.stop();
}

void frm_kisablak::elrendezés()
{
    windows::setClientSize(this, kJobbVonal + 15, kAlsóVonal + 15);
    const windows::Twips fejléc = windows::placeOf(&label_fejléc);
    // A title 180 high gives square buttons of 150, with 15 left above and below. In a title 4455
    // wide, cmd_x then starts at 4455 - 150 - 15 = 4290 and cmd_lent at 4140.
    const double oldal = fejléc.height - 30;
    windows::place(&cmd_x, fejléc.width - oldal - 15, fejléc.top + 15, oldal, oldal);
    Module_hasznos::szöveg_illesztés(cmd_x, QString(), szótárprofil());
    QFont kisebb = cmd_x.font();
    kisebb.setPointSizeF(std::max(1.0, kisebb.pointSizeF() - 1));
    cmd_x.setFont(kisebb);
    betű_a_helyhez(cmd_x, cmd_x.contentsRect().size(), cmd_x.text());
    cmd_x.setAlignment(Qt::AlignCenter);
    cmd_x.setToolTip(QStringLiteral("Zivera bezárása"));
    windows::place(&cmd_lent, windows::placeOf(&cmd_x).left - oldal, fejléc.top + 15, oldal, oldal);
    Module_hasznos::szöveg_illesztés(cmd_lent, QStringLiteral(">"), szótárprofil());
    betű_a_helyhez(cmd_lent, cmd_lent.contentsRect().size(), cmd_lent.text());
    cmd_lent.setAlignment(Qt::AlignCenter);
    cmd_lent.setToolTip(QStringLiteral("A szótár kisablakát a képernyő sarkába igazítja. (F2)"));

    // The stored place is checked against the screens as they are now, since the desktop may have
    // changed since it was stored. The callback then stores the place really reached.
    const QPointF cél = kisablak::látható_hely(QPointF(kisablak_bal, kisablak_fent),
                                               QSizeF(windows::outerWidth(this), windows::outerHeight(this)),
                                               képernyők(), windows::screenTwips());
    siklás(főablak_közepén(), cél, [this] { hely_megjegyzése(); });
}

QPointF frm_kisablak::főablak_közepén() const
{
    // The main window's place as the desktop has it: the user may have
    // moved it since it was placed.
    const QRect g = fő_.frameGeometry();
    const double bal = form::pixelsToTwips(g.x()) + form::pixelsToTwips(g.width()) / 2.0;
    const double fent = form::pixelsToTwips(g.y()) + form::pixelsToTwips(g.height()) / 2.0;
    // Subtracting half of this window's size turns the centre into a top left corner: with the
    // centre at 7500 and a width of 4455, the left edge is 5272.5.
    return {bal - windows::outerWidth(this) / 2, fent - windows::outerHeight(this) / 2};
}

void frm_kisablak::hely_megjegyzése()
{
    kisablak_bal = std::int32_t(std::lround(windows::windowLeft(this)));
    kisablak_fent = std::int32_t(std::lround(windows::windowTop(this)));
}

void frm_kisablak::siklás(QPointF honnan, QPointF hová, std::function<void()> utána)
{
    siklásidőzítő_.stop();
    // siklás_befejezése() calls the callback without testing it, so an empty one is replaced by a
    // function that does nothing. The callback of a glide still under way would be lost here,
    // which is why nagyablakra_váltás() finishes that glide first.
    siklás_ = {honnan, hová, 0, utána ? std::move(utána) : [] {}};
    windows::moveWindow(this, honnan.x(), honnan.y());
    // Input anywhere in the window waits for the glide to end.
    qApp->installEventFilter(this);
    siklásidőzítő_.start(kSiklásMs);
}

void frm_kisablak::siklás_Timer()
{
    if (!siklik())
        return;
    siklás_.hely += kHelyekLépésenként;
    // The places count from 0, so the last is kSiklásHelyek - 1. A step that reaches or passes it
    // ends the glide on the exact target instead of a computed place.
    if (siklás_.hely >= kisablak::kSiklásHelyek - 1) {
        siklás_befejezése();
        return;
    }
    const QPointF hely = kisablak::siklás_helye(siklás_.honnan, siklás_.hová, siklás_.hely);
    windows::moveWindow(this, hely.x(), hely.y());
}

// Ends a glide at once, whether it has run its course or is cut short. The callback runs in both
// cases, and without a glide the call does nothing.
void frm_kisablak::siklás_befejezése()
{
    if (!siklik())
        return;
    siklásidőzítő_.stop();
    qApp->removeEventFilter(this);
    windows::moveWindow(this, siklás_.hová.x(), siklás_.hová.y());
    // The callback may unload this window or start another glide, so it is moved out of the member
    // before it runs, and nothing here touches a member after it.
    const std::function<void()> utána = std::move(siklás_.vége);
    siklás_.vége = nullptr;
    utána();
}

void frm_kisablak::Timer1_Timer()
{
    // A glide holds the window; the copy is seen at the tick after it.
    if (siklik())
        return;
    const QString vágólap = vágólap_szövege();
    const QByteArray lenyomat = ujjlenyomat(vágólap);
    if (lenyomat == utolsó_vágólap_)
        return;
    // Noted before the look-up, so one copy is handled once and the user can then type over it
    // without the next tick bringing it back.
    utolsó_vágólap_ = lenyomat;
    const QString S = kisablak::keresett_szöveg(vágólap);
    lst_translate.clear();
    // setText() with the same text sends no textChanged, so the lists have to be copied by hand.
    if (txt_keres.text() == S)
        listák_másolása();
    else
        txt_keres.setText(S);
    if (lst_találatlista.count() > 0 || S.isEmpty())
        return;
    // Each try writes the first n characters into the box, and the change looks them up before
    // setText() returns, so the count belongs to that try.
    const qsizetype hossz = kisablak::leghosszabb_talált_eleje(S.size(), [this, &S](qsizetype n) {
        txt_keres.setText(S.left(n));
        return lst_találatlista.count() > 0;
    });
    // The last beginning tried need not be the one found. If the text has 4 characters and hossz
    // is 3, the box ends with the first 3.
    txt_keres.setText(S.left(hossz));
}

// Runs for typed text and for setText() alike, so the clipboard watch needs no look-up of its own.
void frm_kisablak::txt_keres_Change()
{
    // The main window looks the text up as it is written into its box.
    fő_.angolszó.setText(txt_keres.text());
    listák_másolása();
}

void frm_kisablak::listák_másolása()
{
    // In one go: a common word's list runs to thousands of headwords.
    QStringList címszavak;
    címszavak.reserve(fő_.szólist.count());
    for (int i = 0; i < fő_.szólist.count(); ++i)
        címszavak << fő_.szólist.item(i)->text();
    lst_találatlista.clear();
    lst_találatlista.addItems(címszavak);
    // Without a chosen headword in the main window, or with one beyond the copied rows, the new
    // list is left with no row chosen.
    const int kijelölt = fő_.szólist.currentRow();
    if (lst_találatlista.count() == 0 || kijelölt < 0 || kijelölt >= lst_találatlista.count())
        return;
    // setCurrentRow() sends no signal for the row that is already current, so the handler is
    // called directly in that case.
    if (lst_találatlista.currentRow() == kijelölt)
        lst_találatlista_Click();
    else
        lst_találatlista.setCurrentRow(kijelölt);
}

void frm_kisablak::cmd_keres_Click()
{
    // Nothing typed, nothing to look up: the lists stay as they are.
    if (!txt_keres.text().isEmpty()) {
        fő_.angolszó.setText(txt_keres.text());
        // The main window's box may hold this text already, and then setText() changes nothing, so
        // the look-up is asked for outright.
        fő_.Ok_Click();
        listák_másolása();
    }
    txt_keres.setFocus();
}

void frm_kisablak::lst_találatlista_Click()
{
    const int index = lst_találatlista.currentRow();
    if (index < 0)
        return;
    // The headword must be chosen in the main window first: the translations copied below are read
    // from its list for that headword.
    if (index < fő_.szólist.count())
        fő_.szólist.setCurrentRow(index);
    lst_találatlista.setToolTip(lst_találatlista.item(index)->text());
    lst_translate.clear();
    for (int i = 0; i < fő_.magyarlist.count(); ++i)
        lst_translate.addItem(fő_.magyarlist.item(i)->text());
    if (lst_translate.count() > 0) {
        // Row 0 may have become current while the items were added, and then setCurrentRow(0)
        // would send no signal.
        if (lst_translate.currentRow() == 0)
            lst_translate_Click();
        else
            lst_translate.setCurrentRow(0);
    }
}

// The main window's own handlers work on its lists, so the row chosen here is chosen there before
// they are called.
void frm_kisablak::lst_translate_Click()
{
    const int index = lst_translate.currentRow();
    if (index >= 0 && index < fő_.magyarlist.count())
        fő_.magyarlist.setCurrentRow(index);
}

void frm_kisablak::lst_translate_DblClick()
{
    lst_translate_Click();
    fő_.magyarlist_DblClick();
}

void frm_kisablak::cmd_szószedethez_ad_Click()
{
    // Without a chosen translation nothing is added; the focus goes back to the search box either
    // way.
    if (lst_translate.currentRow() >= 0) {
        lst_translate_Click();
        fő_.hozzáad_Click();
    }
    txt_keres.setFocus();
}

void frm_kisablak::cmd_kilép_Click() { nagyablakra_váltás(); }

void frm_kisablak::nagyablakra_váltás()
{
    if (vált_)
        return;
    // A second click or Escape during the way out must not start the change again.
    vált_ = true;
    siklás_befejezése();
    // Stored before the window sets off, so that the place remembered is the user's and not the
    // middle of the main window.
    hely_megjegyzése();
    // The main window is shown before this one goes, and the unload comes last because it ends the
    // object whose fő_ the lines before it use.
    siklás(QPointF(windows::windowLeft(this), windows::windowTop(this)), főablak_közepén(), [this] {
        fő_.show();
        fő_.activateWindow();
        kisablak_mód = 0;
        windows::unload<frm_kisablak>();
    });
}

void frm_kisablak::cmd_x_Click() { kilépés(); }

void frm_kisablak::kilépés()
{
    siklás_befejezése();
    // kilép_Click() may close this window too, and the flag lets closeEvent() accept that instead
    // of starting the exit once more. It is cleared afterwards in case the program goes on.
    kilépés_folyik_ = true;
    fő_.kilép_Click();
    kilépés_folyik_ = false;
}

void frm_kisablak::cmd_lent_Click()
{
    if (siklik())
        return;
    const QPointF hely(windows::windowLeft(this), windows::windowTop(this));
    const QPointF cél = kisablak::következő_sarok(
        hely, QSizeF(windows::outerWidth(this), windows::outerHeight(this)), windows::screenTwips());
    // The corner is stored only on arrival, so the places passed on the way are never remembered.
    siklás(hely, cél, [this] { hely_megjegyzése(); });
}

void frm_kisablak::closeEvent(QCloseEvent* event)
{
    // The program's end closes every window, this one too.
    if (kilépés_folyik_ || !isVisible()) {
        event->accept();
        return;
    }
    // A close asked of the visible window is refused and turned into leaving the whole program,
    // the same as a click on cmd_x.
    event->ignore();
    kilépés();
}

bool frm_kisablak::bemenet_siklás_alatt(QEvent* event)
{
    // Leaving and closing jump to the glide's end rather than wait for it.
    if (event->type() == QEvent::KeyPress) {
        const auto* billentyű = static_cast<QKeyEvent*>(event);
        if (billentyű->key() == Qt::Key_Escape) {
            siklás_befejezése();
            if (isVisible())
                nagyablakra_váltás();
        } else if (billentyű->key() == Qt::Key_F4 && billentyű->modifiers() == Qt::AltModifier) {
            kilépés();
        }
    }
    // The input is swallowed and not kept for later: what is typed or clicked during a glide has
    // no effect, apart from the two keys handled above.
    return true;
}

bool frm_kisablak::húzás(QWidget* vezérlő, QEvent* event)
{
    const auto* egér = static_cast<QMouseEvent*>(event);
    const std::int32_t x = twipben(egér->position().x());
    const std::int32_t y = twipben(egér->position().y());
    if (event->type() == QEvent::MouseButtonPress && egér->buttons() == Qt::LeftButton) {
        fogás_x = x;
        fogás_y = y;
    } else if (event->type() == QEvent::MouseMove && egér->buttons() == Qt::LeftButton
               && (x != fogás_x || y != fogás_y)) {
        windows::moveWindow(this, windows::windowLeft(this) + x - fogás_x, windows::windowTop(this) + y - fogás_y);
        hely_megjegyzése();
    }
    // Buttons still take their press, and their click on release.
    return qobject_cast<QPushButton*>(vezérlő) == nullptr;
}

bool frm_kisablak::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    // During a glide the filter sits on the whole application and also sees objects outside this
    // window; those keep their usual handling.
    if (!w || (w != this && !isAncestorOf(w)))
        return QDialog::eventFilter(watched, event);
    // Tested before the switch, so that F2, the title buttons and dragging can't act on a window
    // that is still gliding.
    if (siklik() && bemeneti(event))
        return bemenet_siklás_alatt(event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* billentyű = static_cast<QKeyEvent*>(event);
        if (billentyű->key() == Qt::Key_F2) {
            cmd_lent_Click();
            return true;
        }
        if (billentyű->key() == Qt::Key_F4 && billentyű->modifiers() == Qt::AltModifier) {
            cmd_x_Click();
            return true;
        }
        // Taken here before QDialog sees it, which by default would reject the dialog on Escape.
        if (billentyű->key() == Qt::Key_Escape) {
            cmd_kilép_Click();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* címke = qobject_cast<QLabel*>(w);
        if (címke == &cmd_x || címke == &cmd_lent) {
            const auto* egér = static_cast<QMouseEvent*>(event);
            if (event->type() == QEvent::MouseButtonPress) {
                windows::setBackColor(címke, kPiros);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                windows::setBackColor(címke, kFehér);
                // A click counts only if the left button is released over the label, so sliding
                // off it before letting go cancels the click.
                if (egér->button() == Qt::LeftButton && címke->rect().contains(egér->position().toPoint()))
                    címke == &cmd_x ? cmd_x_Click() : cmd_lent_Click();
            }
            return true;
        }
        // The search box and the lists are left out, as they need the mouse for marking text and
        // choosing rows.
        const bool fogható = w == this || w == &label_fejléc || w == &Label1 || w == &cmd_keres
                             || w == &cmd_szószedethez_ad || w == &cmd_kilép;
        if (fogható && event->type() != QEvent::MouseButtonRelease)
            return húzás(w, event);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Draws the frame by hand, as the window has no border of its own. At 15 twips to the pixel the
// right line is at 4440 / 15 = 296 and the bottom one at 1200 / 15 = 80.
void frm_kisablak::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter festő(this);
    festő.setPen(QPen(Qt::black, 1));
    const int jobb = windows::toPixels(kJobbVonal);
    const int alsó = windows::toPixels(kAlsóVonal);
    festő.drawLine(0, 0, windows::toPixels(kJobbVonal + 15), 0);
    festő.drawLine(jobb, 0, jobb, windows::toPixels(kAlsóVonal + 15));
    festő.drawLine(0, alsó, jobb, alsó);
    // The left edge is two pixels wide; drawn at 0, half of it would fall outside the window.
    festő.setPen(QPen(Qt::black, 2));
    festő.drawLine(1, 0, 1, windows::toPixels(kAlsóVonal + 15));
}

} // namespace szótár
