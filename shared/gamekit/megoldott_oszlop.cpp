/*
 * Rewards solved tasks one place at a time. jutalmazás takes the next place from the counter, has
 * the caller fill it, and plays the success sound before or after that as the order asks. At the
 * last place it also calls the congratulation panel, then empties the places. Eredménysor runs its
 * pictures and labels through the same steps with a counter of its own.
 */
#include "shared/gamekit/megoldott_oszlop.h"

#include "shared/audio/hang.h"
#include "shared/rewards/frm_gratulacio.h"

#include <QFontMetrics>

namespace játékkészlet {

MegoldottOszlop::Lépés MegoldottOszlop::megoldva()
{
    // With five places, a count of 3 gives place 3 and moves on to 4; a count of 4 gives place 4
    // as the last and wraps to 0.
    const Lépés l{kitöltve_, kitöltve_ + 1 >= helyek_};
    kitöltve_ = l.utolsó ? 0 : kitöltve_ + 1;
    return l;
}

void jutalmazás(MegoldottOszlop& oszlop, const std::function<void(int hely)>& kitöltés,
                const std::function<void()>& ürítés, Jutalomsorrend sorrend)
{
    const MegoldottOszlop::Lépés l = oszlop.megoldva();
    if (sorrend == Jutalomsorrend::dicséret_előbb)
        Module_hasznos::sikerhang_lejátszás();
    if (kitöltés)
        kitöltés(l.hely);
    if (!l.utolsó) {
        // Reached only before the last place: in this order the last one gets the panel without
        // the success sound.
        if (sorrend == Jutalomsorrend::kitöltés_előbb)
            Module_hasznos::sikerhang_lejátszás();
        return;
    }
    gratuláció()();
    if (ürítés)
        ürítés();
}

Eredménysor::Eredménysor(QWidget* szülő, Változat változat) : változat_(változat)
{
    for (int i = 0; i < kHelyek; ++i) {
        kép[std::size_t(i)].setParent(szülő);
        QLabel& l = felirat[std::size_t(i)];
        l.setParent(szülő);
        l.setFrameShape(QFrame::Box);
        l.setAlignment(Qt::AlignCenter);
        l.setWordWrap(true);
        QFont betű(QStringLiteral("Times New Roman"));
        betű.setPointSize(12);
        l.setFont(betű);
        l.setVisible(változat == Változat::felirattal);
    }
    ürítés();
}

bool Eredménysor::szabad(int hely) const
{
    const std::size_t i = std::size_t(hely);
    if (változat_ == Változat::felirattal)
        return felirat[i].text().isEmpty();
    bool szám = false;
    // A Tag that is not a number counts as taken, so a picture is free only while it holds the -1
    // set by ürítés().
    return kép[i].Tag.toString().toInt(&szám) == -1 && szám;
}

int Eredménysor::első_szabad() const
{
    for (int i = 0; i < kHelyek; ++i)
        if (szabad(i))
            return i;
    return -1;
}

void Eredménysor::jó_válasz(const std::function<void(int hely)>& kitöltés)
{
    jutalmazás(oszlop_, kitöltés, [this] { ürítés(); }, Jutalomsorrend::dicséret_előbb);
}

void Eredménysor::ürítés()
{
    for (std::size_t i = 0; i < kHelyek; ++i) {
        felirat[i].clear();
        kép[i].clearPicture();
        kép[i].Cls();
        if (változat_ == Változat::képes)
            kép[i].Tag = QStringLiteral("-1");
    }
    oszlop_.ürítés();
}

void Eredménysor::felirat_beírás(int hely, const QString& szöveg)
{
    QLabel& l = felirat[std::size_t(hely)];
    QFont betű = l.font();
    // A point below the smallest a child still reads, the lines are left cut.
    constexpr int kLegkisebb = 7;
    const QRect belső = l.contentsRect();
    // Starts from 12 each time, so a short text after a long one is large again. The width is
    // checked too, since a single long word can stick out despite wrapping.
    for (int pont = 12; pont >= kLegkisebb; --pont) {
        betű.setPointSize(pont);
        const QSize kell = QFontMetrics(betű)
                               .boundingRect(QRect(0, 0, belső.width(), 1 << 20), Qt::TextWordWrap, szöveg)
                               .size();
        if (kell.width() <= belső.width() && kell.height() <= belső.height())
            break;
    }
    l.setFont(betű);
    l.setText(szöveg);
}

std::function<void()>& gratuláció()
{
    static std::function<void()> panel = [] { frm_gratuláció::megjelenítés(); };
    return panel;
}

} // namespace játékkészlet
