/*
 * Shows a table of record scores in a modal window and enters new scores into it. megmutat only
 * displays a list, while játékosbesorolás also asks for a name, inserts the score and saves. Both
 * store the file name in legfile and go through rekordfájl_betöltés, which fills lista_ and paints
 * the rows; if that fails, the window does not open. The menu command deletes the file and loads
 * afresh, and the ways of closing meet in bezárás.
 */
#include "shared/records/frm_rekord.h"

#include "platform/paths.h"
#include "shared/core/adatgyoker.h"
#include "shared/records/frm_rekord_nevbekeres.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>

namespace {

// Gap between two rows, in the same units as the figures given to windows::place.
constexpr double kSorköz = 20;

void hibaüzenet(QWidget* szülő, const QString& szöveg)
{
    QMessageBox::warning(szülő, QStringLiteral("Csúcstartók"), szöveg);
}

} // namespace

frm_rekord::frm_rekord()
    : menüsor(this), mnu_fájl(QStringLiteral("&Fájl"), this), ügyfélterület(this), Label_főcím(&ügyfélterület),
      cmd_ok(&ügyfélterület), Image1(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Csúcstartók"));
    windows::setupFixedDialogOutOfTaskbar(*this, 8325, 5430);

    mnu_fájl_rekordok_törlése = mnu_fájl.addAction(QStringLiteral("&Rekordok törlése"));
    menüsor.addMenu(&mnu_fájl);
    connect(mnu_fájl_rekordok_törlése, &QAction::triggered, this,
            &frm_rekord::mnu_fájl_rekordok_törlése_Click);

    windows::place(&Label_főcím, 120, 120, 5535, 495);
    Label_főcím.setAlignment(Qt::AlignCenter);
    Label_főcím.setText(QStringLiteral("Legbetűpotyogtatóbbak"));

    // Only the first row is placed by hand; Form_Load derives the others from it, so moving these
    // three boxes moves the whole table.
    windows::place(&Pic_helyezés[0], 120, 720, 495, 375);
    windows::place(&Pic_név[0], 720, 720, 3495, 375);
    windows::place(&Pic_pontszám[0], 4320, 720, 1335, 375);
    // Every box needs its parent before Form_Load, which places the remaining rows inside the
    // client area.
    for (auto* oszlop : {&Pic_helyezés, &Pic_név, &Pic_pontszám})
        for (windows::PictureBox& doboz : *oszlop)
            doboz.setParent(&ügyfélterület);

    windows::place(&cmd_ok, 5760, 3840, 2295, 495);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    connect(&cmd_ok, &QPushButton::clicked, this, &frm_rekord::cmd_ok_Click);

    windows::place(&Image1, 5760, 120, 2535, 3480);
    Image1.setBordered(false);
    Image1.loadPicture(adatgyökér() + QStringLiteral("dicskép/serleg.gif"));

    Form_Load();
}

void frm_rekord::Form_Load()
{
    for (int i = 1; i < rekordok::kHelyek; ++i) {
        const windows::Twips előző = windows::placeOf(&Pic_helyezés[std::size_t(i - 1)]);
        // The second row comes to 720 + 375 + 20 = 1115, measured from the first. The other two
        // columns take this same top, so a row stays level, but keep their own left edge and
        // width.
        const double top = előző.top + előző.height + kSorköz;
        windows::place(&Pic_helyezés[std::size_t(i)], előző.left, top, előző.width, előző.height);
        for (auto* oszlop : {&Pic_név, &Pic_pontszám}) {
            const windows::Twips fölötte = windows::placeOf(&(*oszlop)[std::size_t(i - 1)]);
            windows::place(&(*oszlop)[std::size_t(i)], fölötte.left, top, fölötte.width, fölötte.height);
        }
    }
    // Sizing comes after the last row is placed, so that it covers the full table, and the menu
    // bar is fitted to the result at the end.
    Module_hasznos::ablak_méretezés(*this, 0.7);
    Module_hasznos::ablak_formázás(*this);
    // The trophy stands on the window's own colour.
    windows::setBackColor(&Image1, windows::backColor(this));
    menü_igazítás();
}

void frm_rekord::menü_igazítás() { windows::placeMenuBar(this, menüsor, ügyfélterület); }

// Clears the title, so callers set it after this returns. A missing file is created with an empty
// list and then read like any other. False means the user has already been told why.
bool frm_rekord::rekordfájl_betöltés()
{
    Module_hasznos::szöveg_illesztés(Label_főcím, QString());
    const std::optional<QString> út = rekordok::útvonal(legfile);
    if (!út) {
        hibaüzenet(this, QStringLiteral("A rekordfájl neve nem használható: \"%1\".").arg(legfile));
        return false;
    }
    // The existence check needs the local form of the path, while the rekordok functions are given
    // the path as it is.
    if (!QFile::exists(paths::local(*út))) {
        if (!rekordok::mentés(*út, rekordok::Lista{})) {
            hibaüzenet(this, QStringLiteral("A rekordfájl nem hozható létre: %1").arg(*út));
            return false;
        }
    }
    const std::optional<rekordok::Lista> olvasott = rekordok::betöltés(*út);
    if (!olvasott) {
        hibaüzenet(this, QStringLiteral("A rekordfájl nem olvasható: %1").arg(*út));
        return false;
    }
    // Replaced only after a successful read; on failure the earlier list stays.
    lista_ = *olvasott;
    sorok_kiírása();
    Module_hasznos::szöveg_illesztés(cmd_ok, QString());
    return true;
}

// pirosSor counts from 0, the displayed places from 1: 0 paints the row marked "1." red. The other
// rows are set to black again, which removes an earlier highlight.
void frm_rekord::sorok_kiírása(int pirosSor)
{
    for (int i = 0; i < rekordok::kHelyek; ++i) {
        const auto n = std::size_t(i);
        const QColor szín = i == pirosSor ? QColor(255, 0, 0) : QColor(Qt::black);
        for (windows::PictureBox* d : {&Pic_helyezés[n], &Pic_név[n], &Pic_pontszám[n]})
            d->ForeColor = szín;
        Module_hasznos::szöveg_illesztés(Pic_helyezés[n], QString::number(i + 1) + QLatin1Char('.'));
        // A name line the file left empty shows as the blank it stands for.
        const QString név = lista_[n].név.isEmpty() ? QStringLiteral(" ") : lista_[n].név;
        Module_hasznos::szöveg_illesztés(Pic_név[n], név);
        Module_hasznos::szöveg_illesztés(Pic_pontszám[n],
                                         QString::number(lista_[n].pont) + QStringLiteral(" pont"));
    }
}

void frm_rekord::megmutat(const QString& A_rekordokat_rögzítő_fájl_neve, const QString& oldalneve)
{
    legfile = A_rekordokat_rögzítő_fájl_neve;
    if (!rekordfájl_betöltés())
        return;
    Module_hasznos::szöveg_illesztés(Label_főcím, oldalneve);
    exec();
}

void frm_rekord::játékosbesorolás(const QString& A_rekordokat_rögzítő_fájl_neve, const QString& oldalneve,
                                  std::int32_t pontszám)
{
    legfile = A_rekordokat_rögzítő_fájl_neve;
    if (!rekordfájl_betöltés())
        return;
    Module_hasznos::szöveg_illesztés(Label_főcím, oldalneve);
    const std::optional<int> hely = rekordok::helyezés(lista_, pontszám);
    // The score earns no place, so neither the name question nor the table appears.
    if (!hely)
        return;

    QString név;
    {
        auto* kérdés = new frm_rekord_névbekérés();
        // The result of the dialog is not looked at: whichever way it is closed, the text in the
        // box counts as the name.
        kérdés->exec();
        // The table shows the name as the file will hold it.
        név = rekordok::egysoros(kérdés->Text_név.text());
        delete kérdés;
    }
    // Insertion comes before painting, so *hely already points at the new entry when its row turns
    // red.
    rekordok::beszúrás(lista_, *hely, {név, pontszám});
    sorok_kiírása(*hely);
    // Can be dereferenced without a test, as rekordfájl_betöltés has already got a path from this
    // same legfile.
    const QString út = *rekordok::útvonal(legfile);
    // A failed save is reported, but the table still opens with the new score, which then exists
    // only in lista_.
    if (!rekordok::mentés(út, lista_))
        hibaüzenet(this, QStringLiteral("A rekordfájl nem írható: %1").arg(út));
    exec();
}

void frm_rekord::mnu_fájl_rekordok_törlése_Click()
{
    QMessageBox kérdés(QMessageBox::Question, kMegerősítés,
                       QStringLiteral("Valóban törölni szeretné a rekordokat?"),
                       QMessageBox::Yes | QMessageBox::No, this);
    // Enter must not delete anything; any answer other than Yes, closing the box included, leaves
    // the records alone.
    kérdés.setDefaultButton(QMessageBox::No);
    kérdés.button(QMessageBox::Yes)->setText(QStringLiteral("&Igen"));
    kérdés.button(QMessageBox::No)->setText(QStringLiteral("&Nem"));
    if (kérdés.exec() != QMessageBox::Yes) {
        QMessageBox::information(this, kMegerősítés, QStringLiteral("Rekordok törlése megszakítva!"));
        return;
    }
    // A list that could not be removed is still the list: the table shows
    // it on, and nothing claims it is gone.
    if (const std::optional<QString> út = rekordok::útvonal(legfile); út && !rekordok::törlés(*út)) {
        hibaüzenet(this, QStringLiteral("A rekordokat nem sikerült törölni: %1").arg(*út));
        return;
    }
    // The file is gone by now, so this creates an empty one and repaints the rows from it.
    rekordfájl_betöltés();
    QMessageBox::information(this, kMegerősítés, QStringLiteral("Rekordok törölve!"));
    bezárás();
}

void frm_rekord::cmd_ok_Click()
{
    bezárás();
}

// Unloads the window when it is the registered instance, and merely hides it otherwise, which also
// ends exec. The callers here make this their last step, so they use no member after an unload.
void frm_rekord::bezárás()
{
    if (windows::loadedSlot<frm_rekord>() == this)
        windows::unload<frm_rekord>();
    else
        hide();
}

// Escape arrives here in a QDialog; it is sent the same way as the Ok button.
void frm_rekord::reject()
{
    bezárás();
}

void frm_rekord::closeEvent(QCloseEvent* e)
{
    // Accepted first, because the event should not be touched once bezárás may have unloaded the
    // window.
    e->accept();
    bezárás();
}
