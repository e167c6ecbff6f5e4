#include "shared/audio/lista_kattintas.h"

#include <QEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>

namespace közös {

namespace {

// A list view in list mode measures its entries without a width, so they
// never wrap; measured in the width the list shows them in, they do. When
// a scroll bar comes or goes the list lays its entries out again.
class Tördelő : public QStyledItemDelegate {
public:
    explicit Tördelő(QListWidget& lista) : QStyledItemDelegate(&lista), lista_(lista) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        o.rect = QRect(0, 0, std::max(1, lista_.viewport()->width()), 1);
        return QStyledItemDelegate::sizeHint(o, index);
    }

private:
    QListWidget& lista_;
};

// Remembers the selected row when the mouse goes down, before the list
// moves its selection; at the click, a row that did not change means the
// selection signal never came, so the click runs the handler itself.
class Kattintásfigyelő : public QObject {
public:
    Kattintásfigyelő(QListWidget& lista, std::function<void()> kezelő)
        : QObject(&lista), lista_(lista), kezelő_(std::move(kezelő))
    {
        lista.viewport()->installEventFilter(this);
        // A list that gets the focus with no current entry would otherwise
        // make its first entry current, and so play it; setting "none" once
        // through the view tells it that the choice was made.
        lista.setCurrentIndex(QModelIndex());
        QObject::connect(&lista, &QListWidget::currentRowChanged, this, [this](int sor) {
            if (sor >= 0)
                kezelő_();
        });
        QObject::connect(&lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* elem) {
            if (elem && lista_.row(elem) == lenyomáskor_ && lenyomáskor_ >= 0)
                kezelő_();
        });
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            lenyomáskor_ = lista_.currentRow();
        return false;
    }

private:
    QListWidget& lista_;
    std::function<void()> kezelő_;
    int lenyomáskor_ = -1;
};

} // namespace

void kattintás_bekötése(QListWidget& lista, std::function<void()> kezelő)
{
    new Kattintásfigyelő(lista, std::move(kezelő));
}

void kiválasztás(QListWidget& lista, int sor, const std::function<void()>& kezelő)
{
    if (sor < 0 || sor >= lista.count()) {
        // The handler ignores a change to no row.
        lista.setCurrentRow(-1);
        lista.clearSelection();
        return;
    }
    if (lista.currentRow() == sor) {
        lista.item(sor)->setSelected(true);
        kezelő();
    } else {
        lista.setCurrentRow(sor);
    }
}

int keresés(const QListWidget& lista, const QString& szöveg)
{
    for (int i = 0; i < lista.count(); ++i) {
        if (lista.item(i)->text() == szöveg)
            return i;
    }
    return -1;
}

QStringList bejegyzések(const QListWidget& lista)
{
    QStringList r;
    for (int i = 0; i < lista.count(); ++i)
        r.append(lista.item(i)->text());
    return r;
}

void tördelt_bejegyzések(QListWidget& lista)
{
    lista.setWordWrap(true);
    lista.setTextElideMode(Qt::ElideNone);
    lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista.setResizeMode(QListView::Adjust);
    lista.setItemDelegate(new Tördelő(lista));
}

} // namespace közös
