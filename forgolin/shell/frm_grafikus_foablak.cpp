#include "forgolin/shell/frm_grafikus_foablak.h"

#include "forgolin/kozos/gyujtemeny.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/shell/foablak_menu.h"
#include "forgolin/shell/frm_foablak_beallitasok.h"
#include "platform/form.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/kepelokeszites.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/fitted_sizes.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <future>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#include <utility>
#endif
#include <vector>

namespace forgolin {

namespace {

const QColor kKék(0, 0, 255);
const QColor kHalványKék(128, 128, 192);

// The map first, then the twenty pictures, then the twenty silhouettes.
std::vector<játékkészlet::Képkérés> képkérések()
{
    std::vector<játékkészlet::Képkérés> kérések{{főablakkép(QStringLiteral("háttér.wmf"))}};
    for (const Feladat& f : feladatok())
        kérések.push_back({főablakkép(f.kép + QStringLiteral(".wmf")), !f.játék});
    for (const Feladat& f : feladatok())
        kérések.push_back({főablakkép(f.kép + QStringLiteral("_kiemelés.wmf"))});
    return kérések;
}

játékkészlet::Képelőkészítés& előre_dekódolt()
{
    static játékkészlet::Képelőkészítés csomag;
    return csomag;
}

QPixmap pixmap(QImage kép) { return kép.isNull() ? QPixmap() : QPixmap::fromImage(std::move(kép)); }

} // namespace

frm_grafikus_főablak::frm_grafikus_főablak()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      menüsor(this), mnu_fájl(QStringLiteral("Fájl"), this),
      mnu_jutalom(QStringLiteral("Jutalomjáték"), this), mnu_súgó(QStringLiteral("Súgó"), this),
      ügyfélterület(this)
{
    setWindowTitle(QStringLiteral("Lomirka Forgolin"));
    // The map is the client area under the menu bar, every game on it.
    windows::setupWindow(this, 8445, 6105, windows::BorderStyle::fixedSingle);
    // The program's own window, which every desktop lists and focuses; it
    // has no minimise button, and says so through its buttons alone.
    windows::showAsMainWindow(*this);
    ügyfélterület.setMouseTracking(true);
    ügyfélterület.installEventFilter(this);

    mnu_fájl_főablak_beáll = mnu_fájl.addAction(QStringLiteral("Főablak beállításai"));
    mnu_fájl_eseményhang_beáll = mnu_fájl.addAction(QStringLiteral("Eseményhangok beállítása"));
    mnu_fájl_zene_beáll = mnu_fájl.addAction(QStringLiteral("Zenei beállítások"));
    mnu_fájl.addSeparator();
    mnu_fájl_kilép = mnu_fájl.addAction(QStringLiteral("Kilép"));
    mnu_jutalom_dobolás = mnu_jutalom.addAction(QStringLiteral("Dobolás időkorlát nélkül"));
    mnu_jutalom_rajz = mnu_jutalom.addAction(QStringLiteral("Rajzolás időkorlát nélkül"));
    mnu_súgó_súgó = mnu_súgó.addAction(QStringLiteral("Súgó"));
    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_jutalom);
    menüsor.addMenu(&mnu_súgó);
    using F = frm_grafikus_főablak;
    connect(mnu_fájl_főablak_beáll, &QAction::triggered, this, &F::mnu_fájl_főablak_beáll_Click);
    connect(mnu_fájl_eseményhang_beáll, &QAction::triggered, this, &F::mnu_fájl_eseményhang_beáll_Click);
    connect(mnu_fájl_zene_beáll, &QAction::triggered, this, &F::mnu_fájl_zene_beáll_Click);
    connect(mnu_fájl_kilép, &QAction::triggered, this, &F::mnu_fájl_kilép_Click);
    connect(mnu_jutalom_dobolás, &QAction::triggered, this, &F::mnu_jutalom_dobolás_Click);
    connect(mnu_jutalom_rajz, &QAction::triggered, this, &F::mnu_jutalom_rajz_Click);
    connect(mnu_súgó_súgó, &QAction::triggered, this, &F::mnu_súgó_súgó_Click);

    QFont felirat_betű(QStringLiteral("Times New Roman"));
    felirat_betű.setPointSizeF(8.25);
    const std::vector<Feladat>& tábla = feladatok();
    for (std::size_t k = 0; k < std::size_t(kFeladatszám); ++k) {
        const Feladat& f = tábla[k];
        QLabel& h = háttér[k];
        QLabel& p = img_játék[k];
        QLabel& c = lbl_feladat[k];
        for (QLabel* l : {&h, &p, &c}) {
            l->setParent(&ügyfélterület);
            l->setMouseTracking(true);
        }
        windows::place(&h, f.kép_hely);
        windows::place(&p, f.kép_hely);
        // Wide enough for any caption until the caption is fitted.
        windows::place(&c, f.felirat_hely.left, f.felirat_hely.top, 1800, f.felirat_hely.height);
        h.setScaledContents(true);
        p.setScaledContents(true);
        h.setVisible(false);
        c.setText(f.felirat);
        c.setTextFormat(Qt::PlainText);
        c.setAlignment(Qt::AlignCenter);
        c.setFont(felirat_betű);
        c.setFrameShape(QFrame::Box);
        c.setLineWidth(1);
        játékkészlet::játékhely(p, c, bool(f.játék), this);
    }

    // Every label over every picture, every picture over every silhouette,
    // whichever game each belongs to.
    for (QLabel& p : img_játék)
        p.raise();
    for (QLabel& c : lbl_feladat)
        c.raise();

    // The window is fitted to its controls, the names among them: sized
    // first as they will stand, so that the map takes its share of the
    // screen and no name stretches the layout past its pictures. Their
    // sizes fitted at an earlier start are kept, in both places.
    std::optional<windows::KeptFittedSizes> megőrzött(std::in_place, QStringLiteral("forgolin"));
    const std::array<int, kFeladatszám> szélességek = tervezett_szélességek();
    for (std::size_t k = 0; k < std::size_t(kFeladatszám); ++k) {
        const Feladat& f = tábla[k];
        windows::place(&lbl_feladat[k], f.felirat_hely.left, f.felirat_hely.top,
                       form::pixelsToTwips(szélességek[k]), f.felirat_hely.height);
    }
    ablak_méretezés(*this, 0.8);
    ablak_formázás(*this);
    // The pictures' sizes are known now: they are scaled to them in the
    // background while the names are fitted, not by each label at the first
    // paint. The map is drawn as it is, and a silhouette is scaled by its
    // label when it is first pointed at, as before: scaled ahead too, they
    // kept the window waiting for them.
    std::vector<QSize> méretek{QSize()};
    for (const QLabel& p : img_játék)
        méretek.push_back(p.size());
    std::future<játékkészlet::Képelőkészítés::Méretezve> képek_jönnek =
        előre_dekódolt().méretezve(képkérések(), std::move(méretek));
    feladatnevek_illesztése();
    megőrzött.reset();
    // Fitted to the scaled places, a name may still come out a few pixels
    // wider than its layout width foretold: the map then grows to hold it
    // rather than cut it at its edge.
    QRect nevek;
    for (const QLabel& c : lbl_feladat)
        nevek |= c.geometry();
    const double jobbra = form::pixelsToTwips(nevek.right() + 1) + 120;
    const double lent = form::pixelsToTwips(nevek.bottom() + 1) + 120;
    if (jobbra > windows::scaleWidth(this) || lent > windows::scaleHeight(this)) {
        const QSizeF volt(windows::scaleWidth(this), windows::scaleHeight(this));
        windows::setClientSize(this, std::max(jobbra, volt.width()), std::max(lent, volt.height()));
        // Still centred as styling left it.
        windows::moveWindow(this,
                            std::max(0.0, windows::windowLeft(this) - (windows::scaleWidth(this) - volt.width()) / 2),
                            std::max(0.0, windows::windowTop(this) - (windows::scaleHeight(this) - volt.height()) / 2));
    }
    windows::placeMenuBar(this, menüsor, ügyfélterület);

    játékkészlet::Képelőkészítés::Méretezve képek = képek_jönnek.get();
    ügyfélterület.kép = pixmap(képek.kép(0, QSize()));
    for (std::size_t k = 0; k < std::size_t(kFeladatszám); ++k) {
        img_játék[k].setPixmap(pixmap(képek.kép(k + 1, img_játék[k].size())));
        háttér[k].setPixmap(pixmap(képek.kép(k + 1 + std::size_t(kFeladatszám), QSize())));
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void frm_grafikus_főablak::képek_előkészítése()
{
    std::vector<játékkészlet::Képkérés> kérések = képkérések();
    QString gyorstár = játékkészlet::főablakképek_gyorstára(QStringLiteral("forgolin"), kérések);
    előre_dekódolt().előkészítés(std::move(kérések), std::move(gyorstár));
}

std::array<int, kFeladatszám> frm_grafikus_főablak::tervezett_szélességek()
{
    // Fitted at the places as designed, the names only lend the layout
    // their widths: the sizes they take there are never drawn, yet each
    // costs a font engine, a good share of the start. The widths are kept
    // with the fitted sizes and fitted afresh when the fonts change or
    // anything the fitting there depends on: every name and place (a name
    // gives way to its right neighbour), the rule, the screen's pixels, and
    // the way they are fitted there (the number in the key goes up when
    // feladatnevek_illesztése changes).
    std::array<int, kFeladatszám> szélességek{};
    windows::FittedSizes* megőrzött = windows::keptFittedSizes();
    if (&windows::measurer() != &windows::qtMeasurer())
        megőrzött = nullptr;  // a test's fake font has no files to tell it by
    const QFont betű = lbl_feladat[0].font();
    const QByteArray betűk = megőrzött ? windows::fontFingerprint(betű) : QByteArray();
    QString helyek = QStringLiteral("%1 %2 %3 %4\n")
                         .arg(profil().captionShare)
                         .arg(profil().captionRule.startPoints)
                         .arg(int(profil().captionRule.stepBack))
                         .arg(devicePixelRatioF());
    for (const Feladat& f : feladatok())
        helyek += QStringLiteral("%1\t%2 %3 %4\n")
                      .arg(f.felirat)
                      .arg(f.felirat_hely.left)
                      .arg(f.felirat_hely.top)
                      .arg(f.felirat_hely.height);
    // Told by a digest: twenty copies of the whole table would make the
    // kept file several times larger, and every start reads it.
    const QString kulcs =
        QStringLiteral("Feliratszélesség a tervezett helyen, 1. változat, ")
        + QString::fromLatin1(QCryptographicHash::hash(helyek.toUtf8(), QCryptographicHash::Sha1).toHex())
        + QLatin1Char(' ');
    const auto kérdés = [&](std::size_t k) {
        return windows::FitQuestion{betű.family(), betű.weight(), betű.italic(),
                                    kulcs + QString::number(k), double(lbl_feladat[k].width()),
                                    double(lbl_feladat[k].height()), profil().captionRule};
    };
    bool mind = megőrzött != nullptr;
    for (std::size_t k = 0; mind && k < std::size_t(kFeladatszám); ++k) {
        const std::optional<int> ismert = megőrzött->find(kérdés(k), betűk);
        mind = ismert.has_value();
        szélességek[k] = ismert.value_or(0);
    }
    if (mind)
        return szélességek;
    std::vector<windows::FitQuestion> kérdések;
    for (std::size_t k = 0; k < std::size_t(kFeladatszám); ++k)
        kérdések.push_back(kérdés(k));
    feladatnevek_illesztése();
    for (std::size_t k = 0; k < std::size_t(kFeladatszám); ++k) {
        szélességek[k] = lbl_feladat[k].width();
        if (megőrzött)
            megőrzött->keep(kérdések[k], betűk, szélességek[k]);
    }
    return szélességek;
}

void frm_grafikus_főablak::feladatnevek_illesztése()
{
    for (std::size_t k = 0; k < std::size_t(kFeladatszám); ++k) {
        QLabel& c = lbl_feladat[k];
        szöveg_illesztés(c, QString());
        c.adjustSize();
        kiemelés(int(k), false);
    }
    // Fitted to their height, two captions side by side on the map can run
    // into each other ("Merre mutat?" into "Rövid-hosszú"): the left one
    // gives way, a point at a time, until it ends before its neighbour.
    for (QLabel& c : lbl_feladat) {
        for (const QLabel& szomszéd : lbl_feladat) {
            while (&szomszéd != &c && szomszéd.x() > c.x() && c.geometry().intersects(szomszéd.geometry())
                   && c.font().pointSizeF() > 6) {
                QFont kisebb = c.font();
                kisebb.setPointSizeF(kisebb.pointSizeF() - 1);
                c.setFont(kisebb);
                c.adjustSize();
            }
        }
    }
}

bool frm_grafikus_főablak::halvány(int index) const
{
    return index < 0 || index >= kFeladatszám || !feladatok()[std::size_t(index)].játék;
}

int frm_grafikus_főablak::kiemelt() const
{
    for (int i = 0; i < kFeladatszám; ++i)
        if (háttér[std::size_t(i)].isVisibleTo(&ügyfélterület))
            return i;
    return -1;
}

void frm_grafikus_főablak::kiemelés(int index, bool be)
{
    const std::size_t k = std::size_t(index);
    háttér[k].setVisible(be);
    QLabel& c = lbl_feladat[k];
    // Opaque, the label's back colour shows behind its text.
    QPalette pal = c.palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    pal.setColor(QPalette::WindowText, halvány(index) ? kHalványKék : kKék);
    c.setPalette(pal);
    c.setAutoFillBackground(be);
}

int frm_grafikus_főablak::feladatOf(QObject* watched) const
{
    for (int i = 0; i < kFeladatszám; ++i) {
        const std::size_t k = std::size_t(i);
        if (watched == &img_játék[k] || watched == &lbl_feladat[k])
            return i;
    }
    return -1;
}

bool frm_grafikus_főablak::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &ügyfélterület) {
        // A move over a game's picture, label or shown silhouette comes up
        // here too; only the bare map counts as leaving.
        if (event->type() == QEvent::MouseMove
            && !ügyfélterület.childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            Form_MouseMove();
        return QDialog::eventFilter(watched, event);
    }
    const int i = feladatOf(watched);
    if (i < 0)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        img_játék_MouseMove(i);
    } else if (játékkészlet::bal_kattintás(watched, event)) {
        if (watched == &img_játék[std::size_t(i)])
            img_játék_Click(i);
        else
            lbl_feladat_Click(i);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_grafikus_főablak::img_játék_MouseMove(int index)
{
    // A game that is not there does not light up: it would promise a game.
    if (halvány(index) || kiemelt() == index)
        return;
    for (int j = 0; j < kFeladatszám; ++j)
        kiemelés(j, j == index);
    if (windows::window<közös::frm_hangbeáll>().chk_hang_a_főablakban.isChecked())
        Module_hasznos::hang_lejátszás(adatgyökér() + QStringLiteral("forgol/grafhang.wav"));
}

void frm_grafikus_főablak::Form_MouseMove()
{
    for (int j = 0; j < kFeladatszám; ++j)
        if (háttér[std::size_t(j)].isVisibleTo(&ügyfélterület))
            kiemelés(j, false);
}

void frm_grafikus_főablak::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!std::exchange(festett_, true))
        QTimer::singleShot(0, this, [] { Module_hasznos::képadatbázis_átvétel(); });
}

void frm_grafikus_főablak::img_játék_Click(int index)
{
    // A manager may bring the window over a game and give it the clicks:
    // one game at a time.
    if (közös::játék_fut())
        return;
    setCursor(Qt::WaitCursor);
    // The games draw from the picture table.
    Module_hasznos::képadatbázis_átvétel();
    if (!halvány(index)) {
        const játékkészlet::Játék& j = feladatok()[std::size_t(index)].játék;
        if (QWidget* ablak = j.betöltés())
            közös::játék_megjelenítés(*ablak, j.kiürítés, this);
    }
    unsetCursor();
}

void frm_grafikus_főablak::mnu_fájl_főablak_beáll_Click()
{
    windows::window<frm_főablak_beállítások>().exec();
    // Closed by its close box, the dialog is gone, and the switch is read
    // again from the file.
    if (!windows::window<frm_főablak_beállítások>().chk_grafikus_főablak.isChecked())
        done(QDialog::Accepted);
}

void frm_grafikus_főablak::mnu_fájl_eseményhang_beáll_Click()
{
    windows::window<közös::frm_hangbeáll>().exec();
}

void frm_grafikus_főablak::mnu_fájl_zene_beáll_Click() { Module_hasznos::zenebeállítás_megnyitása(); }

void frm_grafikus_főablak::mnu_fájl_kilép_Click() { done(QDialog::Accepted); }

void frm_grafikus_főablak::closeEvent(QCloseEvent* event)
{
    event->accept();
    mnu_fájl_kilép_Click();
}

void frm_grafikus_főablak::mnu_jutalom_dobolás_Click() { dobolás_időkorlát_nélkül(); }

void frm_grafikus_főablak::mnu_jutalom_rajz_Click() { rajzolás_időkorlát_nélkül(); }

void frm_grafikus_főablak::mnu_súgó_súgó_Click() { főablak_súgó(); }

} // namespace forgolin
