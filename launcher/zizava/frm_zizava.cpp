#include "launcher/zizava/frm_zizava.h"

#include "launcher/zizava/frm_firststart.h"
#include "launcher/zizava/frmabout.h"
#include "launcher/zizava/frmtip.h"
#include "launcher/zizava/komponensregisztracio.h"
#include "launcher/zizava/szerkeszto_megnyitas.h"
#include "launcher/zizava/uzenet.h"
#include "platform/attetszo.h"
#include "platform/form.h"
#include "platform/large_image.h"
#include "platform/parallel.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/module1.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/family_art.h"
#include "shared/windows/fitted_sizes.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <future>
#include <utility>
#include <vector>

namespace zizava {

const QColor frm_zizava::kHáttérszín = QColor(255, 192, 128);

namespace {

QString artPath(const QString& root, const QString& name)
{
    return paths::local(root + QStringLiteral("indító") + root.back() + name);
}

void endNow()
{
    if (futás().vége)
        futás().vége();
}

// Where a picture's decoded pixels are kept between starts: decoding the
// window's pictures was the longest of the start-up's paths.
QString megőrzött_helye(const QString& fájl)
{
    return paths::cacheFile(QStringLiteral("zizava-") + QFileInfo(fájl).completeBaseName() + QStringLiteral(".kep"));
}

// A picture file as QPixmap reads it: in the form a pixmap keeps it (opaque
// unless a pixel shows through) and, at a label's size, scaled as a label
// with scaled contents scales its pixmap at its first paint. Safe outside
// the window thread.
QImage képként(const QString& fájl, QSize méret)
{
    QImage kép = large_image::readKept(fájl, megőrzött_helye(fájl));
    if (kép.isNull())
        return kép;
    kép = kép.convertToFormat(form::hasTransparentPixel(kép) ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    if (méret.isEmpty())
        return kép;
    return kép.scaled(méret, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

frm_zizava::frm_zizava()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    // The tip window, the about box and the set-up have no minimise or
    // maximise button, and the desktop is told so; minimising one of them
    // would take the launcher down with it.
    windows::keepWindowsWithinReach();
    setWindowTitle(QStringLiteral("Lomirka Programcsalád"));
    windows::setupWindow(this, 8850, 8190, windows::BorderStyle::fixedSingle);
    windows::setOuterSize(this, 8850, 8190);
    windows::setBackColor(this, kHáttérszín);
    setMouseTracking(true);

    const auto& tiles = csempék();
    QFont captionFont(QStringLiteral("Times New Roman"), 12);
    for (int i = 0; i < kCsempeszám; ++i) {
        const Csempe& t = tiles[std::size_t(i)];
        QLabel& h = háttér[std::size_t(i)];
        QLabel& p = kép[std::size_t(i)];
        QLabel& c = lbl_programnév[std::size_t(i)];
        h.setParent(this);
        p.setParent(this);
        c.setParent(this);
        windows::place(&h, t.h_bal, t.h_fent, t.h_szél, t.h_mag);
        windows::place(&p, t.bal, t.fent, t.szél, t.mag);
        windows::place(&c, t.bal, t.felirat_fent, t.szél, t.felirat_mag);
        h.setScaledContents(true);
        p.setScaledContents(true);
        c.setText(t.felirat);
        c.setTextFormat(Qt::PlainText);
        c.setAlignment(Qt::AlignCenter);
        c.setFrameShape(QFrame::Box);
        c.setLineWidth(1);
        c.setFont(captionFont);
        for (QLabel* l : {&h, &p, &c}) {
            l->setMouseTracking(true);
            l->installEventFilter(this);
            l->setCursor(Qt::PointingHandCursor);
        }
        if (t.fajta == Csempefajta::szerkesztő) {
            for (QLabel* l : {&h, &p, &c})
                l->setToolTip(QStringLiteral(
                    "A programcsalád kép-, szó- és mondatkészletének szerkesztése."));
        } else if (t.fajta == Csempefajta::telepítő) {
            for (QLabel* l : {&h, &p, &c})
                l->setToolTip(QStringLiteral("A programcsalád telepítése a merevlemezre."));
        }
        if (t.fajta == Csempefajta::szerkesztő || t.fajta == Csempefajta::telepítő) {
            for (QLabel* l : {&h, &p, &c})
                l->setVisible(false);
        }
    }
    QFont linkFont(QStringLiteral("MS Sans Serif"));
    linkFont.setPointSizeF(9.75);
    linkFont.setUnderline(true);
    for (QLabel& l : label_honlap) {
        l.setParent(this);
        l.setFont(linkFont);
        l.setTextFormat(Qt::PlainText);
        QPalette pal = l.palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
        l.setPalette(pal);
        l.setCursor(Qt::PointingHandCursor);
        l.setMouseTracking(true);
        l.installEventFilter(this);
    }
    label_honlap[1].setText(készítő_címe());
    windows::place(&label_honlap[1], 1680, 360, 3255, 375);
    label_honlap[0].setText(készítő_neve() + QStringLiteral(" - ") + készítő_címe());
    windows::place(&label_honlap[0], 3600, 7920, 5175, 255);

    // Steps 1 to 3: the data root and the two conditional tiles.
    const Adatgyökér root = adatgyökér_számítás(
        mappanév(futás().indítómappa),
        [](const QString& r) { return program_van(r, QStringLiteral("forgolin.exe")); });
    adatgyökér = root.út;
    for (int i = 0; i < kCsempeszám; ++i) {
        const Csempefajta kind = tiles[std::size_t(i)].fajta;
        const bool show = (kind == Csempefajta::szerkesztő && root.szerkesztő_látszik)
                          || (kind == Csempefajta::telepítő && root.telepítő_látszik);
        if (show) {
            kép[std::size_t(i)].setVisible(true);
            háttér[std::size_t(i)].setVisible(true);
            lbl_programnév[std::size_t(i)].setVisible(true);
        }
    }

    // Step 4: the family cannot run without its second collection.
    if (!program_van(adatgyökér, QStringLiteral("forgolin.exe"))) {
        üzenetablak(nullptr, QMessageBox::NoIcon, QStringLiteral("Kvarda programcsalád"),
                    QStringLiteral("Hiányzó fájlok! Kérem, telepítse újra a programcsaládot!"));
        endNow();
        return;
    }

    // Step 5: the first start on this computer.
    if (első_indítás()) {
        frm_firststart setup(adatgyökér);
        setup.exec();
    }

    // The pictures: ours, under the data root. The logo, the window's icon,
    // is read on a thread of its own meanwhile the window is laid out.
    std::future<QImage> logó_jön =
        std::async(std::launch::async, [fájl = artPath(adatgyökér, QStringLiteral("logo.png"))] {
            return large_image::read(fájl);
        });

    // Step 6.
    double arány = 0.9;
    Module1::ablak_méretezés(*this, arány);

    // The pictures are read, and the tiles' scaled to their labels, by one
    // task and the pool's threads while the captions are fitted, instead of
    // on the window thread and by each label at the first paint (a thread a
    // picture held up the window thread's own work in their starting). The
    // background and the glow stay as read: they are drawn stretched, the
    // glow only when pointed at.
    std::vector<std::pair<QString, QSize>> képfájlok{{artPath(adatgyökér, QStringLiteral("háttér.png")), {}},
                                                     {artPath(adatgyökér, QStringLiteral("kiemelés.png")), {}}};
    for (int i = 0; i < kCsempeszám; ++i)
        képfájlok.emplace_back(artPath(adatgyökér, tiles[std::size_t(i)].kép), kép[std::size_t(i)].size());
    std::future<std::vector<QImage>> képek_jönnek = std::async(std::launch::async, [képfájlok] {
        std::vector<QImage> képek(képfájlok.size());
        parallel::forIndices(int(képfájlok.size()), [&](int i) {
            const auto& [fájl, méret] = képfájlok[std::size_t(i)];
            képek[std::size_t(i)] = képként(fájl, méret);
        }, *QThreadPool::globalInstance());
        return képek;
    });

    // Steps 7 and 8. The captions' sizes fitted at an earlier start are
    // kept.
    {
        const windows::KeptFittedSizes megőrzött(QStringLiteral("zizava"));
        for (int i = 0; i < kCsempeszám; ++i) {
            QLabel& p = kép[std::size_t(i)];
            QLabel& c = lbl_programnév[std::size_t(i)];
            setOpaque(c, false);
            const windows::Twips pic = windows::placeOf(&p);
            const windows::Twips cap = windows::placeOf(&c);
            windows::place(&c, pic.left, cap.top, pic.width, cap.height);
            QString saját;
            Module1::szöveg_illesztés(c, saját);
            háttér[std::size_t(i)].setVisible(false);
            if (p.toolTip().isEmpty()) {
                for (QLabel* l : {&p, &háttér[std::size_t(i)], &c})
                    l->setToolTip(c.text());
            }
        }
        // Step 8: the links start highlighted, until the pointer first moves.
        for (QLabel& l : label_honlap) {
            QString saját;
            Module1::szöveg_illesztés(l, saját);
            setOpaque(l, true);
            const windows::Twips at = windows::placeOf(&l);
            const QSize hint = l.sizeHint();
            windows::place(&l, at.left, at.top, form::pixelsToTwips(hint.width()),
                           form::pixelsToTwips(hint.height()));
        }
    }

    std::vector<QImage> képek = képek_jönnek.get();
    háttérkép_ = QPixmap::fromImage(std::move(képek[0]));
    const QPixmap glow = QPixmap::fromImage(std::move(képek[1]));
    for (int i = 0; i < kCsempeszám; ++i) {
        QLabel& p = kép[std::size_t(i)];
        QImage k = std::move(képek[std::size_t(i) + 2]);
        // A label resized meanwhile scales the picture as read itself.
        if (!k.isNull() && k.size() != p.size())
            k = képként(képfájlok[std::size_t(i) + 2].first, QSize());
        p.setPixmap(QPixmap::fromImage(std::move(k)));
        háttér[std::size_t(i)].setPixmap(glow);
    }

    const QIcon icon(QPixmap::fromImage(logó_jön.get()));
    setWindowIcon(icon.isNull() || icon.availableSizes().isEmpty() ? windows::familyIcon() : icon);

    indító::középre(*this);
    betöltve_ = true;
}

void frm_zizava::setOpaque(QLabel& label, bool opaque)
{
    if (opaque)
        windows::setBackColor(&label, kHáttérszín);
    else
        label.setAutoFillBackground(false);
}

bool frm_zizava::linksHighlighted() const { return label_honlap[0].autoFillBackground(); }

int frm_zizava::tileOf(QObject* watched) const
{
    for (int i = 0; i < kCsempeszám; ++i) {
        const std::size_t k = std::size_t(i);
        if (watched == &kép[k] || watched == &háttér[k] || watched == &lbl_programnév[k])
            return i;
    }
    return -1;
}

bool frm_zizava::eventFilter(QObject* watched, QEvent* event)
{
    const bool isLink = watched == &label_honlap[0] || watched == &label_honlap[1];
    const int tile = tileOf(watched);
    if (!isLink && tile < 0)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        if (isLink)
            label_honlap_MouseMove();
        else
            kép_MouseMove(tile);
        // Handled here: passed on, it would reach the window as a move over
        // the bare window and undo the highlight at once.
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            if (isLink)
                label_honlap_Click();
            else
                kép_Click(tile);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_zizava::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

bool frm_zizava::event(QEvent* event)
{
    // Every activation runs Form_Activate, once the window system is done
    // with it, so a tip opened there is a proper modal window.
    if (event->type() == QEvent::WindowActivate)
        aktiválás_kirajzolás_után();
    return QWidget::event(event);
}

void frm_zizava::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Not every window system activates a window that appears; the first
    // showing counts as its first activation all the same.
    aktiválás_kirajzolás_után();
}

void frm_zizava::aktiválás_kirajzolás_után()
{
    // The tip opened by an activation comes over the launcher once that has
    // been drawn: opened at once, it was built and drawn first, and the
    // launcher's own picture waited for it. A minimised window is drawn
    // only when restored, so it does not wait.
    if (!kirajzolva_ && !isMinimized()) {
        aktiválás_vár_ = true;
        return;
    }
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frm_zizava::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    kirajzolva_ = true;
    if (std::exchange(aktiválás_vár_, false))
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    if (háttérkép_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), háttérkép_);
}

void frm_zizava::closeEvent(QCloseEvent* event)
{
    // Form_QueryUnload: closing the window ends the launcher at once.
    event->accept();
    endNow();
}

void frm_zizava::Form_Activate() { induló_ötlet(); }

void frm_zizava::induló_ötlet()
{
    const bool show = ötlet_indításkor(első_aktiválás_, futás().parancssor,
                                       első_aktiválás_ ? 0 : ötletbeállítás_olvasás());
    első_aktiválás_ = true;
    if (show) {
        frmTip tip(this);
        tip.exec();
    }
}

void frm_zizava::kép_MouseMove(int index)
{
    for (int i = 0; i < kCsempeszám; ++i) {
        const std::size_t k = std::size_t(i);
        const bool on = i == index && kép[k].isVisibleTo(this);
        if (háttér[k].isVisibleTo(this) != on) {
            háttér[k].setVisible(on);
            setOpaque(lbl_programnév[k], on);
        }
    }
    if (linksHighlighted()) {
        for (QLabel& l : label_honlap)
            setOpaque(l, false);
    }
}

void frm_zizava::label_honlap_MouseMove()
{
    for (int i = 0; i < kCsempeszám; ++i) {
        háttér[std::size_t(i)].setVisible(false);
        setOpaque(lbl_programnév[std::size_t(i)], false);
    }
    for (QLabel& l : label_honlap)
        setOpaque(l, true);
}

void frm_zizava::Form_MouseMove() { kép_MouseMove(-1); }

bool frm_zizava::program_indítás(const QString& program, const QString& felirat)
{
    if (process::startSibling(adatgyökér, program, {}, {process::Show::Normal, true}))
        return true;
    QString where = process::executableFor(adatgyökér, program);
    if (where.isEmpty())
        where = adatgyökér + program;
    const QString text =
        program_van(adatgyökér, program)
            ? QStringLiteral("A(z) „%1” programot nem sikerült elindítani.\n\n%2").arg(felirat, where)
            : QStringLiteral("A(z) „%1” program nincs telepítve, ezért nem indítható.\n\n"
                             "Hiányzó fájl: %2")
                  .arg(felirat, where);
    üzenetablak(this, QMessageBox::Information, kCsaládcím, text);
    return false;
}

void frm_zizava::telepítő_indítás()
{
    const QString installer = paths::withSeparator(futás().indítómappa) + kTelepítőNeve;
    if (process::start(installer, {}, {process::Show::Normal, true})) {
        endNow();
        return;
    }
    üzenetablak(this, QMessageBox::Information, kCsaládcím,
                QStringLiteral("A következő fájl nem található:\n\n") + installer
                    + QStringLiteral("\n\nKérem, olvassa el a lemezen található olvass_el.txt "
                                     "fájlt!"));
}

void frm_zizava::kép_Click(int index)
{
    if (index < 0 || index >= kCsempeszám)
        return;
    const Csempe& t = csempék()[std::size_t(index)];
    switch (t.fajta) {
    case Csempefajta::program:
        if (program_indítás(t.program, t.felirat))
            endNow();
        break;
    case Csempefajta::szerkesztő:
        szerkesztő_megnyitás(*this);
        break;
    case Csempefajta::névjegy: {
        frmAbout about(this);
        about.exec();
        break;
    }
    case Csempefajta::telepítő:
        telepítő_indítás();
        break;
    case Csempefajta::ötlet: {
        frmTip tip(this);
        tip.exec();
        break;
    }
    }
}

void frm_zizava::label_honlap_Click()
{
    const bool started = process::startSibling(adatgyökér, QStringLiteral("lomirkabrowser.exe"),
                                               {készítő_címe()},
                                               {process::Show::Maximized, true});
    if (!started)
        üzenetablak(this, QMessageBox::Information, kCsaládcím,
                    QStringLiteral("A súgóböngésző (lomirkabrowser) nincs telepítve, ezért a "
                                   "honlap nem nyitható meg:\n\n")
                        + készítő_címe());
}

} // namespace zizava
