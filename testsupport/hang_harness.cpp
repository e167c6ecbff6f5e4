#include "testsupport/hang_harness.h"

#include "platform/paths.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/updown.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/caption_buttons.h"
#include "testsupport/varakozas.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QCloseEvent>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

namespace testsupport {

namespace {

// Ends the program when the game has not come back in time: a loop that
// never ends cannot be interrupted from its own thread.
class Őrkutya {
public:
    Őrkutya(const QString& név, int másodperc)
        : név_(név.toStdString()), szál_([this, másodperc] { figyel(másodperc); })
    {
    }
    ~Őrkutya()
    {
        {
            std::lock_guard<std::mutex> z(zár_);
            kész_ = true;
        }
        jel_.notify_all();
        szál_.join();
    }

private:
    void figyel(int másodperc)
    {
        std::unique_lock<std::mutex> z(zár_);
        if (!jel_.wait_for(z, std::chrono::seconds(másodperc), [this] { return kész_; })) {
            std::fprintf(stderr, "\nA játék nem válaszol (lefagyott): %s\n", név_.c_str());
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

    std::string név_;
    std::mutex zár_;
    std::condition_variable jel_;
    bool kész_ = false;
    std::thread szál_;
};

QString tiszta(const QString& felirat) { return QString(felirat).remove(QLatin1Char('&')).trimmed(); }

QAbstractButton* gomb(QWidget* ablak, const QStringList& feliratok)
{
    const auto gombok = ablak->findChildren<QAbstractButton*>();
    for (const QString& keresett : feliratok)
        for (QAbstractButton* g : gombok)
            if (g->isVisible() && g->isEnabled() && tiszta(g->text()).compare(keresett, Qt::CaseInsensitive) == 0)
                return g;
    return nullptr;
}

// Answers the modal windows a game opens over itself.
class Válaszoló {
public:
    Válaszoló()
    {
        figyelő_.setInterval(10);
        QObject::connect(&figyelő_, &QTimer::timeout, [this] { tick(); });
        figyelő_.start();
    }
    QPointer<QWidget> játék;
    // The button the settings dialog gets: "OK" or "Mégsem".
    QString beállításgomb = QStringLiteral("OK");
    int válaszok = 0;

private:
    void tick()
    {
        QWidget* modális = QApplication::activeModalWidget();
        if (!modális || !modális->isVisible() || modális == játék
            || dynamic_cast<közös::frmháttér*>(modális)) {
            utolsó_ = nullptr;  // the same dialog shown again is a new question
            return;
        }
        if (modális != utolsó_) {
            utolsó_ = modális;
            látva_.start();
            próbák_ = 0;
            ++válaszok;
        } else if (látva_.elapsed() > 3000) {
            // Counted from the first sight, not from the last try: a window
            // that ignores every answer must not keep the game waiting.
            modális->hide();
            return;
        } else if (próba_.elapsed() < 300) {
            return;  // give the answer time to land before trying again
        }
        próba_.start();
        QPointer<QWidget> ablak(modális);
        const QString előnyben = beállításgomb;
        const bool bármelyik_gomb = próbák_++ > 0;
        QTimer::singleShot(0, [ablak, előnyben, bármelyik_gomb] {
            if (ablak)
                válasz(ablak, előnyben, bármelyik_gomb);
        });
    }

    static void válasz(QWidget* ablak, const QString& előnyben, bool bármelyik_gomb)
    {
        if (auto* kérdés = qobject_cast<QMessageBox*>(ablak)) {
            QAbstractButton* g = kérdés->escapeButton() ? kérdés->escapeButton() : kérdés->defaultButton();
            if (!g && !kérdés->buttons().isEmpty())
                g = kérdés->buttons().front();
            if (g)
                g->click();
            else
                kérdés->reject();
            return;
        }
        if (auto* fájl = qobject_cast<QFileDialog*>(ablak)) {
            fájl->reject();
            return;
        }
        if (auto* panel = dynamic_cast<frm_gratuláció*>(ablak)) {
            panel->cmd_ok.click();
            return;
        }
        if (QAbstractButton* g = gomb(ablak, {előnyben, QStringLiteral("Ok"), QStringLiteral("Mégsem"),
                                              QStringLiteral("Bezár"), QStringLiteral("Kilép")})) {
            g->click();
            return;
        }
        // A question with its own captions ("Az én megoldásom is helyes.")
        // and no close box: the second try takes its first button.
        if (bármelyik_gomb)
            for (QPushButton* g : ablak->findChildren<QPushButton*>())
                if (g->isVisible() && g->isEnabled()) {
                    g->click();
                    return;
                }
        ablak->close();
    }

    QTimer figyelő_;
    QPointer<QWidget> utolsó_;
    QElapsedTimer látva_;
    QElapsedTimer próba_;
    int próbák_ = 0;
};

// The item of exactly this caption, or of this caption with the dots of an
// item that opens a dialog ("&Beállítások...").
QAction* menüpont(QWidget* ablak, const QString& felirat)
{
    for (QAction* a : ablak->findChildren<QAction*>()) {
        const QString t = tiszta(a->text());
        if ((t == felirat || t == felirat + QStringLiteral("...")) && a->isEnabled())
            return a;
    }
    return nullptr;
}

void pihen() { QTest::qWait(20); }

void végigjátszás(QPointer<QWidget> ablak, Válaszoló& válaszoló)
{
    const auto él = [&] { return ablak && ablak->isVisible(); };
    for (int i = 0; i < 5 && él(); ++i) {
        if (QAction* új = menüpont(ablak, QStringLiteral("Új játék")))
            új->trigger();
        pihen();
    }
    for (const QString& g : {QStringLiteral("OK"), QStringLiteral("Mégsem")}) {
        if (!él())
            return;
        válaszoló.beállításgomb = g;
        if (QAction* beáll = menüpont(ablak, QStringLiteral("Beállítások")))
            beáll->trigger();
        pihen();
    }
    if (!él())
        return;
    // Every control the child can reach, in the order they were made.
    QList<QPointer<QWidget>> vezérlők;
    for (QWidget* w : ablak->findChildren<QWidget*>())
        if (!qobject_cast<QMenuBar*>(w) && !qobject_cast<QMenu*>(w) && !w->isWindow())
            vezérlők.push_back(w);
    int kattintás = 0;
    for (const QPointer<QWidget>& w : vezérlők) {
        if (!él() || kattintás >= 80)
            break;
        if (!w || !w->isVisible() || !w->isEnabled())
            continue;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        ++kattintás;
        pihen();
    }
    const Qt::Key billentyűk[] = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Up,
                                  Qt::Key_Down,  Qt::Key_Return, Qt::Key_A,   Qt::Key_S,    Qt::Key_Z,
                                  Qt::Key_1,     Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Space, Qt::Key_P};
    for (Qt::Key k : billentyűk) {
        if (!él())
            break;
        QWidget* cél = QApplication::focusWidget() && QApplication::focusWidget()->window() == ablak
                           ? QApplication::focusWidget()
                           : ablak.data();
        QTest::keyClick(cél, k);
        pihen();
    }
}

// Closes the game by its close box.
void bezárás(const QPointer<QWidget>& ablak)
{
    if (!ablak)
        return;
    ablak->close();
    pihen();
    // A game that asks before closing may still stand after the answer.
    if (ablak && ablak->isVisible())
        ablak->hide();
}

// Shows the game over the backdrop until it closes, and lets it go.
void futtatás(QWidget& ablak, const játékkészlet::Játék& játék)
{
    közös::játék_megjelenítés(ablak, játék.kiürítés);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers a message with its escape or default button, a dialog with
// "Mégsem" (or by rejecting it), any other window by closing it.
void elutasítás(QWidget* ablak)
{
    if (auto* kérdés = qobject_cast<QMessageBox*>(ablak)) {
        QAbstractButton* g = kérdés->escapeButton() ? kérdés->escapeButton() : kérdés->defaultButton();
        if (g)
            g->click();
        else
            kérdés->reject();
    } else if (QAbstractButton* g = gomb(ablak, {QStringLiteral("Mégsem"), QStringLiteral("Ok")})) {
        g->click();
    } else if (auto* párbeszéd = qobject_cast<QDialog*>(ablak)) {
        párbeszéd->reject();
    } else {
        ablak->close();
    }
    if (ablak->isVisible())
        ablak->hide();
}


// The file's bytes, or "(nincs)" while there is none.
QByteArray fájltartalom(const QString& fájl)
{
    if (fájl.isEmpty())
        return QByteArrayLiteral("(nincs)");
    QFile f(paths::local(fájl));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("(nincs)");
}

// A scroll bar or an editor that belongs to another control, not one of
// the dialog's own.
bool része(const QWidget* w, const QWidget& ablak)
{
    for (const QWidget* p = w->parentWidget(); p && p != &ablak; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || dynamic_cast<const játékkészlet::UpDown*>(p))
            return true;
    return false;
}

// What the dialog's value controls show, one line a control in the order
// they were made.
QStringList vezérlőállapot(const QWidget& ablak)
{
    QStringList sorok;
    for (const QWidget* w : ablak.findChildren<QWidget*>()) {
        if (része(w, ablak))
            continue;
        const QString név = QString::fromUtf8(w->metaObject()->className()) + QLatin1Char(' ')
                            + (qobject_cast<const QAbstractButton*>(w)
                                   ? tiszta(static_cast<const QAbstractButton*>(w)->text())
                                   : QString()) + QStringLiteral(": ");
        if (const auto* ud = dynamic_cast<const játékkészlet::UpDown*>(w))
            sorok << név + QString::number(ud->Value());
        else if (const auto* g = qobject_cast<const QAbstractButton*>(w); g && g->isCheckable())
            sorok << név + (g->isChecked() ? QStringLiteral("be") : QStringLiteral("ki"));
        else if (const auto* c = qobject_cast<const QAbstractSlider*>(w))
            sorok << név + QString::number(c->value());
        else if (const auto* sp = qobject_cast<const QAbstractSpinBox*>(w))
            sorok << név + sp->text();
        else if (const auto* sz = qobject_cast<const QLineEdit*>(w); sz && !sz->isReadOnly())
            sorok << név + sz->text();  // a read-only box only shows a value
        else if (const auto* k = qobject_cast<const QComboBox*>(w))
            sorok << név + QString::number(k->currentIndex());
        else if (const auto* l = qobject_cast<const QListWidget*>(w)) {
            // The selection is a setting only where more than one row can
            // be chosen; elsewhere it is where the adult last clicked.
            const bool választás = l->selectionMode() == QAbstractItemView::MultiSelection
                                   || l->selectionMode() == QAbstractItemView::ExtendedSelection;
            QString jelek;
            for (int i = 0; i < l->count(); ++i)
                jelek += QString::number(int(l->item(i)->checkState()))
                         + (választás && l->item(i)->isSelected() ? "*" : " ");
            sorok << név + jelek;
        }
    }
    return sorok;
}

// Changes what an adult can change in the dialog: every check box, an
// option button of every group, every spinner, slider and list by one step.
void változtatás(QWidget& ablak)
{
    const auto elérhető = [&ablak](const QWidget* w) {
        return w->isVisibleTo(&ablak) && w->isEnabled() && !része(w, ablak);
    };
    QList<const QWidget*> csoportok;
    for (QWidget* w : ablak.findChildren<QWidget*>()) {
        if (!elérhető(w))
            continue;
        if (auto* ud = dynamic_cast<játékkészlet::UpDown*>(w)) {
            if (ud->Value() < ud->Max())
                ud->stepUp();
            else
                ud->stepDown();
        } else if (auto* jelölő = qobject_cast<QCheckBox*>(w)) {
            jelölő->click();
        } else if (auto* opció = qobject_cast<QRadioButton*>(w)) {
            if (!opció->isChecked() && !csoportok.contains(opció->parentWidget())) {
                csoportok << opció->parentWidget();
                opció->click();
            }
        } else if (auto* c = qobject_cast<QAbstractSlider*>(w)) {
            c->triggerAction(c->value() < c->maximum() ? QAbstractSlider::SliderSingleStepAdd
                                                       : QAbstractSlider::SliderSingleStepSub);
        } else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) {
            const QString előtte = sp->text();
            sp->stepUp();
            if (sp->text() == előtte)
                sp->stepDown();
        } else if (auto* l = qobject_cast<QListWidget*>(w); l && l->count() > 1) {
            // As a click on the second row: the first is often the one chosen.
            const QRect hely = l->visualItemRect(l->item(1));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, hely.center());
        }
    }
}

// Leaves the dialog the given way: 0 "Mégsem", 1 Esc, 2 the window
// manager's close request. False when the dialog stands after it; a dialog
// that unloads itself on the close request is gone by then.
bool elhagyás(QWidget& ablak, int mód)
{
    const QPointer<QWidget> marad(&ablak);
    if (mód == 0) {
        if (QAbstractButton* g = gomb(&ablak, {QStringLiteral("Mégsem")}))
            g->click();
    } else if (mód == 1) {
        QWidget* fókusz = QApplication::focusWidget();
        QTest::keyClick(fókusz && fókusz->window() == &ablak ? fókusz : &ablak, Qt::Key_Escape);
    } else {
        // As the window manager's request arrives: spontaneous.
        QCloseEvent kérés;
        QSpontaneKeyEvent::setSpontaneous(&kérés);
        QCoreApplication::instance()->notify(&ablak, &kérés);
    }
    pihen();
    return !marad || !marad->isVisible();
}

} // namespace

void játék_ablakai(const játékkészlet::Játék& játék, const std::function<void(QWidget& ablak)>& vizsgálat,
                   bool* beállításokkal, const QList<Játékállapot>& állapotok)
{
    Őrkutya őr(QStringLiteral("ablakok"), 120);
    QPointer<QWidget> őrzött;
    const auto megáll = [&](QWidget& w) {
        if (!testsupport::megjelenik(&w))
            ADD_FAILURE() << w.windowTitle().toStdString() << " never showed";
        QCoreApplication::processEvents();
        vizsgálat(w);
    };
    // Whatever stands modal over the game: the settings dialog, or a
    // message on the way to it.
    QTimer figyelő;
    figyelő.setInterval(10);
    bool vizsgál = false;
    QObject::connect(&figyelő, &QTimer::timeout, [&] {
        if (vizsgál)
            return;
        QWidget* modális = QApplication::activeModalWidget();
        if (!modális || !modális->isVisible() || modális == őrzött || dynamic_cast<közös::frmháttér*>(modális))
            return;
        QPointer<QWidget> p(modális);
        vizsgál = true;
        megáll(*p);
        vizsgál = false;
        if (p && p->isVisible())
            elutasítás(p);
    });
    // Started before the game loads: a game that asks something while it
    // loads (no words for its board) is answered, not waited on for ever.
    figyelő.start();
    QWidget* ablak = játék.betöltés();
    if (!ablak) {
        ADD_FAILURE() << "the game window did not load";
        return;
    }
    őrzött = ablak;
    QTimer::singleShot(0, &figyelő, [&] {
        if (!őrzött)
            return;
        megáll(*őrzött);
        for (const Játékállapot& állapot : állapotok) {
            if (!őrzött)
                return;
            állapot(*őrzött);
            pihen();
            if (!őrzött)
                return;
            megáll(*őrzött);
        }
        if (!őrzött)
            return;
        if (QAction* beáll = menüpont(őrzött, QStringLiteral("Beállítások"))) {
            if (beállításokkal)
                *beállításokkal = true;
            beáll->trigger();
        }
        pihen();
        bezárás(őrzött);
    });
    futtatás(*ablak, játék);
}

bool kezelő_bezárása_mégsem(const játékkészlet::Játék& játék)
{
    const auto tartalom = [](const QString& fájl) {
        QFile f(paths::local(fájl));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nincs)");
    };
    bool volt = false;
    játék_ablakai(játék, [&](QWidget& w) {
        auto* d = dynamic_cast<játékkészlet::BeállítóablakAlap*>(&w);
        if (!d || d->windowFlags().testFlag(Qt::WindowCloseButtonHint))
            return;
        volt = true;
        const QByteArray előtte = tartalom(d->hely().fájl);
        // As the window manager's request arrives: spontaneous.
        QCloseEvent kérés;
        QSpontaneKeyEvent::setSpontaneous(&kérés);
        QCoreApplication::instance()->notify(d, &kérés);
        EXPECT_FALSE(d->isVisible()) << d->windowTitle().toStdString();
        EXPECT_EQ(tartalom(d->hely().fájl), előtte) << d->windowTitle().toStdString();
    });
    return volt;
}

QStringList mégsem_visszaadja(const játékkészlet::Játék& játék)
{
    static const char* const módnevek[] = {"Mégsem", "Esc", "×"};
    constexpr int kMódok = 3;
    Őrkutya őr(QStringLiteral("mégsem"), 120);
    QStringList módok;
    std::optional<QStringList> első;
    int látogatás = 0;
    QString előző;
    QPointer<QWidget> őrzött;
    QTimer figyelő;
    figyelő.setInterval(10);
    bool vizsgál = false;
    QObject::connect(&figyelő, &QTimer::timeout, [&] {
        if (vizsgál)
            return;
        QWidget* modális = QApplication::activeModalWidget();
        if (!modális || !modális->isVisible() || modális == őrzött || dynamic_cast<közös::frmháttér*>(modális))
            return;
        QPointer<QWidget> p(modális);
        auto* d = dynamic_cast<játékkészlet::BeállítóablakAlap*>(modális);
        if (!d) {
            elutasítás(p);  // a message on the way
            return;
        }
        vizsgál = true;
        const std::string cím = d->windowTitle().toStdString();
        if (!testsupport::megjelenik(d))
            ADD_FAILURE() << cím << " never showed";
        QCoreApplication::processEvents();
        const QStringList most = vezérlőállapot(*d);
        if (!első) {
            első = most;
        } else if (most != *első) {
            QStringList eltérések;
            for (qsizetype i = 0; i < std::max(most.size(), első->size()); ++i)
                if (most.value(i) != első->value(i))
                    eltérések << első->value(i) + QStringLiteral("  ->  ") + most.value(i);
            ADD_FAILURE() << cím << ": changed, then left by " << előző.toStdString() << ", it opens with\n"
                          << eltérések.join(QLatin1Char('\n')).toStdString();
        }
        const int mód = látogatás++;
        if (mód < kMódok) {
            const QString fájl = d->hely().fájl;
            const QByteArray előtte = fájltartalom(fájl);
            változtatás(*d);
            QCoreApplication::processEvents();
            if (p && vezérlőállapot(*d) == *első)
                ADD_FAILURE() << cím << ": nothing could be changed";
            előző = QString::fromUtf8(módnevek[mód]);
            if (p && elhagyás(*d, mód))
                módok << előző;
            else if (p)
                előző = QStringLiteral("Mégsem");  // this way does not leave it: "Mégsem" does
            if (p && p->isVisible())
                elutasítás(p);
            EXPECT_EQ(fájltartalom(fájl), előtte) << cím << ": left by " << módnevek[mód];
        } else if (p) {
            elutasítás(p);
        }
        vizsgál = false;
    });
    figyelő.start();
    QWidget* ablak = játék.betöltés();
    if (!ablak) {
        ADD_FAILURE() << "the game window did not load";
        return módok;
    }
    őrzött = ablak;
    QTimer::singleShot(0, &figyelő, [&] {
        for (int i = 0; i <= kMódok && őrzött; ++i) {
            QAction* beáll = menüpont(őrzött, QStringLiteral("Beállítások"));
            if (!beáll)
                break;
            beáll->trigger();
            pihen();
        }
        bezárás(őrzött);
    });
    futtatás(*ablak, játék);
    return módok;
}

void elérhető_marad(QWidget& ablak)
{
    SCOPED_TRACE(ablak.windowTitle().toStdString());
    const windows::CaptionButtons gombok = windows::captionButtons(ablak.windowFlags());
    EXPECT_FALSE(gombok.minimise);
    EXPECT_FALSE(gombok.maximise);
    // As the desktop minimises it: through the platform window. The widget
    // learns of it only by an event still to come, so the platform window's
    // own state is what tells that the window came back; judged by the
    // widget alone, a dialog the harness then closed took its minimised
    // state along and opened minimised next time.
    ablak.windowHandle()->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(testsupport::megvárja([&ablak] {
        return !ablak.isMinimized() && !(ablak.windowHandle()->windowStates() & Qt::WindowMinimized);
    })) << "stayed minimised";
    EXPECT_TRUE(ablak.isVisible());
}

Elrendezéslelet játék_elrendezése(const játékkészlet::Játék& játék, const Elrendezéskivételek& kivételek,
                                  const QList<Játékállapot>& állapotok)
{
    Elrendezéslelet lelet;
    játék_ablakai(
        játék,
        [&](QWidget& w) {
            lelet.ablakok << w.windowTitle();
            lelet.leletek << layoutFindings(&w, kivételek ? kivételek(w) : LayoutExceptions{});
        },
        &lelet.beállításokkal, állapotok);
    return lelet;
}

int játékpróba(const játékkészlet::Játék& játék, const QString& név, int másodperc)
{
    Őrkutya őr(név, másodperc);
    jutalom_visszaszámláló = jutalom::kJutalomKezdet;
    Válaszoló válaszoló;
    QWidget* ablak = játék.betöltés();
    if (!ablak) {
        ADD_FAILURE() << név.toStdString() << ": the game window did not load";
        return válaszoló.válaszok;
    }
    QPointer<QWidget> őrzött(ablak);
    válaszoló.játék = őrzött;
    QObject hatókör;
    QTimer::singleShot(0, &hatókör, [őrzött, &válaszoló] {
        végigjátszás(őrzött, válaszoló);
        bezárás(őrzött);
    });
    futtatás(*ablak, játék);
    return válaszoló.válaszok;
}

} // namespace testsupport
