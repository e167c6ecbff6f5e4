/*
 * Drives the note's menu and about box with real clicks and checks what the choices do to the
 * note, its file and the changed flag. The menu fixture replaces two hooks, the one naming the
 * active window and the one starting programs, so neither the desktop nor a new process is
 * involved. Modal dialogs are answered by steps queued in a Modálisok before the click, since the
 * click does not return until the dialog has closed. The about box tests have a fixture of their
 * own, which changes the PATH.
 */
#include "cetli_fixture.h"
#include "platform/form.h"
#include "shared/about/rendszerinformacio.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "testsupport/varakozas.h"
#include "tools/vevad/cetlimuveletek.h"
#include "tools/vevad/frm_popupicon.h"
#include "tools/vevad/frmcetli.h"
#include "tools/vevad/frmnevjegy.h"
#include "tools/vevad/mentes.h"
#include "tools/vevad/szin.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QTest>

namespace vevad {
namespace {

// One program start as the menu asked for it, recorded instead of carried out.
struct Indítás {
    QString program;
    QStringList argumentumok;
    process::WindowState állapot;
};

// A note with its menu open; the desktop's active window is the test's
// to say, and starting a program is recorded.
class Menü : public CetliTeszt {
protected:
    // The old hooks are kept first, and the new ones are in place before the note exists, so no
    // menu can reach the real ones.
    void SetUp() override
    {
        CetliTeszt::SetUp();
        régi_aktív_ = frm_popupicon::aktív_ablak();
        régi_indító_ = frm_popupicon::indító();
        frm_popupicon::aktív_ablak() = [this] { return aktív; };
        frm_popupicon::indító() = [this](const QString& p, const QStringList& a, process::WindowState á) {
            indítások.push_back({p, a, á});
            return true;
        };
        cetli = std::make_unique<frmcetli>();
        // The menu's expected position is worked out from this place.
        windows::moveWindow(cetli.get(), 4000, 3000);
        cetli->show();
    }
    // Menu and note are destroyed while the fixture's hooks still stand; the originals return only
    // afterwards.
    void TearDown() override
    {
        frm_popupicon::bezárás();
        cetli.reset();
        frm_popupicon::aktív_ablak() = régi_aktív_;
        frm_popupicon::indító() = régi_indító_;
        CetliTeszt::TearDown();
    }

    // Presses a button on the note's icon, as the user opens the menu.
    frm_popupicon& menü(QPoint hol = QPoint(5, 4))
    {
        // The press opens the menu. Naming it as the active window then keeps its timer from
        // closing it. The reference is good only until the menu closes.
        QTest::mousePress(&cetli->Image_ikon, Qt::LeftButton, {}, hol);
        EXPECT_TRUE(windows::isLoaded<frm_popupicon>());
        frm_popupicon& m = *windows::loadedSlot<frm_popupicon>();
        aktív = &m;
        return m;
    }
    static bool nyitva() { return windows::isLoaded<frm_popupicon>(); }
    static QColor háttér(const QLabel& l) { return windows::backColor(&l); }
    // The event is built by hand and sent straight to the widget, so the result does not depend on
    // where the real pointer is.
    static void egér_rajta(QWidget* w, QPoint hol = QPoint(4, 4))
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(hol), QPointF(w->mapToGlobal(hol)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A choice closes the menu, so the tests open a new one for the next click.
    void kattint(frm_popupicon& m, int elem) { QTest::mouseClick(&m.Label_popup[std::size_t(elem)], Qt::LeftButton); }

    std::unique_ptr<frmcetli> cetli;
    QWidget* aktív = nullptr;
    std::vector<Indítás> indítások;

private:
    std::function<QWidget*()> régi_aktív_;
    frm_popupicon::Indító régi_indító_;
};

TEST_F(Menü, OpensAtThePointerWithItsSevenItems)
{
    frm_popupicon& m = menü(QPoint(6, 9));
    // The note's place plus the pointer's offset on the icon, converted from pixels to twips.
    EXPECT_EQ(windows::windowLeft(&m), 4000 + form::pixelsToTwips(6));
    EXPECT_EQ(windows::windowTop(&m), 3000 + form::pixelsToTwips(9));
    EXPECT_EQ(windows::scaleWidth(&m), 2475);
    EXPECT_EQ(windows::scaleHeight(&m), 1875);
    EXPECT_TRUE(windows::outOfTaskbar(m));
    EXPECT_TRUE(m.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(m.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(windows::backColor(&m), QColor(224, 224, 224));
    const char* feliratok[] = {"     &Új",     "     &Ment",    "     Meg&nyit",
                               "     &Szín",   "     &Betűtípus", "     &Tálcára",
                               "     &A jelenlegi az alapértelmezett"};
    for (int i = 0; i < frm_popupicon::kElemszám; ++i) {
        EXPECT_EQ(frm_popupicon::feliratok()[std::size_t(i)], QString::fromUtf8(feliratok[i]));
        // Items follow each other without a gap: the last, i = 6, starts at 1560 and ends at 1815,
        // within the height of 1875. At the side, 30 + 2415 leaves a margin of 30 out of 2475.
        EXPECT_EQ(windows::placeOf(&m.Label_popup[std::size_t(i)]), (windows::Twips{30, 30 + 255.0 * i, 2415, 255}));
        EXPECT_EQ(háttér(m.Label_popup[std::size_t(i)]), QColor(Qt::white));
    }
    // The longest caption is whole.
    const QLabel& leghosszabb = m.Label_popup[frm_popupicon::Alapértelmezett];
    // Measured without the & of the shortcut, which is not part of the shown text.
    EXPECT_LE(QFontMetrics(leghosszabb.font()).horizontalAdvance(QStringLiteral("     A jelenlegi az alapértelmezett")),
              leghosszabb.width());
    // -1 means that no item is highlighted.
    EXPECT_EQ(m.kiemelt, -1);
    EXPECT_EQ(m.Timer1.interval(), 100);
    EXPECT_TRUE(m.Timer1.isActive());
}

TEST_F(Menü, OpensAtThePointerAfterTypingUnderAFramingWindowManager)
{
    // Qt believes the note is at 0,0 while the display has it at 769,154. The menu must follow the
    // latter: 769 + 6 = 775 and 154 + 6 = 160. Going by Qt's idea it would open near the screen's
    // corner.
    keretezve(*cetli, QPoint(769, 154));
    QTest::keyClicks(&cetli->Txt_feljegyzés, QStringLiteral("Holnap fogorvos"));
    frm_popupicon& m = menü(QPoint(6, 6));
    EXPECT_EQ(windows::windowLeft(&m), form::pixelsToTwips(775));
    EXPECT_EQ(windows::windowTop(&m), form::pixelsToTwips(160));
}

// Save is offered only for a text with more than blanks in it; a text of
// line breaks alone counts, since only blanks are taken off.
TEST_F(Menü, SaveIsEnabledOnlyForAText)
{
    const struct {
        const char* szöveg;
        bool ment;
    } esetek[] = {{"", false}, {"    ", false}, {"\n\n", true}, {" a ", true}};
    for (const auto& e : esetek) {
        cetli->Txt_feljegyzés.setPlainText(QString::fromUtf8(e.szöveg));
        // The text is set before the menu opens, and each round closes its menu, so every case is
        // judged by a fresh one.
        frm_popupicon& m = menü();
        EXPECT_EQ(m.Label_popup[frm_popupicon::Ment].isEnabled(), e.ment) << e.szöveg;
        frm_popupicon::bezárás();
    }
}

TEST_F(Menü, TheHighlightFollowsThePointerAndLeavesOnTheMargin)
{
    frm_popupicon& m = menü();
    const QColor kék = színérték(kKiemelés);
    // With a white highlight the checks below could not tell a lit item from a plain one.
    ASSERT_NE(kék, QColor(Qt::white));
    // The second round also shows that the first item lost its highlight when the pointer moved
    // on.
    for (const int elem : {2, 4}) {
        egér_rajta(&m.Label_popup[std::size_t(elem)]);
        EXPECT_EQ(m.kiemelt, elem);
        for (int i = 0; i < frm_popupicon::kElemszám; ++i)
            EXPECT_EQ(háttér(m.Label_popup[std::size_t(i)]), i == elem ? kék : QColor(Qt::white)) << elem << i;
    }
    // One pixel in from the corner is still margin, as the items begin 30 twips in.
    egér_rajta(&m, QPoint(1, 1));
    EXPECT_EQ(m.kiemelt, -1);
    for (const QLabel& l : m.Label_popup)
        EXPECT_EQ(háttér(l), QColor(Qt::white));

    // Not the active window: no highlight.
    aktív = nullptr;
    egér_rajta(&m.Label_popup[3]);
    EXPECT_EQ(m.kiemelt, -1);
}

TEST_F(Menü, ClosesWhenAnotherWindowIsActive)
{
    frm_popupicon& m = menü();
    // The timer's handler is called directly, so the test need not wait for its interval. With the
    // menu itself active it does nothing.
    m.Timer1_Timer();
    EXPECT_TRUE(nyitva());
    QWidget más;
    // The handler below destroys the menu, so m must not be used after it.
    aktív = &más;
    m.Timer1_Timer();
    EXPECT_FALSE(nyitva());
    EXPECT_TRUE(indítások.empty());

    frm_popupicon& m2 = menü();
    // No active window at all counts the same as another one.
    aktív = nullptr;
    m2.Timer1_Timer();
    EXPECT_FALSE(nyitva());

    // Losing activation closes it at once, unless it is still the active
    // window when the event is handled.
    frm_popupicon& m3 = menü();
    QEvent elvesztés(QEvent::WindowDeactivate);
    QApplication::sendEvent(&m3, &elvesztés);
    // Gives a closing that was put off the chance to happen, so that the check finds the menu open
    // for good and not just for the moment.
    QApplication::processEvents();
    EXPECT_TRUE(nyitva());
    aktív = &más;
    QApplication::sendEvent(&m3, &elvesztés);
    // The closing need not happen within the event itself, so it is waited for.
    EXPECT_TRUE(testsupport::megvárja([] { return !nyitva(); }));
}

// New starts the program's own executable without arguments, each time;
// this note stays as it is.
TEST_F(Menü, NewStartsAnotherCopyOfTheProgram)
{
    cetli->Txt_feljegyzés.setPlainText(QStringLiteral("marad"));
    // Two rounds, because a second start must not be held back by the first.
    for (int kör = 0; kör < 2; ++kör) {
        kattint(menü(), frm_popupicon::Új);
        EXPECT_FALSE(nyitva());
    }
    ASSERT_EQ(indítások.size(), 2u);
    for (const Indítás& i : indítások) {
        // The path comes from the running program, which in this test is the test's own
        // executable.
        EXPECT_EQ(i.program, QCoreApplication::applicationFilePath());
        EXPECT_TRUE(i.argumentumok.isEmpty());
        EXPECT_EQ(i.állapot.show, process::Show::Normal);
        EXPECT_TRUE(i.állapot.focus);
    }
    // The new copy gets nothing from this note, and the note keeps its text and stays usable.
    EXPECT_EQ(cetli->szöveg(), QStringLiteral("marad"));
    EXPECT_TRUE(cetli->isVisible());
    EXPECT_TRUE(cetli->isEnabled());
}

TEST_F(Menü, TheProposedNameIsSafe)
{
    // A file name wins over the caption and is kept whole, folders included. Otherwise characters
    // are dropped without a blank in their place, so "két\tsor" becomes "kétsor", and a caption
    // with nothing left falls back to the program's title.
    const struct {
        const char* fájl;
        const char* felirat;
        const char* javaslat;
    } esetek[] = {
        {"", "bevásárlás", "bevásárlás.vevad"},
        {"/home/a/régi.vevad", "bármi", "/home/a/régi.vevad"},
        {"", "Vevad", "Vevad.vevad"},
        {"", "../../etc/passwd", "etcpasswd.vevad"},
        {"", "a\\b/c", "abc.vevad"},
        {"", "\n\n", "Vevad.vevad"},
        {"", "...rejtett", "rejtett.vevad"},
        {"", "két\tsor\r\nszöveg", "kétsorszöveg.vevad"},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(javasolt_fájlnév(QString::fromUtf8(e.fájl), QString::fromUtf8(e.felirat)),
                  QString::fromUtf8(e.javaslat))
            << e.felirat;
    // The limit counts the name without its extension: 300 letters become 100, and with ".vevad"
    // the whole is 106.
    EXPECT_EQ(javasolt_fájlnév({}, QString(300, QChar('x'))), QString(100, QChar('x')) + QStringLiteral(".vevad"));
}

// A step for Modálisok: the save or open dialog, with what it proposed, and
// then a file name typed into it (cancelled when there is none).
Modálisok::Lépés fájlpárbeszéd(QString* javaslat, const QString& mappa, const QString& név)
{
    // The step runs later, inside the dialog's event loop. It holds copies of its arguments, but
    // the string that `javaslat` points to must still exist then.
    return [=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nameFilters(), QStringList{kSzűrő});
        EXPECT_EQ(d->defaultSuffix(), QStringLiteral("vevad"));
        EXPECT_EQ(d->windowTitle(), d->acceptMode() == QFileDialog::AcceptSave ? QStringLiteral("Mentés másként")
                                                                                : QStringLiteral("Megnyitás"));
        // The dialog splits a proposed path into its folder and the name field, so the two are
        // joined again. The field is found by the object name it has in Qt's own dialog.
        if (javaslat)
            *javaslat = QDir(d->directory()).filePath(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
        if (név.isEmpty()) {
            d->reject();
            return;
        }
        d->setDirectory(mappa);
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(név);
        // QFileDialog makes accept protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    };
}

// The changed flag is cleared only by a write that happened: a cancelled
// dialog or a failed write leaves it, so that closing still asks.
TEST_F(Menü, SaveClearsTheChangeOnlyAfterAWrite)
{
    cetli->Txt_feljegyzés.setPlainText(QStringLiteral("egy szó"));
    // Setting the text is itself a change; without the flag the checks after the cancel would
    // prove nothing.
    ASSERT_TRUE(változott);
    QString javaslat;
    {
        Modálisok m{fájlpárbeszéd(&javaslat, driveC(), {})};
        kattint(menü(), frm_popupicon::Ment);
    }
    // With no file yet, the name comes from the note's caption, which follows its text.
    EXPECT_TRUE(javaslat.endsWith(QStringLiteral("/egy szó.vevad"))) << javaslat.toStdString();
    EXPECT_TRUE(változott);
    EXPECT_FALSE(nyitva());
    {
        // The folder does not exist, so the write fails after the dialog has accepted the name. A
        // second step answers the message, of which only the start is compared because the path
        // follows it.
        Modálisok m{fájlpárbeszéd(nullptr, driveC(), QStringLiteral("nincs ilyen mappa/x")), [](QWidget* w) {
                        auto* mb = qobject_cast<QMessageBox*>(w);
                        ASSERT_NE(mb, nullptr);
                        EXPECT_TRUE(mb->text().startsWith(kMentésiHiba));
                        mb->button(QMessageBox::Ok)->click();
                    }};
        kattint(menü(), frm_popupicon::Ment);
    }
    EXPECT_TRUE(változott);
    // A failed write must not make its name the note's file, or the next proposal would point to
    // it.
    EXPECT_TRUE(vevad_fájlnév.isEmpty());
    {
        // Typed without an extension, so the dialog's default suffix completes it to
        // "jegyzet.vevad".
        Modálisok m{fájlpárbeszéd(nullptr, driveC(), QStringLiteral("jegyzet"))};
        kattint(menü(), frm_popupicon::Ment);
    }
    EXPECT_FALSE(változott);
    EXPECT_EQ(vevad_fájlnév, út("jegyzet.vevad"));
    EXPECT_TRUE(QFile::exists(út("jegyzet.vevad")));

    // Saved once, the note proposes its own file.
    {
        Modálisok m{fájlpárbeszéd(&javaslat, driveC(), {})};
        kattint(menü(), frm_popupicon::Ment);
    }
    // Compared in canonical form, so that a link somewhere in the path makes no difference.
    EXPECT_EQ(QFileInfo(javaslat).canonicalFilePath(), QFileInfo(út("jegyzet.vevad")).canonicalFilePath());
}

TEST_F(Menü, OpenReadsANoteFileIntoThisNoteAtItsPlace)
{
    // A place of 100,100 differs from the note's own 4000,3000, so a note moved by the file would
    // be noticed.
    Cetliadat j;
    j.bal = 100;
    j.fent = 100;
    j.megjelenés.szélesség = 2500;
    j.idő = QStringLiteral(" 2026.03.04. 10:00");
    j.szöveg = QStringLiteral("olvasott\r\njegyzet");
    ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), j));
    // Its first line is not the mark, so it is refused before anything in the note changes.
    writeFile(út("más.vevad"), QByteArray("nem cetli\r\n"));
    // This also sets the changed flag, which a cancelled or refused opening must leave set.
    cetli->Txt_feljegyzés.setPlainText(QStringLiteral("régi"));

    {
        Modálisok m{fájlpárbeszéd(nullptr, driveC(), {})};
        kattint(menü(), frm_popupicon::Megnyit);
    }
    EXPECT_EQ(cetli->szöveg(), QStringLiteral("régi"));
    EXPECT_TRUE(változott);
    {
        // Two steps: the file is chosen, then the message about its format is answered.
        Modálisok m{fájlpárbeszéd(nullptr, driveC(), QStringLiteral("más.vevad")), válasz(kRosszFormátum)};
        kattint(menü(), frm_popupicon::Megnyit);
    }
    EXPECT_EQ(cetli->szöveg(), QStringLiteral("régi"));
    EXPECT_TRUE(változott);
    EXPECT_TRUE(vevad_fájlnév.isEmpty());
    {
        Modálisok m{fájlpárbeszéd(nullptr, driveC(), QStringLiteral("j.vevad"))};
        kattint(menü(), frm_popupicon::Megnyit);
    }
    EXPECT_EQ(cetli->szöveg(), j.szöveg);
    EXPECT_EQ(cetli->megjelenés().szélesség, 2500);
    EXPECT_EQ(windows::windowLeft(cetli.get()), 4000);
    // The note now equals its file, so there is nothing left to save.
    EXPECT_FALSE(változott);
    EXPECT_EQ(QFileInfo(vevad_fájlnév).fileName(), QStringLiteral("j.vevad"));
}

// Steps for Modálisok: a dialog of the given kind cancelled, and the colour
// dialog answered with a colour.
template <class Párbeszéd>
Modálisok::Lépés mégse()
{
    return [](QWidget* w) {
        ASSERT_NE(qobject_cast<Párbeszéd*>(w), nullptr);
        static_cast<QDialog*>(w)->reject();
    };
}

Modálisok::Lépés színválasztás(QColor szín)
{
    return [szín](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(d, nullptr);
        // Accepting returns the dialog's current colour, so it has to be set first.
        d->setCurrentColor(szín);
        d->accept();
    };
}

// The colour and the font are applied when chosen, and count as a change
// even when the dialog is cancelled.
TEST_F(Menü, ColourAndFontAreAppliedAndCountAsAChange)
{
    const Megjelenés előtte = cetli->megjelenés();
    {
        Modálisok m{mégse<QColorDialog>()};
        kattint(menü(), frm_popupicon::Szín);
    }
    EXPECT_EQ(cetli->megjelenés(), előtte);
    EXPECT_TRUE(változott);

    // Cleared by hand so that the check after the next dialog shows that dialog's own effect.
    változott = false;
    {
        Modálisok m{[](QWidget* w) {
            // It starts from the note's own colour.
            if (auto* d = qobject_cast<QColorDialog*>(w)) {
                // A new note's background code is 65535, or 0x0000FFFF: red 255 in the low byte,
                // green 255 above it, blue 0.
                EXPECT_EQ(d->currentColor(), QColor(255, 255, 0));
            }
            // Makes the ready step and runs it at once on the same dialog, after the check of its
            // starting colour.
            színválasztás(QColor(255, 128, 0))(w);
        }};
        kattint(menü(), frm_popupicon::Szín);
    }
    // Red 255 is FF in the low byte, green 128 is 80 in the next, and blue is 0.
    EXPECT_EQ(cetli->megjelenés().háttérszín, 0x000080FF);
    EXPECT_EQ(cetli->Txt_feljegyzés.palette().color(QPalette::Base), QColor(255, 128, 0));
    EXPECT_TRUE(változott);

    változott = false;
    const Megjelenés színes = cetli->megjelenés();
    {
        // One step is enough here: no colour dialog follows a cancelled font dialog.
        Modálisok m{mégse<QFontDialog>()};
        kattint(menü(), frm_popupicon::Betűtípus);
    }
    EXPECT_EQ(cetli->megjelenés(), színes);
    EXPECT_TRUE(változott);

    változott = false;
    {
        // An accepted font is followed by a second dialog for the text's colour, so two steps are
        // queued.
        Modálisok m{[](QWidget* w) {
                        auto* d = qobject_cast<QFontDialog*>(w);
                        ASSERT_NE(d, nullptr);
                        QFont f(QStringLiteral("Liberation Sans"));
                        f.setPointSize(16);
                        f.setItalic(true);
                        f.setUnderline(true);
                        d->setCurrentFont(f);
                        d->accept();
                    },
                    színválasztás(QColor(0, 0, 160))};
        kattint(menü(), frm_popupicon::Betűtípus);
    }
    const Megjelenés m = cetli->megjelenés();
    EXPECT_EQ(m.betűnév, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(m.betűméret, 16);
    EXPECT_TRUE(m.dőlt);
    EXPECT_TRUE(m.aláhúzott);
    // Blue 160 is A0 and belongs in the third byte. The background chosen earlier must not be
    // touched by the text's colour.
    EXPECT_EQ(m.szövegszín, 0x00A00000);
    EXPECT_EQ(m.háttérszín, 0x000080FF);
    EXPECT_TRUE(változott);
}

TEST_F(Menü, MinimiseAndDefault)
{
    kattint(menü(), frm_popupicon::Tálcára);
    EXPECT_TRUE(cetli->isMinimized());
    EXPECT_FALSE(nyitva());
    // Brought back because the next menu is opened by a press on the note's icon.
    cetli->showNormal();

    {
        // The folder for the default look does not exist yet and is not created by the program, so
        // the first attempt ends in the error message. Once the folder is made, the same choice
        // succeeds.
        Modálisok m{válasz(kAlapértelmezésNemMenthető)};
        kattint(menü(), frm_popupicon::Alapértelmezett);
    }
    EXPECT_FALSE(nyitva());
    EXPECT_FALSE(QFile::exists(driveC() + QStringLiteral("/ozvel/vevad.def")));
    ozvel_mappa();
    {
        Modálisok m{válasz(kAlapértelmezettLett)};
        kattint(menü(), frm_popupicon::Alapértelmezett);
    }
    EXPECT_TRUE(QFile::exists(driveC() + QStringLiteral("/ozvel/vevad.def")));
}

TEST_F(Menü, OpenMenu)
{
    cetli->Txt_feljegyzés.setPlainText(QStringLiteral("Bevásárlás"));
    frm_popupicon& m = menü();
    egér_rajta(&m.Label_popup[2]);
    const QPixmap kép = m.grab();
    // The point is at 640 twips down, inside item 2, which spans 540 to 795. At 40 twips across it
    // lies before the caption, which begins with blanks, so the background is sampled and not a
    // letter.
    EXPECT_EQ(kép.toImage().pixelColor(windows::toPixels(40), windows::toPixels(30 + 2 * 255 + 100)),
              színérték(kKiemelés));
    képernyőkép(m, "vevad-menu");
}

// ---- About box ----------------------------------------------------------------

class Névjegy : public CetliTeszt {
protected:
    void SetUp() override
    {
        CetliTeszt::SetUp();
        // The environment belongs to the whole process, so the old value has to be put back for
        // the tests that follow.
        régi_path_ = qgetenv("PATH");
        // Programs installed on the machine are not found through this path, which makes the
        // system information unavailable wherever the test runs.
        qputenv("PATH", scratch().toUtf8());
    }
    void TearDown() override
    {
        qputenv("PATH", régi_path_);
        CetliTeszt::TearDown();
    }

private:
    QByteArray régi_path_;
};

TEST_F(Névjegy, ShowsTheProgramAndOffersSystemInformation)
{
    frmcetli c;
    c.show();
    // A failed ASSERT inside the step leaves only the step, and a step that is not run reports
    // nothing here. The flag shows that the box really came up.
    bool látta = false;
    Modálisok m{[&](QWidget* w) {
                    auto* d = dynamic_cast<frmnévjegy*>(w);
                    ASSERT_NE(d, nullptr);
                    látta = true;
                    EXPECT_EQ(d->windowTitle(), QStringLiteral("Vevad névjegy"));
                    EXPECT_EQ(d->lblTitle.text(), QStringLiteral("Vevad"));
                    EXPECT_EQ(d->lblVersion.text(), QStringLiteral("Version 1.0.57"));
                    EXPECT_EQ(d->lblDescription.text(), QStringLiteral("Képernyőre ragasztható emlékeztető cetli."));
                    const QStringList sorok = d->Label1.text().split('\n');
                    EXPECT_EQ(sorok.size(), 5);
                    EXPECT_EQ(sorok.value(0), QStringLiteral("Fejlesztő:"));
                    EXPECT_TRUE(windows::outOfTaskbar(*d));
                    EXPECT_TRUE(d->cmdOK.isDefault());
                    EXPECT_EQ(d->cmdSysInfo.text(), QStringLiteral("&System Info..."));
                    // The click returns after the second step has answered the message it brings
                    // up, so the next line checks that the about box outlives that message.
                    d->cmdSysInfo.click();
                    EXPECT_TRUE(d->isVisible());
                    d->cmdOK.click();
                },
                válasz(névjegy::kNemElérhető)};
    QTest::mouseClick(&c.Label_súgó, Qt::LeftButton);
    EXPECT_TRUE(látta);
}

TEST_F(Névjegy, ClosesWhenAnotherWindowTakesTheFocus)
{
    frmcetli c;
    c.show();
    frmnévjegy d(&c);
    d.show();
    // Activation is set by hand, so the later loss of it is a real change from the box to another
    // window.
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    ASSERT_TRUE(d.isVisible());
    QWidget más;
    más.show();
    QApplication::setActiveWindow(&más);
    EXPECT_TRUE(testsupport::megvárja([&] { return !d.isVisible(); }));
}

TEST_F(Névjegy, EscapeClosesIt)
{
    frmcetli c;
    c.show();
    Modálisok m{[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }};
    c.Label_súgó_Click();
    // Getting here at all means that the key ended the modal box; the count shows that the step
    // was run once.
    EXPECT_EQ(m.lefutott(), 1);
}

} // namespace
} // namespace vevad
