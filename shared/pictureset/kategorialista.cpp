#include "shared/pictureset/kategorialista.h"

#include "platform/textfile.h"
#include "shared/pictureset/leirasfajl.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <limits>

namespace képkészlet {

namespace {

const QCollator& rendező()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Hungarian, QLocale::Hungary));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

// A category as the list holds it: one line, trimmed, no longer than the
// reader keeps a line. A longer one would be saved whole and read back cut,
// and the same name typed again would then be added a second time.
QString kategórianév(const QString& szöveg)
{
    return egy_sorba(szöveg).trimmed().left(leírás_max_sorhossz).trimmed();
}

} // namespace

bool kategória_előbb(const QString& a, const QString& b)
{
    const int r = rendező().compare(a, b);
    if (r != 0)
        return r < 0;
    return a < b;
}

QStringList kategórialista_olvasás(const QString& útvonal)
{
    const auto sorok = leírás_sorai(útvonal, std::numeric_limits<int>::max());
    QStringList lista;
    if (!sorok)
        return lista;
    // Older editors wrote "állat" and "állat " as entries of their own; once
    // trimmed they are one category, which must not be drawn twice as often.
    QSet<QString> megvolt;
    for (const QString& sor : *sorok) {
        const QString kategória = egy_sorba(sor).trimmed();
        if (kategória.isEmpty() || megvolt.contains(kategória))
            continue;
        megvolt.insert(kategória);
        lista.append(kategória);
    }
    return lista;
}

bool kategórialista_írás(const QStringList& lista, const QString& mappa)
{
    textfile::Writer író;
    QSet<QString> megvolt;
    for (const QString& bejegyzés : lista) {
        const QString kategória = kategórianév(bejegyzés);
        if (kategória.isEmpty() || megvolt.contains(kategória))
            continue;
        megvolt.insert(kategória);
        író.line(kategória);
    }
    return író.save(útvonal_hozzá(mappa, kategórialista_név));
}

bool kategória_felvétel(QStringList& lista, const QString& szöveg, const QString& mappa)
{
    const QString kategória = kategórianév(szöveg);
    if (kategória.isEmpty() || lista.contains(kategória))
        return true;
    const auto hely = std::upper_bound(lista.begin(), lista.end(), kategória, kategória_előbb);
    lista.insert(hely, kategória);
    return kategórialista_írás(lista, mappa);
}

} // namespace képkészlet
