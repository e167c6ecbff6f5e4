#include "dictionary/oszlopos_lista.h"

#include <QEvent>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace szótár {

namespace {

// Room an item's text keeps from its cell's edges, as the style draws it.
int szövegmargó(const QListWidget& lista)
{
    return 2 * (lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 2);
}

// Shows an item's whole text when its cell cuts it; an item that fits needs
// no tooltip repeating it.
class CutTextTooltips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString szöveg = index.data(Qt::DisplayRole).toString();
        const int kell = option.fontMetrics.horizontalAdvance(szöveg) + szövegmargó(*static_cast<QListWidget*>(view));
        if (kell > option.rect.width())
            QToolTip::showText(event->globalPos(), szöveg, view, option.rect);
        else
            QToolTip::hideText();
        return true;
    }
};

// Lays the columns out again whenever what decides them changes.
class ColumnKeeper : public QObject {
public:
    ColumnKeeper(QListWidget& lista, int oszlopok) : QObject(&lista), lista_(lista), oszlopok_(oszlopok)
    {
        QAbstractItemModel* modell = lista.model();
        const auto újramér = [this] {
            if (egész())
                igazítás(true);
        };
        // A list filled one item at a time is measured one item at a time.
        connect(modell, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int első, int utolsó) {
            if (!egész())
                return;
            mér(első, utolsó);
            igazítás(false);
        });
        connect(modell, &QAbstractItemModel::rowsRemoved, this, újramér);
        connect(modell, &QAbstractItemModel::modelReset, this, újramér);
        connect(modell, &QAbstractItemModel::dataChanged, this, újramér);
        lista.installEventFilter(this);
        igazítás(true);
    }

    bool eventFilter(QObject* figyelt, QEvent* esemény) override
    {
        if (figyelt == &lista_ && (esemény->type() == QEvent::Resize || esemény->type() == QEvent::FontChange))
            igazítás(esemény->type() == QEvent::FontChange);
        return false;
    }

private:
    // The list's model goes with the list, emptied once the list has already
    // stopped being one (a plain widget being taken down): what it says then
    // is for no list, and a list's members called then are no list's.
    bool egész() const { return qobject_cast<const QListWidget*>(static_cast<const QObject*>(&lista_)) != nullptr; }

    void mér(int első, int utolsó)
    {
        const QFontMetrics fm = lista_.fontMetrics();
        for (int i = std::max(0, első); i <= utolsó && i < lista_.count(); ++i)
            szövegszélesség_ = std::max(szövegszélesség_, fm.horizontalAdvance(lista_.item(i)->text()));
    }

    void igazítás(bool mindet_mér)
    {
        if (mindet_mér) {
            szövegszélesség_ = 0;
            mér(0, lista_.count() - 1);
        }
        const QFontMetrics fm = lista_.fontMetrics();
        const int legszélesebb = szövegszélesség_ + szövegmargó(lista_);
        // The viewport takes its width only when the list is first shown;
        // the list's inside is known as soon as it is placed. Items run
        // down a column, so no vertical scroll bar takes from it.
        const int oszlop = oszlopszélesség(lista_.contentsRect().width(), oszlopok_, legszélesebb);
        const QSize rács(oszlop, fm.height() + 2);
        if (lista_.gridSize() != rács)
            lista_.setGridSize(rács);
    }

    QListWidget& lista_;
    int oszlopok_;
    int szövegszélesség_ = 0;  // the widest item's text, in pixels
};

} // namespace

int oszlopszélesség(int szélesség, int oszlopok, int legszélesebb)
{
    const int terv = std::max(1, szélesség / std::max(1, oszlopok));
    return std::max(terv, std::min(legszélesebb, std::max(1, szélesség)));
}

void oszlopos_lista(QListWidget& lista, int oszlopok)
{
    lista.setFlow(QListView::TopToBottom);
    lista.setWrapping(true);
    lista.setResizeMode(QListView::Adjust);
    lista.setUniformItemSizes(true);
    lista.setItemDelegate(new CutTextTooltips(&lista));
    new ColumnKeeper(lista, oszlopok);
}

} // namespace szótár
