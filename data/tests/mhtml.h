#pragma once

// A small reader of MHTML help pages (multipart/related messages), enough to
// check what the help browser needs of a shipped page.

#include "platform/picture/picture.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace datatest {

// One part of a MIME message: its headers (names in lower case) and its
// decoded body.
struct Part {
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

inline QMap<QByteArray, QByteArray> parseHeaders(const QByteArray& block)
{
    QMap<QByteArray, QByteArray> headers;
    QByteArray last;
    for (const QByteArray& line : block.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if ((l.startsWith(' ') || l.startsWith('\t')) && !last.isEmpty()) {
            headers[last] += ' ' + l.trimmed();
        } else if (const qsizetype colon = l.indexOf(':'); colon > 0) {
            last = l.left(colon).trimmed().toLower();
            headers[last] = l.mid(colon + 1).trimmed();
        }
    }
    return headers;
}

inline QByteArray parameter(const QByteArray& header, const QByteArray& name)
{
    const QRegularExpression re(QString::fromLatin1(name) + R"re(\s*=\s*(?:"([^"]*)"|([^;\s]+)))re",
                                QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(QString::fromLatin1(header));
    return match.hasMatch() ? (match.captured(1) + match.captured(2)).toLatin1() : QByteArray();
}

inline QByteArray quotedPrintable(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
        } else if (text.mid(i + 1, 2) == "\r\n") {
            i += 2;  // a soft line break
        } else {
            out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// The parts of a multipart message, in order; empty when it is none.
inline QList<Part> mhtmlParts(const QByteArray& message, QByteArray* type)
{
    const qsizetype headerEnd = message.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return {};
    const auto top = parseHeaders(message.left(headerEnd));
    *type = top.value("content-type");
    const QByteArray boundary = "--" + parameter(*type, "boundary");
    if (boundary.size() <= 2)
        return {};
    QList<Part> parts;
    QList<QByteArray> chunks;
    for (qsizetype from = message.indexOf(boundary, headerEnd); from >= 0;) {
        const qsizetype next = message.indexOf("\r\n" + boundary, from + boundary.size());
        if (next < 0 || message.mid(from, boundary.size() + 2).endsWith("--"))
            break;
        chunks.append(message.mid(from + boundary.size() + 2, next - from - boundary.size() - 2));
        from = next + 2;
    }
    for (const QByteArray& chunk : chunks) {
        const qsizetype end = chunk.indexOf("\r\n\r\n");
        if (end < 0)
            continue;
        Part part;
        part.headers = parseHeaders(chunk.left(end));
        const QByteArray raw = chunk.mid(end + 4);
        const QByteArray encoding = part.headers.value("content-transfer-encoding").toLower();
        part.body = encoding == "base64" ? QByteArray::fromBase64(raw)
                    : encoding == "quoted-printable" ? quotedPrintable(raw)
                                                     : raw;
        parts.append(part);
    }
    return parts;
}

// What the help browser needs of a page: a multipart/related message whose
// first part is the HTML page, and a part for every picture it shows.
inline QString helpPage(const QString& folder, const QString& name)
{
    QFile file(folder + name);
    const QByteArray message = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (message.isEmpty()) {
        ADD_FAILURE() << name.toStdString() << " cannot be read";
        return {};
    }
    QByteArray type;
    const QList<Part> parts = mhtmlParts(message, &type);
    EXPECT_TRUE(type.startsWith("multipart/related")) << name.toStdString() << ": " << type.constData();
    if (parts.isEmpty()) {
        ADD_FAILURE() << name.toStdString() << " has no parts";
        return {};
    }
    EXPECT_TRUE(parts[0].headers.value("content-type").startsWith("text/html")) << name.toStdString();
    EXPECT_TRUE(parts[0].headers.value("content-type").toLower().contains("utf-8")) << name.toStdString();
    // Without a location of its own the page's links to its sibling pages
    // resolve beside the file the browser opened.
    EXPECT_FALSE(parts[0].headers.contains("content-location")) << name.toStdString();
    const QString html = QString::fromUtf8(parts[0].body);

    QMap<QString, QByteArray> pictures;
    for (const Part& p : parts.mid(1))
        pictures[QString::fromLatin1(p.headers.value("content-id")).remove('<').remove('>')] = p.body;
    const QRegularExpression cid(R"re(src="cid:([^"]+)")re");
    for (auto it = cid.globalMatch(html); it.hasNext();) {
        const QString id = it.next().captured(1);
        EXPECT_TRUE(pictures.contains(id)) << name.toStdString() << ": no part for " << id.toStdString();
        const picture::Picture shown = picture::fromBytes(pictures.value(id));
        EXPECT_FALSE(shown.isNull()) << name.toStdString() << ": " << id.toStdString() << ": " << shown.error().toStdString();
    }
    return html;
}

inline QSet<QString> links(const QString& html)
{
    QSet<QString> out;
    const QRegularExpression href(R"re(href="([^"#]+)")re");
    for (auto it = href.globalMatch(html); it.hasNext();)
        out.insert(it.next().captured(1));
    return out;
}

} // namespace datatest
