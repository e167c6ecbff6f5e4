/*
 * Builds the game window and runs it from one task to the next. beáll() is the centre: it hands
 * the captions on show and the dialog's settings to holvan_feladat, writes the drawn names and
 * picture, then has the direction words shuffled and the type sizes evened out. Clicks find their
 * meaning in the Tag property, a picture index on a name label and a side number on a direction
 * button. képindex_ at -1 means there is no task.
 */
#include "forgolin/holvan/frm_holvan.h"

#include "forgolin/holvan/frm_holvan_beall.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/uzenet.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("Hol van - a feladat.mht");

// No bounds check here: callers holding képindex_ or a Tag must rule out -1 first.
const Module_hasznos::képadat& adat(int i) { return Module_hasznos::képadatbázis[std::size_t(i)]; }

// The control whose caption is widest in its own font: a later one only
// when strictly wider.
template <class C, std::size_t N>
C& legszélesebb(std::array<C, N>& vezérlők)
{
    std::size_t legjobb = 0;
    // Below any real width, so the first control is taken even when its caption is empty.
    double szélesség = -1;
    for (std::size_t i = 0; i < N; ++i) {
        const QFont& f = vezérlők[i].font();
        const double w = windows::measurer().measure(f, f.pointSize(), vezérlők[i].text()).width;
        if (w > szélesség) {
            szélesség = w;
            legjobb = i;
        }
    }
    return vezérlők[legjobb];
}

template <class C, std::size_t N>
void egyforma_méret(std::array<C, N>& vezérlők)
{
    // Only the widest caption is fitted; the rest take over its size. That works because the
    // controls of a group share one box size, 2055 by 735 for the names and 1335 by 495 for the
    // words.
    C& minta = legszélesebb(vezérlők);
    szöveg_illesztés(minta, QString());
    for (C& v : vezérlők)
        if (&v != &minta) {
            QFont f = v.font();
            f.setPointSize(minta.font().pointSize());
            v.setFont(f);
        }
}

} // namespace

frm_holvan::frm_holvan()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), Label1(&ügyfélterület),
      Picture1(&ügyfélterület), kép(&ügyfélterület),
      eredménysor(&ügyfélterület, játékkészlet::Eredménysor::Változat::képes)
{
    setWindowTitle(QStringLiteral("Forgolin - Hol van?"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 6705 - keret.width(), 7665 - keret.height(), windows::BorderStyle::fixedSingle);

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("& Új játék") + QString(15, QLatin1Char(' ')), Qt::Key_F2,
             [this] { mnu_újjáték_Click(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_holvan_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { mnu_fájl_kilép_Click(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(12, QLatin1Char(' ')), Qt::Key_F1,
             [] { súgó_megnyitása(kSúgóoldal); });

    windows::place(&Label1, 0, 0, 6495, 375);
    Label1.setText(QStringLiteral("Hol van a kép neve? Nyomd meg a megfelelő gombot!"));
    Label1.setAlignment(Qt::AlignCenter);
    windows::place(&Picture1, 120, 480, 6495, 735);
    QFont kicsi(QStringLiteral("Times New Roman"));
    kicsi.setPointSizeF(8.25);
    // The buttons' places from the left hold indices 0, 2, 1, 3.
    const double gombhely[kOldalak] = {240, 3360, 1800, 4920};
    for (int i = 0; i < kOldalak; ++i) {
        QPushButton& g = cmd_irány[std::size_t(i)];
        g.setParent(&Picture1);
        windows::place(&g, gombhely[i], 120, 1335, 495);
        g.setFont(kicsi);
        g.hide();
        connect(&g, &QPushButton::clicked, this, [this, i] { cmd_irány_Click(i); });
    }
    // In side order, since the index of a label is also the side number that tasks and button Tags
    // use.
    const windows::Twips címkehely[kOldalak] = {
        {120, 3360, 2055, 735}, {2280, 1320, 2055, 735}, {4440, 3360, 2055, 735}, {2280, 5520, 2055, 735}};
    for (int i = 0; i < kOldalak; ++i) {
        Kattintható<QLabel>& l = lbl_szó[std::size_t(i)];
        l.setParent(&ügyfélterület);
        windows::place(&l, címkehely[i]);
        l.setAlignment(Qt::AlignCenter);
        l.setTextFormat(Qt::PlainText);
        l.setFont(kicsi);
        // beáll() reads this placeholder as a caption of the task before. With two Hungarian
        // letters, "sz" and "ó", it lies under the lowest limit of 4 and so blocks no eligible
        // name.
        l.setText(QStringLiteral("szó"));
        l.kattintáskor = [this, i] { lbl_szó_Click(i); };
    }
    windows::place(&kép, 2160, 2520, 2295, 2295);
    kép.kattintáskor = [this] { kép_Click(); };
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i)
        windows::place(&eredménysor.kép[std::size_t(i)], 120 + 1080 * i, 6360, 975, 975);

    méretezés(0.95);
    szöveg_illesztés(Label1, QString());
    // Called for its effect alone: the dialog is loaded, and its settings with it, before the
    // first beáll() needs them.
    windows::window<frm_holvan_beáll>();
    ablak_állítás();
    // Once more, so that the window fits the row just laid out.
    méretezés(0.95);
    ablak_formázás(*this);
    menü_igazítás();
    eredménysor.ürítés();
    beáll();
}

frm_holvan::~frm_holvan() = default;

// Spreads the result slots as squares across the button bar, keeping the row's own top. A bar 6360
// wide gives (6360 - 5 * 60) / 6 = 1010 a side; slots then start 1070 apart and the last ends at 5
// * 1070 + 1010 = 6360, the bar's right edge.
void frm_holvan::ablak_állítás()
{
    const windows::Twips sáv = windows::placeOf(&Picture1);
    const int n = játékkészlet::Eredménysor::kHelyek;
    const double oldal = (sáv.width - (n - 1) * 60) / n;
    const double felső = windows::placeOf(&eredménysor.kép[0]).top;
    for (int i = 0; i < n; ++i)
        windows::place(&eredménysor.kép[std::size_t(i)], sáv.left + i * (oldal + 60), felső, oldal, oldal);
}

void frm_holvan::beáll()
{
    std::array<QString, kOldalak> feliratok;
    for (int i = 0; i < kOldalak; ++i)
        feliratok[std::size_t(i)] = lbl_szó[std::size_t(i)].text();
    const HolvanBeállítások& b = windows::window<frm_holvan_beáll>().beállítások;
    const std::optional<Holvanfeladat> f = holvan_feladat(feliratok, b);
    if (!f) {
        // Nothing that could be answered stays on the screen; "Új játék" or
        // other settings try again.
        feladat_törlés();
        // The captions are empty by now, so the next try has no old names to avoid: with just four
        // eligible names a failed draw is followed by one that succeeds.
        játékkészlet::nincs_feladat();
        return;
    }
    for (int i = 0; i < kOldalak; ++i) {
        const int k = f->képek[std::size_t(i)];
        lbl_szó[std::size_t(i)].setText(adat(k)[Module_hasznos::mező_név]);
        lbl_szó[std::size_t(i)].setProperty("Tag", k);
    }
    képindex_ = f->képindex();
    // A picture that cannot be read leaves the box empty; the names stand.
    kép.loadPicture(adat(képindex_)[Module_hasznos::mező_kép]);
    iránygombok_keverés();
    // Comes last, since it measures the captions just written.
    betűméret_egyeztetés();
}

// Puts the values that the click handlers test at -1. The Tags are set rather than removed,
// because a missing property reads as 0 through toInt(), which would be a valid side or picture.
void frm_holvan::feladat_törlés()
{
    képindex_ = -1;
    kép.clearPicture();
    for (Kattintható<QLabel>& l : lbl_szó) {
        l.clear();
        l.setProperty("Tag", -1);
    }
    for (QPushButton& g : cmd_irány) {
        g.setText(QString());
        g.setProperty("Tag", -1);
        g.hide();
    }
}

void frm_holvan::iránygombok_keverés()
{
    const std::array<int, kOldalak> helyek = iránygombok(windows::window<frm_holvan_beáll>().beállítások.option_irányok);
    for (int i = 0; i < kOldalak; ++i) {
        QPushButton& g = cmd_irány[std::size_t(i)];
        const int oldal = helyek[std::size_t(i)];
        g.setText(oldal < 0 ? QString() : irányszavak()[std::size_t(oldal)]);
        g.setProperty("Tag", oldal);
        g.setVisible(oldal >= 0);
    }
}

void frm_holvan::betűméret_egyeztetés()
{
    egyforma_méret(lbl_szó);
    egyforma_méret(cmd_irány);
}

void frm_holvan::cmd_irány_Click(int index)
{
    const int oldal = cmd_irány[std::size_t(index)].property("Tag").toInt();
    if (képindex_ < 0 || oldal < 0)
        return;
    // Names are compared, not side numbers; the four names of a task differ, so just one side can
    // match. A wrong press leaves before the row and the task are touched.
    if (lbl_szó[std::size_t(oldal)].text() != adat(képindex_)[Module_hasznos::mező_név]) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    // jó_válasz can bring up the congratulation panel, so the guard is taken before it and asked
    // after it: a new task is drawn only if őr still holds.
    játékkészlet::Ablakőr őr(this);
    eredménysor.jó_válasz([this](int hely) { eredmény_beírás(hely); });
    if (őr)
        beáll();
}

// Runs before beáll() moves on, so képindex_ is still the solved picture. The index is narrowed to
// 16 bits and must not exceed 32767.
void frm_holvan::eredmény_beírás(int hely)
{
    kép_felirattal(eredménysor.kép[std::size_t(hely)], std::int16_t(képindex_), true, false, false);
}

void frm_holvan::kép_Click()
{
    if (képindex_ >= 0)
        üzenet::megjelenítés(adat(képindex_)[Module_hasznos::mező_kép], adat(képindex_)[Module_hasznos::mező_név]);
}

void frm_holvan::lbl_szó_Click(int index)
{
    const int k = lbl_szó[std::size_t(index)].property("Tag").toInt();
    // The Tag is a stored index, so it is held against the present size of the picture table
    // before use.
    if (k >= 0 && k < int(Module_hasznos::képadatbázis.size()) && !lbl_szó[std::size_t(index)].text().isEmpty())
        üzenet::megjelenítés(adat(k)[Module_hasznos::mező_kép], adat(k)[Module_hasznos::mező_név]);
}

void frm_holvan::mnu_újjáték_Click()
{
    // Emptying the row is what sets a new game apart from a new task: OK in the settings dialog
    // calls beáll() alone.
    eredménysor.ürítés();
    beáll();
}

void frm_holvan::mnu_fájl_kilép_Click()
{
    // Only "Kilép" unloads the dialog: after the close box a later opening
    // finds it loaded and goes on with its values.
    windows::unload<frm_holvan_beáll>();
    close();
}

} // namespace forgolin
