#pragma once

#include "platform/textfile.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace zizava {

// The number of the next tip, 1 to `darab`, drawn from the program's random
// source: never `előző` again while there is another tip to show. With no
// tips it is 1, with one tip always that one.
int tippválasztás(int darab, int előző);

inline const QString kÖtletfájl = QStringLiteral("TIPOFDAYakt.TXT");
// The tip file is read at every start of the launcher: one of megabytes is
// no tip file and is not read.
inline constexpr qint64 kLegnagyobbÖtletfájl = textfile::kSettingsMaxBytes;

// Why a tip file that could not be read gives no tips, in Hungarian for the
// teacher: too large, or unreadable. Empty when there is no such file.
QString olvashatatlan_ötletfájl(const QString& útvonal);

// "Napi ötlet": a random tip of the launcher's tip file, a button for
// another one and the switch that keeps tips from opening at start-up.
class frmTip : public QDialog {
public:
    // Loads the window (Form_Load): the switch from the per-user store, the
    // tips from `mappa` (the launcher's folder; empty: futás's folder).
    explicit frmTip(QWidget* owner = nullptr, const QString& mappa = {});

    QWidget panel;
    QLabel imgÖtlet;
    QLabel lblHeading;
    QLabel lblTipText;
    QPushButton cmdOK;
    QPushButton cmdNextTip;
    QCheckBox chkLoadTipsAtStartup;

    QStringList TipList;
    qint32 ShownTipIndex = 0;

    bool LoadTips(const QString& sFile);
    void DisplayCurrentTip();
    void PickRandomTip();

    void cmdNextTip_Click();
    void cmdOK_Click();
    // Keeps the tick; when the store cannot be written, says so and shows
    // the tick as the store still holds it.
    void chkLoadTipsAtStartup_Click();

private:
    bool ötletbeállítás_írás();
};

} // namespace zizava
