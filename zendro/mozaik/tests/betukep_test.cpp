#include "mozaik_fixture.h"
#include "shared/text/abc.h"
#include "shared/windows/geometry.h"
#include "zendro/mozaik/betukep.h"

#include <QPainter>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <set>

namespace mozaik = zendro::mozaik;

namespace {

TEST(Meretosztaly, EveryEntryOfTheAlphabetHasARow)
{
    const abc ábécé;
    ASSERT_EQ(ábécé.uboundbetű(), 87);
    std::vector<QString> betűk;
    for (int i = 0; i <= ábécé.uboundbetű(); ++i)
        betűk.push_back(ábécé.érték(i).toText());
    betűk.push_back(QStringLiteral("m"));
    for (const QString& betű : betűk) {
        const std::optional<mozaik::Méretosztály> o = mozaik::méretosztály(betű);
        EXPECT_TRUE(o) << betű.toStdString();
    }
    const struct {
        const char* betű;
        int sor;
        double A;
        double B;
    } várt[] = {{"m", 5, 1.45, 0.85}, {"Dzs", 15, 1.03, 1.0}, {"Q", 8, 1.25, 0.8}, {"K", 3, 1.55, 1.015},
                {"dzs", 15, 1.03, 1.0}, {"dz", 13, 1.2, 1.0},  {"f", 10, 1.2, 1.0},   {"Ű", 7, 1.25, 1.2},
                {"ty", 14, 1.3, 0.65},  {"Zs", 9, 1.0, 1.0},   {"g", 14, 1.3, 0.65},  {"y", 2, 1.6, 0.375},
                {"gy", 16, 1.0, 0.75},  {"Ty", 16, 1.0, 0.75}, {"W", 9, 1.0, 1.0}};
    for (const auto& v : várt) {
        const std::optional<mozaik::Méretosztály> o = mozaik::méretosztály(QString::fromUtf8(v.betű));
        ASSERT_TRUE(o) << v.betű;
        EXPECT_EQ(o->sor, v.sor) << v.betű;
        EXPECT_DOUBLE_EQ(o->A, v.A) << v.betű;
        EXPECT_DOUBLE_EQ(o->B, v.B) << v.betű;
    }
    // Exact and case-sensitive: part of an entry or a whole word is no entry.
    for (const char* nem : {"Kéne írni ide valamit!", "zs,cs", "", "DZS"})
        EXPECT_FALSE(mozaik::méretosztály(QString::fromUtf8(nem))) << nem;
}

TEST(Meretosztaly, EachEntryIsInOneListOnly)
{
    // Counted over the lists themselves, so that an entry stored twice is
    // caught even where the first row would win.
    const abc ábécé;
    for (int i = 0; i <= ábécé.uboundbetű(); ++i) {
        const QString betű = ábécé.érték(i).toText();
        int előfordul = 0;
        for (const mozaik::Méretosztálysor& sor : mozaik::méretosztályok())
            előfordul += sor.betűk.contains(QLatin1Char(',') + betű + QLatin1Char(',')) ? 1 : 0;
        EXPECT_EQ(előfordul, 1) << betű.toStdString();
    }
}

TEST(Hatterminta, NeverThePreviousPatternAndEveryOtherInTurn)
{
    rnd::seed(5);
    for (int előző = -1; előző < mozaik::kMintaszám; ++előző) {
        std::set<int> láttuk;
        for (int i = 0; i < 200; ++i) {
            const int p = mozaik::következő_minta(előző);
            EXPECT_NE(p, előző);
            EXPECT_GE(p, 0);
            EXPECT_LT(p, mozaik::kMintaszám);
            láttuk.insert(p);
        }
        EXPECT_EQ(int(láttuk.size()), előző < 0 ? 5 : 4);
    }
}

TEST(Hatterminta, TheGreyOfTheSlider)
{
    EXPECT_EQ(mozaik::mintaszín(32), QColor(223, 223, 223));
    EXPECT_EQ(mozaik::mintaszín(10), QColor(245, 245, 245));
    EXPECT_EQ(mozaik::mintaszín(127), QColor(128, 128, 128));
}

// Pixels of a picture drawn with the given look, on a grey back colour that
// tells the white halo from the background.
const QColor kHáttér(160, 160, 160);

QImage rajz(const QString& szöveg, mozaik::Kinézet k, std::optional<int> minta = std::nullopt,
            double osztó = 30)
{
    mozaik::Rajzlap lap;
    lap.W = 2475;
    lap.H = 2475;
    lap.képpontok = QSize(windows::toPixels(lap.W), windows::toPixels(lap.H));
    lap.háttér = kHáttér;
    lap.körvonal_osztó = osztó;
    return mozaik::betűkép(szöveg, lap, k, minta, {});
}

bool fekete(QRgb p) { return qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70; }
bool fehér(QRgb p) { return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235; }

TEST(Betukep, LetterBlackHaloWhiteOutlineOnlyWithItsSwitch)
{
    const mozaik::Kinézet nélküle{false, false, 32, false};
    const mozaik::Kinézet vele{false, false, 32, true};
    const QImage sima = rajz(QStringLiteral("l"), nélküle);
    const QImage keretes = rajz(QStringLiteral("l"), vele);
    const int y = sima.height() / 2;
    // Without the outline the only black of the middle row is the stem.
    int bal = -1;
    int jobb = -1;
    for (int x = 0; x < sima.width(); ++x)
        if (fekete(sima.pixel(x, y))) {
            if (bal < 0)
                bal = x;
            jobb = x;
        }
    ASSERT_GE(bal, 0) << "no letter in the middle row";
    EXPECT_TRUE(fekete(sima.pixel((bal + jobb) / 2, y)));
    EXPECT_EQ(sima.pixel(2, y), kHáttér.rgb()) << "the background stays as it was";
    const double px = double(sima.width()) / 2475;
    const int halo = int(2475.0 / 40 * px);
    const int keret = int(2475.0 / 30 * px);
    // The halo: white right beside the stem, on both sides.
    EXPECT_TRUE(fehér(sima.pixel(bal - halo / 2, y)));
    EXPECT_TRUE(fehér(sima.pixel(jobb + halo / 2, y)));
    for (int x = 0; x < bal - 1; ++x)
        EXPECT_FALSE(fekete(sima.pixel(x, y))) << "black left of the stem without the outline, x " << x;
    // The outline: black again beyond the halo.
    bool van_keret = false;
    for (int x = bal - keret - 2; x < bal - halo; ++x)
        van_keret = van_keret || fekete(keretes.pixel(x, y));
    EXPECT_TRUE(van_keret);
    EXPECT_TRUE(fehér(keretes.pixel(bal - halo / 2, y))) << "the halo lies over the outline";
}

TEST(Betukep, ThePatternIsDrawnInTheSlidersGrey)
{
    // Pattern 0 draws a line straight across the middle; the letter "i"
    // leaves its ends free.
    const QImage kép = rajz(QStringLiteral("i"), {true, false, 32, false}, 0);
    const int y = kép.height() / 2;
    bool szürke = false;
    for (int dy = -1; dy <= 1; ++dy)
        szürke = szürke || QColor(kép.pixel(1, y + dy)) == QColor(223, 223, 223);
    EXPECT_TRUE(szürke);
    const QImage sötétebb = rajz(QStringLiteral("i"), {true, false, 100, false}, 0);
    bool sötét = false;
    for (int dy = -1; dy <= 1; ++dy)
        sötét = sötét || QColor(sötétebb.pixel(1, y + dy)) == QColor(155, 155, 155);
    EXPECT_TRUE(sötét);
    // The slider changes the grey, never the letter: the middle is the same.
    const int x = kép.width() / 2;
    EXPECT_EQ(fekete(kép.pixel(x, y)), fekete(sötétebb.pixel(x, y)));
}

// Letters drawn one after another on the same ground: each shows its own
// pattern and nothing of the letter before, whatever came between.
TEST(Betukep, EachLetterOnItsOwnGround)
{
    const mozaik::Kinézet k{true, false, 32, false};
    const QImage a0 = rajz(QStringLiteral("a"), k, 0);
    const QImage b0 = rajz(QStringLiteral("b"), k, 0);
    const QImage a1 = rajz(QStringLiteral("a"), k, 1);
    const QImage sötétebb = rajz(QStringLiteral("a"), {true, false, 100, false}, 0);
    const QImage minta_nélkül = rajz(QStringLiteral("a"), k);
    EXPECT_TRUE(rajz(QStringLiteral("a"), k, 0) == a0);
    EXPECT_FALSE(b0 == a0);
    EXPECT_FALSE(a1 == a0);
    EXPECT_FALSE(sötétebb == a0);
    EXPECT_FALSE(minta_nélkül == a0);
    EXPECT_TRUE(rajz(QStringLiteral("a"), k, 1) == a1);
    EXPECT_TRUE(rajz(QStringLiteral("a"), k) == minta_nélkül);
}

// The letter's stamps go down in bands of the picture filled side by side:
// the result must be what one painter gives, stamps cut by a band's edge,
// hanging off the picture or lying wholly outside it included.
TEST(Betukep, StampsInBandsAsOnePainterPutsThem)
{
    QImage alap(97, 83, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < alap.height(); ++y)
        for (int x = 0; x < alap.width(); ++x)
            alap.setPixel(x, y, qRgb(2 * x, 3 * y, 100));
    const auto bélyeg = [](const QColor& szín) {
        QImage b(31, 26, QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::transparent);
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(szín);
        p.drawEllipse(QRectF(0.5, 0.5, 29.3, 24.6));
        return b;
    };
    const QImage fekete_b = bélyeg(Qt::black);
    const QImage fehér_b = bélyeg(QColor(255, 255, 255, 200));
    const std::vector<mozaik::Nyomat> nyomatok = {
        {&fekete_b, {10, 10}}, {&fekete_b, {12, 11}},  {&fehér_b, {11, 9}},   {&fekete_b, {40, 18}},
        {&fehér_b, {-12, -9}}, {&fekete_b, {80, 70}},  {&fehér_b, {60, 75}},  {&fekete_b, {200, 10}},
        {&fehér_b, {20, -40}}, {&fekete_b, {10, 10}},  {&fehér_b, {33, 40}},  {&fekete_b, {35, 41}},
    };
    QImage egyben = alap.copy();
    {
        QPainter p(&egyben);
        for (const mozaik::Nyomat& ny : nyomatok)
            p.drawImage(ny.hely, *ny.bélyeg);
    }
    for (const int sávok : {1, 2, 3, 4, 7, 83, 500}) {
        QImage kép = alap.copy();
        mozaik::rányomás(kép, nyomatok, sávok);
        EXPECT_TRUE(kép == egyben) << sávok << " bands";
    }
}

// The game's letter is drawn on a thread of its own, with that thread's
// fonts and its own measuring, fitted and its grounds drawn ahead there: it
// must come out as drawn here and now, for letters of every size class, on
// boxes of other sizes and in other greys too.
TEST(Betukep, DrawnOnTheLettersThreadAsHereAndNow)
{
    mozaik::Rajzlap előre;
    előre.W = 2475;
    előre.H = 2475;
    előre.képpontok = QSize(windows::toPixels(előre.W), windows::toPixels(előre.H));
    előre.háttér = kHáttér;
    mozaik::betűk_előkészítése({"a", "Ő", "dzs", "W", "gy", "m"}, előre, {true, false, 32, true});
    const struct {
        const char* szöveg;
        double W, H;
        mozaik::Kinézet k;
        std::optional<int> minta;
    } esetek[] = {
        {"a", 2475, 2475, {true, false, 32, true}, 2},   {"Ő", 2475, 2475, {false, false, 32, true}, {}},
        {"dzs", 2475, 2475, {true, false, 90, false}, 4}, {"f", 1900, 2300, {false, false, 32, true}, {}},
        {"W", 3100, 2600, {true, false, 32, true}, 0},   {"gy", 700, 900, {false, false, 32, true}, {}},
    };
    for (const auto& e : esetek) {
        mozaik::Rajzlap lap;
        lap.W = e.W;
        lap.H = e.H;
        lap.képpontok = QSize(windows::toPixels(lap.W), windows::toPixels(lap.H));
        lap.háttér = kHáttér;
        const QString szöveg = QString::fromUtf8(e.szöveg);
        const std::shared_future<QImage> háttérben = mozaik::betűkép_háttérben(szöveg, lap, e.k, e.minta, {});
        EXPECT_TRUE(háttérben.get() == mozaik::betűkép(szöveg, lap, e.k, e.minta, {})) << e.szöveg;
    }
}

TEST(Betukep, FStandsFurtherLeft)
{
    const mozaik::Kinézet k{false, false, 32, false};
    const auto súlypont = [](const QImage& kép) {
        double összeg = 0;
        int db = 0;
        for (int y = 0; y < kép.height(); ++y)
            for (int x = 0; x < kép.width(); ++x)
                if (fekete(kép.pixel(x, y))) {
                    összeg += x;
                    ++db;
                }
        return db ? összeg / db / kép.width() : 0.5;
    };
    EXPECT_LT(súlypont(rajz(QStringLiteral("f"), k)), 0.42);
    EXPECT_NEAR(súlypont(rajz(QStringLiteral("o"), k)), 0.5, 0.05);
}

// The picture table of the fixture: names as their files give them.
class HatterkepTeszt : public MozaikTeszt {
protected:
    static void nevek(const QStringList& nevek)
    {
        Module_hasznos::képadatbázis.clear();
        int n = 0;
        for (const QString& név : nevek) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = QStringLiteral("/nincs/%1.wmf").arg(++n);
            r[Module_hasznos::mező_név] = név;
            Module_hasznos::képadatbázis.push_back(r);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(nevek.size() - 1);
    }
};

TEST_F(HatterkepTeszt, TheNameMustBeginWithTheLetterInLowerCase)
{
    nevek({"alma", "Anna", "cica", "csiga", "dzsungel", "dzéta", "ablak", "", "cukor"});
    const struct {
        const char* betű;
        std::vector<int> várt;
    } esetek[] = {
        {"A", {0, 6}},       // never the capitalised "Anna"
        {"a", {0, 6}},
        {"c", {2, 8}},       // "csiga" begins with "cs"
        {"Cs", {3}},
        {"Dzs", {4}},        // "dzéta" begins with "dz"
        {"dz", {5}},
        {"q", {}},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(mozaik::háttérkép_jelöltek(QString::fromUtf8(e.betű)), e.várt) << e.betű;
}

TEST_F(HatterkepTeszt, APictureThatCannotBeReadIsLeftOut)
{
    nevek({"alma"});
    windows::PictureBox doboz;
    windows::place(&doboz, 0, 0, 1500, 1500);
    QString a = QStringLiteral("a");
    const QImage kép = mozaik::képbeír(doboz, a, {false, true, 32, true}, 30);
    EXPECT_FALSE(kép.isNull());
    EXPECT_TRUE(doboz.hasPicture());
}

// "alma" with a red picture of its own, the one a letter "a" may lie on.
void piros_alma(const QTemporaryDir& mappa)
{
    const QString fájl = mappa.filePath(QStringLiteral("alma.png"));
    QImage piros(QSize(8, 8), QImage::Format_RGB32);
    piros.fill(Qt::red);
    ASSERT_TRUE(piros.save(fájl, "PNG"));
    Module_hasznos::képadatbázis[0][Module_hasznos::mező_kép] = fájl;
}

// A picture that can be read lies under the letter, over the whole box: a
// corner, far from the letter, shows the picture's colour.
TEST_F(HatterkepTeszt, APictureThatCanBeReadLiesUnderTheLetter)
{
    QTemporaryDir mappa;
    nevek({"alma"});
    ASSERT_NO_FATAL_FAILURE(piros_alma(mappa));
    windows::PictureBox doboz;
    windows::place(&doboz, 0, 0, 1500, 1500);
    QString a = QStringLiteral("a");
    const QImage kép = mozaik::képbeír(doboz, a, {false, true, 32, false}, 30);
    ASSERT_FALSE(kép.isNull());
    EXPECT_EQ(kép.pixelColor(1, 1), QColor(Qt::red));
}

// On a pool of one thread the box waits for its letter, and the letter for
// its picture, drawn through the door on that pool: the box's wait lets the
// pool start another thread, and the letter is shown.
TEST_F(HatterkepTeszt, ALetterOverAPictureIsShownOnAOneThreadPool)
{
    QTemporaryDir mappa;
    nevek({"alma"});
    ASSERT_NO_FATAL_FAILURE(piros_alma(mappa));
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.waitForDone();
    const int szálak = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    windows::PictureBox doboz;
    windows::place(&doboz, 0, 0, 1500, 1500);
    QString a = QStringLiteral("a");
    mozaik::képbeír_háttérben(doboz, a, {false, true, 32, false}, 30);
    EXPECT_TRUE(QTest::qWaitFor([&doboz] { return doboz.pictureShown(); }, 20000)) << "the pool stands still";
    pool.setMaxThreadCount(szálak);
    const QImage kép = doboz.render();
    EXPECT_EQ(kép.pixelColor(kép.width() - 3, kép.height() - 3), QColor(Qt::red));
}

TEST_F(HatterkepTeszt, TheRememberedPatternChangesOnlyWithItsSwitch)
{
    windows::PictureBox doboz;
    windows::place(&doboz, 0, 0, 1500, 1500);
    doboz.Tag = QStringLiteral("-1");
    QString m = QStringLiteral("m");
    QString előző = doboz.Tag.toString();
    for (int i = 0; i < 30; ++i) {
        mozaik::képbeír(doboz, m, {true, false, 32, true}, 30);
        const QString most = doboz.Tag.toString();
        EXPECT_NE(most, előző);
        EXPECT_TRUE(QStringList({"0", "1", "2", "3", "4"}).contains(most));
        előző = most;
    }
    for (int i = 0; i < 5; ++i) {
        mozaik::képbeír(doboz, m, {false, false, 32, true}, 30);
        EXPECT_EQ(doboz.Tag.toString(), előző);
    }
    QString üres;
    mozaik::képbeír(doboz, üres, {false, false, 32, true}, 30);
    EXPECT_EQ(üres, "Kéne írni ide valamit!");
}

} // namespace

namespace {

// The black of a letter drawn alone: its bounding box in the picture.
QRect fekete_keret(const QImage& kép)
{
    QRect r;
    for (int y = 0; y < kép.height(); ++y) {
        for (int x = 0; x < kép.width(); ++x) {
            if (fekete(kép.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

TEST(Betukep, EveryLetterFitsItsBoxAndSitsInTheMiddle)
{
    // The size classes were made for a glyph shape; with our stand-in font
    // no letter may lose a stroke at the edge or stand far off the middle.
    const abc ábécé;
    const QString hová = QProcessEnvironment::systemEnvironment().value("OZVEL_SCREENSHOT_DIR");
    const int oldal = windows::toPixels(2475);
    QImage lap(oldal * 11, oldal * 8, QImage::Format_RGB32);
    lap.fill(Qt::white);
    QPainter festő(&lap);
    for (int i = 0; i <= ábécé.uboundbetű(); ++i) {
        const QString betű = ábécé.érték(i).toText();
        const QImage kép = rajz(betű, {true, false, 32, true}, 2, 34);
        festő.drawImage((i % 11) * oldal, (i / 11) * oldal, kép);
        const QImage magában = rajz(betű, {false, false, 32, false});
        const QRect r = fekete_keret(magában);
        SCOPED_TRACE(betű.toStdString());
        ASSERT_FALSE(r.isEmpty());
        // The letter fills the box as far as it can, but never touches its
        // edge: a stroke there would be cut.
        EXPECT_GE(r.left(), 1);
        EXPECT_GE(r.top(), 1);
        EXPECT_LE(r.right(), oldal - 2);
        EXPECT_LE(r.bottom(), oldal - 2);
        EXPECT_NEAR(r.center().x(), oldal / 2, oldal * 0.1);
        EXPECT_NEAR(r.center().y(), oldal / 2, oldal * 0.1);
    }
    if (!hová.isEmpty()) {
        EXPECT_TRUE(lap.save(hová + "/mozaik_betuk.png"));
    }
}

} // namespace

namespace {

using EkezetTeszt = MozaikTeszt;

// Every accented letter, with its white halo and black outline, stands whole
// in the game's letter picture (which the tiles are cut from) and in the
// settings' sample, on the small screen and the large: no stroke or outline
// reaches the edge, where it would be cut flat.
TEST_F(EkezetTeszt, EveryAccentedLetterStandsWholeWithItsOutlineAtBothScreenSizes)
{
    const QString hová = QProcessEnvironment::systemEnvironment().value("OZVEL_SCREENSHOT_DIR");
    for (const QSize képernyő : {QSize(1024, 768), QSize(1280, 1024)}) {
        windows::setScreenTwips(QSizeF(képernyő) * 15);
        windows::unload<zendro::frm_betűmozaik>();
        windows::unload<zendro::frm_betűmozaik_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const struct {
            const char* doboz;
            const windows::PictureBox* hely;
            double osztó;
        } dobozok[] = {
            {"Pic_kép", &játék().Pic_kép, zendro::frm_betűmozaik::kKörvonalOsztó},
            {"Picture_minta", &beáll().Picture_minta, zendro::frm_betűmozaik::kMásikKörvonalOsztó},
        };
        for (const auto& d : dobozok) {
            mozaik::Rajzlap lap;
            lap.W = d.hely->scaleWidth();
            lap.H = d.hely->scaleHeight();
            lap.képpontok = QSize(windows::toPixels(lap.W), windows::toPixels(lap.H));
            lap.háttér = kHáttér;
            lap.körvonal_osztó = d.osztó;
            ASSERT_GT(lap.képpontok.width(), 100) << d.doboz;
            for (const char* b : {"á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű", "Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű"}) {
                SCOPED_TRACE(std::to_string(képernyő.width()) + " " + d.doboz + " " + b);
                const QImage kép =
                    mozaik::betűkép(QString::fromUtf8(b), lap, {false, false, 32, true}, std::nullopt, {});
                const QRect r = fekete_keret(kép);
                ASSERT_FALSE(r.isEmpty());
                EXPECT_GE(r.left(), 1);
                EXPECT_GE(r.top(), 1);
                EXPECT_LE(r.right(), kép.width() - 2);
                EXPECT_LE(r.bottom(), kép.height() - 2);
                if (!hová.isEmpty() && QString::fromUtf8(b) == QStringLiteral("ú")) {
                    EXPECT_TRUE(kép.save(QStringLiteral("%1/mozaik_u_%2_%3.png").arg(hová).arg(képernyő.width()).arg(d.doboz)));
                }
            }
        }
    }
    windows::setScreenTwips(QSizeF());
}

} // namespace
