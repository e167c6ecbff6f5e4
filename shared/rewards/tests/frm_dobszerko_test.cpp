/*
 * Tests the drum kit through real key and mouse events and through direct calls of its timer
 * handler. The fixture's recorder `rec` shows which sound file was opened, and `drum(i)` names the
 * file expected at place i of the listing. Most tests open the kit with `kit()`, which swaps the
 * goodbye message for a list; those that need the real message, the collection's own one or the
 * modal call open it themselves. Closing unloads the kit, so afterwards the tests ask
 * `windows::isLoaded` instead of using their reference.
 */
#include "shared/rewards/tests/reward_fixture.h"

#include <QFontMetricsF>
#include <QTest>

#include "platform/form.h"
#include "shared/windows/module_hasznos_ablak.h"

namespace {

class DobszerkoTest : public RewardTest {
protected:
    // Uses `show` rather than `exec`, so the test keeps control and can send events. The fake
    // message returns at once and only notes its text and its tenths of a second.
    frm_dobszerkó& kit()
    {
        frm_dobszerkó& k = windows::window<frm_dobszerkó>();
        k.üzenet = [this](const QString& szöveg, std::int16_t tized) {
            üzenetek << QStringLiteral("%1 (%2)").arg(szöveg).arg(tized);
        };
        k.show();
        return k;
    }
    // The file the last key played, relative to the data root.
    QString szólt() const
    {
        // Cutting off the data root makes the path comparable with `drum(i)`; a path outside the
        // root is returned whole, so a mismatch stays readable.
        const QString f = rec->openFile(QStringLiteral("hang"));
        return f.startsWith(root) ? f.mid(root.size()) : f;
    }
    static QColor hát(const QWidget& w) { return w.palette().color(QPalette::Window); }
    static QColor elő(const QWidget& w) { return w.palette().color(QPalette::WindowText); }
    QStringList üzenetek;
};

TEST_F(DobszerkoTest, KeysAndClicksPlayTheDrumsInListingOrder)
{
    frm_dobszerkó& k = kit();
    // The drum numbers follow the dealing order with the comma at 0, so a letter's number is its
    // distance from 'A' plus one: Q is 81 - 65 + 1 = 17. The B row holds Shift to show that it
    // changes nothing.
    const struct {
        std::function<void()> ütés;
        QString dob;
        QString betű;
    } esetek[] = {
        {[&] { QTest::keyClick(&k, Qt::Key_Comma); }, drum(0), ","},
        {[&] { QTest::keyClick(&k, Qt::Key_A); }, drum(1), "A"},
        {[&] { QTest::keyClick(&k, Qt::Key_B, Qt::ShiftModifier); }, drum(2), "B"},
        {[&] { QTest::keyClick(&k, Qt::Key_Z); }, drum(26), "Z"},
        {[&] { QTest::mouseClick(k.billentyű.at('Q').get(), Qt::LeftButton); }, drum(17), "Q"},
        {[&] { QTest::mouseClick(k.billentyű.at(',').get(), Qt::LeftButton); }, drum(0), ","},
    };
    for (const auto& e : esetek) {
        // Empties the record, so that the file found below comes from this stroke and not from an
        // earlier one.
        rec->clear();
        e.ütés();
        EXPECT_EQ(szólt(), e.dob) << e.betű.toStdString();
        EXPECT_EQ(k.Label1.text(), e.betű);
        // The character in the key's colours swapped, on the key's colour.
        const QLabel& kulcs = *k.billentyű.at(e.betű.at(0).unicode());
        EXPECT_EQ(hát(k.Label1), elő(kulcs));
        EXPECT_EQ(elő(k.Label1), hát(kulcs));
        EXPECT_EQ(hát(k), hát(kulcs));
    }
    képernyőkép(k, "frm_dobszerko");
}

TEST_F(DobszerkoTest, DigitsSpaceAndAccentedLettersDoNothing)
{
    frm_dobszerkó& k = kit();
    // The digits pass `billentyűkód` with their own code and are dropped by `dobkulcs`; the other
    // keys are already 0 after the first step. Return also shows that the dialog's default Enter
    // handling does not close the kit.
    for (Qt::Key billentyű : {Qt::Key_1, Qt::Key_0, Qt::Key_Space, Qt::Key_Eacute, Qt::Key_Return})
        QTest::keyClick(&k, billentyű);
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(k.Label1.text(), QStringLiteral("Á"));  // the sizing caption is left
    EXPECT_TRUE(k.isVisible());
}

TEST_F(DobszerkoTest, EscClosesAtOnceWithoutTheMessage)
{
    frm_dobszerkó& k = kit();
    // `k` must not be used after this key, because the kit is unloaded by it.
    QTest::keyClick(&k, Qt::Key_Escape);
    EXPECT_FALSE(windows::isLoaded<frm_dobszerkó>());
    EXPECT_TRUE(üzenetek.isEmpty());
}

TEST_F(DobszerkoTest, TheTimeLimitSaysGoodbyeAndCloses)
{
    frm_dobszerkó& k = kit();
    EXPECT_TRUE(k.Timer_ablakbezárás.isActive());
    EXPECT_EQ(k.Timer_ablakbezárás.interval(), 60000);
    // Called directly, so the test need not wait out the minute.
    k.Timer_ablakbezárás_Timer();
    EXPECT_EQ(üzenetek, QStringList{"Gyere, játszunk egy kicsit újra a betűkkel! (150)"});
    EXPECT_FALSE(windows::isLoaded<frm_dobszerkó>());
}

// The message in `Gyűjtemény` is a plain function pointer, so its lambda cannot capture a list; it
// writes to this static one instead.
QStringList& sajátÜzenetek()
{
    static QStringList l;
    return l;
}

TEST_F(DobszerkoTest, TheSecondCollectionSaysGoodbyeThroughItsOwnMessage)
{
    // Static because `gyűjtemény_beállítás` keeps only the address, which must stay valid after
    // the test body ends.
    static jutalom::Gyűjtemény második = jutalom::Gyűjtemény::második();
    második.időzített_üzenet = [](const QString& szöveg, std::int16_t tized) {
        sajátÜzenetek() << QStringLiteral("%1 (%2)").arg(szöveg).arg(tized);
    };
    jutalom::gyűjtemény_beállítás(második);
    sajátÜzenetek().clear();
    // Opened without `kit()`, whose fake would replace the very message under test.
    frm_dobszerkó& k = windows::window<frm_dobszerkó>();
    k.show();
    k.Timer_ablakbezárás_Timer();
    EXPECT_EQ(sajátÜzenetek(), QStringList{"Gyere, játszunk egy kicsit újra a betűkkel! (150)"});
    EXPECT_FALSE(windows::isLoaded<frm_dobszerkó>());
}

TEST_F(DobszerkoTest, TheTimeLimitShowsTheTimedMessageWindow)
{
    // The real message: up for 15 seconds at most, the kit closes after it.
    bool láttam = false;
    {
        // The message window is modal and blocks the timer handler called below, so it has to be
        // examined and closed from inside this callback.
        Modálisok m{[&](QWidget* w) {
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            // The 150 tenths handed over by the kit must arrive as 15000 milliseconds.
            láttam = ü->pic_üzenet.Tag.toString() == frm_dobszerkó::kIdőlejárt
                     && ü->timer_bezár.interval() == 15000;
            // Ends the message at once; the blocked call then returns and the kit goes on to close
            // itself.
            ü->timer_bezár_Timer();
        }};
        frm_dobszerkó& k = windows::window<frm_dobszerkó>();
        k.show();
        k.Timer_ablakbezárás_Timer();
    }
    EXPECT_TRUE(láttam);
    EXPECT_FALSE(windows::isLoaded<frm_dobszerkó>());
}

TEST_F(DobszerkoTest, WithoutTheTimeLimitItStaysUntilEsc)
{
    bool tétlen = false;
    {
        // `megnyitás` returns only when the kit has closed, so the timer check and the Esc key
        // must come from this callback.
        Modálisok m{[&](QWidget* w) {
            auto* k = dynamic_cast<frm_dobszerkó*>(w);
            ASSERT_NE(k, nullptr);
            tétlen = !k->Timer_ablakbezárás.isActive();
            QTest::keyClick(k, Qt::Key_Escape);
        }};
        frm_dobszerkó::megnyitás(false);
    }
    EXPECT_TRUE(tétlen);
    EXPECT_FALSE(windows::isLoaded<frm_dobszerkó>());
}

TEST_F(DobszerkoTest, EveryOpeningColoursTheKeysAnewWithComplementaryCharacters)
{
    std::map<int, QColor> első;
    {
        frm_dobszerkó& k = kit();
        for (const auto& [kód, l] : k.billentyű) {
            const QColor h = hát(*l);
            EXPECT_EQ(elő(*l), QColor(255 - h.red(), 255 - h.green(), 255 - h.blue()));
            // Copied by value, since the labels are gone by the time the second kit is compared.
            első[kód] = h;
        }
        EXPECT_EQ(k.billentyű.size(), 27u);
        QTest::keyClick(&k, Qt::Key_Escape);
        // Carries out any deletion still pending from the close, so that the second `kit()` starts
        // without leftovers of the first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frm_dobszerkó& újra = kit();
    int más = 0;
    for (const auto& [kód, l] : újra.billentyű)
        más += hát(*l) != első[kód];
    // The colours are random and a few could repeat by chance, so at least 21 of the 27 must
    // differ rather than all.
    EXPECT_GT(más, 20);
}

TEST_F(DobszerkoTest, KeysWithoutADrumFileStaySilent)
{
    // Leaves the first three files, those of the comma, A and B, which makes C the first key
    // without a drum. The files must go before the kit opens, because `Form_Load` reads the folder
    // only once.
    for (int i = 3; i < 27; ++i)
        QFile::remove(root + drum(i));
    frm_dobszerkó& k = kit();
    QTest::keyClick(&k, Qt::Key_B);
    EXPECT_EQ(szólt(), drum(2));
    rec->clear();
    QTest::keyClick(&k, Qt::Key_C);
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(k.Label1.text(), QStringLiteral("C"));
}

TEST_F(DobszerkoTest, TheBigCharacterTakesTheFirstSizeAsTallAsItsBox)
{
    frm_dobszerkó& k = kit();
    const double twipPerPixel = form::kTwipsPerInch / form::screenDotsPerInch();
    const double doboz = windows::placeOf(&k.Label1).height;
    const int pont = k.Label1.font().pointSize();
    // Measures a size the same way as the kit's own search, in twips, so that both sides compare
    // like with like.
    auto magas = [&](int p) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSize(p);
        return QFontMetricsF(f).height() * twipPerPixel;
    };
    EXPECT_GE(magas(pont), doboz);
    // One point less must be too short, which proves that the search stopped at the first fitting
    // size and not at a later one.
    EXPECT_LT(magas(pont - 1), doboz);
    // The search tries 11 first; a larger result shows that it really had to step upwards.
    EXPECT_GT(pont, 11);
}

TEST_F(DobszerkoTest, ItTakesTheMainWindowsLook)
{
    QWidget fő;
    fő.setWindowIcon(QIcon(QPixmap(16, 16)));
    windows::setBackColor(&fő, QColor(10, 20, 30));
    // Must be set before `kit()`, because the icon and the back colour are taken while the kit is
    // constructed.
    frm_dobszerkó::főablak() = &fő;
    frm_dobszerkó& k = kit();
    EXPECT_EQ(hát(k), QColor(10, 20, 30));
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Forgolin - Dobszerkó"));
    // The pointer is static and outlives this test; resetting it lets later kits take the
    // reference window's look again.
    frm_dobszerkó::főablak() = nullptr;
}

} // namespace
