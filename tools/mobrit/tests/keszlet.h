#pragma once

#include "platform/textfile.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QImage>

// A picture folder of the test's own: descriptions with the lines a case
// needs, JPEG twins that load or do not.
namespace mobrit_teszt {

inline void leírás(const QString& mappa, const QString& név, const QStringList& sorok)
{
    QDir().mkpath(mappa);
    ASSERT_TRUE(textfile::writeLines(mappa + név + ".wms", sorok));
}

inline void jpeg(const QString& mappa, const QString& név)
{
    QImage kép(40, 30, QImage::Format_RGB32);
    kép.fill(Qt::red);
    ASSERT_TRUE(kép.save(mappa + név + ".jpg", "JPEG"));
}

// A picture with both lines and a JPEG twin.
inline void kép(const QString& mappa, const QString& név, const QString& magyar, const QString& angol)
{
    leírás(mappa, név, {"tárgy", magyar, "ból", angol, "szó-tag"});
    jpeg(mappa, név);
}

// `n` pictures "k0".."k<n-1>" with distinct short words.
inline void képek(const QString& mappa, int n)
{
    for (int i = 0; i < n; ++i)
        kép(mappa, QStringLiteral("k%1").arg(i), QStringLiteral("sz%1").arg(i), QStringLiteral("w%1").arg(i));
}

} // namespace mobrit_teszt
