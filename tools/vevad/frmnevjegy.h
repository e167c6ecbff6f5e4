#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vevad {

// The program's version record.
inline constexpr int kFőszám = 1;
inline constexpr int kAlszám = 0;
inline constexpr int kKiadás = 57;

// The about box: the program, its version, one line on what it is, the
// maker, and the system information button. It closes when it loses the
// focus.
class frmnévjegy : public QDialog {
public:
    explicit frmnévjegy(QWidget* szülő);

    QLabel picIcon;
    QLabel lblTitle;
    QLabel lblVersion;
    QLabel lblDescription;
    QLabel Label1;
    QFrame Line1;
    QFrame Line2;
    QPushButton cmdOK;
    QPushButton cmdSysInfo;

    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    bool event(QEvent* e) override;

private:
    bool saját_üzenet_ = false;  // the button's message is up
};

} // namespace vevad
