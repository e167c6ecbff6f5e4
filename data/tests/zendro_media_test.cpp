// The first collection's games find their own effect sounds, pictures and
// help pages in the installed data root by fixed names (zendro/hang/,
// zendro/kep/, zendro/help/). A name that differs by one letter's case or
// accent leaves a game silent, a jar blank or F1 opening nothing, and none of
// them says so. So every name is looked for exactly as it is spelt, in the
// data root the build lays out and scripts/run installs, and every file is
// opened the way its game or the help browser opens it.

#include "data/tests/mhtml.h"
#include "data/tests/mixer_fixture.h"
#include "data/tests/shipped.h"
#include "platform/picture/picture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

using datatest::installed;

// Each name as the game asks for it, the folder listing compared without any
// folding of case or Unicode form.
bool listedExactly(const QString& folder, const QString& name)
{
    return QDir(installed + folder).entryList(QDir::Files).contains(name, Qt::CaseSensitive);
}

struct Sound {
    const char* name;
    double longest;  // seconds
};
const Sound gameSounds[] = {
    {"csusz.wav", 2},   {"forog.wav", 2}, {"fokozat.wav", 2}, {"lep.wav", 2},     {"Drums021.wav", 2},
    {"adbildep.wav", 2}, {"clack 1.wav", 2}, {"clack 2.wav", 2}, {"ok.wav", 2},     {"crack.wav", 2},
    {"kocsi.wav", 2},    {"kassza.wav", 2}, {"vont.wav", 2},    {"crash.wav", 4},  {"valt.wav", 2},
};

const char* const beltFrames[] = {"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"};

struct Page {
    const char* name;
    const char* game;  // the caption of its tile in the main window
};
const Page gamePages[] = {
    {"Betpotyszabalyok.mht", "Betűpotyogó"},   {"zuhatag.mht", "Betűzuhatag"},
    {"kisesnagy.mht", "Kis és nagy"},          {"mozaik.mht", "Mozaik"},
    {"egyszotag.mht", "Első szótag"},          {"vadász.mht", "Betűvadász"},
    {"ekezetpot.mht", "Ékezetpótló"},          {"kakukktojás.mht", "Kakukktojás"},
    {"mondatkieg.mht", "Mondatkiegészítő"},    {"mondatkever.mht", "Mondatkeverő"},
    {"csoportosito.mht", "Csoportosító"},      {"szókereső.mht", "Szókereső"},
    {"tagol.mht", "Mondat-tagoló"},            {"katval.mht", "Kategóriaválasztó"},
    {"katva.mht", "Kategóriaválasztó"},        {"kapcsolat.mht", "Kapcsolat"},
    {"koruliro.mht", "Körülíró"},              {"kozosseg.mht", "Közösség"},
    {"szena-szalma.mht", "Széna-szalma"},      {"doboz.mht", "Dobozoló"},
    {"terkep.mht", "Térképész"},               {"tomzi.mht", "Tomzi kedvence"},
    {"emlekezet.mht", "Emlékező"},
};
const char startPage[] = "helpindex.mht";

TEST(ZendroGameFiles, AreInstalledUnderTheNamesTheGamesAskFor)
{
    for (const Sound& s : gameSounds)
        EXPECT_TRUE(listedExactly("zendro/hang", QString::fromUtf8(s.name))) << "zendro/hang/" << s.name;
    for (const char* frame : beltFrames)
        EXPECT_TRUE(listedExactly("zendro/kep", QString::fromUtf8(frame))) << "zendro/kep/" << frame;
    for (const char* picture : {"befott.wmf", "dobozhatter.wmf"})
        EXPECT_TRUE(listedExactly("zendro/kep", QString::fromUtf8(picture))) << "zendro/kep/" << picture;
    for (const Page& p : gamePages)
        EXPECT_TRUE(listedExactly("zendro/help", QString::fromUtf8(p.name))) << "zendro/help/" << p.name;
    EXPECT_TRUE(listedExactly("zendro/help", QString::fromUtf8(startPage)));
}

// ---------------------------------------------------------------- sounds

class ZendroGameSounds : public datatest::MixerTest {};

// Each sound answers one action of the child and may come many times a
// minute: it must be heard, must be over before the next action, and stays
// below full scale; only the crash at the end of a chase may ring longer.
TEST_F(ZendroGameSounds, OpenWithTheMixerAudibleShortAndBelowFullScale)
{
    for (const Sound& s : gameSounds) {
        SCOPED_TRACE(s.name);
        const Measure m = measure(installed + "zendro/hang/" + QString::fromUtf8(s.name));
        ASSERT_TRUE(m.loaded) << Mix_GetError();
        EXPECT_GT(m.seconds, 0.02);
        EXPECT_LT(m.seconds, s.longest);
        EXPECT_GT(m.peak, 12000) << "too quiet to hear";
        EXPECT_LT(m.peak, 25000) << "louder than an effect heard many times an hour should be";
    }
}

// ---------------------------------------------------------------- pictures

picture::Picture gamePicture(const QString& name)
{
    return picture::load(installed + "zendro/kep/" + name);
}

// Mean difference between a band of rows of the grey picture `a` and the
// same band of `b` taken `shift` pixels further right.
double bandDifference(const QImage& a, const QImage& b, int shift, int top, int bottom)
{
    const int margin = a.width() / 16;
    long sum = 0, n = 0;
    for (int y = top; y < bottom; ++y) {
        const uchar* from = a.constScanLine(y);
        const uchar* to = b.constScanLine(y);
        for (int x = margin; x + shift < a.width() - margin; ++x, ++n)
            sum += std::abs(int(from[x]) - int(to[x + shift]));
    }
    return n ? double(sum) / n : 1e9;
}

// The jar-sorting game stretches one frame over its window's width and shows
// 0 to 5 and round again: each frame must be the one before moved by the
// same step, 5 to 0 included, or the belt jerks once a turn.
TEST(ZendroGamePictures, BeltFramesAreOneBeltMovingByOneStepRoundTheLoop)
{
    QList<QImage> frames;
    for (const char* name : beltFrames) {
        const picture::Picture p = gamePicture(QString::fromUtf8(name));
        ASSERT_FALSE(p.isNull()) << name << ": " << p.error();
        EXPECT_EQ(p.kind(), picture::Kind::Jpeg) << name;
        frames.append(p.toImage().convertToFormat(QImage::Format_Grayscale8));
    }
    const QSize size = frames[0].size();
    EXPECT_GT(size.width(), 8 * size.height()) << "a belt strip, far wider than high";
    for (const QImage& f : frames)
        ASSERT_EQ(f.size(), size);

    // The rubber with its cleats, where the jars stand.
    const int top = size.height() / 10, bottom = size.height() * 35 / 100;
    int step = -1;
    for (int k = 0; k < frames.size(); ++k) {
        const QImage& from = frames[k];
        const QImage& to = frames[(k + 1) % frames.size()];
        int best = 0;
        double bestDifference = 1e9;
        for (int shift = 0; shift <= size.width() / 16; ++shift) {
            const double d = bandDifference(from, to, shift, top, bottom);
            if (d < bestDifference) {
                bestDifference = d;
                best = shift;
            }
        }
        SCOPED_TRACE(QString("%1 to %2").arg(k).arg((k + 1) % frames.size()).toStdString());
        EXPECT_GT(best, 0) << "the belt does not move";
        EXPECT_LT(bestDifference, 6.0) << "not the same belt moved on";
        if (step < 0)
            step = best;
        EXPECT_EQ(best, step) << "the belt moves unevenly";
    }
}

// The metafiles show at the size of the place the game gives them, are
// transparent round their drawing (the window's colour shows there), and
// leave the jar's label blank where the game writes each jar's text.
TEST(ZendroGamePictures, JarAndBoxAreMetafilesOfTheirPlacesSizeWithRoomForTheLabel)
{
    struct Case {
        const char* name;
        QSize designTwips;
    };
    for (const Case& c : {Case{"befott.wmf", {1695, 1455}}, Case{"dobozhatter.wmf", {2965, 2055}}}) {
        SCOPED_TRACE(c.name);
        const picture::Picture p = gamePicture(QString::fromUtf8(c.name));
        ASSERT_FALSE(p.isNull()) << p.error();
        EXPECT_EQ(p.kind(), picture::Kind::Metafile);
        // 15 twips make a pixel at 96 per inch.
        EXPECT_NEAR(p.naturalSize().width(), c.designTwips.width() / 15.0, 3);
        EXPECT_NEAR(p.naturalSize().height(), c.designTwips.height() / 15.0, 3);
        const QImage image = p.toImage(p.naturalSize() * 2);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner is painted";
    }
    const QImage jar = gamePicture("befott.wmf").toImage(QSize(339, 291), Qt::white);
    // The label's middle, where the text goes: pale paper, not the fruit.
    const QRgb middle = jar.pixel(jar.width() / 2, jar.height() * 67 / 100);
    EXPECT_GT(qGray(middle), 230);
}

// ---------------------------------------------------------------- help pages

QByteArray readInstalled(const QString& relative)
{
    QFile file(installed + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString helpPage(const QString& name) { return datatest::helpPage(installed + "zendro/help/", name); }

using datatest::links;

TEST(ZendroHelpPages, EachIsAnMhtmlPageAboutItsGameThatLeadsBackToTheStartPage)
{
    for (const Page& p : gamePages) {
        const QString name = QString::fromUtf8(p.name), game = QString::fromUtf8(p.game);
        SCOPED_TRACE(p.name);
        const QString html = helpPage(name);
        EXPECT_TRUE(html.contains("<h1>" + game + "</h1>")) << "the page does not name its game " << game;
        EXPECT_TRUE(html.contains(QRegularExpression("<title>" + QRegularExpression::escape(game))));
        EXPECT_TRUE(html.contains("src=\"cid:")) << "no picture of the game";
        EXPECT_TRUE(links(html).contains(QString::fromUtf8(startPage)));
    }
    // The category chooser's game and its settings dialog ask for the page by
    // two names.
    EXPECT_EQ(readInstalled("zendro/help/katval.mht"), readInstalled("zendro/help/katva.mht"));
}

TEST(ZendroHelpPages, TheStartPageLinksEveryGamePageAndNothingMissing)
{
    const QString html = helpPage(QString::fromUtf8(startPage));
    EXPECT_FALSE(html.contains("halvány")) << "still speaks of dimmed tiles";
    QSet<QString> expected;
    for (const Page& p : gamePages)
        if (QString::fromUtf8(p.name) != "katva.mht")
            expected.insert(QString::fromUtf8(p.name));
    EXPECT_EQ(links(html), expected);
}

} // namespace
