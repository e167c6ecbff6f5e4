#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

// The editors' small look-up window "Zivera": the picture's name looked up
// in the dictionary's Hungarian-English word file, the translations offered
// for the English-name box. It searches whenever the editor writes a word,
// shown or not.
class frm_sajátszótár : public QWidget {
public:
    explicit frm_sajátszótár(QWidget* szerkesztő = nullptr,
                             QString szótárfájl = QStringLiteral("c:\\ozvel\\angol\\ma.txt"));

    // What the window does to its editor.
    std::function<void(const QString& angol)> beszúrás; // into txt_angolul, focus to the editor
    std::function<void()> bezárás;                      // the editor unticks chk_zivera

    // Writing the word runs the search, as a change of the label does.
    void beírás(const QString& szó);
    QString szó() const { return Label_beírás.text(); }

    // The editor's English-name box stepping through the translations with
    // the arrow keys; returns the text the box takes, or nothing when the
    // list is empty.
    std::optional<QString> lépés(bool lefelé, const QString& dobozSzövege);

    // Sizes in twips, as the window lays itself out.
    enum class Állapot { összecsukva, kinyitva };
    Állapot állapot() const { return állapot_; }
    QSize méret_twipben() const;

    QLabel Label_beírás;
    QListWidget lst_keresettszavak;
    QListWidget lst_angolszavak;
    QPushButton cmd_beszúr;

    void lst_keresettszavak_Click();
    void cmd_beszúr_Click();
    void lst_angolszavak_DblClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void méretezés(Állapot állapot);

    QString szótárfájl_;
    QStringList fordítások_;
    Állapot állapot_ = Állapot::összecsukva;
};
