#include "platform/magyar_feliratok.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <gtest/gtest.h>

// scripts/setup installs Qt's Hungarian texts; without them the buttons
// would read "Yes" and "No" under every Hungarian question of the family.
TEST(MagyarFeliratok, QtsOwnButtonsSpeakHungarian)
{
    ASSERT_TRUE(form::installHungarianQtTexts());
    EXPECT_TRUE(form::installHungarianQtTexts()); // a second call changes nothing
    QMessageBox kérdés(QMessageBox::Question, QStringLiteral("Vevad"), QStringLiteral("Menti a változásokat?"),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(kérdés.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Igen"));
    EXPECT_EQ(kérdés.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Nem"));
    EXPECT_NE(kérdés.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// The file dialogs' kind of entry, which Qt's own Hungarian texts miss.
TEST(MagyarFeliratok, TheFileDialogsFolderColumnToo)
{
    ASSERT_TRUE(form::installHungarianQtTexts());
    QFileIconProvider ikonok;
    EXPECT_EQ(ikonok.type(QFileInfo(QDir::tempPath())), QStringLiteral("Mappa"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Megnyitás"));
}
