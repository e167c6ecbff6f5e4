/*
 * Runs both searches over every pairing of the listed texts and parts and takes QString's own
 * contains as the expected answer.
 */
#include "shared/text/short_search.h"

#include <QString>
#include <gtest/gtest.h>

// Both searches answer as QString's own would, for texts and parts at
// either end, overlapping, missing, empty, and with accented letters.
TEST(ShortSearch, AnswersAsQStringDoes)
{
    const QString szövegek[] = {QString(),          QStringLiteral(","),        QStringLiteral(",,"),
                                QStringLiteral(",a,"), QStringLiteral(",dz,dzs,"), QStringLiteral(",ló,lófej,"),
                                QStringLiteral(",sz,s,z,"), QStringLiteral("aaa,aa,"), QStringLiteral(",ő,ö,o,")};
    const QString részek[] = {QString(),         QStringLiteral("a"),   QStringLiteral("aa"), QStringLiteral("dz"),
                              QStringLiteral("dzs"), QStringLiteral("ló"), QStringLiteral("s"),  QStringLiteral("z"),
                              QStringLiteral("ő"),   QStringLiteral(","),  QStringLiteral("sz,s")};
    for (const QString& sz : szövegek)
        for (const QString& r : részek) {
            EXPECT_EQ(short_search::contains(sz, r), sz.contains(r))
                << sz.toStdString() << " / " << r.toStdString();
            // The empty part is found only where two commas touch, as in ",,". In "aaa,aa," the
            // part "aa" is first met inside "aaa" and must be passed over for the later one, which
            // has a comma on both sides.
            EXPECT_EQ(short_search::inCommaList(sz, r), sz.contains(QLatin1Char(',') + r + QLatin1Char(',')))
                << sz.toStdString() << " / " << r.toStdString();
        }
}
