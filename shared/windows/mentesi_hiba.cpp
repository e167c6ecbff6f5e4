/*
 * Builds the Hungarian warning that settings could not be saved, its path first put into the form
 * users see, and shows it in a modal box.
 */
#include "shared/windows/mentesi_hiba.h"

#include "platform/paths.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace windows {

QString megjelenített_út(const QString& út)
{
    // A path the programs already name in their own form stays as they wrote it.
    if (út.size() >= 2 && út.at(1) == QLatin1Char(':') && út.at(0).isLetter())
        return út;
    // The size test above comes first, so an empty or one-character path gets here without at(1)
    // being read.
    return paths::windowsName(út);
}

QString beállítás_mentési_hiba(const QString& hol)
{
    return QStringLiteral("A beállításokat nem sikerült menteni: %1\n"
                          "A program következő indításakor a korábbi beállítások lesznek érvényben.")
        .arg(megjelenített_út(hol));
}

void beállítás_nem_menthető(QWidget* szülő, const QString& hol)
{
    QString cím = szülő ? szülő->window()->windowTitle() : QString();
    // Covers both a null parent and a window without a title.
    if (cím.isEmpty())
        cím = QApplication::applicationDisplayName();
    QMessageBox::warning(szülő, cím, beállítás_mentési_hiba(hol));
}

} // namespace windows
