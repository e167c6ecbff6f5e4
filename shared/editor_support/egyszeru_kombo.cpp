#include "shared/editor_support/egyszeru_kombo.h"

#include "shared/pictureset/kategorialista.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QSignalBlocker>

egyszerű_kombó::egyszerű_kombó(QWidget* szülő) : QWidget(szülő), szövegmező(this), lista(this)
{
    lista.setSelectionMode(QAbstractItemView::SingleSelection);
    connect(&szövegmező, &QLineEdit::textChanged, this, [this] {
        if (!csendben_ && változás)
            változás();
    });
    // A click on an entry puts its text into the box and then runs Click.
    connect(&lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* elem) {
        setListIndex(lista.row(elem));
    });
    lista.billentyűvel_választva = [this](int sor) { setListIndex(sor); };
    setFocusProxy(&szövegmező);
}

void egyszerű_kombó::Lista::keyPressEvent(QKeyEvent* event)
{
    const int előtte = currentRow();
    QListWidget::keyPressEvent(event);
    const int sor = currentRow();
    if (sor != előtte && sor >= 0 && billentyűvel_választva)
        billentyűvel_választva(sor);
}

void egyszerű_kombó::Lista::focusInEvent(QFocusEvent* event)
{
    // "No row" said through the view, not the list: a view whose current
    // row was never set this way makes its first row current when it takes
    // the focus by the keyboard, and that row would pass for the chosen one.
    if (currentRow() < 0) {
        const QSignalBlocker blokk(this);
        QAbstractItemView::setCurrentIndex(QModelIndex());
    }
    QListWidget::focusInEvent(event);
}

void egyszerű_kombó::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int magas = szövegmező.sizeHint().height();
    szövegmező.setGeometry(0, 0, width(), magas);
    lista.setGeometry(0, magas, width(), std::max(0, height() - magas));
}

void egyszerű_kombó::setText(const QString& szöveg) { szövegmező.setText(szöveg); }

QString egyszerű_kombó::elem(int sor) const
{
    const QListWidgetItem* e = lista.item(sor);
    return e ? e->text() : QString();
}

QVariant egyszerű_kombó::adat(int sor) const
{
    const QListWidgetItem* e = lista.item(sor);
    return e ? e->data(Qt::UserRole) : QVariant();
}

int egyszerű_kombó::hozzáad(const QString& szöveg, const QVariant& adat)
{
    int sor = 0;
    while (sor < lista.count() && !képkészlet::kategória_előbb(szöveg, lista.item(sor)->text()))
        ++sor;
    auto* e = new QListWidgetItem(szöveg);
    e->setData(Qt::UserRole, adat);
    const QSignalBlocker blokk(&lista);
    lista.insertItem(sor, e);
    return sor;
}

void egyszerű_kombó::töröl(int sor)
{
    const QSignalBlocker blokk(&lista);
    delete lista.takeItem(sor);
}

void egyszerű_kombó::ürít()
{
    const QSignalBlocker blokk(&lista);
    lista.clear();
}

int egyszerű_kombó::sor_adattal(const QVariant& adat) const
{
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->data(Qt::UserRole) == adat)
            return i;
    return -1;
}

void egyszerű_kombó::csendes_kiválasztás(int sor)
{
    const QSignalBlocker blokk(&lista);
    if (sor < 0) {
        lista.setCurrentRow(-1);
        lista.clearSelection();
    } else {
        lista.setCurrentRow(sor);
    }
}

void egyszerű_kombó::visszaválasztás(int sor)
{
    csendes_kiválasztás(sor);
    csendben_ = true;
    szövegmező.setText(elem(sor));
    csendben_ = false;
}

void egyszerű_kombó::setListIndex(int sor)
{
    if (sor < 0 || sor >= lista.count()) {
        csendes_kiválasztás(-1);
        return;
    }
    csendes_kiválasztás(sor);
    // The box shows the chosen entry; that is not a typed change.
    csendben_ = true;
    szövegmező.setText(lista.item(sor)->text());
    csendben_ = false;
    if (kattintás)
        kattintás();
}
