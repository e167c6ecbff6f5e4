#include "zendro/shell/frm_foablak.h"

#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/foablak_csempe.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/kepelokeszites.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/fitted_sizes.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "platform/large_image.h"
#include "platform/paths.h"
#include "zendro/shell/global.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <future>
#include <utility>
#include <vector>

namespace zendro {

namespace {

QString artPath(const QString& name)
{
    return paths::local(adatgyökér() + kGyűjteménymappa + QStringLiteral("foablak/") + name);
}

const QColor kFeliratHáttér(240, 240, 240);  // the standard back colour

// The background first, then each tile's picture in the table's order; a
// tile whose game is not there yet is faded.
std::vector<játékkészlet::Képkérés> képfájlok()
{
    std::vector<játékkészlet::Képkérés> fájlok{{artPath(QStringLiteral("háttér.png"))}};
    for (const Csempe& t : csempék())
        fájlok.push_back({artPath(t.kép + QStringLiteral(".png")), !t.játék});
    return fájlok;
}

játékkészlet::Képelőkészítés& előre_dekódolt()
{
    static játékkészlet::Képelőkészítés csomag;
    return csomag;
}

} // namespace

frm_főablak::frm_főablak()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint),
      menüsor(this), mnu_fájl(QStringLiteral("&Fájl"), this),
      mnu_beállítások(QStringLiteral("&Beállítások"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      ügyfélterület(this)
{
    ügyfélterület.alap = Qt::black;
    setWindowTitle(QStringLiteral("Lomirka Zendró"));
    windows::setupWindow(this, 12285, 7695, windows::BorderStyle::fixedSingle);
    // The program's own window, which every desktop lists and focuses.
    windows::showAsMainWindow(*this);

    mnu_fájl_kilépés = mnu_fájl.addAction(QStringLiteral("&Kilépés"));
    mnu_beállítások_zeneibeáll = mnu_beállítások.addAction(QStringLiteral("&Zenebeállítások"));
    mnu_beáll_hangbeáll = mnu_beállítások.addAction(QStringLiteral("&Hangbeálllítások"));
    mnu_súgó_súgó = mnu_súgó.addAction(QStringLiteral("&Súgó"));
    mnu_súgó_súgó->setShortcut(QKeySequence(Qt::Key_F1));
    mnu_súgó_súgó->setShortcutContext(Qt::WindowShortcut);
    addAction(mnu_súgó_súgó);
    // The window is black; its menu bar keeps the desktop's own colours.
    QPalette menüszín = QApplication::palette(&menüsor);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                     QPalette::ButtonText, QPalette::Base, QPalette::Text})
        menüszín.setColor(role, menüszín.color(role));  // set, so the black window does not leak in
    menüsor.setPalette(menüszín);
    menüsor.setAutoFillBackground(true);
    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_beállítások);
    menüsor.addMenu(&mnu_súgó);
    connect(mnu_fájl_kilépés, &QAction::triggered, this, &frm_főablak::mnu_fájl_kilépés_Click);
    connect(mnu_beállítások_zeneibeáll, &QAction::triggered, this,
            &frm_főablak::mnu_beállítások_zeneibeáll_Click);
    connect(mnu_beáll_hangbeáll, &QAction::triggered, this, &frm_főablak::mnu_beáll_hangbeáll_Click);
    connect(mnu_súgó_súgó, &QAction::triggered, this, &frm_főablak::mnu_súgó_súgó_Click);

    QFont felirat_betű(QStringLiteral("Times New Roman"));
    felirat_betű.setPointSizeF(8.25);
    const std::vector<Csempe>& tábla = csempék();
    for (int i = 0; i < kCsempeszám; ++i) {
        const std::size_t k = std::size_t(i);
        const Csempe& t = tábla[k];
        QLabel& h = háttér[k];
        QLabel& p = kép[k];
        QLabel& c = Label_felirat[k];
        for (QLabel* l : {&h, &p, &c}) {
            l->setParent(&ügyfélterület);
            l->setMouseTracking(true);
        }
        windows::place(&h, t.kép_hely);
        windows::place(&p, t.kép_hely);
        windows::place(&c, t.felirat_hely);
        h.setScaledContents(true);
        p.setScaledContents(true);
        h.setVisible(false);
        c.setText(t.felirat);
        c.setTextFormat(Qt::PlainText);
        c.setAlignment(Qt::AlignCenter);
        c.setFont(felirat_betű);
        QPalette pal = c.palette();
        pal.setColor(QPalette::WindowText, t.játék ? QColor(Qt::black) : QColor(96, 96, 96));
        c.setPalette(pal);
        játékkészlet::játékhely(p, c, bool(t.játék), this);
    }

    // Step 1: scaled to 0.9 of the screen, then styled.
    Module_hasznos::ablak_méretezés(*this, 0.9);
    Module_hasznos::ablak_formázás(*this);
    // Step 2: the styling gave it the reference colour.
    windows::setBackColor(this, Qt::black);
    // The tiles' sizes are known now: their pictures are scaled to them in
    // the background while the captions are fitted, not by each label at
    // the first paint. The picture under the tiles is drawn as it is.
    std::vector<QSize> méretek{QSize()};
    for (const QLabel& p : kép)
        méretek.push_back(p.size());
    std::future<játékkészlet::Képelőkészítés::Méretezve> képek_jönnek =
        előre_dekódolt().méretezve(képfájlok(), std::move(méretek));
    // Step 3. The captions' sizes fitted at an earlier start are kept.
    {
        const windows::KeptFittedSizes megőrzött(QStringLiteral("zendro"));
        for (int i = 0; i < kCsempeszám; ++i) {
            const std::size_t k = std::size_t(i);
            Module_hasznos::szöveg_illesztés(Label_felirat[k], QString());
            setOpaque(Label_felirat[k], false);
            windows::place(&háttér[k], windows::placeOf(&kép[k]));
            if (Label_felirat[k].text() == kHelyőrző) {
                for (QLabel* l : {&Label_felirat[k], &kép[k], &háttér[k]})
                    l->setVisible(false);
            }
        }
    }
    menü_igazítás();
    // The pictures come last: their decoding and scaling run in the
    // background, and the captions' fitting (the process's first font work)
    // goes on meanwhile instead of after it.
    játékkészlet::Képelőkészítés::Méretezve képek = képek_jönnek.get();
    ügyfélterület.kép = QPixmap::fromImage(képek.kép(0, QSize()));
    for (std::size_t k = 0; k < std::size_t(kCsempeszám); ++k)
        kép[k].setPixmap(QPixmap::fromImage(képek.kép(k + 1, kép[k].size())));
    // The rewards take their icon, colour and size from this window.
    frm_rajz::főablak() = this;
    frm_dobszerkó::főablak() = this;
}

void frm_főablak::képek_előkészítése()
{
    std::vector<játékkészlet::Képkérés> kérések = képfájlok();
    QString gyorstár = játékkészlet::főablakképek_gyorstára(QStringLiteral("zendro"), kérések);
    előre_dekódolt().előkészítés(std::move(kérések), std::move(gyorstár));
}

void frm_főablak::menü_igazítás() { windows::placeMenuBar(this, menüsor, ügyfélterület); }

bool frm_főablak::halvány(int index) const
{
    return index < 0 || index >= kCsempeszám || !csempék()[std::size_t(index)].játék;
}

void frm_főablak::setOpaque(QLabel& label, bool opaque)
{
    if (opaque) {
        windows::setBackColor(&label, kFeliratHáttér);
        label.setFrameShape(QFrame::Box);
        label.setLineWidth(1);
    } else {
        label.setAutoFillBackground(false);
        label.setFrameShape(QFrame::NoFrame);
    }
}

int frm_főablak::tileOf(QObject* watched) const
{
    for (int i = 0; i < kCsempeszám; ++i) {
        const std::size_t k = std::size_t(i);
        if (watched == &kép[k] || watched == &Label_felirat[k])
            return i;
    }
    return -1;
}

int frm_főablak::kiemelt() const
{
    for (int i = 0; i < kCsempeszám; ++i)
        if (háttér[std::size_t(i)].isVisibleTo(&ügyfélterület))
            return i;
    return -1;
}

bool frm_főablak::eventFilter(QObject* watched, QEvent* event)
{
    const int tile = tileOf(watched);
    if (tile < 0)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        kép_MouseMove(tile);
    } else if (játékkészlet::bal_kattintás(watched, event)) {
        if (watched == &kép[std::size_t(tile)])
            kép_Click(tile);
        else
            Label_felirat_Click(tile);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_főablak::kép_MouseMove(int index)
{
    // A tile without its game does not light up: it would promise a game.
    if (halvány(index))
        return;
    for (int i = 0; i < kCsempeszám; ++i) {
        const std::size_t k = std::size_t(i);
        const bool on = i == index;
        // A highlight is read the first time it is needed.
        if (on && háttér[k].pixmap().isNull())
            háttér[k].setPixmap(QPixmap::fromImage(
                large_image::read(artPath(csempék()[k].kép + QStringLiteral("_kiemelés.png")))));
        if (háttér[k].isVisibleTo(&ügyfélterület) != on)
            háttér[k].setVisible(on);
        setOpaque(Label_felirat[k], on);
    }
}

void frm_főablak::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!std::exchange(festett_, true))
        QTimer::singleShot(0, this, [] { Module_hasznos::képadatbázis_átvétel(); });
}

void frm_főablak::kép_Click(int index)
{
    // A manager may bring the window over a game and give it the clicks:
    // one game at a time.
    if (közös::játék_fut())
        return;
    setCursor(Qt::WaitCursor);
    // The games draw from the picture table.
    Module_hasznos::képadatbázis_átvétel();
    if (!halvány(index)) {
        const Játék& j = csempék()[std::size_t(index)].játék;
        if (QWidget* ablak = j.betöltés())
            játék_indítás(*ablak, j.kiürítés);
    }
    unsetCursor();
}

void frm_főablak::játék_indítás(QWidget& játék, const std::function<void()>& kiürítés)
{
    közös::játék_megjelenítés(játék, kiürítés, this);
}

void frm_főablak::mnu_fájl_kilépés_Click() { done(QDialog::Accepted); }

void frm_főablak::closeEvent(QCloseEvent* event)
{
    event->accept();
    mnu_fájl_kilépés_Click();
}

void frm_főablak::mnu_beállítások_zeneibeáll_Click() { Module_hasznos::zenebeállítás_megnyitása(); }

void frm_főablak::mnu_beáll_hangbeáll_Click() { windows::window<közös::frm_hangbeáll>().exec(); }

void frm_főablak::mnu_súgó_súgó_Click() { játékkészlet::súgó_megnyitás(kSúgóKezdőlap); }

} // namespace zendro
