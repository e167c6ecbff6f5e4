// The shipped sounds, music, pictures and small list files, read as
// committed. The programs take these files on trust: a sound that does not
// load is silently skipped, a list line out of format shifts every value after
// it, and a colouring page whose outlines leak lets one fill paint the whole
// page. So each file is opened the way the programs open it.

#include "data/tests/mixer_fixture.h"
#include "data/tests/shipped.h"
#include "platform/paths.h"
#include "platform/picture/picture.h"
#include "platform/textfile.h"
#include "shared/audio/hangfajlok.h"
#include "shared/text/letters.h"
#include "shared/wordtools/szotagolo.h"
#include "testsupport/qt_printers.h"
#include "testsupport/temp_drive.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using datatest::dataDir;

// Joins with a "/" of its own, so dataDir has no trailing separator to rely on; the settings test
// below, which needs a root ending in one, adds it itself.
QString shipped(const QString& relative) { return dataDir + "/" + relative; }

// The lines of a shipped text file, after checking what every such file
// shares: CR LF after every line (none bare), nothing outside code page 1250.
QStringList shippedLines(const QString& relative)
{
    QFile file(shipped(relative));
    // Without QIODevice::Text no line end is translated, so the checks below see the CR and LF
    // bytes as they stand in the file.
    if (!file.open(QIODevice::ReadOnly)) {
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and an empty list goes back. Callers that index the result must therefore assert its
        // size first.
        ADD_FAILURE() << relative << " is missing";
        return {};
    }
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << relative << " does not end in CR LF";
    // Each CR must have an LF after it and each LF a CR before it. In "a\r\r\n" the CR at byte 1
    // is followed by another CR and is reported; the search stops there, as one report per file is
    // enough.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool crOk = bytes[i] != '\r' || (i + 1 < bytes.size() && bytes[i + 1] == '\n');
        const bool lfOk = bytes[i] != '\n' || (i > 0 && bytes[i - 1] == '\r');
        if (!crOk || !lfOk) {
            ADD_FAILURE() << relative << ": bare CR or LF at byte " << i;
            break;
        }
    }
    const QString text = textfile::decode(bytes);
    // Encoding the decoded text again must give the same bytes, so a byte that does not survive
    // decoding shows up as a difference.
    EXPECT_EQ(textfile::encode(text), bytes) << relative << " holds bytes undefined in code page 1250";
    for (QChar c : text) {
        // CR and LF are the only control characters let through: a tab (0x09) fails too, and so
        // does anything from 0x7F to 0x9F. The no-break space at 0xA0 passes.
        if (c != '\r' && c != '\n' && (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))) {
            ADD_FAILURE() << relative << " holds a control character";
            break;
        }
    }
    return textfile::splitLines(text);
}

// A line that is not a number fails the test here and then counts as -1, which lies outside every
// range the callers accept, so they can go on without checking for a missing value.
qint64 number(const QString& line)
{
    const auto value = textfile::parseNumber(line);
    EXPECT_TRUE(value.has_value()) << "not a number: \"" << line << "\"";
    return value.value_or(-1);
}

// ---------------------------------------------------------------- sounds

class Sounds : public datatest::MixerTest {};

TEST_F(Sounds, EveryWaveFileLoadsAndIsAudibleExceptTheSilentOne)
{
    // These three lie outside the two listed folders and are named one by one, so a missing one
    // fails to load instead of just dropping out of a listing.
    QStringList files = {"null.wav", "forgol/clack 1.wav", "forgol/alarm.wav"};
    for (const QString& folder : {QStringLiteral("hangok"), QStringLiteral("hangok/dob")})
        for (const QString& name : paths::listFiles(shipped(folder), {"*.wav"}))
            files << folder + "/" + name;
    // The least total is 50: the three named above, the 8 + 6 + 6 entries that the default sound
    // lists must hold without sharing any, and the 27 drums. A folder that lists as empty would
    // otherwise let the loop pass with hardly anything tested.
    ASSERT_GE(files.size(), 3 + 8 + 6 + 6 + 27);

    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const Measure m = measure(shipped(file));
        // The length and peak mean nothing for a sound that did not load, so the test ends at the
        // first such file.
        ASSERT_TRUE(m.loaded) << Mix_GetError();
        // The silent file must still be a real sound: it has to load and last some time, with not
        // one sample off zero.
        if (file == "null.wav") {
            EXPECT_EQ(m.peak, 0);
            EXPECT_GT(m.seconds, 0.0);
        } else {
            EXPECT_GT(m.peak, 16000) << "too quiet to hear";
            EXPECT_GT(m.seconds, 0.03);
            EXPECT_LT(m.seconds, 5.0) << "an effect must not hold up the game";
        }
    }
}

// The drum kit gives the first file in listing order to the comma key and the
// next 26 to A..Z; the names say which key they are meant for.
TEST_F(Sounds, DrumsListCommaFirstThenAToZ)
{
    const QStringList drums = paths::listFiles(shipped("hangok/dob"), {"*.wav"});
    ASSERT_GE(drums.size(), 27);
    EXPECT_TRUE(drums[0].contains("vessző")) << drums[0];
    for (int k = 0; k < 26; ++k) {
        // The blanks on both sides keep the letter from matching inside a word. For k = 2 the key
        // is " C ", looked for in drums[3], since drums[0] belongs to the comma.
        const QString key = QString(" %1 ").arg(QChar('A' + k));
        EXPECT_TRUE(drums[k + 1].contains(key)) << drums[k + 1] << " should be the drum of" << key;
    }
}

// A list entry is a bare name in hangok\; the dialog drops entries whose file
// is missing, so a misspelt name would quietly empty a list.
TEST_F(Sounds, DefaultSoundListsNameExistingSounds)
{
    // A list file starts with `switches` lines of on/off values, and everything after them is a
    // sound name, of which there must be `atLeast`. For grathang.ini that makes 5 + 6 = 11 lines
    // or more.
    struct Case {
        const char* file;
        int switches;
        int atLeast;
    };
    const Case cases[] = {{"forgol/grathang.ini", 5, 6}, {"forgol/helyeshang.ini", 0, 8}, {"forgol/hibahang.ini", 0, 6}};
    const QStringList available = paths::listFiles(shipped("hangok"), {"*.wav"});
    // Kept across all three files, so that a sound used in one list is noticed when another names
    // it again.
    QSet<QString> everyEntry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QStringList lines = shippedLines(c.file);
        ASSERT_GE(lines.size(), c.switches + c.atLeast);
        for (int i = 0; i < c.switches; ++i) {
            // The text is compared, not its value, so a switch must be spelt just as formatNumber
            // writes a 1.
            EXPECT_EQ(lines[i], textfile::formatNumber(1)) << "switch " << i + 1 << " should be on";
        }
        const QStringList entries = lines.mid(c.switches);
        // A set keeps one copy of equal names, so it is smaller than the list as soon as an entry
        // is repeated.
        EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()).size(), entries.size()) << "repeated entry";
        for (const QString& entry : entries) {
            EXPECT_TRUE(available.contains(entry)) << "no file hangok/" << entry;
            EXPECT_FALSE(everyEntry.contains(entry)) << entry << " is in two lists";
            everyEntry.insert(entry);
        }
    }
}

// Notes and length of a standard MIDI file (SDL2_mixer cannot tell the
// length of MIDI music); a file it cannot parse gives no notes.
struct Tune {
    int notes = 0;
    double seconds = 0;
};

// Walks the file chunk by chunk, and the events of each track one by one, adding up their tick
// distances. A file that cannot be opened or has no MIDI header gives zero notes and zero seconds,
// which the caller's lower limits reject.
Tune readTune(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = file.readAll();
    // Reading past the end gives 0 instead of touching memory outside the array. A 0 also has no
    // continuation bit, so a number cut off by the end of the file still comes to a stop.
    auto u8 = [&](qsizetype i) { return i < b.size() ? uchar(b[i]) : 0u; };
    // MIDI stores its fixed-length numbers with the high byte first: the bytes 01 E0 read as 1 ×
    // 256 + 224 = 480.
    auto be = [&](qsizetype i, int n) {
        quint32 v = 0;
        for (int k = 0; k < n; ++k)
            v = v << 8 | u8(i + k);
        return v;
    };
    if (!b.startsWith("MThd"))
        return {};
    // The ticks per quarter note stand after the four-letter mark, the 4-byte length, the format
    // and the track count: 4 + 4 + 2 + 2 = 12.
    const quint32 division = be(12, 2);
    // Microseconds per quarter note. The standard's default of 120 quarter notes a minute holds
    // until a tempo event sets another.
    double tempo = 500000;
    quint64 lastTick = 0;
    Tune tune;
    // The header's own length says where the first track begins, usually 8 + 6 = 14. The loop
    // needs a whole 8-byte chunk head to go on, and each round moves at least that far, so it ends
    // even on damaged lengths.
    for (qsizetype pos = 8 + be(4, 4); pos + 8 <= b.size();) {
        const qsizetype end = pos + 8 + be(pos + 4, 4);
        // The standard allows chunks of other kinds; these are stepped over by their length
        // without reading events in them.
        const bool track = b.mid(pos, 4) == "MTrk";
        qsizetype i = pos + 8;
        quint64 tick = 0;
        // Each track starts with no remembered status and with its own clock at zero.
        uchar status = 0;
        // Reads a variable-length number: seven bits a byte, with the top bit set on all but the
        // last. The bytes 83 60 give 3 × 128 + 96 = 480. It moves i on past what it read, so the
        // order of the calls matters.
        auto varlen = [&]() {
            quint32 v = 0;
            uchar c;
            do {
                c = u8(i++);
                v = v << 7 | (c & 0x7F);
            } while ((c & 0x80) && i < end);
            return v;
        };
        while (track && i < end) {
            tick += varlen();
            // A byte below 0x80 here is already data: the event leaves out its status and uses
            // that of the event before. The byte is then not consumed, or the rest of the track
            // would be read out of step.
            if (u8(i) & 0x80)
                status = u8(i++);
            if (status == 0xFF) {
                const uchar type = u8(i++);
                const quint32 len = varlen();
                // A set-tempo event carries three bytes, such as 07 A1 20 for 500000. Other meta
                // events matter only for their length, which must still be skipped.
                if (type == 0x51 && len == 3)
                    tempo = be(i, 3);
                i += len;
            } else if (status == 0xF0 || status == 0xF7) {
                i += varlen();
            } else {
                const uchar kind = status & 0xF0;
                // The first data byte is the pitch and the second the velocity. A note-on with
                // velocity 0 is the usual way to write a note-off, and counting it would double
                // the notes.
                if (kind == 0x90 && u8(i + 1) > 0)
                    ++tune.notes;
                // Program change and channel pressure have one data byte, the other channel events
                // two. A wrong step here would take data for the next tick distance.
                i += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            }
        }
        // Tracks sound together, each counted from tick 0, so the longest one gives the length and
        // they are not added up.
        lastTick = std::max(lastTick, tick);
        // The next chunk starts where this one's length says, wherever the event reading stopped.
        pos = end;
    }
    // With the top bit set, the division counts film frames and not quarter notes, and the seconds
    // stay 0. Otherwise 19200 ticks at 480 to the quarter and 500000 microseconds give 40 × 0.5 =
    // 20 seconds.
    if (division > 0 && !(division & 0x8000))
        tune.seconds = lastTick * tempo / division / 1e6;
    return tune;
}

TEST_F(Sounds, EveryTuneLoadsAsMidiAndThePlaylistNamesThemAll)
{
    const QStringList tunes = paths::listFiles(shipped("zunkar"), {"*.mid"});
    ASSERT_GE(tunes.size(), 8);
    for (const QString& tune : tunes) {
        SCOPED_TRACE(tune.toStdString());
        // SDL_mixer takes the path as bytes, so the name goes through Qt's file name encoding,
        // which keeps accented letters right. From here to the freeing only EXPECT checks are
        // used, since an ASSERT would leave the test with the music still held.
        Mix_Music* music = Mix_LoadMUS(QFile::encodeName(shipped("zunkar/" + tune)).constData());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MID);
        // A tune of a few verses: an empty or runaway conversion shows here.
        const Tune t = readTune(shipped("zunkar/" + tune));
        EXPECT_GE(t.notes, 40);
        EXPECT_GT(t.seconds, 10.0);
        EXPECT_LT(t.seconds, 180.0);
        EXPECT_EQ(Mix_PlayMusic(music, 0), 0) << Mix_GetError();
        EXPECT_TRUE(Mix_PlayingMusic());
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }

    const QStringList lines = shippedLines("forgol/zenebeáll.ini");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(number(lines[0]), 1) << "music is on in a fresh installation";
    const QStringList playlist = lines.mid(1);
    // Sorting a copy into the order of the folder listing leaves the playlist free to choose its
    // own order, while a missing, repeated or unknown name still makes the two lists differ.
    QStringList sorted = playlist;
    paths::sortListing(sorted);
    EXPECT_EQ(sorted, tunes) << "the playlist names every tune once and nothing else";
}

// The collections' own readers take the shipped defaults whole: every switch
// set, no entry dropped as missing or as an unsafe name. Drive C is empty, so
// the music settings come from the data root's default.
class ShippedSettings : public testsupport::TempDriveTest {};

TEST_F(ShippedSettings, ReadWholeByTheSoundAndMusicSettings)
{
    const QString root = dataDir + "/";
    const közös::Hanglista_olvasás sounds = közös::hanglisták_olvasása(root);
    ASSERT_TRUE(sounds.kapcsolók.has_value());
    // Each switch is itself optional, and comparing with a filled true fails both for one that is
    // off and for one that could not be read.
    for (const auto& on : *sounds.kapcsolók)
        EXPECT_EQ(on, std::optional<bool>(true));
    ASSERT_TRUE(sounds.gratula && sounds.helyes && sounds.hiba);
    // The first five lines of this file are the switches; the other two lists have none and are
    // compared from their first line. Equality with the raw lines shows that no entry was dropped
    // or moved.
    EXPECT_EQ(*sounds.gratula, shippedLines("forgol/grathang.ini").mid(5));
    EXPECT_EQ(*sounds.helyes, shippedLines("forgol/helyeshang.ini"));
    EXPECT_EQ(*sounds.hiba, shippedLines("forgol/hibahang.ini"));

    const közös::Zenebeállítás_olvasás music = közös::zenebeállítás_olvasása(root);
    EXPECT_TRUE(music.van_fájl);
    EXPECT_EQ(music.zene_enged, std::optional<bool>(true));
    EXPECT_EQ(music.lejátszólista, shippedLines("forgol/zenebeáll.ini").mid(1));
}

// ---------------------------------------------------------------- pictures

TEST(PraisePictures, AreReadablePicturesThatFitThePanel)
{
    // The pattern takes in every file of the folder, so a stray file that is no picture fails the
    // test as well.
    const QStringList files = paths::listFiles(shipped("dicskép"), {"*"});
    ASSERT_GE(files.size(), 10);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const picture::Picture loaded = picture::load(shipped("dicskép/" + name));
        ASSERT_FALSE(loaded.isNull()) << loaded.error();
        EXPECT_EQ(loaded.kind(), picture::Kind::Gif);
        const QImage image = loaded.toImage();
        ASSERT_FALSE(image.isNull());
        // Drawn at its own size into a box of 7215 twips, about 480 pixels.
        EXPECT_LE(image.width(), 480);
        EXPECT_LE(image.height(), 480);
        EXPECT_GE(image.width(), 200);
        // One known pixel format makes the colours and the transparency comparable, whatever
        // palette the file has.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        int opaque = 0;
        // Every fourth pixel in both directions, a sixteenth of the picture, is enough to tell a
        // drawing from an empty frame.
        for (int y = 0; y < argb.height(); y += 4)
            for (int x = 0; x < argb.width(); x += 4) {
                const QRgb px = argb.pixel(x, y);
                if (qAlpha(px) == 255) {
                    ++opaque;
                    colours.insert(px);
                }
            }
        // The 16 allows for the sampling and the 10 asks for a tenth of the samples: a 400 × 400
        // picture gives 10000 samples, of which more than 1000 must be opaque.
        EXPECT_GT(opaque, argb.width() * argb.height() / 16 / 10) << "mostly empty";
        EXPECT_GE(colours.size(), 3) << "no drawing";
    }
}

// Connected white areas (4-neighbourhood, as a fill spreads).
int whiteAreas(const QImage& page, int minimumPixels)
{
    const int w = page.width(), h = page.height();
    // One mark for each pixel, row after row, with pixel (x, y) at y × w + x.
    std::vector<uint8_t> seen(size_t(w) * h, 0);
    int areas = 0;
    // A stack of its own takes the place of recursion, which could go as deep as an area has
    // pixels and exhaust the call stack on a large page.
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        // Index 1 has to mean white, and the caller sees to that before it passes the page in.
        if (seen[start] || page.pixelIndex(start % w, start / w) != 1)
            continue;
        int size = 0;
        stack.assign(1, start);
        // A pixel is marked when it is put on the stack, not when it is taken off. Otherwise
        // several neighbours could add the same pixel and the size would come out too large.
        seen[start] = 1;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            ++size;
            const int x = p % w, y = p / w;
            // Diagonal neighbours are left out, so even a one-pixel slanting line, whose points
            // touch only at their corners, keeps two areas apart.
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : next) {
                // This must come before the index is worked out: x = -1 would otherwise turn into
                // the last pixel of the row above and join areas across the page's edges.
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const int q = n[1] * w + n[0];
                if (!seen[q] && page.pixelIndex(n[0], n[1]) == 1) {
                    seen[q] = 1;
                    stack.push_back(q);
                }
            }
        }
        // Smaller white specks, such as gaps between lines, do not count as areas to colour.
        if (size >= minimumPixels)
            ++areas;
    }
    return areas;
}

TEST(ColouringPages, AreBitmapsOfClosedBlackOutlinesOnWhite)
{
    const QStringList pages = paths::listFiles(shipped("forgol/kifest"), {"*.kif"});
    ASSERT_GE(pages.size(), 8);
    // Numbered from 0 without a gap, as the drawing board numbers the pages
    // it adds after them.
    for (int n = 0; n < pages.size(); ++n)
        EXPECT_TRUE(pages.contains(QString("%1.kif").arg(n))) << n << ".kif is missing";

    for (const QString& name : pages) {
        SCOPED_TRACE(name.toStdString());
        const picture::Picture loaded = picture::load(shipped("forgol/kifest/" + name));
        ASSERT_FALSE(loaded.isNull()) << loaded.error();
        EXPECT_EQ(loaded.kind(), picture::Kind::Bitmap) << "a colouring page is a Windows bitmap";
        const QImage original = loaded.toImage(QSize(), Qt::white).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(original.isNull());
        // Threshold conversion sends each pixel to black or white by itself, without scattering
        // dots that would break up areas.
        QImage page = original.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
        // Index 1 is white after the conversion whatever the file's palette.
        if (page.color(1) != qRgb(255, 255, 255)) {
            // Flipping the bits and then setting the table black first keeps the picture the same
            // while index 1 comes to mean white.
            page.invertPixels();
            page.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        }
        int black = 0;
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x) {
                const QRgb px = original.pixel(x, y);
                // Only pure black and pure white pass, so the two-colour page made above has lost
                // nothing of the original.
                ASSERT_TRUE(px == qRgb(0, 0, 0) || px == qRgb(255, 255, 255)) << "grey at " << x << "," << y;
                black += px == qRgb(0, 0, 0);
            }
        // The outline must take more than a hundredth and less than a quarter of the page: on 400
        // × 300 pixels, between 1200 and 30000 black ones.
        const int total = original.width() * original.height();
        EXPECT_GT(black, total / 100) << "hardly any outline";
        EXPECT_LT(black, total / 4) << "more ink than paper";
        for (int x = 0; x < original.width(); ++x)
            EXPECT_EQ(original.pixel(x, 0), qRgb(255, 255, 255)) << "outline touches the top edge";
        // The outside and at least two areas inside the figure: outlines that
        // leaked would leave one white area only.
        EXPECT_GE(whiteAreas(page, 200), 3);
    }
}

// ---------------------------------------------------------------- lists

TEST(TipFile, HoldsEnoughHungarianTipsOneALine)
{
    const QStringList tips = shippedLines("TIPOFDAYakt.TXT");
    EXPECT_GE(tips.size(), 30);
    EXPECT_EQ(QSet<QString>(tips.begin(), tips.end()).size(), tips.size()) << "a tip twice";
    for (const QString& tip : tips) {
        // An empty line would be drawn as an empty tip.
        EXPECT_FALSE(tip.trimmed().isEmpty());
        EXPECT_LT(tip.size(), 200) << "does not fit the tip label: " << tip;
    }
}

// The syllabifier's two lists as the editor reads them.
class SyllabifierLists : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests never index tables that
    // loaded only in part.
    void SetUp() override
    {
        szótagoló_.szótagolási_táblák_betöltés(shipped("máscsere.txt"), shipped("magánmással.txt"));
        ASSERT_EQ(szótagoló_.cserepárok().size(), Szótagoló::kCserepárok);
        ASSERT_EQ(szótagoló_.betűosztályok().size(), Szótagoló::kBetűosztályok);
    }
    Szótagoló szótagoló_;
};

TEST_F(SyllabifierLists, HoldTheAlphabetWithLongerLettersFirst)
{
    QStringList classes = shippedLines("magánmással.txt");
    ASSERT_EQ(classes.size(), 88) << "forty-four letters with their class";
    const auto& letters = szótagoló_.betűosztályok();
    int vowels = 0;
    for (int k = 0; k < 44; ++k) {
        EXPECT_TRUE(classes[2 * k + 1] == "magánhangzó" || classes[2 * k + 1] == "mássalhangzó")
            << classes[2 * k] << ": " << classes[2 * k + 1];
        // The flag counts as 1 for a vowel and 0 for a consonant.
        vowels += letters[k].magánhangzó;
        // A letter listed after a longer letter it begins would hide it.
        for (int j = 0; j < k; ++j)
            EXPECT_FALSE(letters[k].betű.startsWith(letters[j].betű))
                << letters[k].betű << " is hidden by " << letters[j].betű;
    }
    EXPECT_EQ(vowels, 14);
    for (const char* digraph : {"cs", "dz", "dzs", "gy", "ly", "ny", "sz", "ty", "zs"})
        EXPECT_TRUE(std::any_of(letters.begin(), letters.end(),
                                [&](const auto& l) { return l.betű == QString::fromUtf8(digraph); }))
            << digraph;
    const QStringList rewrites = shippedLines("máscsere.txt");
    EXPECT_EQ(rewrites.size(), 12) << "six pairs";
    // A replacement that contains its own search text brings the text back each time, as "a"
    // replaced by "aa" would; an empty search text is found everywhere.
    for (const auto& pair : szótagoló_.cserepárok())
        EXPECT_FALSE(pair.keresett.isEmpty() || pair.csere.contains(pair.keresett))
            << pair.keresett << " would rewrite for ever";
}

TEST_F(SyllabifierLists, GiveTheEditorsExpectedProposals)
{
    // These are the proposals expected of the program, not always a dictionary's hyphenation. A
    // doubled digraph is written out in full ("asszony" gives "asz-szony"), "Alma" with its
    // capital stays whole, and "sztár" is left alone as a single word but divided after another
    // one.
    const char* cases[][2] = {
        {"alma", "al-ma"},          {"autó", "a-u-tó"},         {"kutya", "ku-tya"},
        {"gólya", "gó-lya"},        {"madár", "ma-dár"},        {"ceruza", "ce-ru-za"},
        {"kalapács", "ka-la-pács"}, {"hattyú", "hat-tyú"},      {"sztár", "sztár"},
        {"Alma", "Alma"},           {"fa alma", "fa- al-ma"},   {"kis sztár", "kis sz-tár"},
        {"főtt étel", "főtt- é-tel"}, {"hosszú", "hosz-szú"},   {"asszony", "asz-szony"},
        {"hossz", "hossz"},         {"dzsungel", "dzsun-gel"},  {"könnyű", "köny-nyű"},
        {"gallyak", "galy-lyak"},   {"őz", "őz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(szótagoló_.szótagol(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

TEST(LetterPairList, HoldsThirtyOneWellFormedPairsOfHungarianLetters)
{
    const QStringList letterLines = shippedLines("magánmással.txt");
    QSet<QString> alphabet;
    for (int k = 0; k + 1 < letterLines.size(); k += 2)
        alphabet.insert(letterLines[k]);

    const QStringList lines = shippedLines("betűpár.kvl");
    ASSERT_GE(lines.size(), 31);
    QSet<QString> seen;
    int english = 0;
    // Just the first 31 lines are checked; the file may hold more.
    for (const QString& line : lines.mid(0, 31)) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(line.contains(' '));
        const qsizetype dash = line.indexOf('-');
        // The dash may not come first, so the left part is never empty. "sz-s" splits into "sz"
        // and "s"; an empty right part is caught by the alphabet check.
        ASSERT_GT(dash, 0);
        const QString first = line.left(dash), second = line.mid(dash + 1);
        EXPECT_TRUE(alphabet.contains(first));
        EXPECT_TRUE(alphabet.contains(second));
        EXPECT_NE(first, second);
        // This finds a pair listed again the other way round. One repeated in the same order only
        // leaves the set smaller, which the count after the loop shows.
        EXPECT_FALSE(seen.contains(second + "-" + first)) << "the same pair twice";
        seen.insert(line);
        // The English list offers only pairs of two plain one-character letters.
        auto plain = [](const QString& l) { return l.size() == 1 && uchar(textfile::encode(l)[0]) <= 192; };
        // In code page 1250 the small accented Hungarian letters lie above 192, so "é" (233) is
        // not plain and "a" (97) is. The length is tested first, which shuts out digraphs.
        english += plain(first) && plain(second);
    }
    EXPECT_EQ(seen.size(), 31) << "a pair twice";
    EXPECT_GE(english, 6) << "the English pair list would be nearly empty";
}

// The letter-pair game fills a round with six pictures whose names hold the
// pair's first letter and not its second, and six the other way round; a pair
// the picture set cannot fill leaves the game drawing for ever.
TEST(LetterPairList, EveryPairCanFillARoundFromThePictureSet)
{
    const QStringList descriptions = paths::listFiles(shipped("kepek"), {"*.wms"});
    // Without a picture set there is nothing to count, and each pair would fail for a reason that
    // has nothing to do with the list.
    if (descriptions.isEmpty())
        GTEST_SKIP() << "no picture set";
    QList<QStringList> hungarian, english;
    for (const QString& name : descriptions) {
        const auto lines = textfile::readLines(shipped("kepek/" + name));
        // The Hungarian name is the second line and the English one the fourth, so a shorter file
        // cannot be read at all.
        ASSERT_TRUE(lines && lines->size() >= 4) << name;
        // Both languages are cut by the Hungarian rules, as the game does.
        hungarian.append(letters::split(lines->at(1), letters::Rules{}));
        english.append(letters::split(lines->at(3), letters::Rules{}));
    }
    // The names are lists of letters already, so contains() compares whole letters: a name cut
    // into "sz" and others does not hold "s" unless that stands in it separately.
    auto holding = [](const QList<QStringList>& words, const QString& with, const QString& without) {
        return std::count_if(words.begin(), words.end(),
                             [&](const QStringList& w) { return w.contains(with) && !w.contains(without); });
    };
    const QStringList lines = shippedLines("betűpár.kvl");
    for (const QString& line : lines.mid(0, 31)) {
        const qsizetype dash = line.indexOf('-');
        const QString a = line.left(dash), b = line.mid(dash + 1);
        EXPECT_GE(holding(hungarian, a, b), 6) << line << ": names with " << a;
        EXPECT_GE(holding(hungarian, b, a), 6) << line << ": names with " << b;
        // English names are asked for only where both sides are single unaccented letters; for the
        // other pairs the Hungarian counts are enough.
        const bool offeredInEnglish = a.size() == 1 && b.size() == 1 && a[0].unicode() < 128 && b[0].unicode() < 128;
        if (offeredInEnglish) {
            EXPECT_GE(holding(english, a, b), 6) << line << ": English names with " << a;
            EXPECT_GE(holding(english, b, a), 6) << line << ": English names with " << b;
        }
    }
}

TEST(LetterPairSettings, DefaultChoosesOneLanguage)
{
    const QStringList lines = shippedLines("forgol/betűválogató.ini");
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(number(lines[0]) == 0 || number(lines[0]) == 1);
    EXPECT_GE(number(lines[1]), 1);
    EXPECT_LE(number(lines[1]), 5);
    const auto hungarian = textfile::parseBool(lines[2]);
    const auto english = textfile::parseBool(lines[3]);
    // Both values are dereferenced next, so a line that is no truth value has to end the test
    // here.
    ASSERT_TRUE(hungarian && english);
    // Two truth values that differ mean exactly one language is on: both on fails just as both off
    // does.
    EXPECT_NE(*hungarian, *english) << "without a chosen language the pair list stays empty";
    EXPECT_TRUE(number(lines[4]) == 0 || number(lines[4]) == 1);
    EXPECT_GE(number(lines[5]), 5);
    EXPECT_LE(number(lines[5]), 14);
}

} // namespace
