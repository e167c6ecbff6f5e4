/*
 * Builds and runs a modal message window whose height follows its number of lines. üzenetbeállítás
 * unloads any earlier window, has elrendezés stack the strips, scale the window and start the
 * timer, then blocks in exec. The button and the timer both end in cmd_ok_Click, which hides and
 * unloads the window. Positions and sizes here are design values in twips, set before the scaling.
 */
#include "dictionary/uzenet.h"

#include "dictionary/global.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QPointer>

namespace szótár {

namespace {

constexpr double kSávBal = 120, kSávSzél = 5895, kSávMagas = 855;
constexpr double kGombSzél = 1695, kGombMagas = 495;

QFont gombbetű()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

üzenet::üzenet() : cmd_ok(this), Timer1(this)
{
    setObjectName(kNév);
    windows::setupFixedDialogOutOfTaskbar(*this, 6120, 3195);
    windows::setBackColor(this, kHáttérszín);
    auto sáv = std::make_unique<windows::PictureBox>(this);
    sáv->setBordered(false);
    windows::place(sáv.get(), kSávBal, 120, kSávSzél, kSávMagas);
    Pic_szöveg.push_back(std::move(sáv));
    windows::place(&cmd_ok, (6120 - kGombSzél) / 2, 1095, kGombSzél, kGombMagas);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setFont(gombbetű());
    cmd_ok.setDefault(true);
    cmd_ok.setAutoDefault(true);
    connect(&cmd_ok, &QPushButton::clicked, this, &üzenet::cmd_ok_Click);
    connect(&Timer1, &QTimer::timeout, this, &üzenet::Timer1_Timer);
    // Loading names the open glossary; the styling puts the prefix in front.
    setWindowTitle(szószedet_megjelenített_neve() + QStringLiteral(" szószedet"));
}

// Expects a freshly built window holding only the designed strip, because further strips are
// appended to Pic_szöveg.
void üzenet::elrendezés(std::int16_t kikapcsolási_idő, const QStringList& sor)
{
    // A message of no lines shows one empty strip, which says so.
    QStringList sorok = sor.mid(0, kLegtöbbSor);
    if (sorok.isEmpty())
        sorok << QString();

    windows::place(Pic_szöveg[0].get(), kSávBal, 120, kSávSzél, kSávMagas);
    for (qsizetype i = 1; i < sorok.size(); ++i) {
        // Each strip starts where the one above ends: the second at 120 + 855 = 975. With two
        // lines the button's top is then 975 + 855 + 120 = 1950 and the client height 1950 + 495 =
        // 2445.
        const windows::Twips előző = windows::placeOf(Pic_szöveg.back().get());
        auto sáv = std::make_unique<windows::PictureBox>(this);
        sáv->setBordered(false);
        windows::place(sáv.get(), előző.left, előző.top + előző.height, előző.width, előző.height);
        sáv->show();
        Pic_szöveg.push_back(std::move(sáv));
    }
    const windows::Twips utolsó = windows::placeOf(Pic_szöveg.back().get());
    const double gombfent = utolsó.top + utolsó.height + 120;
    windows::setClientSize(this, windows::scaleWidth(this), gombfent + kGombMagas);
    windows::place(&cmd_ok, (windows::outerWidth(this) - kGombSzél) / 2, gombfent, kGombSzél, kGombMagas);

    Module_hasznos::ablak_méretezés(*this, 0.7, szótárprofil());
    ablak_formázás(*this);
    Module_hasznos::szöveg_illesztés(cmd_ok, QString(), szótárprofil());
    // The texts are fitted after the scaling, since the strips have their final size only then.
    for (qsizetype i = 0; i < sorok.size(); ++i) {
        windows::PictureBox& sáv = *Pic_szöveg[std::size_t(i)];
        windows::setBackColor(&sáv, windows::backColor(this));
        QString szöveg = sorok[i];
        Module_hasznos::szöveg_illesztés(sáv, szöveg, szótárprofil());
    }
    Timer1.stop();
    Timer1.setInterval(std::max<int>(0, kikapcsolási_idő));
    if (kikapcsolási_idő > 0)
        Timer1.start();
}

void üzenet::cmd_ok_Click()
{
    // The timer repeats until stopped, so it is stopped before the window goes.
    Timer1.stop();
    hide();
    windows::unload<üzenet>();
}

void üzenet::Timer1_Timer() { cmd_ok_Click(); }

bool üzenetbeállítás(std::int16_t kikapcsolási_idő, const QStringList& sor, const QWidget* hívó)
{
    // Set up before exec, whose event loop may destroy the caller; the pointer then turns null by
    // itself.
    const QPointer<const QWidget> figyelt(hívó);
    // A window left over from an earlier message starts afresh.
    windows::unload<üzenet>();
    üzenet& ablak = windows::window<üzenet>();
    ablak.elrendezés(kikapcsolási_idő, sor);
    ablak.exec();
    // Closing has unloaded the window, so ablak is not used after exec. Without a caller the
    // result is true.
    return hívó == nullptr || !figyelt.isNull();
}

} // namespace szótár
