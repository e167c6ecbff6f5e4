// How much of one processor core the text main window's decoration takes
// while it runs by itself for ten seconds, offscreen: once showing pictures
// with their names (letters swapping), once drawing. The goal is at most a
// tenth of a core in each mode.
#include "forgolin/shell/frm_foablak.h"
#include "forgolin/shell/frm_foablak_beallitasok.h"
#include "forgolin/shell/global.h"
#include "platform/family_fonts.h"
#include "platform/form.h"
#include "shared/core/adatgyoker.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/single_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// User and system time of the whole process in seconds, over all its threads, so work done outside
// the window's own thread counts too.
double processzoridő()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A small picture table in a scratch data root.
void képtábla(const QString& gyökér)
{
    QDir().mkpath(gyökér + "kepek");
    const QStringList nevek{"alma", "katicabogár", "gyufa", "szélkakas", "csiga", "ló"};
    Module_hasznos::képadatbázis.clear();
    for (int i = 0; i < nevek.size(); ++i) {
        const QString fájl = gyökér + QStringLiteral("kepek/%1.wmf").arg(i);
        QImage kép(64, 64, QImage::Format_ARGB32);
        kép.fill(QColor::fromHsv(i * 50, 200, 220));
        // The format is named because the .wmf ending would not tell Qt to write a PNG.
        kép.save(fájl, "PNG");
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_kép] = fájl;
        r[Module_hasznos::mező_név] = nevek[i];
        Module_hasznos::képadatbázis.push_back(r);
    }
    // The index of the last row, 5 for six names. képindex in disz.cpp picks nothing for 0 or
    // less, so a table for it needs at least two pictures.
    Module_hasznos::utolsó_képindex = static_cast<std::int16_t>(nevek.size() - 1);
}

void Dísz(benchmark::State& state)
{
    const bool rajz = state.range(0) == 1;
    auto& beállítások = windows::window<forgolin::frm_főablak_beállítások>();
    // Argument 1 means drawing and 0 pictures with swapping letters; the choice is made before the
    // window is built.
    beállítások.rajz.setChecked(rajz);
    beállítások.Chkforgolinázás.setChecked(!rajz);
    double arány = 0;
    double ütem = 0;
    for (auto _ : state) {
        forgolin::frm_főablak ablak;
        long long tickek = 0;
        QObject::connect(&ablak.Timer1, &QTimer::timeout, [&tickek] { ++tickek; });
        ablak.show();
        // Lets the window open before the clock starts, so that its showing is kept out of the
        // measurement.
        QApplication::processEvents();
        const double kezdet = processzoridő();
        QElapsedTimer óra;
        óra.start();
        QEventLoop hurok;
        QTimer::singleShot(10000, &hurok, &QEventLoop::quit);
        hurok.exec();
        const double másodperc = double(óra.elapsed()) / 1000.0;
        // Divides by the time that really passed: 0.5 s of processor time over 10 s gives 0.05 of
        // a core.
        arány = (processzoridő() - kezdet) / másodperc;
        ütem = double(tickek) / másodperc;
        // The lambda holds tickek by reference, and tickek is destroyed before ablak, so the timer
        // is stopped while the count still exists.
        ablak.Timer1.stop();
        ablak.hide();
    }
    state.counters["mag_arany"] = arány;
    state.counters["tick_per_s"] = ütem;
}
// One iteration already lasts ten seconds, so their number is fixed and not left to the library.
BENCHMARK(Dísz)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir c;
    qputenv("OZVEL_DRIVE_C", QFile::encodeName(c.path()));
    // A platform chosen by the caller is kept. QApplication reads the variable as it is built, so
    // it has to be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    form::FontPreload betűk(form::FontScope::family);
    QApplication app(argc, argv);
    form::installFamilyFonts();
    forgolin::Indulás().gyűjtemény_beállítás();
    QTemporaryDir gyökér;
    adatgyökér_beállítás(gyökér.path() + "/");
    // The closing slash matters, as képtábla joins "kepek" straight onto the root.
    képtábla(gyökér.path() + "/");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
