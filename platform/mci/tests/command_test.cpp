/*
 * Checks the command language on its own, with no engine or sound files. A table of command texts
 * goes through mci::parse, and each row's error code, verb and fields are compared. The word
 * splitter is then tested directly on quoted text, and the error texts are looked up by code.
 */
#include "platform/mci/command.h"
#include "platform/mci/mci.h"

#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using Verb = mci::Command::Verb;

// The device, type, alias and item count only in rows whose error is mci::ok. In a refused row
// they are never compared, so changing them there tests nothing.
struct ParseCase {
    const char* text;
    Verb verb;
    const char* device;
    const char* type;
    const char* alias;
    const char* item;
    unsigned error;
};

TEST(MciCommand, ParsesTheCommandsThePlayersSend)
{
    // Verbs and keywords match in any letter case, and type and alias come out in lower case:
    // "ALIAS Hang" gives hang, while the path Dal.mid keeps its capital. After verbs other than
    // open, the one name fills both device and alias. A trailing "wait" is accepted after play,
    // but "now" after close is an unrecognized keyword.
    const ParseCase cases[] = {
        {"open \"/x/hangok/a b.wav\" type waveaudio alias hang", Verb::open, "/x/hangok/a b.wav",
         "waveaudio", "hang", "", mci::ok},
        {"open \"c:\\ozvel\\zunkar\\Dal.mid\" type sequencer alias midi", Verb::open,
         "c:\\ozvel\\zunkar\\Dal.mid", "sequencer", "midi", "", mci::ok},
        {"OPEN x.wav TYPE WaveAudio ALIAS Hang", Verb::open, "x.wav", "waveaudio", "hang", "",
         mci::ok},
        {"play hang ", Verb::play, "hang", "", "hang", "", mci::ok},
        {"play midi wait", Verb::play, "midi", "", "midi", "", mci::ok},
        {"close hang", Verb::close, "hang", "", "hang", "", mci::ok},
        {"pause midi", Verb::pause, "midi", "", "midi", "", mci::ok},
        {"Status midi mode", Verb::status, "midi", "", "midi", "mode", mci::ok},
        {"", Verb::none, "", "", "", "", mci::missingCommandString},
        {"   ", Verb::none, "", "", "", "", mci::missingCommandString},
        {"jump hang", Verb::unknown, "", "", "", "", mci::unrecognizedCommand},
        {"play", Verb::play, "", "", "", "", mci::missingParameter},
        {"status midi", Verb::status, "midi", "", "midi", "", mci::missingParameter},
        {"open \"a.wav\" type", Verb::open, "a.wav", "", "", "", mci::missingParameter},
        {"open \"a.wav\" colour red", Verb::open, "a.wav", "", "", "", mci::unrecognizedKeyword},
        {"close hang now", Verb::close, "hang", "", "hang", "", mci::unrecognizedKeyword},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        const mci::Command got = mci::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(got.error, c.error);
        EXPECT_EQ(got.verb, c.verb);
        if (c.error != mci::ok)
            continue;
        EXPECT_EQ(got.device, QString::fromUtf8(c.device));
        EXPECT_EQ(got.type, QString::fromUtf8(c.type));
        EXPECT_EQ(got.alias, QString::fromUtf8(c.alias));
        EXPECT_EQ(got.item, QString::fromUtf8(c.item));
    }
}

TEST(MciCommand, QuotesKeepBlanksAndAccentsTogether)
{
    EXPECT_EQ(mci::words(QStringLiteral("open \"/tmp/Ünnepi dal ő.mid\" type sequencer")),
              (QStringList{"open", "/tmp/Ünnepi dal ő.mid", "type", "sequencer"}));
    // An unclosed quote runs to the end rather than dropping the rest.
    EXPECT_EQ(mci::words(QStringLiteral("open \"a b")), (QStringList{"open", "a b"}));
    // Empty quotes still count as a word, so the words after them keep their positions.
    EXPECT_EQ(mci::words(QStringLiteral("open \"\" x")), (QStringList{"open", "", "x"}));
}

TEST(MciCommand, EveryCodeHasAHungarianText)
{
    for (unsigned code : {mci::unrecognizedKeyword, mci::unrecognizedCommand,
                          mci::invalidDeviceName, mci::deviceOpen, mci::missingCommandString,
                          mci::missingParameter, mci::unsupportedFunction, mci::fileNotFound,
                          mci::duplicateAlias, mci::invalidFile}) {
        // The prefix marks the text for an unknown code, so a code added without its own text
        // fails here.
        EXPECT_FALSE(mci::errorString(code).startsWith(QStringLiteral("Ismeretlen hiba")))
            << code;
    }
    // A number without a text of its own still appears in the message.
    EXPECT_TRUE(mci::errorString(4711).contains(QStringLiteral("4711")));
}

} // namespace
