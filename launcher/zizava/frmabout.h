#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace zizava {

// "zizava névjegy": the family's title, the launcher's version and the
// credits, with the button that starts the system information program.
class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* owner = nullptr);

    QLabel picIcon;
    QWidget panel;
    QLabel lblBrand;
    QLabel lblTitle;
    QLabel lblVersion;
    QLabel lblLine1;
    QLabel lblLine2;
    QLabel lblYears;
    QLabel lblCredit;
    QLabel lblLead;
    QLabel lblLeadRole;
    QFrame lineGrey;
    QFrame lineWhite;
    QLabel lblInfo;
    std::array<QLabel, 4> lblContact;
    QPushButton cmdOK;
    QPushButton cmdSysInfo;

    void cmdOK_Click();
    void cmdSysInfo_Click();

    static constexpr int kFőszám = 5, kAlszám = 0, kKiadás = 36;
};

} // namespace zizava
