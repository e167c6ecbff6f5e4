#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QVariant>
#include <QWidget>
#include <functional>

// A combo box of the simple style: a text box over a list that is always
// open, the list kept sorted as the editor's lists are (alphabetical in
// Hungarian, without regard to case). Setting the selection in code runs
// the same click handler as a click by the user; changing the text, by
// typing or in code, runs the change handler.
class egyszerű_kombó : public QWidget {
public:
    explicit egyszerű_kombó(QWidget* szülő = nullptr);

    // The list part. A row the user moves to by the keyboard (the arrow
    // keys, Page Up and Down, Home and End, a typed letter) is chosen as a
    // click chooses it, and taking the focus chooses none: a list whose
    // highlight has moved on while the boxes still show the picture it left
    // would have "Képet töröl" delete the highlighted picture, not the one
    // on show. With no row chosen, Down chooses the first.
    class Lista : public QListWidget {
    public:
        using QListWidget::QListWidget;
        std::function<void(int sor)> billentyűvel_választva;

    protected:
        void keyPressEvent(QKeyEvent* event) override;
        void focusInEvent(QFocusEvent* event) override;
    };

    QLineEdit szövegmező;
    Lista lista;

    std::function<void()> kattintás; // Click: the selection was set
    std::function<void()> változás;  // Change: the text changed

    QString text() const { return szövegmező.text(); }
    void setText(const QString& szöveg);

    int count() const { return lista.count(); }
    QString elem(int sor) const;
    QVariant adat(int sor) const;
    // Adds where the sorted order places it; returns that row.
    int hozzáad(const QString& szöveg, const QVariant& adat = {});
    void töröl(int sor);
    void ürít();
    // The row whose item data equals `adat`; -1 when none.
    int sor_adattal(const QVariant& adat) const;

    int listIndex() const { return lista.currentRow(); }
    // -1 clears the selection and runs no handler.
    void setListIndex(int sor);
    // Selects a row without running the click handler nor changing the text.
    void csendes_kiválasztás(int sor);
    // Selects a row and shows its text in the box, running neither handler:
    // the list goes back to an entry it left.
    void visszaválasztás(int sor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool csendben_ = false;
};
