#include "elsoszotag_fixture.h"

#include "platform/form.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/huzas.h"
#include "shared/windows/fitting.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/frm_uzenet.h"
#include "shared/windows/picture_box.h"
#include "testsupport/data_roots.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

using namespace elsőszótag;

class ElsoszotagAblak : public ElsoszotagTeszt {
protected:
    void SetUp() override
    {
        ElsoszotagTeszt::SetUp();
        képtábla(nyolc_név());
        // One praise and one error sound, so that each can be heard.
        auto& h = windows::window<közös::frm_hangbeáll>();
        h.lst_helyeshang.clear();
        h.lst_helyeshang.addItem("jo.wav");
        h.Lst_hibahang.clear();
        h.Lst_hibahang.addItem("rossz.wav");
        h.chk_hang_a_feladatokban_helyes.setChecked(true);
        h.chk_hang_a_feladatokban_hiba.setChecked(true);
    }

    static frm_elsoszotag& j() { return windows::window<frm_elsoszotag>(); }
    // The game on the screen and active, so that its shortcuts work.
    static void mutat()
    {
        j().show();
        QApplication::setActiveWindow(&j());
        EXPECT_TRUE(testsupport::aktívvá_válik(&j()));
    }
    static frm_elsoszotag_beáll& d() { return windows::window<frm_elsoszotag_beáll>(); }

    // A line drawn with the mouse from a point of one box to a point of
    // another (pixels of each box): the press, moves along the way and the
    // release all go to the pressed box, which holds the mouse meanwhile.
    static void húzás(QWidget& honnan, QPoint kezdet, QWidget& hova, QPoint vég,
                      Qt::MouseButton gomb = Qt::LeftButton)
    {
        QTest::mousePress(&honnan, gomb, {}, kezdet);
        const QPoint cél = honnan.mapFromGlobal(hova.mapToGlobal(vég));
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(&honnan, kezdet + (cél - kezdet) * i / 6);
        QTest::mouseRelease(&honnan, gomb, {}, cél);
    }
    static void húzás(QWidget& honnan, QWidget& hova) { húzás(honnan, közép(honnan), hova, közép(hova)); }
    static QPoint közép(const QWidget& w) { return w.rect().center(); }

    // The first box without a line that shows picture p's first syllable.
    static int jó_doboz(int p)
    {
        const Feladat& f = *j().feladat();
        const QString szótag =
            első_szótag(Module_hasznos::képadatbázis[std::size_t(f.kép(p))][Module_hasznos::mező_szótagolva]);
        for (int s = 0; s < kDarab; ++s)
            if (f.szótag(s) == szótag && !f.szótag_kötött(s))
                return s;
        return -1;
    }

    // A point of the container in its twips, as the layer takes it.
    static QPoint twipben(const QWidget& doboz, QPoint pixel)
    {
        const QPointF p = doboz.mapTo(&j().Pic_konténer, pixel);
        return (p * (form::kTwipsPerInch / form::screenDotsPerInch())).toPoint();
    }
    static QColor réteg(QPoint twips) { return j().vonalak.szín(twips); }
    static bool üres_réteg()
    {
        const QImage kép = j().vonalak.render();
        for (int y = 0; y < kép.height(); ++y)
            for (int x = 0; x < kép.width(); ++x)
                if (kép.pixelColor(x, y).alpha() != 0)
                    return false;
        return true;
    }
    bool szólt(const QString& fájl) const { return rec->actions().join('|').contains(fájl); }

    static std::array<int, kDarab> képek()
    {
        std::array<int, kDarab> k{};
        for (int p = 0; p < kDarab; ++p)
            k[std::size_t(p)] = j().feladat()->kép(p);
        return k;
    }
    static QStringList szótagok()
    {
        QStringList s;
        for (int i = 0; i < kDarab; ++i)
            s << j().feladat()->szótag(i);
        return s;
    }
    static bool mind_szabad()
    {
        for (int i = 0; i < kDarab; ++i)
            if (j().feladat()->kép_kötött(i) || j().feladat()->szótag_kötött(i) || !j().kép[std::size_t(i)].isEnabled()
                || !j().szótag[std::size_t(i)].isEnabled())
                return false;
        return true;
    }
};

TEST_F(ElsoszotagAblak, AWholeTaskDrawnWithTheMouseBringsPraiseThenThePanelThenANewTask)
{
    mutat();
    bool dicséret_előtte = false;
    játékkészlet::gratuláció() = [&] {
        ++panelek;
        dicséret_előtte = szólt("hangok/jo.wav");
    };
    for (int p = 0; p < kDarab; ++p) {
        SCOPED_TRACE(p);
        const int s = jó_doboz(p);
        ASSERT_GE(s, 0);
        // Half the lines start at the picture, half at the syllable.
        if (p % 2 == 0)
            húzás(j().kép[std::size_t(p)], j().szótag[std::size_t(s)]);
        else
            húzás(j().szótag[std::size_t(s)], j().kép[std::size_t(p)]);
        if (p == kDarab - 1)
            break;
        EXPECT_EQ(j().feladat()->kapcsolatok()[std::size_t(p)], s);
        // The box the line was dropped on takes no more; the start box does.
        EXPECT_EQ(j().szótag[std::size_t(s)].isEnabled(), p % 2 == 1);
        EXPECT_EQ(j().kép[std::size_t(p)].isEnabled(), p % 2 == 0);
        EXPECT_EQ(panelek, 0);
    }
    EXPECT_EQ(panelek, 1);
    EXPECT_TRUE(dicséret_előtte);
    EXPECT_FALSE(szólt("rossz.wav"));
    EXPECT_TRUE(mind_szabad());
    EXPECT_TRUE(üres_réteg());
}

TEST_F(ElsoszotagAblak, WrongLinksBringTheErrorAndTheMessageThenTheSameTaskWithoutALine)
{
    mutat();
    const std::array<int, kDarab> előtte = képek();
    const QStringList szótagok_előtte = szótagok();
    std::array<int, kDarab> jó{};
    for (int p = 0; p < kDarab; ++p)
        jó[std::size_t(p)] = jó_doboz(p);
    // Pictures 6 and 7 swap their boxes; their syllables differ.
    std::swap(jó[6], jó[7]);
    {
        Modálisok üzenet{[](QWidget* w) {
            auto* u = dynamic_cast<közös::frm_szövegüzenet*>(w);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->pic_üzenet.Tag.toString(), "Ez most nem sikerült.\nPróbáld újra!");
            // It waits for the child.
            EXPECT_FALSE(u->timer_bezár.isActive());
            u->cmd_ok.click();
        }};
        for (int p = 0; p < kDarab; ++p)
            húzás(j().kép[std::size_t(p)], j().szótag[std::size_t(jó[std::size_t(p)])]);
        EXPECT_EQ(üzenet.lefutott(), 1);
    }
    EXPECT_EQ(panelek, 0);
    EXPECT_TRUE(szólt("hangok/rossz.wav"));
    EXPECT_EQ(képek(), előtte);
    EXPECT_EQ(szótagok(), szótagok_előtte);
    EXPECT_TRUE(mind_szabad());
    EXPECT_TRUE(üres_réteg());

    // Every box can be linked again.
    for (int p = 0; p < kDarab; ++p)
        húzás(j().szótag[std::size_t(jó_doboz(p))], j().kép[std::size_t(p)]);
    EXPECT_EQ(panelek, 1);
}

TEST_F(ElsoszotagAblak, APathWithoutAFreeTargetIsErasedWithItsFrame)
{
    mutat();
    const int p = 0;
    windows::PictureBox& kép = j().kép[p];
    const QPoint kezdet = közép(kép);
    const windows::Twips hely = windows::placeOf(&kép);
    const QPoint keretpont(int(hely.left) - j().keretköz, int(hely.top + hely.height / 2));

    // While the button is held, the line, its start dot and the frame show.
    QTest::mousePress(&kép, Qt::LeftButton, {}, kezdet);
    QTest::mouseMove(&kép, kezdet + QPoint(300, 0));
    EXPECT_EQ(réteg(twipben(kép, kezdet)), képszín[p]);
    EXPECT_EQ(réteg(keretpont), képszín[p]);
    EXPECT_EQ(réteg(twipben(kép, kezdet + QPoint(200, 0))), képszín[p]);
    EXPECT_EQ(kép.cursor().shape(), Qt::BitmapCursor);
    QTest::mouseRelease(&kép, Qt::LeftButton, {}, kezdet + QPoint(300, 0));
    EXPECT_FALSE(kép.testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(üres_réteg());

    // A release exactly on a box's edge is outside it.
    const int s = jó_doboz(p);
    húzás(kép, kezdet, j().szótag[std::size_t(s)], QPoint(0, 0));
    EXPECT_FALSE(j().feladat()->kép_kötött(p));
    EXPECT_TRUE(üres_réteg());

    // A box that has its line takes no second one.
    húzás(kép, j().szótag[std::size_t(s)]);
    ASSERT_TRUE(j().feladat()->kép_kötött(p));
    húzás(j().kép[1], j().szótag[std::size_t(s)]);
    EXPECT_FALSE(j().feladat()->kép_kötött(1));
    EXPECT_EQ(réteg(twipben(j().kép[1], közép(j().kép[1]))).alpha(), 0);

    // A syllable box whose line it started itself draws nothing more; a
    // press with another button draws nothing at all.
    const int s2 = jó_doboz(2);
    húzás(j().szótag[std::size_t(s2)], j().kép[2]);
    ASSERT_TRUE(j().feladat()->kép_kötött(2));
    const QPoint másik = közép(j().szótag[std::size_t(s2)]) + QPoint(0, 30);
    QTest::mousePress(&j().szótag[std::size_t(s2)], Qt::LeftButton, {}, másik);
    QTest::mouseMove(&j().szótag[std::size_t(s2)], másik + QPoint(-200, 0));
    EXPECT_EQ(réteg(twipben(j().szótag[std::size_t(s2)], másik + QPoint(-100, 0))).alpha(), 0);
    QTest::mouseRelease(&j().szótag[std::size_t(s2)], Qt::LeftButton, {}, másik + QPoint(-200, 0));
    húzás(j().kép[3], közép(j().kép[3]), j().szótag[std::size_t(jó_doboz(3))], közép(j().szótag[0]),
          Qt::RightButton);
    EXPECT_FALSE(j().feladat()->kép_kötött(3));
    EXPECT_EQ(réteg(twipben(j().kép[3], közép(j().kép[3]))).alpha(), 0);
}

TEST_F(ElsoszotagAblak, LinesShowAcrossSyllableBoxesHideBehindOtherPicturesAndErasingTakesWhatItCrosses)
{
    mutat();
    // Picture 0 and syllable box 1 face each other across the container at
    // one height; the line between them passes pictures 1 and 6 and
    // syllable boxes 6 and 0.
    windows::PictureBox& k0 = j().kép[0];
    windows::PictureBox& s1 = j().szótag[1];
    húzás(k0, s1);
    const int y = twipben(k0, közép(k0)).y();
    const auto at = [&](const windows::PictureBox& doboz) {
        const windows::Twips t = windows::placeOf(&doboz);
        return QPoint(int(t.left + t.width / 2), y);
    };
    EXPECT_EQ(réteg(at(k0)), képszín[0]);                 // on its own picture
    EXPECT_EQ(réteg(at(j().kép[6])).alpha(), 0);          // behind another picture
    EXPECT_EQ(réteg(at(j().szótag[6])), képszín[0]);      // across a syllable box
    const windows::Twips rés = windows::placeOf(&j().kép[6]);
    EXPECT_EQ(réteg(QPoint(int(rés.left) - 50, y)), képszín[0]);  // on the container

    // A line from syllable box 7 up into box 6 finds no picture: erasing it
    // wipes the part of the first line it crossed, and only that part.
    windows::PictureBox& s7 = j().szótag[7];
    windows::PictureBox& s6 = j().szótag[6];
    const QPoint fent = s6.mapFromGlobal(k0.mapToGlobal(közép(k0)));
    const QPoint metszés(közép(s6).x(), fent.y());
    QTest::mousePress(&s7, Qt::LeftButton, {}, közép(s7));
    const QPoint vég = s7.mapFromGlobal(s6.mapToGlobal(metszés - QPoint(0, 10)));
    QTest::mouseMove(&s7, vég);
    EXPECT_EQ(réteg(twipben(s6, metszés)), képszín[7]);
    QTest::mouseRelease(&s7, Qt::LeftButton, {}, vég);
    EXPECT_EQ(réteg(twipben(s6, metszés)).alpha(), 0);
    EXPECT_EQ(réteg(twipben(s6, metszés - QPoint(15, 0))), képszín[0]);
    EXPECT_TRUE(j().feladat()->kép_kötött(0));
    // The start box lost its whole drawing and got its syllable back.
    EXPECT_EQ(s7.printed().size(), 1u);
}

TEST_F(ElsoszotagAblak, RestartClearsAHalfLinkedTaskAndANewGameReplacesIt)
{
    mutat();
    const struct {
        const char* mi;
        std::function<void()> tesz;
        bool ugyanaz;
    } módok[] = {
        {"the button", [] { QTest::mouseClick(&j().cmd_újrakezd, Qt::LeftButton); }, true},
        {"the restart item",
         [] {
             for (QAction* a : j().actions())
                 if (a->text() == "Újra kezdi &ezt a játékot")
                     a->trigger();
         },
         true},
        {"F2", [] { QTest::keyClick(&j(), Qt::Key_F2); }, false},
        {"a click on the instruction", [] { QTest::mouseClick(&j().label_feladat, Qt::LeftButton); }, false},
    };
    képtábla({"al-ma", "ka-csa", "ku-tya", "ha-jó", "ró-ka", "me-gye", "ba-ba", "ci-ca", "e-per", "ló", "ma-dár"});
    for (const auto& m : módok) {
        SCOPED_TRACE(m.mi);
        j().beáll();
        const std::array<int, kDarab> előtte = képek();
        const QStringList szótagok_előtte = szótagok();
        for (int p : {0, 3, 5})
            húzás(j().kép[std::size_t(p)], j().szótag[std::size_t(jó_doboz(p))]);
        ASSERT_TRUE(j().feladat()->kép_kötött(5));
        int új_feladatok = 0;
        for (int kör = 0; kör < 5 && (m.ugyanaz || képek() == előtte); ++kör) {
            m.tesz();
            ++új_feladatok;
        }
        EXPECT_TRUE(mind_szabad());
        EXPECT_TRUE(üres_réteg());
        if (m.ugyanaz) {
            EXPECT_EQ(képek(), előtte);
            EXPECT_EQ(szótagok(), szótagok_előtte);
        } else {
            EXPECT_NE(képek(), előtte);
        }
        EXPECT_EQ(panelek, 0);
    }
}

TEST_F(ElsoszotagAblak, AClickOnAPictureShowsItsNameAfterAnEmptyDrag)
{
    mutat();
    const auto név_szerint = [](const char* várt) {
        return [várt](QWidget* w) {
            auto* ü = dynamic_cast<közös::frm_üzenet*>(w);
            ASSERT_NE(ü, nullptr);
            EXPECT_EQ(ü->név.text(), QString::fromUtf8(várt));
            // The frame of the drag is gone before the hint comes.
            EXPECT_TRUE(üres_réteg());
            ü->cmd_ok.click();
        };
    };
    const int p = 4;
    const QString szótagolt =
        Module_hasznos::képadatbázis[std::size_t(j().feladat()->kép(p))][Module_hasznos::mező_szótagolva];
    const QByteArray szótagolva = szótagolt.toUtf8();
    const QByteArray sima = QString(szótagolt).remove('-').toUtf8();
    {
        Modálisok ablakok{név_szerint(szótagolva.constData())};
        QTest::mouseClick(&j().kép[p], Qt::LeftButton);
        EXPECT_EQ(ablakok.lefutott(), 1);
    }
    d().beállítások.szótagolva_a_segítőablakban = false;
    {
        Modálisok ablakok{név_szerint(sima.constData())};
        QTest::mouseClick(&j().kép[p], Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(ablakok.lefutott(), 1);
    }
    // A picture whose line began at it still helps; one that took a line
    // does not.
    húzás(j().kép[p], j().szótag[std::size_t(jó_doboz(p))]);
    {
        Modálisok ablakok{[](QWidget* w) { w->close(); }};
        QTest::mouseClick(&j().kép[p], Qt::LeftButton);
        EXPECT_EQ(ablakok.lefutott(), 1);
    }
    húzás(j().szótag[std::size_t(jó_doboz(1))], j().kép[1]);
    ASSERT_FALSE(j().kép[1].isEnabled());
    Modálisok semmi{};
    QTest::mouseClick(&j().kép[1], Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_EQ(semmi.lefutott(), 0);
}

TEST_F(ElsoszotagAblak, PictureTooltipsFollowTheTwoCheckBoxes)
{
    const struct {
        bool tooltip, szótagolva;
        Module_hasznos::képmező mező;  // mező_kép: no tooltip
    } esetek[] = {
        {true, false, Module_hasznos::mező_név},
        {true, true, Module_hasznos::mező_szótagolva},
        {false, true, Module_hasznos::mező_kép},
        {false, false, Module_hasznos::mező_kép},
    };
    for (const auto& e : esetek) {
        d().beállítások.tooltip = e.tooltip;
        d().beállítások.tippszótagolva = e.szótagolva;
        j().beáll();
        for (int p = 0; p < kDarab; ++p) {
            const Module_hasznos::képadat& a = Module_hasznos::képadatbázis[std::size_t(j().feladat()->kép(p))];
            EXPECT_EQ(j().kép[std::size_t(p)].toolTip(), e.mező == Module_hasznos::mező_kép ? QString() : a[e.mező])
                << e.tooltip << e.szótagolva;
        }
    }
}

TEST_F(ElsoszotagAblak, SyllablesShareOneSizeFittedToTheWidestAndSitCentred)
{
    képtábla({"al-ma", "ka-csa", "szét-szed", "i-ker", "ró-ka", "me-gye", "ba-ba", "ci-ca"});
    j().beáll();
    int pont = -1;
    QString legszélesebb;
    for (windows::PictureBox& d : j().szótag) {
        ASSERT_EQ(d.printed().size(), 1u);
        const auto& kiírt = d.printed().front();
        EXPECT_EQ(kiírt.text, d.Tag.toString());
        if (pont < 0)
            pont = kiírt.points;
        EXPECT_EQ(kiírt.points, pont);
        const windows::TextSize m = windows::measurer().measure(d.Font, pont, kiírt.text);
        EXPECT_NEAR(kiírt.at.x() + m.width / 2, d.scaleWidth() / 2, 1);
        EXPECT_NEAR(kiírt.at.y() + m.height / 2, d.scaleHeight() / 2, 1);
    }
    // The widest, "szét", is the first size past nine tenths of the box.
    windows::PictureBox& d = j().szótag[0];
    const double W = 0.9 * d.scaleWidth();
    const double H = 0.9 * d.scaleHeight();
    const windows::TextSize most = windows::measurer().measure(d.Font, pont, "szét");
    const windows::TextSize előtte = windows::measurer().measure(d.Font, pont - 1, "szét");
    EXPECT_TRUE(most.width > W || most.height > H);
    EXPECT_TRUE(előtte.width <= W && előtte.height <= H);
}

TEST_F(ElsoszotagAblak, TooFewNamesBringTheKitsMessageAndLeaveTheWindowWithoutATask)
{
    képtábla({"al-ma", "ka-csa", "ku-tya", "ha-jó", "ró-ka", "me-gye", "ba-ba", "ba-ba", "al-ma"});
    {
        Modálisok üzenet{[](QWidget* w) {
            auto* u = dynamic_cast<közös::frm_szövegüzenet*>(w);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->pic_üzenet.Tag.toString(), játékkészlet::kNincsFeladat);
            u->cmd_ok.click();
        }};
        mutat();
        EXPECT_EQ(üzenet.lefutott(), 1);
    }
    EXPECT_FALSE(j().feladat().has_value());
    for (const windows::PictureBox& k : j().kép) {
        EXPECT_EQ(k.Tag.toString(), "-1");
        EXPECT_FALSE(k.hasPicture());
    }
    // Nothing to draw or to show.
    Modálisok semmi{};
    húzás(j().kép[0], j().szótag[0]);
    QTest::mouseClick(&j().kép[0], Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_EQ(semmi.lefutott(), 0);
    EXPECT_TRUE(üres_réteg());
    // One name more, and a new game has its task.
    képtábla({"al-ma", "ka-csa", "ku-tya", "ha-jó", "ró-ka", "me-gye", "ba-ba", "ci-ca"});
    QTest::keyClick(&j(), Qt::Key_F2);
    EXPECT_TRUE(j().feladat().has_value());
}

TEST_F(ElsoszotagAblak, ThreeLinesAcrossTheBoxesOnTheStarterSet)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    d().beállítások.legfeljebb = 3;
    mutat();
    for (const windows::PictureBox& k : j().kép)
        EXPECT_TRUE(k.hasPicture());
    // Two links and one line still held.
    húzás(j().kép[0], j().szótag[std::size_t(jó_doboz(0))]);
    húzás(j().szótag[std::size_t(jó_doboz(3))], j().kép[3]);
    windows::PictureBox& k6 = j().kép[6];
    QTest::mousePress(&k6, Qt::LeftButton, {}, közép(k6));
    const QPoint cél = k6.mapFromGlobal(j().szótag[4].mapToGlobal(közép(j().szótag[4])));
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(&k6, közép(k6) + (cél - közép(k6)) * i / 8);
    képernyőkép(j(), "elsoszotag_harom_vonal");
    // The window as drawn shows the held line's start on its picture.
    const QImage kép = j().grab().toImage();
    const QPoint a6 = j().mapFromGlobal(k6.mapToGlobal(közép(k6)));
    EXPECT_EQ(kép.pixelColor(a6), képszín[6]);
    const bool négy_szabad = !j().feladat()->szótag_kötött(4);
    QTest::mouseRelease(&k6, Qt::LeftButton, {}, cél);
    EXPECT_TRUE(j().feladat()->kép_kötött(0));
    EXPECT_TRUE(j().feladat()->kép_kötött(3));
    EXPECT_EQ(j().feladat()->kép_kötött(6), négy_szabad);
}

} // namespace
