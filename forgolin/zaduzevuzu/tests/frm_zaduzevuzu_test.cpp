#include "forgolin/kozos/uzenet.h"
#include "forgolin/zaduzevuzu/beallitasok.h"
#include "forgolin/zaduzevuzu/frm_mobrit_beall.h"
#include "forgolin/zaduzevuzu/frm_zaduzevuzu.h"

#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/jatek.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/hang_harness.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <map>

namespace {

namespace mh = Module_hasznos;
namespace z = forgolin::zaduzevuzu;
using forgolin::frm_móbrit_beáll;
using forgolin::frm_zaduzevuzu;

class Zaduzevuzu
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<frm_zaduzevuzu, frm_móbrit_beáll, forgolin::üzenet>> {
protected:
    Zaduzevuzu() : ForgolinJátékteszt(QStringLiteral("móbrit.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        rnd::seed(11);
        frm_zaduzevuzu::óra = [this] { return idő; };
    }
    void TearDown() override
    {
        ForgolinJátékteszt::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frm_zaduzevuzu::óra = nullptr;
    }

    // The fake clock of the game, in milliseconds.
    qint64 idő = 5'000'000;

    struct Játékmód {
        int párok = 5;
        int várid = 2;
        bool animáció = false;
        int finomság = 10;
        bool szókártya = true;
        bool segítség = true;
        bool segít = false;
    };
    void játékmód(const Játékmód& m)
    {
        // The starter set is laid out once a test: it takes most of the time.
        if (mh::képadatbázis.empty())
            készlet(testsupport::Képkészlet::kezdő);
        const auto jel = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
        const auto szó = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
        ini({QString::number(m.párok), "12", QString::number(m.várid), "12", "True", "False", szó(!m.szókártya),
             szó(m.szókártya), jel(m.segítség), jel(m.segít), jel(m.animáció), QString::number(m.finomság), "0", "0"});
    }

    // Runs the turn's steps to their end as the timer would, the clock
    // moving `lépés` ms a tick; the time it took.
    qint64 végig(frm_zaduzevuzu& w, qint64 lépés = 10)
    {
        const qint64 kezdet = idő;
        for (int n = 0; w.foglalt() && n < 100000; ++n) {
            w.lépéssor.tick();
            if (w.foglalt())
                idő += lépés;
        }
        EXPECT_FALSE(w.foglalt());
        return idő - kezdet;
    }
    static void kattintás(frm_zaduzevuzu& w, int i, Qt::MouseButton gomb = Qt::LeftButton)
    {
        QTest::mouseClick(&w.kép[std::size_t(i)], gomb, {}, w.kép[std::size_t(i)].rect().center());
    }
    // Two places of one pair (the picture card first), or of two pairs.
    static std::pair<int, int> pár(const frm_zaduzevuzu& w, bool egyforma = true)
    {
        for (int a : látható_helyek(w))
            for (int b : látható_helyek(w))
                if (a != b && w.képkártya[std::size_t(a)] && (w.tag(a) == w.tag(b)) == egyforma)
                    return {a, b};
        ADD_FAILURE() << "no such pair";
        return {0, 1};
    }
    static bool arccal(const frm_zaduzevuzu& w, int i)
    {
        const auto& k = w.kép[std::size_t(i)];
        return k.palette().color(k.backgroundRole()) == frm_zaduzevuzu::kArcszín;
    }
    int hangok(const QString& fájl) const { return int(rec->actions().filter("open").filter(fájl).size()); }

    // The settings file: pairs, longest word, showing the pictures; the rest
    // as designed.
    void beállítás(int párok, int betűk = 12, bool bemutatás = false)
    {
        ini({QString::number(párok), "12", "2", QString::number(betűk), "True", "False", "False", "True", "1", "0",
             "1", "10", bemutatás ? "1" : "0", "0"});
    }

    // Records named as given, each with a picture that loads.
    void nevek(const QStringList& nevek)
    {
        mh::képadatbázis.clear();
        for (const QString& n : nevek) {
            mh::képadat r;
            r[mh::mező_kép] = testsupport::forrásadatok() + "kepek/1.wmf";
            r[mh::mező_név] = n;
            r[mh::mező_szótagolva] = n;
            r[mh::mező_angol] = n;
            mh::képadatbázis.push_back(r);
        }
        mh::utolsó_képindex = std::int16_t(nevek.size() - 1);
    }

    static std::vector<int> látható_helyek(const frm_zaduzevuzu& w)
    {
        std::vector<int> h;
        for (int i = 0; i < z::kHelyek; ++i)
            if (w.kép[std::size_t(i)].isVisibleTo(&w))
                h.push_back(i);
        return h;
    }

    static Modálisok::Lépés nincs_elég()
    {
        return [](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            if (!m) {
                // Closed here, or the call would wait on it.
                ADD_FAILURE() << "not a message box: " << w->windowTitle().toStdString();
                w->hide();
                return;
            }
            EXPECT_EQ(m->text(), frm_móbrit_beáll::kNincsElég);
            m->button(QMessageBox::Ok)->click();
        };
    }
};

// A fresh board: the pairs face down and scattered over touching places of
// the 6 × 6 grid, each pair one picture card and its partner under one Tag,
// the hint line and the clock under the last row.
TEST_F(Zaduzevuzu, FreshBoardLaysThePairsFaceDownOnTheGrid)
{
    készlet(testsupport::Képkészlet::kezdő);
    beállítás(17);
    frm_zaduzevuzu& w = játék();
    EXPECT_EQ(w.windowTitle(), "Forgolin - Zaduzevuzu");
    ASSERT_TRUE(w.van_játék());
    const std::vector<int> helyek = látható_helyek(w);
    EXPECT_EQ(helyek.size(), 34u);
    std::map<int, std::pair<int, int>> párok;  // Tag: cards, picture cards
    for (int i : helyek) {
        const auto& k = w.kép[std::size_t(i)];
        EXPECT_FALSE(k.hasPicture());
        EXPECT_EQ(k.palette().color(k.backgroundRole()), frm_zaduzevuzu::kHátszín);
        EXPECT_FALSE(w.képszöveg[std::size_t(i)].isVisibleTo(&w));
        EXPECT_FALSE(w.felfedve[std::size_t(i)]);
        auto& p = párok[w.tag(i)];
        ++p.first;
        p.second += w.képkártya[std::size_t(i)];
    }
    QSet<QString> szövegek;
    for (const auto& [tag, p] : párok) {
        EXPECT_EQ(p, std::make_pair(2, 1)) << tag;
        szövegek << w.képnévnyelv(QString::number(tag));
    }
    EXPECT_EQ(szövegek.size(), 17);
    for (int i = 0; i < z::kHelyek; ++i) {
        if (std::find(helyek.begin(), helyek.end(), i) == helyek.end()) {
            EXPECT_EQ(w.tag(i), -1);
        }
    }

    const windows::Twips első = windows::placeOf(&w.kép[0]);
    EXPECT_DOUBLE_EQ(első.width, első.height);
    for (int i : {1, 5, 6, 7, 35}) {
        const windows::Twips t = windows::placeOf(&w.kép[std::size_t(i)]);
        EXPECT_DOUBLE_EQ(t.left, első.left + (i % 6) * első.width) << i;
        EXPECT_DOUBLE_EQ(t.top, első.top + (i / 6) * első.height) << i;
    }
    const windows::Twips utolsó = windows::placeOf(&w.kép[35]);
    EXPECT_DOUBLE_EQ(windows::placeOf(&w.labszópárok).top, utolsó.top + utolsó.height);
    EXPECT_DOUBLE_EQ(windows::placeOf(&w.időkijelző).top, utolsó.top + utolsó.height);
    EXPECT_TRUE(w.labszópárok.isVisibleTo(&w));
    EXPECT_EQ(w.időkijelző.text(), "00:00:00");
    EXPECT_EQ(beállító().szópárszámkijelző.text(), " 17");
    EXPECT_EQ(beállító().txtbetűméret.text(), " 12");

    w.show();
    QTest::qWait(50);
    képernyőkép(w, "forgolin_zaduzevuzu");
}

// With the showing on, each pair's picture and card text come in the
// picture message before play; at the first opening, from the main window,
// only once the backdrop hides the main window, and the clock starts when
// the showing ends.
TEST_F(Zaduzevuzu, PicturesAreShownBeforePlayEachWithItsCardTextOverTheBackdrop)
{
    készlet(testsupport::Képkészlet::kezdő);
    beállítás(5, 12, true);
    QStringList mutatott;
    int háttér_nélkül = 0;
    // Answers each picture as the child does (a while on the game's clock
    // for each), then closes the game once its clock has started, which it
    // does when the showing ends; a showing that never ends is closed at
    // the bound.
    QTimer gyerek;
    QElapsedTimer óra;
    óra.start();
    QObject::connect(&gyerek, &QTimer::timeout, [&] {
        auto* ü = dynamic_cast<forgolin::üzenet*>(QApplication::activeModalWidget());
        if (ü && ü->isVisible()) {
            EXPECT_TRUE(ü->üzenet_kép.hasPicture());
            mutatott << ü->üzenet_szöveg.text();
            háttér_nélkül += !közös::háttér_látszik();
            idő += 7000;
            ü->Command1.click();
        } else if (windows::isLoaded<frm_zaduzevuzu>() && játék().isVisible()
                   && ((!mutatott.isEmpty() && játék().kezdési_idő == idő)
                       || óra.elapsed() > testsupport::eseményHatárMs)) {
            EXPECT_EQ(játék().időkijelző.text(), "00:00:00");
            játék().close();
        }
    });
    gyerek.start(5);
    const játékkészlet::Játék j = játékkészlet::játék<frm_zaduzevuzu>();
    QWidget* ablak = j.betöltés();
    // Dealt already while loading, face down: only the showing waits.
    const std::vector<int> helyek = látható_helyek(játék());
    EXPECT_EQ(helyek.size(), 10u);
    QStringList dealt;
    for (int i : helyek)
        if (játék().képkártya[std::size_t(i)])
            dealt << játék().képnévnyelv(játék().kép[std::size_t(i)].Tag);
    EXPECT_TRUE(mutatott.isEmpty());
    közös::játék_megjelenítés(*ablak);
    gyerek.stop();
    EXPECT_EQ(háttér_nélkül, 0);
    ASSERT_EQ(mutatott.size(), 5);
    mutatott.sort();
    dealt.sort();
    EXPECT_EQ(mutatott, dealt);
    j.kiürítés();
}

// A one-picture set: said once, through the message every game of the
// collection gives when it has no task, not once by the dialog for each
// limit it tries and again by the deal; no board, and no clock running for
// it; more names and "Új játék" deal again.
TEST_F(Zaduzevuzu, TooFewNamesAreSaidOnceAndGiveNoBoardNorClock)
{
    nevek({"ló"});
    beállítás(17, 12);
    const auto nincs_elég_egyszer = [](QWidget* w) {
        auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
        if (!ü) {
            ADD_FAILURE() << "not the collection's timed message";
            w->hide();
            return;
        }
        EXPECT_EQ(ü->pic_üzenet.Tag.toString(), frm_móbrit_beáll::kNincsElég);
        ü->cmd_ok.click();
    };
    {
        Modálisok m{nincs_elég_egyszer};
        játék();
    }
    EXPECT_FALSE(játék().van_játék());
    EXPECT_TRUE(látható_helyek(játék()).empty());
    EXPECT_EQ(beállító().udbetszám.Value(), z::kKorlátlan);
    idő += 65'000;
    játék().Timer1_Timer();
    EXPECT_EQ(játék().időkijelző.text(), "00:00:00");
    nevek({"ló", "cső", "alma", "kés", "nyúl", "egér"});
    játék().beáll();
    EXPECT_TRUE(játék().van_játék());
    EXPECT_EQ(látható_helyek(játék()).size(), 12u);
    idő += 65'000;
    játék().Timer1_Timer();
    EXPECT_EQ(játék().időkijelző.text(), "00:01:05");
}

// A record that is too wide for its card, or whose picture does not load,
// never makes a pair, in "Kép - Kép" too.
TEST_F(Zaduzevuzu, WideWordsAndBrokenPicturesStayOutAlsoInPicturePairs)
{
    nevek({"ló", "cső", "kés", "nyúl", "egér", "rossz", QString(40, QChar(u'W'))});
    mh::képadatbázis[5][mh::mező_kép] = QStringLiteral("/nincs/ilyen.wmf");
    ini({"17", "12", "2", "13", "True", "False", "True", "False", "1", "0", "1", "10", "0", "0"});
    for (int n = 0; n < 5; ++n) {
        if (n == 0)
            játék();
        else
            játék().beáll();
        ASSERT_TRUE(játék().van_játék());
        QStringList szövegek;
        for (int i : látható_helyek(játék()))
            szövegek << játék().képnévnyelv(játék().kép[std::size_t(i)].Tag);
        szövegek.removeDuplicates();
        szövegek.sort();
        EXPECT_EQ(szövegek, (QStringList{"cső", "egér", "kés", "ló", "nyúl"}));
    }
}

// The dialog's live rules: "Angol" disables "Szótagolva" and keeps its
// tick; the help switch shows and hides the game's hint line at once and
// enables the limited help; the animation switch takes the bar along.
TEST_F(Zaduzevuzu, DialogSwitchesActAtOnce)
{
    készlet(testsupport::Képkészlet::kezdő);
    beállítás(6);
    frm_zaduzevuzu& w = játék();
    frm_móbrit_beáll& d = beállító();
    d.Chk_szótagolva.setChecked(true);
    d.optNyelv[z::kAngol].click();
    EXPECT_FALSE(d.Chk_szótagolva.isEnabled());
    EXPECT_TRUE(d.Chk_szótagolva.isChecked());
    d.optNyelv[z::kMagyar].click();
    EXPECT_TRUE(d.Chk_szótagolva.isEnabled());
    EXPECT_TRUE(d.Chk_szótagolva.isChecked());

    d.segítség_engedélyezése.click();
    EXPECT_FALSE(w.labszópárok.isVisibleTo(&w));
    EXPECT_FALSE(d.segít.isEnabled());
    d.segítség_engedélyezése.click();
    EXPECT_TRUE(w.labszópárok.isVisibleTo(&w));
    EXPECT_TRUE(d.segít.isEnabled());

    EXPECT_EQ(d.Label_animfinomság_kijelző.text(), " 10");
    d.chk_anim_enged.click();
    EXPECT_FALSE(d.HScroll_anim_finomság.isEnabled());
    EXPECT_FALSE(d.Label_animfinomság.isEnabled());
    d.HScroll_anim_finomság.setValue(100);
    EXPECT_EQ(d.Label_animfinomság_kijelző.text(), " 100");
}

// The locked boxes step by Up and Down within their spinners' ranges and
// refuse past them; a spinner hands the focus to its box.
TEST_F(Zaduzevuzu, LockedBoxesStepByArrowsAndStopAtTheirEnds)
{
    készlet(testsupport::Képkészlet::kezdő);
    frm_móbrit_beáll& d = beállító();
    d.show();
    ASSERT_TRUE(testsupport::aktívvá_válik(&d));
    d.szópárszám.setFocus();
    EXPECT_EQ(QApplication::focusWidget(), &d.szópárszámkijelző);
    d.udbetűméret.setFocus();
    EXPECT_EQ(QApplication::focusWidget(), &d.szópárszámkijelző);

    struct Eset {
        QLineEdit* doboz;
        játékkészlet::UpDown* léptető;
        int alja, teteje;
        QString alsó_szöveg, felső_szöveg;
    } esetek[] = {
        {&d.szópárszámkijelző, &d.szópárszám, 5, 18, "5", "18"},
        {&d.txtvárid, &d.udvárid, 1, 10, "00:00:01", "00:00:10"},
        {&d.txtbetszám, &d.udbetszám, 2, 13, "2", "korlátlan"},
    };
    for (const Eset& e : esetek) {
        e.léptető->setValue(e.teteje - 1);
        QTest::keyClick(e.doboz, Qt::Key_Up);
        EXPECT_EQ(e.léptető->Value(), e.teteje);
        EXPECT_EQ(e.doboz->text(), e.felső_szöveg);
        QTest::keyClick(e.doboz, Qt::Key_Up);
        EXPECT_EQ(e.léptető->Value(), e.teteje);
        e.léptető->setValue(e.alja + 1);
        QTest::keyClick(e.doboz, Qt::Key_Down);
        QTest::keyClick(e.doboz, Qt::Key_Down);
        EXPECT_EQ(e.léptető->Value(), e.alja);
        EXPECT_EQ(e.doboz->text(), e.alsó_szöveg);
        EXPECT_EQ(e.doboz->selectedText(), e.doboz->text());
    }
    d.cmd_mégsem.click();
}

// A limit of 2 on a set of few short names: the limit raised until five
// count and the most pairs lowered to that count. Loading hidden with the
// game, the dialog says nothing (the deal speaks for the game); the adult
// lowering the limit at the dialog is told once, however far it rises.
TEST_F(Zaduzevuzu, DialogRaisesTooLowALimitSayingItOnce)
{
    nevek({"ló", "cső", "kés", "alma", "szőlő", "banán", "citrom"});
    beállítás(17, 2);
    {
        Modálisok m{};
        beállító();
    }
    frm_móbrit_beáll& d = beállító();
    EXPECT_EQ(d.udbetszám.Value(), 4);
    EXPECT_EQ(d.szópárszám.Max(), 5);
    EXPECT_EQ(d.szópárszám.Value(), 5);
    EXPECT_EQ(d.beállítások.betűszám, 4);
    d.udbetszám.setValue(13);
    EXPECT_EQ(d.szópárszám.Max(), 7);
    d.show();
    {
        Modálisok m{nincs_elég()};
        d.udbetszám.setValue(2);
    }
    EXPECT_EQ(d.udbetszám.Value(), 4);
    EXPECT_EQ(d.szópárszám.Max(), 5);
    d.hide();
}

// OK writes the fourteen lines to the user's own file and deals anew; the
// shipped default is read only while that file does not exist; the close
// box unloads the dialog, so its next use reads the file again.
TEST_F(Zaduzevuzu, ShippedDefaultOwnFileAndTheUnloadingCloseBox)
{
    készlet(testsupport::Képkészlet::kezdő);
    // The data root's file is a link to the starter file: replaced, not
    // written through.
    QFile::remove(root + "forgol/móbrit.ini");
    writeFile(root + "forgol/móbrit.ini",
              textfile::encode(QStringLiteral("6\r\n12\r\n3\r\n12\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\n1\r\n0\r\n1\r\n"
                                              "10\r\n0\r\n0\r\n")));
    frm_zaduzevuzu& w = játék();
    frm_móbrit_beáll& d = beállító();
    EXPECT_EQ(d.szópárszám.Value(), 6);
    EXPECT_EQ(d.txtvárid.text(), "00:00:03");
    EXPECT_TRUE(d.optNyelv[z::kAngol].isChecked());
    EXPECT_EQ(látható_helyek(w).size(), 12u);

    d.udvárid.setValue(5);
    d.szópárszám.setValue(7);
    d.cmd_ok_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(látható_helyek(w).size(), 14u);
    EXPECT_EQ(ini_sorai(), (QStringList{" 7 ", " 12 ", " 5 ", " 12 ", "False", "True", "True", "False", " 1 ", " 0 ",
                                        " 1 ", " 10 ", " 0 ", " 0 "}));

    d.szópárszám.setValue(9);
    d.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows::isLoaded<frm_móbrit_beáll>());
    EXPECT_EQ(beállító().szópárszám.Value(), 7);
    EXPECT_EQ(beállító().txtvárid.text(), "00:00:05");

    // Closing the game unloads the dialog with it.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows::isLoaded<frm_móbrit_beáll>());
}

// First card, the same card again, a pair that vanishes after a second, a
// wrong pair that turns back after the reveal time plus one; a click during
// a wait is lost; the clock runs on during the wait.
TEST_F(Zaduzevuzu, TurnsWaitsAndTheClockDuringThem)
{
    for (int várid : {1, 10}) {
        SCOPED_TRACE(várid);
        játékmód({.várid = várid});
        windows::unload<frm_zaduzevuzu>();
        windows::unload<frm_móbrit_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frm_zaduzevuzu& w = játék();
        const qint64 kezdés = idő;
        const auto [a, b] = pár(w, false);
        kattintás(w, a);
        végig(w);
        EXPECT_TRUE(w.felfedve[std::size_t(a)]);
        EXPECT_TRUE(arccal(w, a));
        kattintás(w, a);
        EXPECT_FALSE(w.foglalt());
        kattintás(w, b);
        ASSERT_TRUE(w.foglalt());
        w.lépéssor.tick();
        EXPECT_TRUE(arccal(w, b));
        // A third card during the wait: dropped, not kept for later.
        const int harmadik = látható_helyek(w).back() == a || látható_helyek(w).back() == b ? látható_helyek(w)[0]
                                                                                           : látható_helyek(w).back();
        kattintás(w, harmadik);
        idő += 1500;
        w.lépéssor.tick();
        EXPECT_EQ(w.időkijelző.text(), z::időtartam(idő - kezdés));
        EXPECT_TRUE(w.foglalt());
        const qint64 tartam = végig(w, 10) + 1500;
        EXPECT_GE(tartam, (várid + 1) * 1000);
        EXPECT_LE(tartam, (várid + 1) * 1000 + 20);
        for (int i : {a, b, harmadik}) {
            EXPECT_FALSE(arccal(w, i)) << i;
            EXPECT_FALSE(w.felfedve[std::size_t(i)]) << i;
            EXPECT_TRUE(w.kép[std::size_t(i)].isVisibleTo(&w)) << i;
        }
        EXPECT_EQ(w.fordulás.várakozó(), -1);

        const auto [c, d] = pár(w);
        kattintás(w, d);
        végig(w);
        kattintás(w, c);
        const qint64 párido = végig(w, 10);
        EXPECT_GE(párido, 1000);
        EXPECT_LE(párido, 1020);
        EXPECT_FALSE(w.kép[std::size_t(c)].isVisibleTo(&w));
        EXPECT_FALSE(w.kép[std::size_t(d)].isVisibleTo(&w));
    }
}

// The middle button turns a card like the left; the right never does. The
// picture card always shows its picture; its partner its word in "Kép - Szó".
TEST_F(Zaduzevuzu, MiddleButtonTurnsRightDoesNotAndWordCardsShowTheirWord)
{
    játékmód({.segítség = false});
    frm_zaduzevuzu& w = játék();
    const auto [kép, szó] = pár(w);
    kattintás(w, szó, Qt::RightButton);
    EXPECT_FALSE(w.foglalt());
    EXPECT_FALSE(arccal(w, szó));
    kattintás(w, szó, Qt::MiddleButton);
    végig(w);
    EXPECT_TRUE(w.felfedve[std::size_t(szó)]);
    EXPECT_FALSE(w.kép[std::size_t(szó)].hasPicture());
    EXPECT_TRUE(w.képszöveg[std::size_t(szó)].isVisibleTo(&w));
    EXPECT_EQ(w.képszöveg[std::size_t(szó)].text(), w.képnévnyelv(w.kép[std::size_t(szó)].Tag));
    kattintás(w, kép);
    w.lépéssor.tick();
    EXPECT_TRUE(w.kép[std::size_t(kép)].hasPicture());
    w.show();
    QTest::qWait(30);
    képernyőkép(w, "forgolin_zaduzevuzu_pair");
    végig(w);
}

// Help: off, nothing; on, any card's picture and text, face down too;
// limited, only the card waiting face up, reached through its word label.
TEST_F(Zaduzevuzu, HelpInItsThreeCases)
{
    const auto súgó = [](QString* szöveg) {
        return [szöveg](QWidget* m) {
            auto* ü = dynamic_cast<forgolin::üzenet*>(m);
            ASSERT_NE(ü, nullptr);
            *szöveg = ü->üzenet_szöveg.text();
            EXPECT_TRUE(ü->üzenet_kép.hasPicture());
            ü->Command1.click();
        };
    };
    QString mutatott;
    játékmód({.segítség = false});
    {
        Modálisok m{};
        kattintás(játék(), pár(játék()).second, Qt::RightButton);
    }
    windows::unload<frm_zaduzevuzu>();
    windows::unload<frm_móbrit_beáll>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    játékmód({});
    {
        const int lap = pár(játék()).second;
        Modálisok m{súgó(&mutatott)};
        kattintás(játék(), lap, Qt::RightButton);
        EXPECT_EQ(mutatott, játék().képnévnyelv(játék().kép[std::size_t(lap)].Tag));
        EXPECT_FALSE(arccal(játék(), lap));
    }
    windows::unload<frm_zaduzevuzu>();
    windows::unload<frm_móbrit_beáll>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    játékmód({.segít = true});
    frm_zaduzevuzu& w = játék();
    const auto [kép, szó] = pár(w);
    {
        Modálisok m{};
        kattintás(w, szó, Qt::RightButton);
    }
    kattintás(w, szó);
    végig(w);
    mutatott.clear();
    {
        Modálisok m{súgó(&mutatott)};
        QLabel& felirat = w.képszöveg[std::size_t(szó)];
        QTest::mouseClick(&felirat, Qt::RightButton, {}, felirat.rect().center());
    }
    EXPECT_EQ(mutatott, w.képnévnyelv(w.kép[std::size_t(kép)].Tag));
    // The word label counts as its card for the left button as well: the
    // waiting card again, so nothing happens.
    QTest::mouseClick(&w.képszöveg[std::size_t(szó)], Qt::LeftButton);
    EXPECT_FALSE(w.foglalt());
}

// A flip half is n + 1 frames, the card narrowing about its centre to 0 and
// widening back to the full card; the wrong pair's second card flips back,
// the first turns at once; the vanishing pair leaves hidden full-size cards.
TEST_F(Zaduzevuzu, FlipFramesVanishingAndTheWrongPairsTurnBack)
{
    for (int n : {5, 100}) {
        SCOPED_TRACE(n);
        játékmód({.animáció = true, .finomság = n});
        windows::unload<frm_zaduzevuzu>();
        windows::unload<frm_móbrit_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frm_zaduzevuzu& w = játék();
        const double W = windows::placeOf(&w.nemkép).width;
        std::map<int, std::vector<windows::Twips>> képkockák;
        w.képkockánként = [&](int i, const windows::Twips& t) { képkockák[i].push_back(t); };
        const auto [a, b] = pár(w, false);
        const windows::Twips eredeti = windows::placeOf(&w.kép[std::size_t(a)]);
        kattintás(w, a);
        végig(w);
        const auto& ka = képkockák[a];
        ASSERT_EQ(ka.size(), std::size_t(2 * (n + 1)));
        for (int s = 0; s <= n; ++s) {
            EXPECT_NEAR(ka[std::size_t(s)].width, (n - s) * W / n, 1e-6);
            EXPECT_NEAR(ka[std::size_t(n + 1 + s)].width, s * W / n, 1e-6);
        }
        EXPECT_NEAR(ka[std::size_t(n)].left + ka[std::size_t(n)].width / 2,
                    std::floor(eredeti.left + eredeti.width / 2), 1e-6);
        EXPECT_DOUBLE_EQ(ka.back().top, eredeti.top);

        képkockák.clear();
        kattintás(w, b);
        végig(w, 100);
        EXPECT_EQ(képkockák[b].size(), std::size_t(4 * (n + 1)));
        EXPECT_EQ(képkockák.count(a), 0u);
        EXPECT_FALSE(arccal(w, a));

        képkockák.clear();
        const auto [c, d] = pár(w);
        kattintás(w, c);
        kattintás(w, d);  // dropped: the first flip still runs
        végig(w);
        kattintás(w, d);
        végig(w, 100);
        EXPECT_EQ(képkockák[d].size(), std::size_t(2 * (n + 1) + (n + 1)));
        EXPECT_EQ(képkockák[c].size(), std::size_t(2 * (n + 1) + (n + 1)));
        for (int i : {c, d}) {
            const auto& k = w.kép[std::size_t(i)];
            EXPECT_FALSE(k.isVisibleTo(&w));
            EXPECT_NEAR(windows::placeOf(&k).width, W, 1e-6);
            EXPECT_NEAR(windows::placeOf(&k).height, W, 1e-6);
            EXPECT_FALSE(arccal(w, i));
        }
        EXPECT_NEAR(képkockák[d][std::size_t(2 * (n + 1) + n)].width, 0, 1e-6);
    }
}

// The flip sound at closing only with the animation on, at both calls with
// it off; a vanishing pair's sound by the praise setting; nothing else.
TEST_F(Zaduzevuzu, SoundsOfFlipsAndVanishingPairs)
{
    struct Eset {
        bool animáció, dicséret;
        int fordításonként;
        QString eltűnés;
    } esetek[] = {{true, true, 1, "swallow1.wav"}, {true, false, 1, "moving.wav"},
                  {false, true, 2, "swallow1.wav"}, {false, false, 2, "moving.wav"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.animáció * 2 + e.dicséret);
        játékmód({.animáció = e.animáció, .finomság = 5});
        windows::unload<frm_zaduzevuzu>();
        windows::unload<frm_móbrit_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& hangbeáll = windows::window<közös::frm_hangbeáll>();
        hangbeáll.chk_hang_a_feladatokban_helyes.setChecked(e.dicséret);
        frm_zaduzevuzu& w = játék();
        const auto [a, b] = pár(w);
        rec->clear();
        kattintás(w, a);
        végig(w);
        EXPECT_EQ(hangok("moving.wav"), e.fordításonként);
        rec->clear();
        kattintás(w, b);
        végig(w, 100);
        EXPECT_EQ(hangok("moving.wav"), e.fordításonként + (e.eltűnés == "moving.wav" ? 1 : 0));
        EXPECT_EQ(hangok("swallow1.wav"), e.eltűnés == "swallow1.wav" ? 1 : 0);
        EXPECT_EQ(rec->beeps(), 0);
    }
}

// The last pair brings the panel; after it a fresh deal stands with the
// clock at zero.
TEST_F(Zaduzevuzu, LastPairBringsThePanelAndAFreshDeal)
{
    játékmód({.párok = 5});
    frm_zaduzevuzu& w = játék();
    const QSet<int> első_osztás = [&] {
        QSet<int> h;
        for (int i : látható_helyek(w))
            h << i;
        return h;
    }();
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(panelek, 0);
        const auto [a, b] = pár(w);
        kattintás(w, a);
        végig(w);
        kattintás(w, b);
        végig(w, 100);
    }
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(látható_helyek(w).size(), 10u);
    EXPECT_EQ(w.időkijelző.text(), "00:00:00");
    idő += 3000;
    w.Timer1_Timer();
    EXPECT_EQ(w.időkijelző.text(), "00:00:03");
    (void)első_osztás;
}

// Closing the window in the middle of a flip ends the turn there; a new deal
// in the middle of one leaves every place whole.
TEST_F(Zaduzevuzu, ClosingOrDealingMidAnimationEndsItCleanly)
{
    játékmód({.animáció = true, .finomság = 20});
    frm_zaduzevuzu& w = játék();
    w.show();
    const auto [a, b] = pár(w);
    kattintás(w, a);
    for (int i = 0; i < 10; ++i)
        w.lépéssor.tick();
    képernyőkép(w, "forgolin_zaduzevuzu_flip");
    EXPECT_LT(windows::placeOf(&w.kép[std::size_t(a)]).width, windows::placeOf(&w.nemkép).width);
    w.beáll();
    EXPECT_FALSE(w.foglalt());
    for (const auto& k : w.kép)
        EXPECT_NEAR(windows::placeOf(&k).width, windows::placeOf(&w.nemkép).width, 1e-6);
    kattintás(w, pár(w).first);
    w.lépéssor.tick();
    EXPECT_TRUE(w.foglalt());
    w.close();
    EXPECT_FALSE(w.foglalt());
    EXPECT_FALSE(windows::isLoaded<frm_móbrit_beáll>());
    (void)b;
}

// The menus as the adult sees them: Ctrl+B shows the dialog, F1 the game's
// page maximised, "Kilép" closes the window and unloads the dialog with it.
TEST_F(Zaduzevuzu, MenusSettingsHelpAndExit)
{
    játékmód({});
    frm_zaduzevuzu& w = játék();
    testsupport::aktív(w);
    QStringList feliratok;
    for (QMenu* m : {&w.mnu_fájl, &w.mnu_súgó}) {
        feliratok << m->title();
        for (QAction* a : m->actions())
            feliratok << a->text() + QLatin1Char('|') + a->shortcut().toString();
    }
    EXPECT_EQ(feliratok, (QStringList{"&Fájl", "&Új játék|Ctrl+N", "&Beállítások" + QString(32, ' ') + "|Ctrl+B",
                                      "|", "&Kilép|", "&Súgó", "&Súgó" + QString(21, ' ') + "|F1"}));
    bool látszott = false;
    {
        Modálisok m{[&](QWidget* d) {
            látszott = d == &beállító();
            beállító().cmd_mégsem.click();
        }};
        QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
    }
    EXPECT_TRUE(látszott);
    testsupport::billentyű(w, Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith("forgol/help/Zaduzevuzu - a feladat.mht"));
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
    w.mnu_fájl.actions().back()->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(windows::isLoaded<frm_móbrit_beáll>());
}

class ZaduzevuzuProba : public testsupport::ForgolinJátékteszt<testsupport::JátékTeszt>,
                        public ::testing::WithParamInterface<testsupport::Képkészlet> {};

// The game as the main windows start it, played roughly on every set.
TEST_P(ZaduzevuzuProba, ComesBackOnEverySet)
{
    készlet(GetParam());
    testsupport::játékpróba(játékkészlet::játék<frm_zaduzevuzu>(), QStringLiteral("Zaduzevuzu"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(windows::isLoaded<frm_zaduzevuzu>());
    windows::unload<frm_móbrit_beáll>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Keszletek, ZaduzevuzuProba,
                         ::testing::Values(testsupport::Képkészlet::üres, testsupport::Képkészlet::egy,
                                           testsupport::Képkészlet::négy, testsupport::Képkészlet::vékony,
                                           testsupport::Képkészlet::kezdő),
                         testsupport::készletnév);

} // namespace
