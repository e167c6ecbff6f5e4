#include "testsupport/megnyitas.h"

#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/magyar_feliratok.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/frmhatter.h"
#include "testsupport/data_roots.h"
#include "testsupport/sdl_hang.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(x)
#define RUNNING_ON_VALGRIND 0
#endif

namespace testsupport {

namespace {

// What a window says: a message's text, else its caption and labels.
QString szövege(const QWidget& ablak)
{
    if (const auto* üzenet = qobject_cast<const QMessageBox*>(&ablak))
        return üzenet->text();
    QStringList szövegek{ablak.windowTitle()};
    for (const QLabel* címke : ablak.findChildren<QLabel*>())
        if (!címke->text().isEmpty())
            szövegek << címke->text();
    return szövegek.join(QStringLiteral(" | "));
}

// The processor time of the calling thread: what the window's own thread
// worked, apart from waiting for the machine, the disk or other threads.
double szálidő()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The kernel's share of the calling thread's time and the pages it had to
// find memory for: a window's images and buffers cost there, not in its
// own instructions.
struct Rendszeridő {
    double másodperc = 0;
    long laphibák = 0;
};

Rendszeridő rendszeridő()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return {double(r.ru_stime.tv_sec) + double(r.ru_stime.tv_usec) / 1e6, r.ru_minflt + r.ru_majflt};
}

// Sees the first paint of a window, whichever of its widgets Qt paints
// first, and ends the opening once that whole round of painting (the
// window's own paint, its children's and the flush to the screen) has been
// handled: a queued call runs only after the event that carries the round.
class ElsőFestés : public QObject {
public:
    explicit ElsőFestés(QElapsedTimer& óra)
        : óra_(óra), szálidő_kezdet_(szálidő()), rendszer_kezdet_(rendszeridő())
    {
        qApp->installEventFilter(this);
    }
    ~ElsőFestés() override { qApp->removeEventFilter(this); }

    // The window to watch, once it exists.
    void figyel(QWidget* ablak) { ablak_ = ablak; }
    Megnyitás eredmény;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A message before the game's first paint (no task to be had from
        // the pictures, say) holds the opening up for as long as it stands:
        // that is no time of opening. It is answered and told. Looked at
        // once events run again: a game may show its own window while it
        // loads, before it is known as the game.
        if (event->type() == QEvent::Show && !látta_ && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->windowModality() != Qt::NonModal && !dynamic_cast<közös::frmháttér*>(w))
                QMetaObject::invokeMethod(
                    w,
                    [this, w] {
                        if (látta_ || w == ablak_ || !w->isVisible())
                            return;
                        eredmény.hiba = QStringLiteral("üzenet a kirajzolás előtt: \"%1\"").arg(szövege(*w));
                        w->hide();
                    },
                    Qt::QueuedConnection);
        }
        if (event->type() == QEvent::Paint && !látta_ && ablak_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == ablak_) {
            látta_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    eredmény.másodperc = double(óra_.nsecsElapsed()) / 1e9;
                    eredmény.szál_másodperc = szálidő() - szálidő_kezdet_;
                    const Rendszeridő rendszer = rendszeridő();
                    eredmény.rendszer_másodperc = rendszer.másodperc - rendszer_kezdet_.másodperc;
                    eredmény.laphibák = rendszer.laphibák - rendszer_kezdet_.laphibák;
                    // Under callgrind, what came before the first paint apart
                    // from the hiding and unloading after it.
                    CALLGRIND_DUMP_STATS_AT("első festésig");
                    if (ablak_) {
                        eredmény.méret = ablak_->size();
                        ablak_->hide();
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer& óra_;
    double szálidő_kezdet_;
    Rendszeridő rendszer_kezdet_;
    QPointer<QWidget> ablak_;
    bool látta_ = false;
};

// A window that puts up a question before it is painted, or never paints,
// would hold the benchmark for ever: after this long every modal window is
// hidden and the opening counts as failed.
constexpr int kTürelemMs = 30000;

class Őrszem {
public:
    explicit Őrszem(Megnyitás& m)
    {
        időzítő_.setSingleShot(true);
        QObject::connect(&időzítő_, &QTimer::timeout, [&m, this] {
            m.hiba = QStringLiteral("nem rajzolódott ki %1 ms alatt").arg(kTürelemMs);
            ürítés(m);
        });
        időzítő_.start(kTürelemMs);
    }

private:
    void ürítés(Megnyitás& m)
    {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // What held the window up, so that the failure can be told.
            m.hiba += QStringLiteral("; várt: \"%1\"").arg(szövege(*w));
            w->hide();
            QTimer::singleShot(10, &időzítő_, [this, &m] { ürítés(m); });
        }
    }
    QTimer időzítő_;
};

} // namespace

namespace {

// Under callgrind each opening is a profile of its own: the counts before
// and after it are dumped apart. Nothing outside valgrind.
class Szakasz {
public:
    explicit Szakasz(const char* név) : név_(név) { CALLGRIND_DUMP_STATS_AT("előtte"); }
    ~Szakasz() { CALLGRIND_DUMP_STATS_AT(név_); }
    Szakasz(const Szakasz&) = delete;
    Szakasz& operator=(const Szakasz&) = delete;

private:
    [[maybe_unused]] const char* név_;
};

} // namespace

Megnyitás játék_megnyitása(const játékkészlet::Játék& játék)
{
    const Szakasz szakasz("játék megnyitása");
    QElapsedTimer óra;
    ElsőFestés festés(óra);
    Őrszem őr(festés.eredmény);
    óra.start();
    QWidget* ablak = játék.betöltés();
    if (!ablak) {
        Megnyitás hiba;
        hiba.hiba = QStringLiteral("a játék nem töltődött be");
        return hiba;
    }
    festés.eredmény.betöltés_másodperc = double(óra.nsecsElapsed()) / 1e9;
    festés.figyel(ablak);
    közös::játék_megjelenítés(*ablak, játék.kiürítés);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (festés.eredmény.hiba.isEmpty() && festés.eredmény.méret.isEmpty())
        festés.eredmény.hiba = QStringLiteral("bezárult, mielőtt kirajzolódott volna");
    return festés.eredmény;
}

Megnyitás üres_párbeszéd_megnyitása(QSize méret)
{
    const Szakasz szakasz("üres párbeszédablak");
    QElapsedTimer óra;
    ElsőFestés festés(óra);
    Őrszem őr(festés.eredmény);
    óra.start();
    {
        QDialog párbeszéd;
        párbeszéd.resize(méret);
        festés.figyel(&párbeszéd);
        párbeszéd.exec();
    }
    if (festés.eredmény.hiba.isEmpty() && festés.eredmény.méret.isEmpty())
        festés.eredmény.hiba = QStringLiteral("bezárult, mielőtt kirajzolódott volna");
    return festés.eredmény;
}

namespace {

// The game windows' sizes, from their first opening: the yardstick needs
// them whichever of the pair runs first.
// Set by --meret: every row's yardstick has that size.
QSize& kért_méret()
{
    static QSize méret;
    return méret;
}

QSize méret_hozzá(int sor, const Megnyitandó& m, QHash<int, QSize>& méretek)
{
    if (kért_méret().isValid())
        return kért_méret();
    if (!méretek.contains(sor)) {
        const Megnyitás próba = játék_megnyitása(m.játék);
        méretek.insert(sor, próba.hiba.isEmpty() ? próba.méret : QSize());
    }
    return méretek.value(sor);
}

template <class F>
void mér(benchmark::State& state, F&& megnyitás)
{
    for (auto _ : state) {
        const Megnyitás m = megnyitás();
        if (!m.hiba.isEmpty()) {
            state.SkipWithError(m.hiba.toStdString().c_str());
            break;
        }
        state.SetIterationTime(m.másodperc);
        state.counters["ablakszal_ms"] = m.szál_másodperc * 1e3;
        state.counters["betoltes_ms"] = m.betöltés_másodperc * 1e3;
        state.counters["rendszer_ms"] = m.rendszer_másodperc * 1e3;
        state.counters["laphibak"] = double(m.laphibák);
        state.counters["szelesseg"] = m.méret.width();
        state.counters["magassag"] = m.méret.height();
    }
}

} // namespace

void megnyitás_benchmarkok(const std::vector<Megnyitandó>& játékok)
{
    static QHash<int, QSize> méretek;
    for (int sor = 0; sor < int(játékok.size()); ++sor) {
        const Megnyitandó m = játékok[std::size_t(sor)];
        const std::string címke = m.név.toStdString();
        const std::string szám = std::to_string(sor);
        benchmark::RegisterBenchmark(("jatek/" + szám).c_str(),
                                     [m, sor, címke](benchmark::State& state) {
                                         state.SetLabel(címke);
                                         mér(state, [&] {
                                             const Megnyitás nyitás = játék_megnyitása(m.játék);
                                             if (nyitás.hiba.isEmpty())
                                                 méretek.insert(sor, nyitás.méret);
                                             return nyitás;
                                         });
                                     })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ures/" + szám).c_str(),
                                     [m, sor, címke](benchmark::State& state) {
                                         state.SetLabel(címke);
                                         const QSize méret = méret_hozzá(sor, m, méretek);
                                         if (méret.isEmpty()) {
                                             state.SkipWithError("a játék nem nyílt meg");
                                             return;
                                         }
                                         mér(state, [&] { return üres_párbeszéd_megnyitása(méret); });
                                     })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

namespace {

// Takes the program's own options out of the arguments, so that the
// benchmark library does not refuse them.
bool saját_kapcsoló(int& argc, char** argv, const char* név, QString* érték = nullptr)
{
    const QByteArray előtag = QByteArray(név) + '=';
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg != név && !(érték && arg.startsWith(előtag)))
            continue;
        if (érték)
            *érték = QString::fromUtf8(arg.mid(előtag.size()));
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

// Shows the main window and lets it paint and settle (what its first paint
// sets going, the picture table's take-over, the music's start a second
// after the start-up): a child's first click comes seconds later.
void főablak_megjelenítése(QWidget& ablak)
{
    ablak.show();
    QElapsedTimer óra;
    óra.start();
    // Under valgrind everything runs some fifty times slower.
    const int várakozás = RUNNING_ON_VALGRIND ? 40000 : 1500;
    while (óra.elapsed() < várakozás)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int megnyitás_program(int argc, char** argv, const Module_hasznos::Olvasásmód& mód,
                      const std::function<std::vector<Megnyitandó>()>& indulás,
                      const std::function<std::unique_ptr<QWidget>()>& főablak)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // The games write their settings and records: never into the user's own.
    QTemporaryDir mappa;
    if (qEnvironmentVariableIsEmpty("OZVEL_DRIVE_C")) {
        QDir(mappa.path()).mkpath(QStringLiteral("drive_c"));
        QDir(mappa.path()).mkpath(QStringLiteral("config"));
        qputenv("OZVEL_DRIVE_C", (mappa.path() + QStringLiteral("/drive_c")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (mappa.path() + QStringLiteral("/config")).toUtf8());
    }
    // As the programs' own `main` starts.
    form::FontPreload betűk(form::FontScope::family);
    QApplication app(argc, argv);
    form::FontPreload::warmUp();
    form::installFamilyFonts();
    form::installHungarianQtTexts();
    sdl_hang();
    const bool első_nyitás = saját_kapcsoló(argc, argv, "--elso_nyitas");
    QString méret;
    if (saját_kapcsoló(argc, argv, "--meret", &méret)) {
        const QStringList wh = méret.split(QLatin1Char('x'));
        if (wh.size() == 2)
            kért_méret() = QSize(wh[0].toInt(), wh[1].toInt());
        if (!kért_méret().isValid() || kért_méret().isEmpty()) {
            std::fprintf(stderr, "--meret: szélesség x magasság kell, például 800x600\n");
            return 2;
        }
    }
    // Making the data root writes each picture's description safely, a
    // wait on the disk for each: processes that open one window each share
    // one root, made by the first.
    QString gyökér;
    if (saját_kapcsoló(argc, argv, "--adatgyoker", &gyökér) && !gyökér.isEmpty()) {
        gyökér = QDir(gyökér).absolutePath() + QLatin1Char('/');
        const QString kész = gyökér + QStringLiteral(".kész");
        if (QFile::exists(kész)) {
            adatgyökér_beállítás(gyökér);
            Module_hasznos::képadatbázis_betöltés(gyökér, {}, mód);
            Module_hasznos::kategóriák_betöltés(gyökér);
        } else {
            adatgyökér_készítés(gyökér, Képkészlet::kezdő, mód);
            QFile(kész).open(QIODevice::WriteOnly);
        }
    } else {
        adatgyökér_készítés(mappa.path() + QStringLiteral("/ozvel/"), Képkészlet::kezdő, mód);
    }
    megnyitás_benchmarkok(indulás());
    std::unique_ptr<QWidget> fő;
    if (első_nyitás && főablak) {
        fő = főablak();
        főablak_megjelenítése(*fő);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace testsupport
