#include "forgolin/kozos/frm_iranyvalaszto.h"

#include "forgolin/kozos/hasznos.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMouseEvent>
#include <limits>

namespace forgolin {

namespace {

const QString kJobbra = QStringLiteral("Jobbra");
const QString kBalra = QStringLiteral("Balra");
const QString kVége = QStringLiteral("Vége");
// The window's width less the three labels' width, in twips.
constexpr double kCímkeszegély = 100;

// The window's place in twips, in the order of the file.
struct Irányhely {
    int bal = 0;
    int fent = 0;
    int szélesség = 0;
    int magasság = 0;
    void mezők(játékkészlet::Beállításmezők& m)
    {
        constexpr int kHatár = std::numeric_limits<int>::max();
        m.szám(bal, -kHatár, kHatár).szám(fent, -kHatár, kHatár).szám(szélesség, 0, kHatár).szám(magasság, 0, kHatár);
    }
};

// A place saved on another screen, or edited by hand, could put the window
// where nobody can reach it: then the default place is taken. The window
// must also be wider than its border and the labels' margin, or the labels
// would have no width to lay the words out in. The sums are taken in 64
// bits: numbers near the limit of the file's values must not wrap round
// into a place that looks as if it were on the screen.
bool a_képernyőn(const Irányhely& h)
{
    const QSizeF képernyő = windows::screenTwips();
    const QSizeF keret = windows::frameOf(windows::BorderStyle::sizable);
    const qint64 jobb = qint64(h.bal) + h.szélesség;
    const qint64 lent = qint64(h.fent) + h.magasság;
    return h.szélesség > keret.width() + kCímkeszegély && h.magasság > keret.height() && h.bal >= 0
           && h.fent >= 0 && double(jobb) <= képernyő.width() && double(lent) <= képernyő.height();
}

} // namespace

QString frm_irányválasztó::helyfájl() { return játékkészlet::beállításfájl(QStringLiteral("irány.ini")); }

frm_irányválasztó::frm_irányválasztó()
{
    setWindowTitle(QStringLiteral("Irányválasztó"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    windows::keepOutOfTaskbar(*this);
    setModal(true);
    const QSizeF keret = windows::frameOf(windows::BorderStyle::sizable);
    windows::setupWindow(this, 1830 - keret.width(), 735 - keret.height(), windows::BorderStyle::sizable);

    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(8.25);
    for (QLabel& l : cmd_iránygomb) {
        l.setParent(this);
        l.setFrameShape(QFrame::Box);
        l.setAlignment(Qt::AlignCenter);
        l.setFont(betű);
        // The window takes the clicks, so that a label answers wherever it
        // is hit.
        l.setAttribute(Qt::WA_TransparentForMouseEvents);
        windows::place(&l, 0, 0, 600, 240);
    }

    Irányhely h;
    if (QFile::exists(paths::local(helyfájl())) && játékkészlet::olvasás(h, helyfájl()) && a_képernyőn(h)) {
        windows::setOuterSize(this, h.szélesség, h.magasság);
        windows::moveWindow(this, h.bal, h.fent);
        elrendezés();
        címkeszínek();
    } else {
        alaphely();
    }
}

void frm_irányválasztó::alaphely()
{
    ablak_méretezés(*this, 0.1);
    elrendezés();
    ablak_formázás(*this);
    windows::moveWindow(this, windows::windowLeft(this), 0);
    címkeszínek();
}

void frm_irányválasztó::címkeszínek()
{
    // The words stand on the system's window colour, whatever colour the
    // styling gives the window around them.
    for (QLabel& l : cmd_iránygomb) {
        QPalette p = l.palette();
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
        p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Text));
        l.setPalette(p);
        l.setAutoFillBackground(true);
    }
}

void frm_irányválasztó::elrendezés()
{
    elrendezés_közben_ = true;
    const double szélesség = (windows::outerWidth(this) - kCímkeszegély) / 3;
    const QFont& alap = cmd_iránygomb[0].font();
    const int pont = windows::fitPoints(windows::measurer(), alap, kJobbra, 0.9 * szélesség,
                                        std::numeric_limits<double>::max(), {6, false});
    const double magasság = 1.1 * windows::measurer().measure(alap, pont, kJobbra).height;
    const double bal[4] = {0, szélesség, 2 * szélesség, szélesség};
    const double fent[4] = {magasság, 0, magasság, 2 * magasság};
    for (std::size_t i = 0; i < cmd_iránygomb.size(); ++i) {
        QFont f = cmd_iránygomb[i].font();
        f.setPointSize(pont);
        cmd_iránygomb[i].setFont(f);
        windows::place(&cmd_iránygomb[i], bal[i], fent[i], szélesség, magasság);
    }
    windows::setOuterSize(this, windows::outerWidth(this), 3 * magasság + 350);
    elrendezés_közben_ = false;
}

void frm_irányválasztó::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (elrendezés_közben_)
        return;
    // A drag by the user: the new width counts, the height follows the
    // labels again.
    const int szélesség = form::pixelsToTwips(width());
    if (windows::toPixels(windows::scaleWidth(this)) != width())
        windows::setClientSize(this, szélesség, windows::scaleHeight(this));
    elrendezés();
}

void frm_irányválasztó::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (QLabel& l : cmd_iránygomb) {
        l.hide();
        l.clear();
    }
    rnd::randomize();
    const int i = rnd::below(4);
    // The other word takes one of the three places left, each equally likely.
    int j = rnd::below(3);
    if (j >= i)
        ++j;
    cmd_iránygomb[std::size_t(i)].setText(kJobbra);
    cmd_iránygomb[std::size_t(i)].show();
    cmd_iránygomb[std::size_t(j)].setText(kBalra);
    cmd_iránygomb[std::size_t(j)].show();
    Tag = kVége;
    activateWindow();
    setFocus();
}

void frm_irányválasztó::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < int(cmd_iránygomb.size()); ++i) {
        const QLabel& l = cmd_iránygomb[std::size_t(i)];
        if (l.isVisible() && l.geometry().contains(event->position().toPoint())) {
            cmd_iránygomb_Click(i);
            return;
        }
    }
    QDialog::mousePressEvent(event);
}

void frm_irányválasztó::cmd_iránygomb_Click(int index)
{
    const QLabel& l = cmd_iránygomb[std::size_t(index)];
    if (!l.isVisible())
        return;
    Tag = l.text();
    hide();
}

void frm_irányválasztó::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Tag.clear();
    irányválasztó_kiürítés();
}

QString irány_bekérés()
{
    frm_irányválasztó& ablak = windows::window<frm_irányválasztó>();
    ablak.exec();
    // Closed by its close box: the window is gone, and a fresh one would
    // hold no choice.
    if (!windows::isLoaded<frm_irányválasztó>())
        return {};
    return ablak.Tag;
}

void irányválasztó_kiürítés()
{
    if (!windows::isLoaded<frm_irányválasztó>())
        return;
    frm_irányválasztó& ablak = windows::window<frm_irányválasztó>();
    Irányhely h{int(std::lround(windows::windowLeft(&ablak))), int(std::lround(windows::windowTop(&ablak))),
                int(std::lround(windows::outerWidth(&ablak))), int(std::lround(windows::outerHeight(&ablak)))};
    játékkészlet::írás(h, frm_irányválasztó::helyfájl());
    windows::unload<frm_irányválasztó>();
}

} // namespace forgolin
