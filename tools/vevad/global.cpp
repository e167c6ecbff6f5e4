/*
 * Trims the command line and the note's text, and holds the replaceable action that ends the
 * program.
 */
#include "tools/vevad/global.h"

#include <QCoreApplication>

namespace vevad {

QString vevad_parancssor(const QStringList& argumentumok)
{
    QString sor = argumentumok.join(' ');
    if (sor.endsWith('"'))
        sor.chop(1);
    // Tested after the chop, so a lone quote is already gone and gives an empty path.
    if (sor.startsWith('"'))
        sor.remove(0, 1);
    return sor;
}

std::function<void()>& programvég()
{
    // Returned by reference, so an assignment by a caller stays in force.
    static std::function<void()> vég = [] { QCoreApplication::exit(0); };
    return vég;
}

} // namespace vevad

namespace vevad {

QString szóközök_nélkül(const QString& szöveg)
{
    qsizetype eleje = 0;
    qsizetype vége = szöveg.size();
    while (eleje < vége && szöveg[eleje] == ' ')
        ++eleje;
    while (vége > eleje && szöveg[vége - 1] == ' ')
        --vége;
    return szöveg.mid(eleje, vége - eleje);
}

} // namespace vevad
