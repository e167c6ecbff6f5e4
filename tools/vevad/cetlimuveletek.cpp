/*
 * Carries a note and its look between the window and their files, and reports some outcomes in a
 * message box. Loading begins with the window's present data, lets the reader overwrite it field
 * by field, and hands the result back to the window. vevad_fájlnév, which the closing of the note
 * uses as well, is changed here only after a whole write or a whole read.
 */
#include "tools/vevad/cetlimuveletek.h"

#include "platform/paths.h"
#include "shared/windows/geometry.h"
#include "tools/vevad/frmcetli.h"
#include "tools/vevad/global.h"
#include "tools/vevad/hely.h"

#include <QFileInfo>
#include <QMessageBox>

namespace vevad {

void üzenet(QWidget* szülő, const QString& szöveg)
{
    QMessageBox::information(szülő, kCím, szöveg, QMessageBox::Ok);
}

bool filement(frmcetli& ablak, const QString& útvonal)
{
    if (útvonal.isEmpty() || !cetlifájl_írás(útvonal, ablak.cetliadat()))
        return false;
    vevad_fájlnév = útvonal;
    return true;
}

bool cetlifájl_betöltés(frmcetli& ablak, const QString& útvonal, bool hely)
{
    Cetliadat adat = ablak.cetliadat();
    const Olvasáseredmény e = cetlifájl_olvasás(útvonal, adat);
    if (e.állapot == Olvasás::nem_olvasható) {
        üzenet(&ablak, kNemOlvasható);
        return false;
    }
    if (e.állapot == Olvasás::rossz_jel) {
        üzenet(&ablak, kRosszFormátum);
        return false;
    }
    ablak.cetliadat_beállítás(adat);
    if (e.levágva)
        üzenet(&ablak, kTúlHosszú);
    if (e.állapot != Olvasás::rendben)
        return false;
    if (hely) {
        // The size comes from the window and not from the file, since megjelenés_beállítás passes
        // the stored one through its limits first.
        const Megjelenés m = ablak.megjelenés();
        if (egészen_képernyőn(QRectF(adat.bal, adat.fent, m.szélesség, m.magasság), képernyők()))
            windows::moveWindow(&ablak, adat.bal, adat.fent);
        else
            ablak.ablakközépre();
    }
    vevad_fájlnév = útvonal;
    return true;
}

void alapértelmezés_mentés(frmcetli& ablak)
{
    const bool van_mappa = QFileInfo(paths::local(QStringLiteral("c:\\ozvel"))).isDir();
    if (van_mappa && alapértelmezés_írás(kAlapértelmezésFájl, ablak.megjelenés()))
        üzenet(&ablak, kAlapértelmezettLett);
    else
        üzenet(&ablak, kAlapértelmezésNemMenthető);
}

void alapértelmezés_betöltés(frmcetli& ablak)
{
    // Starting from the present look lets a default file that ends early be applied as far as it
    // was read.
    Megjelenés m = ablak.megjelenés();
    const Olvasás o = alapértelmezés_olvasás(kAlapértelmezésFájl, m);
    if (o == Olvasás::rendben || o == Olvasás::félbeszakadt)
        ablak.megjelenés_beállítás(m);
}

} // namespace vevad
