/*
 * Reads and writes small text files in Windows-1250 with CR LF line ends. Reading goes from bytes
 * through decode and splitLines to a list of lines, which Reader hands out one at a time. Writing
 * runs the other way: Writer encodes each line into a buffer and save passes the buffer on in one
 * piece. Paths go through paths::local and files through regular_file, so callers may use drive
 * letter paths. Failures come back as an empty optional or false.
 */
#include "platform/textfile.h"

#include "platform/paths.h"
#include "platform/regular_file.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>

namespace textfile {

namespace {

// Indexed by byte minus 0x80: 0xF5 is entry 117, which is 0x0151, the letter ő. Bytes without a
// character map to their own value. The entries must stay distinct, or the reverse table would
// lose one and a round trip would change bytes.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9
};

// Built from kHighHalf on the first call, so the two directions cannot drift apart, and only read
// afterwards.
const QHash<char16_t, char>& reverseTable()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            t.insert(kHighHalf[static_cast<size_t>(i)], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

QString decode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and index
        // outside the table.
        const auto b = static_cast<unsigned char>(c);
        text.append(b < 0x80 ? QChar(b) : QChar(kHighHalf[b - 0x80]));
    }
    return text;
}

QByteArray encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const auto& table = reverseTable();
    // Goes by UTF-16 unit, not by character, so a character outside the basic plane becomes two
    // question marks.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        const auto it = table.constFind(u);
        bytes.append(it == table.cend() ? '?' : *it);
    }
    return bytes;
}

QStringList splitLines(const QString& text)
{
    QStringList lines = text.split('\n');
    // Splitting leaves an empty piece after a final line end: "a\n" gives "a" and "". Removing one
    // such piece keeps real empty lines before it, and turns empty text into no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        // Takes off a single CR, so mixed line ends in one file work. A CR elsewhere in the line
        // stays as text.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// An empty file gives an empty array. No value means that the file could not be opened, is larger
// than maxBytes or failed while being read.
std::optional<QByteArray> readBytes(const QString& path, qint64 maxBytes)
{
    QFile file;
    if (!regular_file::open(file, paths::local(path)))
        return std::nullopt;
    if (file.size() > maxBytes)
        return std::nullopt;
    // Asking for `maxBytes` at once would make every small settings file
    // reserve the whole limit; read what the file holds instead.
    QByteArray bytes = file.read(file.size());
    // A failed read can look like a short or empty file, so the error state decides.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QStringList> readLines(const QString& path, qint64 maxBytes)
{
    const auto bytes = readBytes(path, maxBytes);
    if (!bytes)
        return std::nullopt;
    return splitLines(decode(*bytes));
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    // A short write counts as failure, so the callback returns true only if all bytes were taken.
    return regular_file::save(paths::local(path),
                              [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

// Each line gets its line end, the last one too; an empty list writes an empty file.
bool writeLines(const QString& path, const QStringList& lines)
{
    Writer writer;
    for (const QString& line : lines)
        writer.line(line);
    return writer.save(path);
}

QString formatNumber(qint64 value)
{
    if (value < 0)
        return QString::number(value) + ' ';
    return ' ' + QString::number(value) + ' ';
}

// Blanks around the number are ignored. Empty text, trailing letters as in "5x" and values beyond
// 64 bits give no value.
std::optional<qint64> parseNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString formatBool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// Tries the words in any letter case first, then a number, where " -1 " is true and "0" is false.
std::optional<bool> parseBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto n = parseNumber(t))
        return *n != 0;
    return std::nullopt;
}

// Text holding a line break would be read back as two lines and shift all that follow. Returns the
// writer itself so that calls can be chained.
Writer& Writer::line(const QString& text)
{
    bytes_ += encode(text);
    bytes_ += "\r\n";
    return *this;
}

Writer& Writer::number(qint64 value) { return line(formatNumber(value)); }

Writer& Writer::boolean(bool value) { return line(formatBool(value)); }

// The buffer is left as it is, so the same content can be saved again.
bool Writer::save(const QString& path) const { return writeBytes(path, bytes_); }

// The whole file is read here, so later changes to it do not affect the reader.
std::optional<Reader> Reader::open(const QString& path, qint64 maxBytes)
{
    auto lines = readLines(path, maxBytes);
    if (!lines)
        return std::nullopt;
    return Reader(std::move(*lines));
}

QString Reader::line()
{
    if (atEnd())
        return {};
    return lines_[next_++];
}

// A line that is no number is used up all the same, so the next call goes on with the line after
// it.
std::optional<qint64> Reader::number()
{
    if (atEnd())
        return std::nullopt;
    return parseNumber(line());
}

std::optional<bool> Reader::boolean()
{
    if (atEnd())
        return std::nullopt;
    return parseBool(line());
}

} // namespace textfile
