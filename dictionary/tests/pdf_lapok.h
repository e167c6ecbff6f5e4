#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

// The number of pages of a PDF file as Qt writes it (each page an object of
// type /Page); -1 when it cannot be read.
inline int pdf_lapok(const QString& fájl)
{
    QFile f(fájl);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression lap(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(f.readAll()).count(lap));
}
