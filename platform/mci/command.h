#pragma once

#include <QString>
#include <QStringList>

namespace mci {

// One command string taken apart. Keywords are compared without regard to
// letter case; a file name may be quoted and then hold blanks.
struct Command {
    enum class Verb { none, open, close, play, pause, resume, stop, status, unknown };
    Verb verb = Verb::none;
    QString device;   // the alias, or for "open" the file name
    QString type;     // "open": the device type, lower case
    QString alias;    // "open": the alias, lower case; other verbs: the alias too
    QString item;     // "status": the item asked for, lower case
    unsigned error = 0; // a syntax error found while parsing
};

Command parse(const QString& text);

// Splits on blanks; a double-quoted part is one word without its quotes.
// An unclosed quote runs to the end of the text.
QStringList words(const QString& text);

} // namespace mci
