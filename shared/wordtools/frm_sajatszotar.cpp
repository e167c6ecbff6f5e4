/*
 * Shows the word-file matches for a text being typed and lets the user pick a translation. A new
 * text comes in through beírás, which looks it up, fills the headword list and keeps the
 * translations in fordítások_, matched to the headwords by row. Picking a headword fills the
 * second list from that row; lépés walks that list, and the button or a double click hands its
 * current word to the beszúrás callback.
 */
#include "shared/wordtools/frm_sajatszotar.h"

#include "platform/form.h"
#include "shared/wordtools/szotar_kereses.h"

#include <QCloseEvent>

namespace {

void elhelyez(QWidget& w, int bal, int fent, int szél, int magas)
{
    w.setGeometry(form::twips(bal), form::twips(fent), form::twips(szél), form::twips(magas));
}

} // namespace

// Qt::Tool makes this a window of its own, though szerkesztő still owns it. The controls are
// members with this as parent: they are destroyed first and leave the child list, so Qt doesn't
// delete them twice.
frm_sajátszótár::frm_sajátszótár(QWidget* szerkesztő, QString szótárfájl)
    : QWidget(szerkesztő, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      Label_beírás(this), lst_keresettszavak(this), lst_angolszavak(this), cmd_beszúr(this),
      szótárfájl_(std::move(szótárfájl))
{
    setWindowTitle(QStringLiteral("Zivera"));
    setAutoFillBackground(true);
    QPalette paletta = palette();
    paletta.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(paletta);

    elhelyez(Label_beírás, 0, 0, 1815, 255);
    Label_beírás.setAutoFillBackground(true);
    Label_beírás.setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    elhelyez(lst_keresettszavak, 0, 240, 1815, 1185);
    elhelyez(lst_angolszavak, 1800, 0, 1815, 1065);
    elhelyez(cmd_beszúr, 1800, 1080, 1815, 375);
    cmd_beszúr.setText(QStringLiteral("Beszúr"));
    cmd_beszúr.setDefault(true);

    connect(&lst_keresettszavak, &QListWidget::itemClicked, this,
            [this] { lst_keresettszavak_Click(); });
    connect(&lst_angolszavak, &QListWidget::itemDoubleClicked, this,
            [this] { lst_angolszavak_DblClick(); });
    connect(&cmd_beszúr, &QPushButton::clicked, this, [this] { cmd_beszúr_Click(); });

    move(0, 0);
    méretezés(Állapot::összecsukva);
}

QSize frm_sajátszótár::méret_twipben() const
{
    // Folded, the 615 twips of height leave 375 of the headword list in view, which starts at 240.
    return állapot_ == Állapot::kinyitva ? QSize(3735, 1855) : QSize(1915, 615);
}

void frm_sajátszótár::méretezés(Állapot állapot)
{
    // Set before the size is asked for, since méret_twipben reads it.
    állapot_ = állapot;
    const QSize t = méret_twipben();
    resize(form::twips(t.width()), form::twips(t.height()));
}

void frm_sajátszótár::beírás(const QString& szó)
{
    Label_beírás.setText(szó);
    lst_keresettszavak.clear();
    lst_angolszavak.clear();
    fordítások_.clear();
    if (szó.isEmpty()) {
        méretezés(Állapot::összecsukva);
        return;
    }
    const auto találat = szótár_keresés::keres(szó, szótárfájl_);
    fordítások_ = találat.fordítások;
    lst_keresettszavak.addItems(találat.címszavak);
    if (találat.kiválasztott < 0) {
        méretezés(Állapot::összecsukva);
        return;
    }
    lst_keresettszavak.setCurrentRow(találat.kiválasztott);
    // Called by hand: itemClicked comes from the mouse only, not from setCurrentRow.
    lst_keresettszavak_Click();
    méretezés(Állapot::kinyitva);
}

void frm_sajátszótár::lst_keresettszavak_Click()
{
    const int sor = lst_keresettszavak.currentRow();
    lst_angolszavak.clear();
    if (sor < 0 || sor >= fordítások_.size())
        return;
    lst_angolszavak.addItems(szótár_keresés::angol_szavak(fordítások_[sor]));
    if (lst_angolszavak.count() > 0)
        lst_angolszavak.setCurrentRow(0);
    lst_keresettszavak.setToolTip(lst_keresettszavak.currentItem()->text());
}

std::optional<QString> frm_sajátszótár::lépés(bool lefelé, const QString& dobozSzövege)
{
    const int db = lst_angolszavak.count();
    if (db == 0)
        return std::nullopt;
    const int sor = lst_angolszavak.currentRow();
    const QString kiválasztott = sor >= 0 ? lst_angolszavak.item(sor)->text() : QString();
    // A box text other than the current word starts at the first row, whichever the direction.
    // With three words, row 0 current and its word in the box, down gives row 1; at either end the
    // row stays and its word is returned again.
    if (sor < 0 || dobozSzövege != kiválasztott)
        lst_angolszavak.setCurrentRow(0);
    else if (lefelé && sor + 1 < db)
        lst_angolszavak.setCurrentRow(sor + 1);
    else if (!lefelé && sor > 0)
        lst_angolszavak.setCurrentRow(sor - 1);
    return lst_angolszavak.currentItem()->text();
}

void frm_sajátszótár::cmd_beszúr_Click()
{
    const QListWidgetItem* elem = lst_angolszavak.currentItem();
    if (elem && beszúrás)
        beszúrás(elem->text());
}

void frm_sajátszótár::lst_angolszavak_DblClick() { cmd_beszúr_Click(); }

void frm_sajátszótár::closeEvent(QCloseEvent* event)
{
    // Runs while the window is still open, and can't stop the close.
    if (bezárás)
        bezárás();
    event->accept();
}
