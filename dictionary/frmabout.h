#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace szótár {

// The dictionary's about box: its name and version, one line about it, its
// maker, and the system information button.
class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* szülő = nullptr);

    static inline const QString kCím = QStringLiteral("Angol-Magyar szótár");
    static constexpr int kFőszám = 2, kAlszám = 3, kKiadás = 52;
    // "Version: 2.3.52": the numbers without their leading zeros.
    static QString verziófelirat(int főszám, int alszám, int kiadás);

    QLabel picIcon;
    QLabel lblTitle;
    QLabel lblVersion;
    std::array<QLabel, 5> lblDescription;
    std::array<QFrame, 2> Line1;
    QPushButton cmdOK;
    QPushButton cmdSysInfo;

    void cmdOK_Click();
    void cmdSysInfo_Click();
};

} // namespace szótár
