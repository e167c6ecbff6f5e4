// The second collection finds its map and game pictures, effect sounds,
// direction picture sets, shipped default settings and help pages in the
// installed data root by fixed names. A name that differs by one letter's
// case, accent or blank leaves a picture blank, a game silent or F1 opening
// nothing, and none of them says so. So every name is looked for exactly as
// the windows spell it, in the data root the build lays out and scripts/run
// installs, and every file is opened the way its window opens it.

#include "data/tests/mhtml.h"
#include "data/tests/mixer_fixture.h"
#include "data/tests/shipped.h"
#include "forgolin/shell/jatektabla.h"
#include "platform/paths.h"
#include "platform/picture/picture.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <optional>
#include <ostream>

namespace {

using datatest::installed;

QSet<QString> listing(const QString& folder, const QStringList& patterns = {"*"})
{
    const QStringList names = QDir(installed + folder).entryList(patterns, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

const char* const effectSounds[] = {"clack 2.wav", "grafhang.wav", "moving.wav",   "rd_kick_2.wav",
                                    "kerchunk.wav", "swallow1.wav", "cointabl.wav", "branch.wav"};
const char* const defaults[] = {"betűnézegető.ini", "móbrit.ini", "lóugrás.ini"};

// The names the main windows and the about box open, from the game table.
QSet<QString> mainWindowPictures()
{
    QSet<QString> names{QStringLiteral("háttér.wmf"), QStringLiteral("logó.wmf")};
    for (const forgolin::Feladat& f : forgolin::feladatok())
        names << f.kép + ".wmf" << f.kép + "_kiemelés.wmf";
    return names;
}

TEST(ForgolinFiles, AreInstalledUnderExactlyTheNamesTheWindowsAskFor)
{
    ASSERT_EQ(forgolin::feladatok().size(), std::size_t(forgolin::kFeladatszám));
    // The folders are wholly ours: a picture or page under a name no window
    // asks for would be a misspelt one.
    EXPECT_EQ(listing("forgol/foablak"), mainWindowPictures());
    const QStringList pages = forgolin::súgóoldalak();
    EXPECT_EQ(listing("forgol/help"), QSet<QString>(pages.begin(), pages.end()));
    EXPECT_EQ(pages.size(), 36) << "a page named twice";

    const QSet<QString> forgol = listing("forgol");
    for (const char* name : effectSounds)
        EXPECT_TRUE(forgol.contains(QString::fromUtf8(name))) << "forgol/" << name;
    for (const char* name : defaults)
        EXPECT_TRUE(forgol.contains(QString::fromUtf8(name))) << "forgol/" << name;
}

// The picture-memory game asks for "\forgol\Moving.wav" after a data root
// that already ends in a separator; the knight's-move game for
// "forgol\moving.wav". One shipped file answers both.
TEST(ForgolinFiles, MovingSoundIsFoundUnderBothSpellingsOfItsPath)
{
    const QString shipped = installed + "forgol/moving.wav";
    ASSERT_TRUE(QFileInfo::exists(shipped));
    for (const QString& asked : {installed + "\\forgol\\Moving.wav", installed + "forgol\\moving.wav"}) {
        const QString found = paths::local(asked);
        EXPECT_TRUE(QFileInfo(found).isFile()) << asked;
        EXPECT_EQ(QFileInfo(found).canonicalFilePath(), QFileInfo(shipped).canonicalFilePath()) << asked;
    }
}

// ---------------------------------------------------------------- sounds

class ForgolinSounds : public datatest::MixerTest {};

// Each answers one step, push or flip of the child and may come many times a
// minute: heard, over before the next action, below full scale.
TEST_F(ForgolinSounds, OpenWithTheMixerShortAndQuietEnoughToHearOften)
{
    for (const char* name : effectSounds) {
        SCOPED_TRACE(name);
        const Measure m = measure(installed + "forgol/" + QString::fromUtf8(name));
        ASSERT_TRUE(m.loaded) << Mix_GetError();
        EXPECT_GT(m.seconds, 0.02);
        EXPECT_LT(m.seconds, 2.0);
        EXPECT_GT(m.peak, 12000) << "too quiet to hear";
        EXPECT_LT(m.peak, 25000) << "louder than an effect heard many times an hour should be";
    }
}

// ---------------------------------------------------------------- pictures

picture::Picture mainWindowPicture(const QString& name)
{
    return picture::load(installed + "forgol/foablak/" + name);
}

// Opaque pixels of a picture drawn at `size` on nothing.
QImage drawn(const picture::Picture& p, QSize size)
{
    return p.toImage(size).convertToFormat(QImage::Format_ARGB32);
}

// Each game picture is stretched over its place on the map and its
// silhouette is shown under it at the same place: both in the place's
// proportions, the map seen round the drawing, and the silhouette a blue
// shape that reaches out beyond the picture on every side it has.
TEST(ForgolinMainWindowPictures, FitTheirPlacesAndTheSilhouettesShowAsABlueRim)
{
    for (const forgolin::Feladat& f : forgolin::feladatok()) {
        SCOPED_TRACE(f.kép.toStdString());
        const picture::Picture game = mainWindowPicture(f.kép + ".wmf");
        const picture::Picture rim = mainWindowPicture(f.kép + "_kiemelés.wmf");
        ASSERT_FALSE(game.isNull()) << game.error();
        ASSERT_FALSE(rim.isNull()) << rim.error();
        EXPECT_EQ(game.kind(), picture::Kind::Metafile);
        EXPECT_EQ(rim.kind(), picture::Kind::Metafile);
        const double place = double(f.kép_hely.width) / f.kép_hely.height;
        for (const picture::Picture* p : {&game, &rim})
            EXPECT_NEAR(double(p->naturalSize().width()) / p->naturalSize().height(), place, 0.03 * place);

        const QSize size(int(f.kép_hely.width / 10), int(f.kép_hely.height / 10));
        const QImage picture = drawn(game, size), silhouette = drawn(rim, size);
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the map is hidden at the corner";
        int pictureInk = 0, rimInk = 0, uncovered = 0, notBlue = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = picture.pixel(x, y), s = silhouette.pixel(x, y);
                pictureInk += qAlpha(p) == 255;
                rimInk += qAlpha(s) == 255;
                uncovered += qAlpha(p) == 255 && qAlpha(s) < 128;
                notBlue += qAlpha(s) == 255 && (qRed(s) > 40 || qGreen(s) > 40 || qBlue(s) < 200);
            }
        // A drawing that gives way to a name label lying on it fills less of
        // its place; an empty one is still caught.
        EXPECT_GT(pictureInk, size.width() * size.height() / 16) << "hardly any drawing";
        EXPECT_LE(uncovered, pictureInk / 200) << "the silhouette does not cover its picture";
        EXPECT_GT(rimInk, pictureInk * 11 / 10) << "no rim shows round the picture";
        EXPECT_EQ(notBlue, 0) << "the silhouette is not blue";
    }
}

TEST(ForgolinMainWindowPictures, MapCoversTheWindowAndTheLogoIsSquare)
{
    const picture::Picture map = mainWindowPicture("háttér.wmf");
    ASSERT_FALSE(map.isNull()) << map.error();
    EXPECT_NEAR(double(map.naturalSize().width()) / map.naturalSize().height(), 8445.0 / 6105.0, 0.03);
    const QImage image = drawn(map, {422, 305});
    for (const QPoint corner : {QPoint(0, 0), QPoint(421, 0), QPoint(0, 304), QPoint(421, 304)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 255) << "the map leaves a corner bare";

    const picture::Picture logo = mainWindowPicture("logó.wmf");
    ASSERT_FALSE(logo.isNull()) << logo.error();
    EXPECT_EQ(logo.naturalSize().width(), logo.naturalSize().height());
}

// ---------------------------------------------------------------- direction sets

const char* const directions[] = {"bal", "fel", "jobb", "le"};

// As the which-way game reads a set: its question from the first line of
// the .swm file, its pictures from the base name and the four suffixes.
TEST(ForgolinDirectionSets, EachAsksAQuestionAndShowsItsSubjectPointingTheWayItsNameSays)
{
    const QStringList questions = paths::listFiles(installed + "irkep", {"*.swm"});
    ASSERT_GE(questions.size(), 8);
    int complete = 0, partial = 0;
    QSet<QString> pictures;
    for (const QString& name : questions) {
        SCOPED_TRACE(name.toStdString());
        const qsizetype at = name.indexOf(QStringLiteral(".swm"));
        ASSERT_GT(at, 0) << "the game finds the base name before a lower-case \".swm\"";
        const QString base = name.left(at);

        QFile file(installed + "irkep/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        const QString text = textfile::decode(bytes);
        EXPECT_EQ(textfile::encode(text), bytes) << "not code page 1250";
        const QString question = textfile::splitLines(text).value(0);
        EXPECT_FALSE(question.trimmed().isEmpty());
        EXPECT_FALSE(question.contains('?')) << "the game adds the question mark itself";

        int shown = 0;
        for (const char* d : directions) {
            const QString picture = base + "_" + QString::fromUtf8(d) + ".wmf";
            if (!QFileInfo::exists(installed + "irkep/" + picture))
                continue;
            ++shown;
            pictures << picture;
            const picture::Picture p = picture::load(installed + "irkep/" + picture);
            ASSERT_FALSE(p.isNull()) << picture << ": " << p.error();
            EXPECT_EQ(p.kind(), picture::Kind::Metafile);
        }
        EXPECT_GE(shown, 3) << "a set with more than one way left out";
        (shown == 4 ? complete : partial) += 1;
    }
    EXPECT_GE(complete, 6);
    EXPECT_GE(partial, 2) << "the game's path for a missing direction is never used";
    // A picture no question file names is never shown.
    EXPECT_EQ(listing("irkep", {"*.wmf"}), pictures);
}

// The point of an arrow, the nose of a rocket is the very clue the child
// reads: every direction picture keeps a margin free at each edge, so no
// part of it is cut where the game shows it.
TEST(ForgolinDirectionSets, EveryPictureStandsWholeWithinItsEdges)
{
    constexpr int side = 256;
    constexpr int margin = 8;   // a little over 3 %
    const QSet<QString> pictures = listing("irkep", {"*.wmf"});
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString& name : pictures) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = drawn(picture::load(installed + "irkep/" + name), {side, side});
        QRect ink;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (qAlpha(image.pixel(x, y)) > 24)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), margin);
        EXPECT_GE(ink.top(), margin);
        EXPECT_LT(ink.right(), side - margin);
        EXPECT_LT(ink.bottom(), side - margin);
    }
}

// Which way a picture points is for the eye to check; but a picture copied
// under a second direction's name would make one answer right for two.
TEST(ForgolinDirectionSets, TheFourPicturesOfASetDiffer)
{
    for (const QString& name : paths::listFiles(installed + "irkep", {"*.swm"})) {
        const QString base = name.left(name.indexOf(QStringLiteral(".swm")));
        QList<QImage> images;
        for (const char* d : directions) {
            const QString path = installed + "irkep/" + base + "_" + QString::fromUtf8(d) + ".wmf";
            if (QFileInfo::exists(path))
                images << drawn(picture::load(path), {64, 64});
        }
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                EXPECT_NE(images[i], images[j]) << base << ": two directions look the same";
    }
}

// ---------------------------------------------------------------- default settings

QStringList installedLines(const QString& name)
{
    QFile file(installed + "forgol/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << name << " is missing";
        return {};
    }
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << name;
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n')) << name << ": a bare line end";
    return textfile::splitLines(textfile::decode(bytes));
}

// One line of a settings file in its form, and the value the dialog's
// design gives it.
struct Line {
    enum Form { number, switch01, truth, character } form;
    qint64 value;  // a number, 0/1, false/true, or the character's code
};

std::optional<qint64> read(const Line& line, const QString& text)
{
    switch (line.form) {
    case Line::number:
        return textfile::parseNumber(text);
    case Line::switch01: {
        const auto n = textfile::parseNumber(text);
        return n && (*n == 0 || *n == 1) ? n : std::nullopt;
    }
    case Line::truth: {
        const auto b = textfile::parseBool(text);
        // The files are written with the words as the dialogs write them.
        return b && (text == "True" || text == "False") ? std::optional<qint64>(*b) : std::nullopt;
    }
    case Line::character:
        return text.size() == 1 ? std::optional<qint64>(text[0].unicode()) : std::nullopt;
    }
    return std::nullopt;
}

TEST(ForgolinDefaultSettings, HoldTheDialogsDesignValuesLineByLineInTheirForms)
{
    using L = Line;
    struct File {
        const char* name;
        std::vector<Line> lines;
    };
    const File files[] = {
        // At most 12 letters, letters together, no picture choice, the letter
        // anywhere, syllabified, Hungarian.
        {"betűnézegető.ini",
         {{L::number, 12}, {L::switch01, 0}, {L::switch01, 0}, {L::truth, 0}, {L::truth, 1}, {L::switch01, 1},
          {L::truth, 1}, {L::truth, 0}}},
        // 17 pairs, font 12, 2 seconds, 12 letters, Hungarian, picture and
        // word, help on, not limited, animation on at 10, pictures shown
        // first, not syllabified.
        {"móbrit.ini",
         {{L::number, 17}, {L::number, 12}, {L::number, 2}, {L::number, 12}, {L::truth, 1}, {L::truth, 0},
          {L::truth, 0}, {L::truth, 1}, {L::switch01, 1}, {L::switch01, 0}, {L::switch01, 1}, {L::number, 10},
          {L::switch01, 1}, {L::switch01, 0}}},
        // 8 × 8 board, 12 letters, 4 pictures, Hungarian, no reading after
        // the end, filler letters ".", no showing first, no help, knight's
        // move, Hungarian.
        {"lóugrás.ini",
         {{L::number, 8}, {L::number, 8}, {L::number, 12}, {L::number, 4}, {L::number, 2}, {L::switch01, 0},
          {L::switch01, 1}, {L::character, '.'}, {L::switch01, 0}, {L::switch01, 0}, {L::truth, 1},
          {L::truth, 0}, {L::truth, 1}, {L::truth, 0}}},
    };
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        const QStringList lines = installedLines(QString::fromUtf8(f.name));
        ASSERT_EQ(lines.size(), qsizetype(f.lines.size()));
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            const std::optional<qint64> value = read(f.lines[i], lines[qsizetype(i)]);
            ASSERT_TRUE(value.has_value()) << "line " << i + 1 << " out of its form: \"" << lines[qsizetype(i)] << "\"";
            EXPECT_EQ(*value, f.lines[i].value) << "line " << i + 1;
        }
    }
}

// ---------------------------------------------------------------- help pages

QString page(const QString& name) { return datatest::helpPage(installed + "forgol/help/", name); }

// A link is written as the page's own file name, blanks and all.
bool linksTo(const QString& html, const QString& target)
{
    return html.contains("href=\"" + target + "\"");
}

TEST(ForgolinHelpPages, EveryPageIsMhtmlAndEveryGamePageLeadsBackToTheStartPage)
{
    const QString start = page(forgolin::kFősúgó);
    ASSERT_FALSE(start.isEmpty());
    for (const forgolin::Feladat& f : forgolin::feladatok()) {
        SCOPED_TRACE(f.súgóoldal.toStdString());
        EXPECT_TRUE(linksTo(start, f.súgóoldal)) << "the start page does not lead to it";
        const QString html = page(f.súgóoldal);
        EXPECT_TRUE(html.contains("<h1>" + f.felirat + "</h1>")) << "the page does not name its game";
        EXPECT_TRUE(html.contains("src=\"cid:")) << "no picture of the game";
        EXPECT_TRUE(linksTo(html, forgolin::kFősúgó));
    }
    // Each settings page is reached from its game's page.
    QString gamePages;
    for (const forgolin::Feladat& f : forgolin::feladatok())
        gamePages += page(f.súgóoldal);
    const QStringList all = forgolin::súgóoldalak();
    for (const QString& name : all.mid(1 + forgolin::kFeladatszám)) {
        SCOPED_TRACE(name.toStdString());
        const QString html = page(name);
        EXPECT_TRUE(html.contains("<dl>")) << "describes no setting";
        EXPECT_TRUE(linksTo(gamePages, name)) << "no game page leads to it";
    }
}

} // namespace
