#include "platform/magyar_feliratok.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace form {

namespace {

// Qt 6 asks for the file dialogs' kinds of entry under a context that its
// Hungarian texts do not have yet, so "Folder" stood in an otherwise
// Hungarian dialog. These few are ours.
class HiányzóFeliratok : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> feliratok{
            {"Folder", QStringLiteral("Mappa")},
            {"File Folder", QStringLiteral("Fájlmappa")},
            {"Drive", QStringLiteral("Meghajtó")},
            {"Shortcut", QStringLiteral("Parancsikon")},
            {"Alias", QStringLiteral("Álnév")},
            {"Unknown", QStringLiteral("Ismeretlen")},
        };
        return feliratok.value(QByteArray(sourceText));
    }
};

} // namespace

bool installHungarianQtTexts()
{
    static QTranslator texts;
    static HiányzóFeliratok missing;
    if (!texts.isEmpty())
        return true;
    if (!texts.load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(&missing);
    return QCoreApplication::installTranslator(&texts);
}

} // namespace form
