/*
 * Builds and runs the drum kit dialog. The constructor lays out the big character box and one
 * label for each key, then calls `Form_Load`, which scales the window, assigns the drum files and
 * deals the colours. Mouse presses arrive through `eventFilter` and key presses through
 * `keyPressEvent`; both end in `billentyű_Click`, which reads the colours back from the pressed
 * label's palette, their only store. Esc, the window's close button and the time limit all lead to
 * `bezárás`, which may unload the dialog, so nothing after that call may touch a member.
 */
#include "shared/rewards/frm_dobszerko.h"

#include "platform/form.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/rewards/dobkeszlet.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPalette>

namespace {

// `kód` is the character code of the caption and also the key in `billentyű`, so the comma stands
// here as 44, not as its key code 188. The positions are twips before `Form_Load` scales the
// window.
struct Kulcshely {
    int kód;
    double left;
    double top;
};

// Three rows as on a Hungarian keyboard; the comma ends the bottom row.
constexpr Kulcshely kKulcsok[] = {
    {'Q', 240, 240},  {'W', 960, 240},  {'E', 1680, 240}, {'R', 2400, 240}, {'T', 3120, 240},
    {'Z', 3840, 240}, {'U', 4560, 240}, {'I', 5280, 240}, {'O', 6000, 240}, {'P', 6720, 240},
    {'A', 480, 960},  {'S', 1200, 960}, {'D', 1920, 960}, {'F', 2640, 960}, {'G', 3360, 960},
    {'H', 4080, 960}, {'J', 4800, 960}, {'K', 5520, 960}, {'L', 6240, 960}, {'Y', 840, 1680},
    {'X', 1560, 1680}, {'C', 2280, 1680}, {'V', 3000, 1680}, {'B', 3720, 1680},
    {'N', 4440, 1680}, {'M', 5160, 1680}, {',', 5880, 1680},
};

// Both colours live in the palette, where `billentyű_Click` finds them again. Without the
// auto-fill a label would not paint its own background colour.
void színez(QLabel& l, const QColor& hát, const QColor& elő)
{
    QPalette p = l.palette();
    p.setColor(QPalette::Window, hát);
    p.setColor(QPalette::WindowText, elő);
    l.setPalette(p);
    l.setAutoFillBackground(true);
}

QFont timesFont(double pont)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pont);
    return f;
}

} // namespace

// The `QPointer` turns null by itself when the main window is destroyed, and `Form_Load` then
// falls back to the reference window.
QPointer<QWidget>& frm_dobszerkó::főablak()
{
    static QPointer<QWidget> ablak;
    return ablak;
}

void frm_dobszerkó::megnyitás(bool időkorláttal)
{
    QPointer<frm_dobszerkó> kit = &windows::window<frm_dobszerkó>();
    // The constructor has already started the countdown, so a kit without a limit must stop it
    // here, before `exec` blocks.
    if (!időkorláttal)
        kit->Timer_ablakbezárás.stop();
    kit->exec();
}

frm_dobszerkó::frm_dobszerkó() : Label1(this), Timer_ablakbezárás(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Dobszerkó"));
    setFont(timesFont(8.25));
    windows::setupFixedDialogOutOfTaskbar(*this, 7575, 6030);

    windows::place(&Label1, 1680, 3000, 4095, 2295);
    Label1.setFrameShape(QFrame::Box);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setFont(timesFont(72));
    Label1.setText(QStringLiteral("M"));

    for (const Kulcshely& h : kKulcsok) {
        auto l = std::make_unique<QLabel>(this);
        windows::place(l.get(), h.left, h.top, 735, 735);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(timesFont(24));
        l->setText(QString(QChar(h.kód)));
        // The labels have no click signal; the filter lets the dialog see their mouse presses.
        l->installEventFilter(this);
        // The map owns the label although the dialog is its parent too: the map is destroyed
        // before the `QWidget` base, and a deleted child leaves its parent's list, so it is not
        // deleted twice.
        billentyű[h.kód] = std::move(l);
    }

    Timer_ablakbezárás.setInterval(60000);
    Timer_ablakbezárás.setSingleShot(true);
    connect(&Timer_ablakbezárás, &QTimer::timeout, this, &frm_dobszerkó::Timer_ablakbezárás_Timer);
    // The collection is asked when the message is due, not when the kit is built, so whichever
    // collection is installed at that moment decides.
    üzenet = [](const QString& szöveg, std::int16_t tized) {
        if (auto saját = jutalom::gyűjtemény().időzített_üzenet)
            saját(szöveg, tized);
        else
            Module_hasznos::időzített_üzenet(szöveg, tized);
    };
    // Must follow the loop above: `Form_Load` scales the placed labels and dereferences the map
    // entry of each of the 27 codes.
    Form_Load();
    Timer_ablakbezárás.start();
}

void frm_dobszerkó::Form_Load()
{
    // Scaling comes first, because the centring below uses the outer size and the font search the
    // final height of the box.
    Module_hasznos::ablak_méretezés(*this, 0.7, jutalom::profil());

    QWidget* fő = főablak();
    QWidget* minta = fő ? fő : static_cast<QWidget*>(&windows::window<közös::frm_referencia>());
    setWindowIcon(minta->windowIcon());
    const QSizeF képernyő = windows::screenTwips();
    windows::moveWindow(this, képernyő.width() / 2 - windows::outerWidth(this) / 2,
                        képernyő.height() / 2 - windows::outerHeight(this) / 2);
    windows::setBackColor(this, windows::backColor(minta));

    rnd::randomize();
    // The separator matters: `dobhangok_kiosztása` joins folder and file name as they are.
    const QString mappa = paths::withSeparator(adatgyökér() + QStringLiteral("hangok/dob"));
    dobhangok = dobkészlet::dobhangok_kiosztása(mappa, paths::listFiles(mappa, {QStringLiteral("*.wav")}));
    // Every key gets its colours, also one the folder has no drum for.
    for (int kód : dobkészlet::kulcssorrend()) {
        // A draw of 0.25 gives 64 for the red part, and the character then gets 255 - 64 = 191.
        const int r = int(rnd::Int(rnd::next() * 256));
        const int g = int(rnd::Int(rnd::next() * 256));
        const int b = int(rnd::Int(rnd::next() * 256));
        const QColor hát(r, g, b);
        színez(*billentyű[kód], hát, dobkészlet::kiegészítő(hát));
    }

    betűméret_beállítás();
}

void frm_dobszerkó::betűméret_beállítás()
{
    // The search measures the line height of the font, not this text; the letter stays on show
    // until the first drum key replaces it.
    Label1.setText(QStringLiteral("Á"));
    const double magasság = windows::placeOf(&Label1).height;
    const double twipPerPixel = form::kTwipsPerInch / form::screenDotsPerInch();
    // Raised before it is measured, so 11 is the first size tried. At 96 dots per inch a pixel is
    // 1440 / 96 = 15 twips, and a box of 1500 twips takes the first size whose line reaches 100
    // pixels.
    int pont = 10;
    // A font whose line never grows would loop for ever; the largest size
    // the fitting procedures try ends the search as well.
    while (pont < windows::kLargestPoints) {
        ++pont;
        const QFontMetricsF m(timesFont(pont));
        if (m.height() * twipPerPixel >= magasság)
            break;
    }
    Label1.setFont(timesFont(pont));
    // That first size's line is a few pixels taller than the inside of the
    // framed box and would lose the accent of "Á": the box grows about its
    // middle to hold the whole line.
    const int hiány = QFontMetrics(Label1.font()).height() - Label1.contentsRect().height();
    // The odd pixel goes to the top: with 5 missing, the upper edge rises by 3 and the lower one
    // sinks by 2.
    if (hiány > 0)
        Label1.setGeometry(Label1.geometry().adjusted(0, -(hiány + 1) / 2, 0, hiány / 2));
}

// `index` is a caption code (44 or 65 to 90); a code without a label changes nothing. The display
// is updated before the drum is looked up, so a key without a file still shows its character.
void frm_dobszerkó::billentyű_Click(int index)
{
    const auto kulcs = billentyű.find(index);
    if (kulcs == billentyű.end())
        return;
    const QPalette p = kulcs->second->palette();
    const QColor hát = p.color(QPalette::Window);
    const QColor elő = p.color(QPalette::WindowText);
    Label1.setText(QString(QChar(index)));
    színez(Label1, elő, hát);
    windows::setBackColor(this, hát);
    const auto hang = dobhangok.find(index);
    if (hang != dobhangok.end())
        Module_hasznos::hang_lejátszás(hang->second);
}

void frm_dobszerkó::Form_KeyDown(int KeyCode, int)
{
    if (KeyCode == dobkészlet::kEsc) {
        bezárás();
        return;
    }
    // `dobkulcs` turns 188 into 44, keeps the letters and gives 0 for the rest, which ends here
    // without effect.
    if (const int kulcs = dobkészlet::dobkulcs(KeyCode))
        billentyű_Click(kulcs);
}

void frm_dobszerkó::Timer_ablakbezárás_Timer()
{
    Timer_ablakbezárás.stop();
    // The message can run its own event loop, in which the kit may be closed and destroyed; the
    // guarded pointer tells whether `this` still exists. The 150 is in tenths of a second, so 15
    // seconds.
    QPointer<frm_dobszerkó> önmaga(this);
    üzenet(kIdőlejárt, 150);
    if (önmaga)
        bezárás();
}

void frm_dobszerkó::bezárás()
{
    Timer_ablakbezárás.stop();
    // Only the instance held in the single-window slot is unloaded; a kit created in another way
    // belongs to its creator and is just hidden, which also ends a running `exec`.
    if (windows::loadedSlot<frm_dobszerkó>() == this)
        windows::unload<frm_dobszerkó>();
    else
        hide();
}

// The base handler is not called, so the dialog's built-in treatment of Enter and Esc stays out
// and each key takes the one path through `Form_KeyDown`.
void frm_dobszerkó::keyPressEvent(QKeyEvent* e)
{
    Form_KeyDown(dobkészlet::billentyűkód(*e), int(e->modifiers() & Qt::ShiftModifier ? 1 : 0));
    e->accept();
}

void frm_dobszerkó::closeEvent(QCloseEvent* e)
{
    e->accept();
    bezárás();
}

void frm_dobszerkó::reject()
{
    bezárás();
}

// A press on a key is consumed by returning true; other events, and presses on other widgets, go
// on to the base class.
bool frm_dobszerkó::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (const auto& [kód, l] : billentyű) {
            if (l.get() == watched) {
                billentyű_Click(kód);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}
