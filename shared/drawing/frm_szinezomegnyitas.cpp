/*
 * Lets the user pick a stored colouring page from a list beside a preview and puts it on the board
 * that opened the dialog. Each change of row loads the page into one shared picture, and accepting
 * hands over that same picture, so an unreadable page never reaches the board. The preview image
 * is ordered separately and arrives through a callback. The signals are connected before the list
 * is filled, so selecting the first row already loads its preview.
 */
#include "shared/drawing/frm_szinezomegnyitas.h"

#include "shared/core/adatgyoker.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/drawing/szinezolap.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QApplication>

frm_színezőmegnyitás::frm_színezőmegnyitás(frm_rajz& tábla, const windows::Profile& profile)
    : QDialog(&tábla), File1(this), kép(this), cmd_ok(this), cancelbutton(this), tábla_(tábla),
      profile_(profile)
{
    setWindowTitle(QStringLiteral("Forgolin - Rajz - Színező megnyitása"));
    // The inner area holds every control with the 120-twip margin they have
    // at the left and top, so the buttons are never cut off at the bottom.
    windows::setupWindow(this, 2880 + 2655 + 120, 2880 + 495 + 120);
    windows::place(&File1, 120, 120, 2655, 2625);
    windows::place(&kép, 2880, 120, 2655, 2655);
    kép.setAutoFillBackground(true);
    QPalette fehér = kép.palette();
    fehér.setColor(QPalette::Window, Qt::white);
    kép.setPalette(fehér);
    kép.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    windows::place(&cmd_ok, 120, 2880, 2655, 495);
    cmd_ok.setText(QStringLiteral("Színező megnyitása"));
    cmd_ok.setDefault(true);
    windows::place(&cancelbutton, 2880, 2880, 2655, 495);
    cancelbutton.setText(QStringLiteral("Mégsem"));

    connect(&File1, &QListWidget::currentRowChanged, this, [this] { File1_Click(); });
    connect(&File1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
    connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&cancelbutton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    Form_Load();
}

void frm_színezőmegnyitás::Form_Load()
{
    // The same folder the board saves its pages into.
    mappa_ = színezőlap::mappa(adatgyökér());
    const QStringList lapok = mappa_.isEmpty() ? QStringList() : színezőlap::lapok(mappa_);
    File1.addItems(lapok);
    if (lapok.isEmpty()) {
        kép.setText(QStringLiteral("Még nincs egy színező sem.\nA rajztábla „Mentés színezőként” "
                                   "gombjával lehet újat készíteni."));
        kép.setWordWrap(true);
        cmd_ok.setEnabled(false);
    } else {
        File1.setCurrentRow(0);
    }
    Module_hasznos::ablak_formázás(*this, profile_);
}

void frm_színezőmegnyitás::File1_Click()
{
    const QListWidgetItem* elem = File1.currentItem();
    if (!elem)
        return;
    előnézet_ = picture::load(mappa_ + elem->text());
    // Drops the order of the previously selected page, whose image could otherwise arrive late and
    // cover the new choice.
    előnézet_rajza_.giveUp();
    kép.setPixmap({});
    if (előnézet_.isNull()) {
        kép.setText(QStringLiteral("Ez a színező nem olvasható."));
        return;
    }
    // At its own size from the top-left corner, as much of it as the
    // preview shows.
    windows::DrawingOrder rendelés;
    rendelés.picture = windows::drawingOf(előnézet_);
    rendelés.size = előnézet_.naturalSize().boundedTo(kép.size());
    rendelés.background = Qt::white;
    // The target keeps the full natural size while the image is limited to the label, so a large
    // page is cropped, not shrunk: 800 by 600 in a label of 177 by 177 shows its top-left 177 by
    // 177 pixels.
    rendelés.target = QRectF(QPointF(0, 0), QSizeF(előnézet_.naturalSize()));
    előnézet_rajza_.start(std::move(rendelés),
                          [this](QImage rajz) { kép.setPixmap(QPixmap::fromImage(std::move(rajz))); });
}

void frm_színezőmegnyitás::File1_DblClick()
{
    File1_Click();
    cmd_ok_Click();
}

void frm_színezőmegnyitás::cmd_ok_Click()
{
    // Lets waiting events, such as a change of row, take effect before the picture is checked.
    QApplication::processEvents();
    if (előnézet_.isNull())
        return;
    tábla_.kép.háttér_beállítás(előnézet_);
    // Switches on the ban on filling black, so a fill click on a black outline of the page leaves
    // it as it is.
    tábla_.chk_vonalnem.setChecked(true);
    accept();
}

void frm_színezőmegnyitás::CancelButton_Click() { reject(); }
