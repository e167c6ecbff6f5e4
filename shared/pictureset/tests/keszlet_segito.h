#pragma once

#include "platform/textfile.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <string>

// Small fixtures shared by the picture-set tests: description files are
// written byte by byte, as the editors and older tools leave them.
namespace keszlet_teszt {

// Lines in code page 1250, each ended by CR LF.
inline QByteArray crlf(const QStringList& sorok)
{
    QByteArray b;
    for (const QString& s : sorok)
        b += textfile::encode(s) + "\r\n";
    return b;
}

inline void ír(const QString& útvonal, const QByteArray& bájtok)
{
    QDir().mkpath(útvonal.left(útvonal.lastIndexOf('/')));
    QFile f(útvonal);
    if (f.open(QIODevice::WriteOnly))
        f.write(bájtok);
}

inline QByteArray olvas(const QString& útvonal)
{
    QFile f(útvonal);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A full description of eleven lines whose name is `név`.
inline QStringList teljes(const QString& név, const QString& kategória = QStringLiteral("állat"))
{
    return {név + "t", név, név + "ból", "en-" + név, név, "def " + név, "igaz " + név,
            "hamis " + név, kategória, "a, b", "c, d"};
}

// GoogleTest wants case names of ASCII letters and digits: the accents of
// the Hungarian names are folded away.
inline std::string esetnév(const char* név)
{
    const QString felbontva = QString::fromUtf8(név).normalized(QString::NormalizationForm_D);
    std::string ki;
    for (const QChar c : felbontva) {
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            ki += static_cast<char>(c.unicode());
    }
    return ki;
}

} // namespace keszlet_teszt
