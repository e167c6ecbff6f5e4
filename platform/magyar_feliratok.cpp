#include "platform/magyar_feliratok.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace form {

bool installHungarianQtTexts()
{
    static QTranslator texts;
    if (!texts.isEmpty())
        return true;
    if (!texts.load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&texts);
}

} // namespace form
