/*
 * Shows the note's menu as a small window of seven labels and runs the chosen item on the note it
 * was opened over. megnyitás unloads an earlier menu and builds a new one; an event filter on the
 * labels turns pointer moves into highlighting and a release into Label_popup_Click. The click
 * hides the menu, runs the item and only then unloads the window. A menu that loses activation
 * closes itself, by way of a window event and a polling timer. Several items set or clear the
 * shared flag változott.
 */
#include "tools/vevad/frm_popupicon.h"

#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "tools/vevad/cetlimuveletek.h"
#include "tools/vevad/frmcetli.h"
#include "tools/vevad/global.h"
#include "tools/vevad/mentes.h"
#include "tools/vevad/szin.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QMouseEvent>

namespace vevad {

namespace {

// Twips: item i sits at 30 + i * 255, so the seventh starts at 1560.
constexpr double kElemSzél = 2415;
constexpr double kElemMag = 255;
constexpr double kMargó = 30;

// The caption as the label shows it: blanks kept, the access key underlined.
QString megjelenítve(const QString& felirat)
{
    // The labels show rich text, which would drop the leading blanks and knows no access key mark.
    // "Meg&nyit" becomes Meg, an underlined n, then yit. An "&" with nothing after it is shown as
    // itself.
    QString html;
    for (qsizetype i = 0; i < felirat.size(); ++i) {
        const QChar c = felirat[i];
        if (c == '&' && i + 1 < felirat.size()) {
            html += QStringLiteral("<u>") + QString(felirat[++i]).toHtmlEscaped() + QStringLiteral("</u>");
        } else if (c == ' ') {
            html += QStringLiteral("&nbsp;");
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return html;
}

// The items' font: the family's dialog font, made smaller where the longest
// caption would not fit the item's width on this screen.
QFont elembetű(const std::array<QString, frm_popupicon::kElemszám>& feliratok)
{
    QFont betű(QStringLiteral("MS Sans Serif"));
    betű.setPointSizeF(8);
    const int hely = windows::toPixels(kElemSzél) - 2;
    auto legszélesebb = [&] {
        int most = 0;
        // Each caption is copied, so taking out the "&" for measuring leaves the originals as they
        // are.
        for (QString f : feliratok)
            most = std::max(most, QFontMetrics(betű).horizontalAdvance(f.remove('&')));
        return most;
    };
    // Goes down from 8 points by quarters and stops at 5 even where a caption is still too wide:
    // twelve steps at most.
    while (betű.pointSizeF() > 5 && legszélesebb() > hely)
        betű.setPointSizeF(betű.pointSizeF() - 0.25);
    return betű;
}

void színpár(QLabel& l, qint32 háttér, qint32 szöveg)
{
    windows::setBackColor(&l, színérték(háttér));
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, színérték(szöveg));
    l.setPalette(p);
}

} // namespace

const std::array<QString, frm_popupicon::kElemszám>& frm_popupicon::feliratok()
{
    // The order must follow the enum Elem: the same index picks the caption, the label and the
    // action in Label_popup_Click.
    static const std::array<QString, kElemszám> f = {
        QStringLiteral("     &Új"),
        QStringLiteral("     &Ment"),
        QStringLiteral("     Meg&nyit"),
        QStringLiteral("     &Szín"),
        QStringLiteral("     &Betűtípus"),
        QStringLiteral("     &Tálcára"),
        QStringLiteral("     &A jelenlegi az alapértelmezett"),
    };
    return f;
}

std::function<QWidget*()>& frm_popupicon::aktív_ablak()
{
    static std::function<QWidget*()> f = [] { return QApplication::activeWindow(); };
    return f;
}

frm_popupicon::Indító& frm_popupicon::indító()
{
    static Indító f = [](const QString& program, const QStringList& argumentumok, process::WindowState állapot) {
        return process::start(program, argumentumok, állapot);
    };
    return f;
}

frm_popupicon::frm_popupicon(frmcetli& cetli) : cetli_(cetli)
{
    setObjectName(QStringLiteral("frm_popupicon"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    windows::keepOutOfTaskbar(*this);
    // Without tracking, moves arrive only while a button is held, and the highlight would not
    // follow the pointer. The labels need it set for themselves.
    setMouseTracking(true);
    windows::setBackColor(this, QColor(224, 224, 224));

    // These two labels stay hidden and only hold colours, which színezés copies to the items:
    // Label_kék for the highlighted one, Label_fehér for the rest.
    for (QLabel* minta : {&Label_kék, &Label_fehér}) {
        minta->setParent(this);
        minta->hide();
    }
    színpár(Label_kék, kKiemelés, kKiemeltSzöveg);
    színpár(Label_fehér, 0x00FFFFFF, kAblakszöveg);

    const QFont betű = elembetű(feliratok());
    double fent = kMargó;
    for (int i = 0; i < kElemszám; ++i) {
        QLabel& elem = Label_popup[std::size_t(i)];
        elem.setParent(this);
        elem.setTextFormat(Qt::RichText);
        elem.setText(megjelenítve(feliratok()[std::size_t(i)]));
        elem.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        elem.setFont(betű);
        elem.setMouseTracking(true);
        elem.installEventFilter(this);
        színezés(elem, Label_fehér);
        windows::place(&elem, kMargó, fent, kElemSzél, kElemMag);
        fent += kElemMag;
    }
    // Decided once, as the menu is built: a blank note cannot be saved from it. eventFilter
    // refuses clicks on the disabled item.
    Label_popup[Ment].setEnabled(!szóközök_nélkül(cetli_.szöveg()).isEmpty());
    const windows::Twips utolsó = windows::placeOf(&Label_popup[kElemszám - 1]);
    windows::setupWindow(this, utolsó.width + 2 * kMargó, utolsó.top + utolsó.height + 2 * kMargó,
                         windows::BorderStyle::none);

    // Ten times a second the timer checks that the menu is still the active window.
    Timer1.setInterval(100);
    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();
}

frm_popupicon::~frm_popupicon() = default;

frm_popupicon& frm_popupicon::megnyitás(frmcetli& cetli, QPointF hol)
{
    // A menu still open is unloaded first, so that the new one is built for this note and its
    // present text.
    bezárás();
    frm_popupicon& menü = windows::window<frm_popupicon>(cetli);
    windows::moveWindow(&menü, hol.x(), hol.y());
    menü.show();
    menü.raise();
    menü.activateWindow();
    return menü;
}

void frm_popupicon::bezárás() { windows::unload<frm_popupicon>(); }

void frm_popupicon::színezés(QLabel& elem, const QLabel& minta)
{
    windows::setBackColor(&elem, windows::backColor(&minta));
    QPalette p = elem.palette();
    p.setColor(QPalette::WindowText, minta.palette().color(QPalette::WindowText));
    elem.setPalette(p);
}

void frm_popupicon::Label_popup_MouseMove(int index)
{
    if (aktív_ablak()() != this || index == kiemelt)
        return;
    for (int i = 0; i < kElemszám; ++i)
        színezés(Label_popup[std::size_t(i)], i == index ? Label_kék : Label_fehér);
    kiemelt = index;
}

void frm_popupicon::Form_MouseMove()
{
    if (kiemelt == -1)
        return;
    for (QLabel& elem : Label_popup)
        színezés(elem, Label_fehér);
    kiemelt = -1;
}

void frm_popupicon::Timer1_Timer()
{
    if (aktív_ablak()() != this)
        magát_bezár();
}

void frm_popupicon::magát_bezár()
{
    // A menu on its way out closes nothing: the one open may be a newer one.
    if (windows::loadedSlot<frm_popupicon>() == this)
        bezárás();
}

void frm_popupicon::hideEvent(QHideEvent* e)
{
    // However the menu came to be hidden, the timer ends with it: a hidden menu is not the active
    // window, and the next tick would unload it.
    Timer1.stop();
    QWidget::hideEvent(e);
}

void frm_popupicon::Label_popup_Click(int index)
{
    // The menu has done its work once an item is chosen: it goes out of
    // sight, so that the item's dialogs stand over the note alone, and its
    // timer can no longer close it under the running item.
    // It is unloaded only when the item is done, since it is still handling
    // the click meanwhile.
    Timer1.stop();
    hide();
    switch (index) {
    case Új: új_vevad(); break;
    case Ment: mentés(); break;
    case Megnyit: megnyitás_fájlból(); break;
    case Szín: színválasztás(); break;
    case Betűtípus: betűválasztás(); break;
    case Tálcára: cetli_.kicsinyítés(); break;
    case Alapértelmezett: alapértelmezés_mentés(cetli_); break;
    default: break;
    }
    magát_bezár();
}

void frm_popupicon::új_vevad()
{
    // The program's own executable, with nothing on its command line.
    indító()(QCoreApplication::applicationFilePath(), {}, {process::Show::Normal, true});
}

void frm_popupicon::mentés()
{
    // Any outcome but a finished save leaves the flag as it was, so closing a changed note still
    // asks.
    if (mentés_másként(cetli_) == Mentés::kész)
        változott = false;
}

void frm_popupicon::megnyitás_fájlból()
{
    // Filling the text box sets változott through textChanged, hence the flag is cleared after the
    // load, and only if the file was read to its end. The note stays where it is, as the stored
    // place is not asked for.
    const auto név = megnyitási_név(&cetli_);
    if (név && cetlifájl_betöltés(cetli_, *név, false))
        változott = false;
}

void frm_popupicon::színválasztás()
{
    Megjelenés m = cetli_.megjelenés();
    QColorDialog d(színérték(m.háttérszín), &cetli_);
    if (d.exec() == QDialog::Accepted) {
        m.háttérszín = színkód(d.selectedColor());
        cetli_.megjelenés_beállítás(m);
    }
    változott = true;
}

void frm_popupicon::betűválasztás()
{
    Megjelenés m = cetli_.megjelenés();
    QFontDialog betű(cetli_.Txt_feljegyzés.font(), &cetli_);
    if (betű.exec() == QDialog::Accepted) {
        // Qt's font dialog has no text colour: its colour follows at once.
        const QFont f = betű.selectedFont();
        m.betűnév = f.family();
        // A font set in pixels reports -1 points; the earlier size is then kept.
        m.betűméret = f.pointSizeF() > 0 ? f.pointSizeF() : m.betűméret;
        m.félkövér = f.bold();
        m.dőlt = f.italic();
        m.aláhúzott = f.underline();
        m.áthúzott = f.strikeOut();
        // Cancelling here keeps the old colour but still applies the chosen font.
        QColorDialog szín(színérték(m.szövegszín), &cetli_);
        szín.setWindowTitle(QStringLiteral("Betűszín"));
        if (szín.exec() == QDialog::Accepted)
            m.szövegszín = színkód(szín.selectedColor());
        cetli_.megjelenés_beállítás(m);
    }
    változott = true;
}

bool frm_popupicon::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i < kElemszám; ++i) {
        QLabel& elem = Label_popup[std::size_t(i)];
        if (o != &elem)
            continue;
        // Qt sends the release to the label that took the press, wherever the pointer is by then.
        // Testing the place means that sliding off before letting go cancels the click.
        if (e->type() == QEvent::MouseMove)
            Label_popup_MouseMove(i);
        else if (e->type() == QEvent::MouseButtonRelease && elem.isEnabled()
                 && elem.rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
            Label_popup_Click(i);
        return false;
    }
    return false;
}

void frm_popupicon::mouseMoveEvent(QMouseEvent* e)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(e);
}

bool frm_popupicon::event(QEvent* e)
{
    // Losing activation closes the menu unless it is still the active
    // window; the timer catches what a late event misses.
    if (e->type() == QEvent::WindowDeactivate && isVisible())
        QTimer::singleShot(0, this, [this] {
            // Asked again once the pending event is done, when the active window has settled; a
            // menu already hidden by a click is left to Label_popup_Click.
            if (isVisible() && aktív_ablak()() != this)
                magát_bezár();
        });
    return QWidget::event(e);
}

} // namespace vevad
