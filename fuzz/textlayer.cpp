#include "fuzz/families.h"
#include "platform/textfile.h"

namespace fuzz {

// The text layer on any file: the code page loses no byte, the line reader
// and the reader of values agree, and what is read can be written and read
// again unchanged.
void textlayer(const QByteArray& input)
{
    const QString folder = freshFolder(QStringLiteral("szöveg"));
    if (!writeRaw(folder + QStringLiteral("/beolvas.txt"), input))
        return;
    const QString path = QStringLiteral("c:\\FUZZ\\szöveg\\Beolvas.TXT");

    const QString text = textfile::decode(input);
    check(text.size() == input.size(), "one character for each byte");
    check(textfile::encode(text) == input, "the code page gives every byte back");

    const auto bytes = textfile::readBytes(path);
    check(bytes == input, "readBytes gives the file's bytes");
    if (!input.isEmpty())
        check(!textfile::readBytes(path, input.size() - 1), "a file over the limit is refused");

    const auto lines = textfile::readLines(path);
    if (!check(lines.has_value(), "readLines opens the file"))
        return;
    check(*lines == textfile::splitLines(text), "readLines is splitLines of the decoded file");
    for (const QString& line : *lines)
        check(!line.contains(QLatin1Char('\n')), "no line holds a line feed");

    // Any text goes out in the code page: a character it has not becomes "?".
    const QString unicode = QString::fromUtf8(input);
    const QString back = textfile::decode(textfile::encode(unicode));
    if (check(back.size() == unicode.size(), "one byte for each character")) {
        for (qsizetype i = 0; i < back.size(); ++i)
            check(back[i] == unicode[i] || back[i] == QLatin1Char('?'), "a character stays or becomes ?");
    }

    // A settings dialog reading the lines as numbers and switches by turns.
    textfile::Reader reader(*lines);
    for (int i = 0; !reader.atEnd(); ++i) {
        if (i % 3 == 0) {
            if (const auto n = reader.number())
                check(textfile::parseNumber(textfile::formatNumber(*n)) == *n, "a number reads back");
        } else if (i % 3 == 1) {
            if (const auto b = reader.boolean())
                check(textfile::parseBool(textfile::formatBool(*b)) == *b, "a switch reads back");
        } else {
            reader.line();
        }
    }
    check(reader.line().isEmpty() && !reader.number() && !reader.boolean(), "past the end nothing is read");

    const QString copy = folder + QStringLiteral("/ki.txt");
    if (check(textfile::writeLines(copy, *lines), "the lines can be written")) {
        check(textfile::readLines(copy) == *lines, "written lines read back unchanged");
    }
}

} // namespace fuzz
