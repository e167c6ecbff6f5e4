/*
 * Gives editor windows their look: Elrendező puts labels, boxes, frames and check boxes on a
 * parent with a shared background colour and label width, and free functions handle buttons,
 * colours and fonts. Captions are then shrunk until they fit, by feliratok_illesztése for a whole
 * window or felirat_illesztése for one label. The fit is measured on the controls themselves, so
 * they need their final size first.
 */
#include "shared/editor_support/elrendezes.h"

#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace szerkesztő_elrendezés {

void háttér(QWidget& w, const QColor& szín)
{
    // A child widget lets its parent's background show unless it fills its own, so the palette
    // colour needs this.
    w.setAutoFillBackground(true);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, szín);
    w.setPalette(p);
}

void betű(QWidget& w, double pont)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pont);
    w.setFont(f);
}

void gomb(QPushButton& b, QWidget& szülő, const QString& felirat, double l, double t, double w, double h)
{
    b.setParent(&szülő);
    b.setText(felirat);
    // In a dialog, Qt makes an autoDefault button the default one when it takes the focus; without
    // this, Enter could move to another button.
    b.setAutoDefault(false);
    windows::place(&b, l, t, w, h);
}

namespace {

// Takes the control's font down a point at a time, not below `legkisebb`,
// until each of the texts stands whole in it.
void illesztés(QWidget* c, const QStringList& szövegek, int legkisebb)
{
    // A button's "&" and a label's before its box mark the access key and
    // take no room; "&&" shows one.
    auto* címke = qobject_cast<QLabel*>(c);
    // A label without a buddy shows "&" as it is, so its text is measured unchanged.
    const bool jelölés = !címke || címke->buddy();
    const auto kifér = [c, jelölés, &szövegek] {
        return std::all_of(szövegek.cbegin(), szövegek.cend(), [c, jelölés](QString s) {
            if (jelölés)
                s.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
            return windows::captionFits(c, s);
        });
    };
    QFont f = c->font();
    int pont = f.pointSize();
    // From 12 points with a floor of 8 there are at most four steps, and 8 stays even if a text is
    // still too long. A font sized in pixels reports -1 and is left alone.
    while (pont > legkisebb && !kifér()) {
        f.setPointSize(--pont);
        c->setFont(f);
    }
}

} // namespace

void feliratok_illesztése(QWidget& ablak, int legkisebb, std::initializer_list<Változó_felirat> változók)
{
    for (QWidget* c : windows::controls(&ablak)) {
        if (!qobject_cast<QLabel*>(c) && !qobject_cast<QAbstractButton*>(c))
            continue;
        // The caption shown now is measured, unless the control is among változók: then its listed
        // texts replace it and the font must suit them all.
        QStringList szövegek{windows::captionOf(c)};
        for (const Változó_felirat& v : változók)
            if (v.vezérlő == c)
                szövegek = v.szövegek;
        illesztés(c, szövegek, legkisebb);
    }
}

void felirat_illesztése(QLabel& c, const QString& szöveg, int pont, int legkisebb)
{
    c.setText(szöveg);
    QFont f = c.font();
    // illesztés only makes a font smaller, so a label whose text changes goes back to pont first;
    // 0 starts from the present size.
    if (pont > 0 && f.pointSize() != pont) {
        f.setPointSize(pont);
        c.setFont(f);
    }
    illesztés(&c, {szöveg}, legkisebb);
}

Elrendező::Elrendező(QColor háttérszín, double címkeszélesség, Jelölőháttér jelölőháttér)
    : háttérszín_(háttérszín), címkeszélesség_(címkeszélesség), jelölőháttér_(jelölőháttér)
{
}

void Elrendező::háttér(QWidget& w) const { szerkesztő_elrendezés::háttér(w, háttérszín_); }

void Elrendező::címke(QLabel& c, QWidget& szülő, const QString& felirat, double l, double t, double w,
                      double h) const
{
    c.setParent(&szülő);
    c.setText(felirat);
    // A width of 0 or less stands for the common label width.
    windows::place(&c, l, t, w > 0 ? w : címkeszélesség_, h);
}

void Elrendező::mező(QLineEdit& m, QWidget& szülő, double l, double t, double w, double h) const
{
    m.setParent(&szülő);
    betű(m, 9.75);
    windows::place(&m, l, t, w, h);
}

void Elrendező::keret(QGroupBox& k, QWidget& szülő, const QString& felirat, double l, double t, double w,
                      double h) const
{
    k.setParent(&szülő);
    k.setTitle(felirat);
    háttér(k);
    windows::place(&k, l, t, w, h);
}

void Elrendező::jelölő(QCheckBox& j, QWidget& szülő, const QString& felirat, double l, double t, double w,
                       double h) const
{
    j.setParent(&szülő);
    j.setText(felirat);
    if (jelölőháttér_ == Jelölőháttér::stíluslap)
        j.setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; }").arg(háttérszín_.name()));
    else
        háttér(j);
    windows::place(&j, l, t, w, h);
}

} // namespace szerkesztő_elrendezés
