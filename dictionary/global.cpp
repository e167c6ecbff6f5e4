/*
 * Holds what the dictionary's windows share for settings, colours and fonts. Settings go through
 * one text conversion and are filed under the window's object name, so that name has to be set
 * before the first read or save. Window colouring starts from the main window when it is loaded
 * and from kHáttérszín otherwise, while a game window takes the constant directly.
 */
#include "dictionary/global.h"

#include "dictionary/szotarikon.h"
#include "dictionary/zivera.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "shared/about/keszito.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/mentesi_hiba.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

namespace szótár {

namespace {

const QString kAlkalmazás = QStringLiteral("szotar");

QString szövegként(const QVariant& érték)
{
    // Tested by the held type, as a QVariant with a number in it would convert to bool too: 1 must
    // stay "1", not turn into "True".
    if (érték.typeId() == QMetaType::Bool)
        return textfile::formatBool(érték.toBool());
    return Module_hasznos::szövegként(érték);
}

} // namespace

QString szószedet_megjelenített_neve() { return paths::shownPath(szószedetfájlnév); }

void sípol()
{
    if (sípolás)
        sípolás();
    else
        QApplication::beep();
}

void referenciaablak_előkészítése()
{
    közös::frm_referencia& referencia = windows::window<közös::frm_referencia>();
    referencia.setWindowTitle(kReferenciacím);
    referencia.setWindowIcon(szótárikon());
}

bool beállítás_mentés(QWidget& ablak, const QString& kulcs, const QVariant& érték)
{
    return beállítások_mentése(ablak, {{kulcs, érték}});
}

bool beállítások_mentése(QWidget& ablak, const QList<std::pair<QString, QVariant>>& értékek)
{
    QList<std::pair<QString, QString>> szövegek;
    for (const auto& [kulcs, érték] : értékek)
        szövegek.append({kulcs, szövegként(érték)});
    if (settings_store::setValues(kAlkalmazás, ablak.objectName(), szövegek))
        return true;
    windows::beállítás_nem_menthető(&ablak, settings_store::fileOf(kAlkalmazás));
    return false;
}

QString beállítás_olvasás(const QWidget& ablak, const QString& kulcs, const QVariant& alapérték)
{
    // The default takes the same conversion as a saved value, so a false flag reads "False"
    // whether it was stored or not.
    return settings_store::value(kAlkalmazás, ablak.objectName(), kulcs, szövegként(alapérték));
}

QString honlapcím() { return névjegy::készítő_címe(); }

void ablak_színezés(QWidget& ablak)
{
    if (ablak.objectName() != zivera::kNév) {
        // isLoaded is asked first, so that a main window which is not there is not fetched just
        // for its colour.
        const QColor főablak = windows::isLoaded<zivera>() ? windows::backColor(&windows::window<zivera>())
                                                          : kHáttérszín;
        windows::setBackColor(&ablak, főablak);
    }
    // Read back from the window, so the main window, which skipped the step above, hands on its
    // own colour.
    const QColor háttér = windows::backColor(&ablak);
    for (QWidget* c : windows::controls(&ablak)) {
        if (dynamic_cast<windows::PictureBox*>(c) || qobject_cast<QRadioButton*>(c))
            windows::setBackColor(c, háttér);
        else if (qobject_cast<QLabel*>(c))
            c->setAutoFillBackground(false);
    }
}

void játékablak(QWidget& ablak, const QString& név, const QString& cím, double szél, double magas)
{
    ablak.setObjectName(név);
    ablak.setWindowTitle(cím);
    windows::setupWindow(&ablak, szél, magas, windows::BorderStyle::fixedDialog);
    windows::keepOutOfTaskbar(ablak);
    windows::setBackColor(&ablak, kHáttérszín);
}

const windows::Profile& szótárprofil()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const windows::Profile profil = [] {
        windows::Profile p = windows::Profile::firstCollection();
        p.raisedByFrameShare = 0.5;
        return p;
    }();
    return profil;
}

void ablak_formázás(QWidget& ablak) { Module_hasznos::ablak_formázás(ablak, szótárprofil()); }

void betű_a_helyhez(QWidget& vezérlő, QSize hely, const QString& szöveg)
{
    QFont betű = vezérlő.font();
    const auto fér = [&] {
        const QFontMetrics fm(betű);
        return fm.height() <= hely.height() && fm.horizontalAdvance(szöveg) <= hely.width();
    };
    // Each step drops half a point and rounds down: 10 goes to 9, 8.25 to 7. At 1 point it stops,
    // fitting or not; a font sized in pixels reports -1 and stays as it is.
    while (!fér() && betű.pointSizeF() > 1)
        betű.setPointSizeF(std::max(1.0, std::floor(betű.pointSizeF() - 0.5)));
    vezérlő.setFont(betű);
}

} // namespace szótár
