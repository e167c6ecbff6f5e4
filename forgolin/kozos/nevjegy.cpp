/*
 * Builds the collection's about box: logo, captions, an etched line and two buttons at fixed
 * places. The constructor creates the controls first and then calls `Form_Load`, which styles the
 * finished window and fills in the title and version. Afterwards only the two buttons act: one
 * accepts the dialog, the other starts the system information.
 */
#include "forgolin/kozos/nevjegy.h"

#include "forgolin/kozos/gyujtemeny.h"
#include "forgolin/kozos/hasznos.h"
#include "platform/picture/picture.h"
#include "platform/settings_store.h"
#include "shared/about/rendszerinformacio.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/taskbar.h"

namespace forgolin {

namespace {

// Gives a caption its parent, text, font and place. Plain text is forced so that a caption with
// markup characters, such as a maker's name from the settings, appears as written.
void felirat(QLabel& l, QWidget* szülő, const QString& szöveg, double left, double top,
             double width, double height)
{
    l.setParent(szülő);
    l.setText(szöveg);
    l.setTextFormat(Qt::PlainText);
    l.setWordWrap(true);
    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(8.25);
    l.setFont(betű);
    windows::place(&l, left, top, width, height);
}

} // namespace

Névjegy::Névjegy(QWidget* szülő)
    : QDialog(szülő, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    windows::setupFixedDialogOutOfTaskbar(*this, 5730, 3555);

    // The controls are members with this box as their Qt parent. Members are destroyed before the
    // QDialog base, so they have left its child list by the time it deletes its children.
    imgLogo.setParent(this);
    windows::place(&imgLogo, 240, 240, 900, 900);
    imgLogo.setFrameShape(QFrame::Box);
    imgLogo.setScaledContents(true);
    const picture::Picture logó = picture::load(főablakkép(QStringLiteral("logó.wmf")));
    // When the logo can't be loaded, the frame stays on the box with no picture in it.
    if (!logó.isNull()) {
        windows::DrawingOrder rendelés;
        rendelés.picture = windows::drawingOf(logó);
        // A metafile is drawn at twice its natural size, so 100 by 80 becomes 200 by 160, and the
        // label scales the image to its own box. Other pictures keep their natural size.
        rendelés.size = logó.isMetafile() ? logó.naturalSize() * 2 : logó.naturalSize();
        rendelés.hints = {};
        logó_.start(std::move(rendelés), [this](QImage kép) { imgLogo.setPixmap(QPixmap::fromImage(std::move(kép))); });
    }

    felirat(lblTitle, this, QString(), 1320, 240, 4245, 480);
    // `felirat` sets 8.25 points, so the larger title size has to come after it.
    QFont cím = lblTitle.font();
    cím.setPointSizeF(18);
    lblTitle.setFont(cím);
    felirat(lblVersion, this, QString(), 1320, 780, 4245, 225);
    felirat(lblDescription[5], this,
            QStringLiteral("Játékos feladatok az olvasási nehézségek kezelésére, az olvasás és a "
                           "nyelv tanítására."),
            1320, 1080, 4245, 450);
    felirat(lblDescription[1], this, QStringLiteral("Készítette:"), 1320, 1620, 4245, 225);
    felirat(lblDescription[2], this, készítő(), 1320, 1860, 4245, 225);
    felirat(lblDescription[3], this, QStringLiteral("Telefon: nincs megadva"), 1320, 2100, 4245, 225);
    felirat(lblDescription[4], this, QStringLiteral("Cím: nincs megadva"), 1320, 2340, 4245, 225);
    // The etched line: grey over white.
    for (std::size_t i = 0; i < Line1.size(); ++i) {
        Line1[i].setParent(this);
        Line1[i].setFrameShape(QFrame::NoFrame);
        // The strips lie at 2640 and 2655, each 15 high, so they touch without a gap or an
        // overlap.
        windows::place(&Line1[i], 120, 2640 + 15 * double(i), 5490, 15);
        windows::setBackColor(&Line1[i], i == 0 ? QColor(128, 128, 128) : QColor(Qt::white));
    }
    felirat(Label1, this,
            QStringLiteral("A program szabadon másolható és használható a gyermekek fejlesztésére."),
            240, 2760, 3855, 600);

    cmdOK.setParent(this);
    cmdOK.setText(QStringLiteral("OK"));
    windows::place(&cmdOK, 4245, 2760, 1260, 345);
    cmdOK.setDefault(true);
    cmdSysInfo.setParent(this);
    cmdSysInfo.setText(QStringLiteral("&System Info..."));
    windows::place(&cmdSysInfo, 4245, 3150, 1260, 345);
    connect(&cmdOK, &QPushButton::clicked, this, &Névjegy::cmdOK_Click);
    connect(&cmdSysInfo, &QPushButton::clicked, this, &Névjegy::cmdSysInfo_Click);

    // Must stay last: the styling and the caption fitting need the controls and the button texts
    // in place.
    Form_Load();
}

void Névjegy::Form_Load()
{
    ablak_formázás(*this);
    gombfeliratok_illesztése(*this);
    setWindowTitle(QStringLiteral("Névjegy: Forgolin"));
    lblVersion.setText(verziófelirat(kFőszám, kAlszám));
    lblTitle.setText(QStringLiteral("Forgolin"));
}

// OK is the cancel button too: Esc closes the box the same way.
void Névjegy::cmdOK_Click() { accept(); }

// The title is read at the click, so it is the one `Form_Load` has set.
void Névjegy::cmdSysInfo_Click() { névjegy::StartSysInfo(this, windowTitle()); }

// For 2 and 5 the result is "2.5 verzió".
QString Névjegy::verziófelirat(int főszám, int alszám)
{
    return QStringLiteral("%1.%2 verzió").arg(főszám).arg(alszám);
}

// The constructor asks for this once, so a name stored later shows only in a newly built box.
QString Névjegy::készítő()
{
    return settings_store::value(QStringLiteral("forgolin"), QStringLiteral("Options"),
                                 QStringLiteral("Maker Name"), QStringLiteral("Lomirka"));
}

} // namespace forgolin
