#include "forgolin/kozos/szoveguzenet.h"

#include "forgolin/kozos/hasznos.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QEvent>
#include <QStringList>

namespace forgolin {

namespace {

// The label wraps its words at its own width and grows downwards; this
// measures a text the way it then stands.
class Tördelve : public windows::FontMeasurer {
public:
    explicit Tördelve(double szélesség) : szélesség_(szélesség) {}

    windows::TextSize measure(const QFont& font, int points, const QString& text) override
    {
        windows::FontMeasurer& m = windows::measurer();
        QStringList sorok;
        for (const QString& bekezdés : text.split(QLatin1Char('\n'))) {
            QString sor;
            for (const QString& szó : bekezdés.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString próba = sor.isEmpty() ? szó : sor + QLatin1Char(' ') + szó;
                if (!sor.isEmpty() && m.measure(font, points, próba).width > szélesség_) {
                    sorok << sor;
                    sor = szó;
                } else {
                    sor = próba;
                }
            }
            sorok << sor;
        }
        return m.measure(font, points, sorok.join(QLatin1Char('\n')));
    }

private:
    double szélesség_;
};

} // namespace

szövegüzenet::szövegüzenet() : szöveg(this), Command1(this)
{
    setWindowTitle(QStringLiteral("Forgolin Üzenet"));
    windows::setupFixedDialogOutOfTaskbar(*this, 6090, 4065);
    windows::place(&szöveg, 120, 120, 5730, 2415);
    szöveg.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    szöveg.setWordWrap(true);
    szöveg.setTextFormat(Qt::PlainText);
    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSize(12);
    szöveg.setFont(betű);
    szöveg.installEventFilter(this);
    windows::place(&Command1, 2160, 3000, 1695, 495);
    Command1.setText(QStringLiteral("Ok"));
    Command1.setDefault(true);
    connect(&Command1, &QPushButton::clicked, this, &szövegüzenet::Command1_Click);
    Form_Load();
}

void szövegüzenet::Form_Load()
{
    ablak_méretezés(*this, 0.6);
    ablak_formázás(*this);
    gombfeliratok_illesztése(*this);
}

void szövegüzenet::szöveg_Change()
{
    const windows::Twips hely = windows::placeOf(&szöveg);
    const windows::Twips gomb = windows::placeOf(&Command1);
    Tördelve mérő(hely.width);
    // The label must end more than 60 twips above the button and be no
    // wider than the inner width less 240; the shared fitter keeps the
    // growth bounded however short the text.
    const double legszélesebb = windows::scaleWidth(this) - 240;
    const double legmagasabb = gomb.top - 60 - hely.top - 0.001;
    const int pont = std::max(1, windows::fitPoints(mérő, szöveg.font(), szöveg.text(), legszélesebb,
                                                    legmagasabb, windows::FitRule{8, true}));
    QFont f = szöveg.font();
    f.setPointSize(pont);
    szöveg.setFont(f);
    // The label sizes itself to its text.
    const windows::TextSize méret = mérő.measure(f, pont, szöveg.text());
    windows::place(&szöveg, hely.left, hely.top, hely.width, méret.height);
}

void szövegüzenet::szöveg_Click() { szöveg_Change(); }

void szövegüzenet::Command1_Click()
{
    hide();
    windows::unload<szövegüzenet>();
}

bool szövegüzenet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &szöveg && event->type() == QEvent::MouseButtonRelease)
        szöveg_Click();
    return windows::ClosesAsOkDialog::eventFilter(watched, event);
}

void szövegüzenet::megjelenítés(const QString& szöveg)
{
    szövegüzenet& w = windows::window<szövegüzenet>();
    w.szöveg.setText(szöveg);
    w.szöveg_Change();
    w.exec();
}

} // namespace forgolin
