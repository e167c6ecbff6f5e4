#pragma once

#include "dictionary/kikerdezes.h"
#include "shared/windows/picture_box.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>

namespace szótár {

// The typed quiz: one word of a pair is shown and the child types its
// partner. The direction chosen last is remembered.
class kikérdező : public QDialog {
public:
    explicit kikérdező(const Szószedet& szószedet);

    static inline const QString kNév = QStringLiteral("kikérdező");

    QLabel Label_felirat;
    QLabel label_info;
    std::array<QRadioButton, 3> nyelvoptb;
    windows::PictureBox Pic_kérdés;
    QLineEdit txt_megoldás;
    QPushButton cmd_ok;
    QPushButton cmd_kilép;

    void cmd_ok_Click();
    void cmd_kilép_Click();
    void nyelvoptb_Click(int index);

    const Kikérdezés& játék() const { return *játék_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { cmd_kilép_Click(); }

private:
    Nyelvirány választott_irány() const;
    void kérdez();
    void bezárás();
    // The answer box's inside, where a typed text must fit whole.
    QSize válaszhely() const;
    void txt_megoldás_Change();

    std::optional<Kikérdezés> játék_;
    bool bezárva_ = false;
};

} // namespace szótár
