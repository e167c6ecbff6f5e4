/*
 * Turns a command string into a Command. words splits the text, verbOf looks up the first word,
 * and parse reads the rest by the rules of that verb. The first syntax error ends the parsing and
 * is left in the error field, so a caller must look at it before using the other fields.
 */
#include "platform/mci/command.h"

#include "platform/mci/mci.h"

namespace mci {

QStringList words(const QString& text)
{
    QStringList result;
    QString current;
    bool inQuotes = false;
    bool haveWord = false;
    for (const QChar c : text) {
        if (c == '"') {
            inQuotes = !inQuotes;
            // A quote alone makes a word, so "" gives an empty word instead of vanishing. Quotes
            // do not end a word either: a"b c"d comes out as the single word ab cd.
            haveWord = true;
        } else if (!inQuotes && c.isSpace()) {
            if (haveWord)
                result.append(current);
            current.clear();
            haveWord = false;
        } else {
            current.append(c);
            haveWord = true;
        }
    }
    if (haveWord)
        result.append(current);
    return result;
}

namespace {

Command::Verb verbOf(const QString& word)
{
    static const struct {
        const char* name;
        Command::Verb verb;
    } table[] = {
        {"open", Command::Verb::open},     {"close", Command::Verb::close},
        {"play", Command::Verb::play},     {"pause", Command::Verb::pause},
        {"resume", Command::Verb::resume}, {"stop", Command::Verb::stop},
        {"status", Command::Verb::status},
    };
    for (const auto& row : table) {
        if (word.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.verb;
    }
    return Command::Verb::unknown;
}

// Flags the callers may add that change nothing here: playing never blocks
// and nobody is notified.
bool ignorable(const QString& word)
{
    const QString w = word.toLower();
    return w == QLatin1String("wait") || w == QLatin1String("notify");
}

} // namespace

Command parse(const QString& text)
{
    Command c;
    const QStringList w = words(text);
    if (w.isEmpty()) {
        c.error = missingCommandString;
        return c;
    }
    c.verb = verbOf(w[0]);
    if (c.verb == Command::Verb::unknown) {
        c.error = unrecognizedCommand;
        return c;
    }
    if (w.size() < 2) {
        c.error = missingParameter;
        return c;
    }
    // Keeps its letter case, since for open it is a file name and Linux paths tell case apart.
    c.device = w[1];
    qsizetype i = 2;
    if (c.verb == Command::Verb::open) {
        // Options may come in any order, and a repeated one overwrites the earlier. With type
        // sequencer alias midi, i goes from 2 to 4 to 6 and the loop ends.
        while (i < w.size()) {
            const QString key = w[i].toLower();
            if (ignorable(key)) {
                ++i;
            } else if ((key == QLatin1String("type") || key == QLatin1String("alias"))
                       && i + 1 < w.size()) {
                (key == QLatin1String("type") ? c.type : c.alias) = w[i + 1].toLower();
                i += 2;
            } else if (key == QLatin1String("type") || key == QLatin1String("alias")) {
                c.error = missingParameter;
                return c;
            } else {
                c.error = unrecognizedKeyword;
                return c;
            }
        }
        // Without an alias the file is known by its own name in lower case, so later commands can
        // address it by that name.
        if (c.alias.isEmpty())
            c.alias = c.device.toLower();
        return c;
    }
    c.alias = c.device.toLower();
    if (c.verb == Command::Verb::status) {
        if (i >= w.size()) {
            c.error = missingParameter;
            return c;
        }
        // Stepping past the item leaves only ignorable flags for the loop below; status midi mode
        // wait passes, while status midi mode now is an unrecognized keyword.
        c.item = w[i++].toLower();
    }
    for (; i < w.size(); ++i) {
        if (!ignorable(w[i])) {
            c.error = unrecognizedKeyword;
            return c;
        }
    }
    return c;
}

} // namespace mci
