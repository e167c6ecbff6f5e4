#include "elrendezes_fixture.h"

#include "forgolin/forgolin/forgolinfeladat.h"
#include "forgolin/kozos/gyujtemeny.h"
#include "forgolin/kozos/szoveguzenet.h"
#include "forgolin/kozos/uzenet.h"
#include "forgolin/lougras/frm_lougras.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "testsupport/data_roots.h"
#include "testsupport/layout_guard.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// The messages draw their texts where the layout guard does not look (a
// label that sizes itself to its wrapped lines, a picture box): each text
// the games produce, the longest of the starter data among them, is tried
// here on both screens the collection meets, and every line of it must lie
// within its box and above "Ok".
std::string téglalap(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class ForgolinUzenetek : public ForgolinElrendezes, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        ForgolinElrendezes::SetUp();
        windows::setScreenTwips(QSizeF(GetParam()) * 15);
    }
    void TearDown() override
    {
        windows::unload<forgolin::szövegüzenet>();
        windows::unload<forgolin::üzenet>();
        windows::unload<közös::frm_szövegüzenet>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ForgolinElrendezes::TearDown();
    }

    // The longest of a field over the starter pictures.
    static QString leghosszabb(int mező)
    {
        QString l;
        for (const auto& kép : Module_hasznos::képadatbázis)
            if (kép[mező].size() > l.size())
                l = kép[mező];
        return l;
    }

    // Where the lines of a text stand, in the window's own coordinates,
    // against the box that holds them and the button under them.
    static void egészben(const QWidget& ablak, const QWidget& doboz, const QRect& sorok, const QWidget& gomb,
                         const QString& szöveg)
    {
        SCOPED_TRACE(szöveg.toStdString());
        const QRect dobozban(doboz.mapTo(&ablak, QPoint(0, 0)), doboz.size());
        const QRect szövegben = sorok.translated(dobozban.topLeft());
        EXPECT_TRUE(dobozban.contains(szövegben)) << "lines " << téglalap(szövegben)
                                                  << " outside their box " << téglalap(dobozban);
        EXPECT_TRUE(ablak.rect().contains(dobozban)) << "box " << téglalap(dobozban)
                                                     << " outside the window " << téglalap(ablak.rect());
        EXPECT_LT(szövegben.bottom(), gomb.geometry().top()) << "lines reach " << szövegben.bottom()
                                                             << ", the button begins at " << gomb.geometry().top();
        EXPECT_TRUE(ablak.rect().contains(gomb.geometry()));
    }
};

TEST_P(ForgolinUzenetek, EveryLineOfEveryMessageStandsWithinItsBoxAboveOk)
{
    ASSERT_GT(Module_hasznos::utolsó_képindex, 0);
    const QString név = leghosszabb(Module_hasznos::mező_név);
    int felfedve = int(név.size());

    // The text message: the scramble game's verdicts and hints, the
    // knight's-move game's prompts, as the games word them.
    const QStringList szövegek{
        forgolin::ellenőrzés_üzenete(2, QStringLiteral("köret")),
        forgolin::ellenőrzés_üzenete(2, név),
        forgolin::ellenőrzés_üzenete(0, név),
        forgolin::felfedés(név, felfedve),
        forgolin::frm_lóugrás::kNézdÁt,
        forgolin::frm_lóugrás::bemutatószöveg(false, 1),
        forgolin::frm_lóugrás::bemutatószöveg(false, 4),
        forgolin::frm_lóugrás::bemutatószöveg(true, 1),
        forgolin::frm_lóugrás::bemutatószöveg(true, 4),
    };
    for (const QString& szöveg : szövegek) {
        forgolin::szövegüzenet& w = windows::window<forgolin::szövegüzenet>();
        w.szöveg.setText(szöveg);
        w.szöveg_Change();
        w.show();
        ASSERT_TRUE(testsupport::megjelenik(&w));
        const QLabel& c = w.szöveg;
        // A lone CR ends a line as LF does; the label would show it blank.
        EXPECT_EQ(c.text(), windows::textLines(szöveg).join(QLatin1Char('\n')));
        const QRect sorok = QFontMetrics(c.font(), &c).boundingRect(c.contentsRect(),
                                                                    int(c.alignment()) | Qt::TextWordWrap, c.text());
        egészben(w, c, sorok, w.Command1, szöveg);
        EXPECT_GE(c.font().pointSize(), 7);
        képernyőkép(w, QStringLiteral("forgolin_szoveguzenet_%1_%2")
                           .arg(GetParam().width())
                           .arg(&szöveg - szövegek.data())
                           .toUtf8()
                           .constData());
        w.Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The picture message: the longest name, and the longest syllabified.
    for (const QString& szöveg : {név, leghosszabb(Module_hasznos::mező_szótagolva)}) {
        forgolin::üzenet& w = windows::window<forgolin::üzenet>();
        w.üzenet_szöveg.setText(szöveg);
        w.show();
        ASSERT_TRUE(testsupport::megjelenik(&w));
        const QLabel& c = w.üzenet_szöveg;
        const QRect sorok = QFontMetrics(c.font(), &c).boundingRect(c.contentsRect(), int(c.alignment()), szöveg);
        egészben(w, c, sorok, w.Command1, szöveg);
        w.Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The timed message, in the collection's look: the drawing board's
    // longest words, printed in one line into the picture box.
    for (const QString& szöveg :
         {QStringLiteral("Színezőnek csak megnyitott, beillesztett vagy korábbi rajzot lehet elmenteni."),
          QStringLiteral("A nyomtatás nem sikerült: nincs elérhető nyomtató."),
          QStringLiteral("Folytassuk a játékot a betűkkel!")}) {
        auto& w = windows::window<közös::frm_szövegüzenet>(forgolin::profil());
        Module_hasznos::szöveg_illesztés(w.pic_üzenet, szöveg, forgolin::profil());
        w.show();
        ASSERT_TRUE(testsupport::megjelenik(&w));
        const QFontMetrics fm(w.pic_üzenet.Font, &w.pic_üzenet);
        const QSize méret(fm.horizontalAdvance(szöveg), fm.height());
        const QRect sorok(QPoint((w.pic_üzenet.width() - méret.width()) / 2,
                                 (w.pic_üzenet.height() - méret.height()) / 2),
                          méret);
        egészben(w, w.pic_üzenet, sorok, w.cmd_ok, szöveg);
        w.cmd_ok_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, ForgolinUzenetek, ::testing::Values(QSize(1280, 1024), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

} // namespace
