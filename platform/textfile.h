#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The family's text files: code page 1250, lines ended by CR LF. Settings
// files hold one value a line, numbers as " 5 " and flags as "True"/"False".
namespace textfile {

// Code page 1250 both ways. The five bytes the code page leaves undefined
// map to the C1 control characters of the same value and back, so no byte
// is ever lost in a round trip. A character the code page cannot hold is
// written as "?".
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

// Splits on LF, dropping a CR before it; a missing final line end is fine,
// and a final line end does not make an extra empty line.
QStringList splitLines(const QString& text);

// Settings files and the small tables beside them hold a few values, a few
// hundred bytes; one of many megabytes is none, and reading it whole would
// slow every start. Their readers refuse a larger file as a missing one.
inline constexpr qint64 kSettingsMaxBytes = 64 * 1024;

// Reads a whole file (path in either style) as lines; nullopt when it
// cannot be opened. Files over `maxBytes`, and anything that is not a
// regular file (a pipe, a device, a folder), are refused the same way.
std::optional<QStringList> readLines(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);
std::optional<QByteArray> readBytes(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);

// Writes the whole file or nothing: the old file stays intact until the
// new one is complete. The folder must exist. A link to a regular file is
// written through; a device, a pipe or a folder under the name is left as
// it is, and the answer is false.
bool writeBytes(const QString& path, const QByteArray& bytes);
bool writeLines(const QString& path, const QStringList& lines);

// " 5 " for 5 and "-5 " for -5: a sign place and a blank after.
QString formatNumber(qint64 value);
// Blanks around the number are ignored; anything else gives nullopt.
std::optional<qint64> parseNumber(const QString& text);

QString formatBool(bool value);
// "True"/"False" in any case, or a number (0 is false).
std::optional<bool> parseBool(const QString& text);

// Collects lines in memory and saves them whole.
class Writer {
public:
    Writer& line(const QString& text);
    Writer& number(qint64 value);
    Writer& boolean(bool value);
    const QByteArray& bytes() const { return bytes_; }
    bool save(const QString& path) const;

private:
    QByteArray bytes_;
};

// Reads a file line by line, as settings dialogs read their values back.
// Reading past the end gives empty lines and no numbers.
class Reader {
public:
    explicit Reader(QStringList lines) : lines_(std::move(lines)) {}
    static std::optional<Reader> open(const QString& path, qint64 maxBytes = kSettingsMaxBytes);

    bool atEnd() const { return next_ >= lines_.size(); }
    QString line();
    std::optional<qint64> number();
    std::optional<bool> boolean();

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

} // namespace textfile
