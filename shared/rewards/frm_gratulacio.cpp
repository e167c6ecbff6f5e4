#include "shared/rewards/frm_gratulacio.h"

#include "platform/paths.h"
#include "platform/picture/picture.h"
#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QCloseEvent>
#include <QPointer>

namespace {

QFont gratulációTimesFont(double pont)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pont);
    return f;
}

bool zene_szól()
{
    return Module_hasznos::zene_állapot().startsWith(QLatin1String("playing"));
}

bool zene_szünetel()
{
    return Module_hasznos::zene_állapot().startsWith(QLatin1String("paused"));
}

} // namespace

void frm_gratuláció::megjelenítés()
{
    windows::window<frm_gratuláció>().exec();
}

frm_gratuláció::frm_gratuláció()
    : label_szöveg(this), Picture1(this), cmd_ok(this), lbl_vissza(this), cmd_dob(this),
      cmd_rajz(this), Timer1(this)
{
    setWindowTitle(jutalom::gyűjtemény().panelfelirat);
    windows::setupFixedDialogOutOfTaskbar(*this, 8760, 11790);

    windows::place(&label_szöveg, 120, 120, 8535, 1575);
    label_szöveg.setAlignment(Qt::AlignCenter);
    label_szöveg.setWordWrap(true);
    label_szöveg.setFont(gratulációTimesFont(21.75));
    label_szöveg.setText(QStringLiteral("Gratulálok!"));

    windows::place(&Picture1, 720, 1800, 7215, 7215);

    windows::place(&cmd_ok, 1200, 9120, 6255, 1095);
    cmd_ok.setText(QStringLiteral("Lássuk a következőt!"));
    cmd_ok.setDefault(true);

    windows::place(&lbl_vissza, 600, 10200, 7335, 495);
    lbl_vissza.setAlignment(Qt::AlignCenter);
    lbl_vissza.hide();

    windows::place(&cmd_dob, 1200, 10680, 3015, 1095);
    cmd_dob.setText(QStringLiteral("Doboljunk!"));
    windows::place(&cmd_rajz, 4440, 10680, 3015, 1095);
    cmd_rajz.setText(QStringLiteral("Rajzoljunk!"));
    for (QPushButton* b : {&cmd_ok, &cmd_dob, &cmd_rajz}) {
        b->setFont(gratulációTimesFont(15.75));
        // Enter is the OK button's, whichever button holds the focus.
        b->setAutoDefault(false);
    }
    cmd_ok.setDefault(true);

    Timer1.setInterval(5000);
    connect(&cmd_ok, &QPushButton::clicked, this, &frm_gratuláció::cmd_ok_Click);
    connect(&cmd_dob, &QPushButton::clicked, this, &frm_gratuláció::cmd_dob_Click);
    connect(&cmd_rajz, &QPushButton::clicked, this, &frm_gratuláció::cmd_rajz_Click);
    connect(&Timer1, &QTimer::timeout, this, &frm_gratuláció::Timer1_Timer);

    dobszerkó = [] { frm_dobszerkó::megnyitás(true); };
    rajztábla = [] {
        frm_rajz::megnyitás(true, jutalom::profil(), jutalom::gyűjtemény().időzített_üzenet);
    };

    Form_Load();
    Timer1.start();
}

frm_gratuláció::~frm_gratuláció()
{
    // A panel discarded without closing (the program ending) still gives
    // the music and the playlist back.
    Form_QueryUnload();
}

void frm_gratuláció::Form_Load()
{
    const windows::Profile& profil = jutalom::profil();
    Module_hasznos::ablak_méretezés(*this, 0.9, profil);
    jutalom_választva = false;

    rnd::randomize();
    const QStringList& dicséretek = jutalom::dicséretek();
    const int i = int(rnd::Int(rnd::next() * double(dicséretek.size())));
    Module_hasznos::szöveg_illesztés(label_szöveg, dicséretek[i], profil);

    dicsérőkép();
    Module_hasznos::ablak_formázás(*this, profil);

    const jutalom::Panelállapot á = jutalom::panel_nyitás(jutalom_visszaszámláló, jutalom::gyűjtemény());
    if (!á.jutalom) {
        Module_hasznos::szöveg_illesztés(lbl_vissza, á.visszaszámlálás, profil);
        lbl_vissza.show();
    } else {
        lbl_vissza.hide();
    }
    Timer1.setInterval(á.bezárás_ms);
    cmd_dob.setEnabled(á.jutalom);

    hangjelzés();
    cmd_rajz.setEnabled(cmd_dob.isEnabled());
}

void frm_gratuláció::dicsérőkép()
{
    const QString mappa = paths::withSeparator(adatgyökér() + QStringLiteral("dicskép"));
    const QStringList fájlok = paths::listFiles(mappa, {QStringLiteral("*")});
    if (fájlok.isEmpty())
        return;  // an empty folder leaves the box empty; the praise says it all
    const int k = int(rnd::Int(double(fájlok.size()) * rnd::next()));
    const picture::Picture kép = picture::load(mappa + fájlok[k]);
    if (kép.isNull())
        return;  // a file that is no picture, likewise
    // Drawn at its own size from the top-left corner; a picture larger
    // than the box is shrunk to it rather than cut off. Drawn ahead, off the
    // window's thread: however costly the file, the window never waits.
    Picture1.showPictureAtOwnSize(kép);
}

void frm_gratuláció::hangjelzés()
{
    auto& beáll = windows::window<közös::frm_hangbeáll>();
    if (!beáll.chk_hang_a_gratulálópanelen.isChecked())
        return;
    // Only music that really plays is paused, and the panel remembers it:
    // at closing it resumes that music and nothing else.
    if (zene_szól()) {
        Module_hasznos::zene_szünet_váltás();
        zene_szüneteltetve_ = zene_szünetel();
    }
    // The playlist would start the next piece while the music is quiet and
    // the jingle plays; it waits until the panel has closed.
    QTimer& lejátszólista = windows::window<közös::frm_referencia>().Timer_zene;
    lejátszólista_futott_ = lejátszólista.isActive();
    lejátszólista.stop();

    const QListWidget& lista = beáll.lst_gratulahang;
    const int n = lista.count();
    const int j = int(rnd::Int(double(n) * rnd::next()));
    if (j >= 0 && j < n)
        Module_hasznos::hang_lejátszás(adatgyökér() + QStringLiteral("hangok/")
                                       + lista.item(j)->text());
}

void frm_gratuláció::cmd_ok_Click()
{
    bezárás();
}

void frm_gratuláció::cmd_dob_Click()
{
    jutalom::jutalom_választás(jutalom_visszaszámláló);
    jutalom_választva = true;
    QPointer<frm_gratuláció> önmaga(this);
    dobszerkó();
    if (önmaga)
        bezárás();
}

void frm_gratuláció::cmd_rajz_Click()
{
    jutalom::jutalom_választás(jutalom_visszaszámláló);
    jutalom_választva = true;
    QPointer<frm_gratuláció> önmaga(this);
    rajztábla();
    if (önmaga)
        bezárás();
}

void frm_gratuláció::Timer1_Timer()
{
    if (!jutalom_választva)
        bezárás();
}

void frm_gratuláció::Form_QueryUnload()
{
    if (lezárva_)
        return;
    lezárva_ = true;
    Timer1.stop();
    Module_hasznos::hang_lejátszás(QString());
    if (zene_szüneteltetve_ && zene_szünetel())
        Module_hasznos::zene_szünet_váltás();
    zene_szüneteltetve_ = false;
    if (lejátszólista_futott_ && windows::isLoaded<közös::frm_referencia>())
        windows::window<közös::frm_referencia>().Timer_zene.start();
    lejátszólista_futott_ = false;
}

void frm_gratuláció::bezárás()
{
    Form_QueryUnload();
    if (windows::loadedSlot<frm_gratuláció>() == this)
        windows::unload<frm_gratuláció>();
    else
        hide();
}

void frm_gratuláció::closeEvent(QCloseEvent* e)
{
    e->accept();
    bezárás();
}

void frm_gratuláció::reject()
{
    // Esc is the drawing board's button, and only while it is offered.
    if (cmd_rajz.isEnabled())
        cmd_rajz_Click();
}
