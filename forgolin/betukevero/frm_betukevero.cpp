/*
 * Runs the game window as a loop: beáll draws a picture and fills the column of spellings,
 * lbl_szó_Click judges a click, and Timer1_Timer files the solved picture and calls beáll again.
 * Settings are read live from the settings window through beállítások(), not kept in members of
 * the game. The length of lbl_szó is the number of choices, so ablakbeállítás has to rebuild the
 * column before beáll asks for that many spellings. van_feladat_ and the running Timer1 together
 * decide whether a click counts.
 */
#include "forgolin/betukevero/frm_betukevero.h"

#include "forgolin/betukevero/frm_betukevero_beall.h"
#include "forgolin/kozos/hasznos.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("Betűkeverő - a feladat.mht");

// `kép` must be an index within the picture set; nothing is checked here.
const Module_hasznos::képadat& rekord(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)]; }

const KeverőBeállítások& beállítások() { return windows::window<frm_betűkeverő_beáll>().beállítások; }

void szín(QLabel& l, const QColor& c)
{
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, c);
    l.setPalette(p);
}

} // namespace

frm_betűkeverő::frm_betűkeverő()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      kép(&ügyfélterület), eredmény(&ügyfélterület, játékkészlet::Eredménysor::Változat::képes)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűkeveredő"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 10185 - keret.width(), 7830 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    // A new game here is just a new task: beáll leaves the pictures already filed in `eredmény`
    // alone.
    menüpont(mnu_fájl, QStringLiteral("Új játék"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), {},
             [] { windows::window<frm_betűkeverő_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [] { súgó_megnyitása(kSúgóoldal); });

    windows::place(&lbl_feladat, 120, 0, 9975, 495);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setText(kFeladatszöveg);
    windows::place(&kép, 120, 600, 4935, 4935);
    // ablakbeállítás takes the left edge, top and width of the whole column from this first label,
    // so it must be placed before that call; its height is replaced there.
    lbl_szó.push_back(std::make_unique<játékkészlet::Kattintható<QLabel>>(&ügyfélterület));
    windows::place(lbl_szó[0].get(), 5160, 480, 4935, 495);
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i)
        windows::place(&eredmény.kép[std::size_t(i)], 120 + 1680 * i, 5760, 1575, 1575);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    ablak_méretezés(*this, 0.95);
    menü_igazítás();
    szöveg_illesztés(lbl_feladat, QString());
    ablak_formázás(*this);
    windows::window<frm_betűkeverő_beáll>();
    ablakbeállítás();
    eredmény.ürítés();
    beáll();
}

frm_betűkeverő::~frm_betűkeverő() = default;

void frm_betűkeverő::ablakbeállítás()
{
    // Label 0 stays as the pattern; the others are destroyed and made anew for the current number
    // of choices.
    lbl_szó.resize(1);
    const int n = beállítások().választás;
    const windows::Twips első = windows::placeOf(lbl_szó[0].get());
    // The column is as tall as the picture: 4935 shared by 4 choices gives 1233.75 each, by 6 it
    // gives 822.5. The height comes from `kép` because that of label 0 changes with the number of
    // choices.
    const double magasság = windows::placeOf(&kép).height / n;
    windows::place(lbl_szó[0].get(), első.left, első.top, első.width, magasság);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            lbl_szó.push_back(std::make_unique<játékkészlet::Kattintható<QLabel>>(&ügyfélterület));
            windows::place(lbl_szó.back().get(), első.left, első.top + i * magasság, első.width, magasság);
        }
        auto& l = *lbl_szó[std::size_t(i)];
        l.setAlignment(Qt::AlignCenter);
        l.kattintáskor = [this, i] { lbl_szó_Click(i); };
        // A label added to a window already on screen stays hidden until shown, and label 0 may
        // have been hidden by the last task.
        l.show();
    }
}

void frm_betűkeverő::beáll()
{
    // A tick still due from a solved task would otherwise file the new picture unanswered.
    Timer1.stop();
    const KeverőBeállítások& b = beállítások();
    const bool magyar = !b.angol;
    const auto szó = [&](int i) { return rekord(i)[magyar ? Module_hasznos::mező_név : Module_hasznos::mező_angol]; };
    const std::optional<int> d = játékkészlet::véletlen_kép([&](int i) {
        // The limits count letters as they are mixed: Hungarian "macska" has 5, since "cs" is one
        // letter, and so just meets a minimum of 5.
        const qsizetype n = keverőbetűk(szó(i), magyar).size();
        // Leaving out aktuális_kép keeps a picture from coming twice running.
        return i != aktuális_kép && n >= b.legrövidebb && n <= b.leghosszabb && keverhető(szó(i), magyar);
    });
    const Választék v = d ? választék(szó(*d), magyar, int(lbl_szó.size())) : Választék{};
    van_feladat_ = !v.szavak.isEmpty();
    if (!van_feladat_) {
        kép.clearPicture();
        for (auto& l : lbl_szó)
            l->clear();
        // By now the window is cleared and van_feladat_ is false, so clicks on the blank labels do
        // nothing.
        játékkészlet::nincs_feladat();
        return;
    }
    aktuális_kép = *d;
    kép.loadPicture(rekord(aktuális_kép)[Module_hasznos::mező_kép]);
    for (int i = 0; i < int(lbl_szó.size()); ++i) {
        QLabel& l = *lbl_szó[std::size_t(i)];
        // Fewer misspellings than places: the places left stay empty.
        if (i >= v.szavak.size()) {
            l.clear();
            l.hide();
            continue;
        }
        const QString& s = v.szavak[i];
        QString felirat = s;
        // The right name has its syllables stored with the picture; a misspelling has none, so
        // szótagolás works them out by rule.
        if (magyar && b.szótagolva)
            felirat = i == v.helyes ? rekord(aktuális_kép)[Module_hasznos::mező_szótagolva] : szótagolás(s);
        l.setText(felirat);
        // The label may still be red from the last right answer.
        szín(l, Qt::black);
        l.show();
        szöveg_illesztés(l, QString());
    }
}

void frm_betűkeverő::lbl_szó_Click(int index)
{
    // Once the right spelling is found, further clicks are ignored until the tick brings the next
    // task.
    if (!van_feladat_ || Timer1.isActive())
        return;
    const KeverőBeállítások& b = beállítások();
    const QString& felirat = lbl_szó[std::size_t(index)]->text();
    const Module_hasznos::képadat& r = rekord(aktuális_kép);
    // The label is judged by its text, as the place of the right spelling is not kept. In
    // Hungarian it may show the plain or the syllabified name, so both count.
    const bool jó = b.angol ? felirat == r[Module_hasznos::mező_angol]
                            : felirat == r[Module_hasznos::mező_név] || felirat == r[Module_hasznos::mező_szótagolva];
    if (!jó) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    for (int i = 0; i < int(lbl_szó.size()); ++i)
        if (i != index)
            lbl_szó[std::size_t(i)]->hide();
    szín(*lbl_szó[std::size_t(index)], QColor(255, 0, 0));
    játékkészlet::bekapcsolás(Timer1);
}

void frm_betűkeverő::Timer1_Timer()
{
    // Off first: a tick falling due while the panel is open must not file a
    // second box and start a second task.
    if (!Timer1.isActive())
        return;
    Timer1.stop();
    játékkészlet::Ablakőr őr(this);
    // Copied before jó_válasz, so that the callback works with the values of the task just solved.
    const int k = aktuális_kép;
    const bool szótagolva = beállítások().szótagolva;
    eredmény.jó_válasz([&](int hely) {
        windows::PictureBox& doboz = eredmény.kép[std::size_t(hely)];
        kép_felirattal(doboz, std::int16_t(k), true, szótagolva, false);
        doboz.Tag = k;
    });
    if (őr)
        beáll();
}

bool frm_betűkeverő::bezárás()
{
    // Stopped before the settings window goes, because Timer1_Timer and beáll both read it.
    Timer1.stop();
    windows::unload<frm_betűkeverő_beáll>();
    return true;
}

} // namespace forgolin
