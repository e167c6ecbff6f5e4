/*
 * Settles which file a note is written to or read from. One private dialog builder serves both
 * saving and opening and returns nothing on a cancel. Saving as chains three steps, proposing a
 * name, asking for it and writing, and its result tells a cancel from a failed write.
 */
#include "tools/vevad/mentes.h"

#include "tools/vevad/cetlimuveletek.h"
#include "tools/vevad/frmcetli.h"
#include "tools/vevad/global.h"

#include <QDir>
#include <QFileDialog>

namespace vevad {

namespace {

constexpr qsizetype kNévhossz = 100;

std::optional<QString> párbeszéd(QWidget* szülő, QFileDialog::AcceptMode mód, const QString& javaslat)
{
    QFileDialog d(szülő);
    // Qt's own titles for its dialog are English even with its Hungarian
    // texts loaded.
    d.setWindowTitle(mód == QFileDialog::AcceptSave ? QStringLiteral("Mentés másként") : QStringLiteral("Megnyitás"));
    // Names only: in the detailed view the dates did not fit their column.
    d.setViewMode(QFileDialog::List);
    d.setAcceptMode(mód);
    d.setFileMode(mód == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setNameFilter(kSzűrő);
    d.setDefaultSuffix(kKiterjesztés);
    // Opening passes an empty proposal, so nothing is preselected there.
    if (!javaslat.isEmpty())
        d.selectFile(javaslat);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return d.selectedFiles().constFirst();
}

} // namespace

QString javasolt_fájlnév(const QString& fájlnév, const QString& felirat)
{
    if (!fájlnév.isEmpty())
        return fájlnév;
    QString név;
    for (const QChar c : felirat)
        if (c != '/' && c != '\\' && c.category() != QChar::Other_Control && c != QChar::LineSeparator
            && c != QChar::ParagraphSeparator)
            név += c;
    // Dots go after the separators: "../../etc/passwd" is "....etcpasswd" by now and ends as
    // "etcpasswd".
    while (név.startsWith('.'))
        név.remove(0, 1);
    // Trimming after the cut also removes a blank the cut left at the end. The extension comes on
    // top of the 100 characters.
    név = név.left(kNévhossz).trimmed();
    if (név.isEmpty())
        név = kCím;
    return név + '.' + kKiterjesztés;
}

std::optional<QString> mentési_név(QWidget* szülő, const QString& javaslat)
{
    return párbeszéd(szülő, QFileDialog::AcceptSave, javaslat);
}

std::optional<QString> megnyitási_név(QWidget* szülő) { return párbeszéd(szülő, QFileDialog::AcceptOpen, {}); }

Mentés mentés_másként(frmcetli& ablak)
{
    const auto név = mentési_név(&ablak, javasolt_fájlnév(vevad_fájlnév, ablak.windowTitle()));
    if (!név)
        return Mentés::mégse;
    if (filement(ablak, *név))
        return Mentés::kész;
    // The chosen path is named in the message, since the dialog is already closed.
    üzenet(&ablak, kMentésiHiba + QStringLiteral("\n") + QDir::toNativeSeparators(*név));
    return Mentés::hiba;
}

} // namespace vevad
