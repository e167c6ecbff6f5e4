#include "forgolin/kozos/szoveguzenet.h"

#include "forgolin/kozos/hasznos.h"
#include "platform/form.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QEvent>
#include <QFontMetrics>

namespace forgolin {

namespace {

// The label wraps its words at its own width and grows downwards: a text is
// measured here exactly as the label lays it out and paints it, line breaks,
// line spacing and a word too long for a line included, so that the size
// chosen is one at which every line really stands above the button.
class Tördelve : public windows::FontMeasurer {
public:
    explicit Tördelve(const QLabel& címke) : címke_(címke) {}

    windows::TextSize measure(const QFont& font, int points, const QString& text) override
    {
        QFont f = font;
        f.setPointSize(points);
        const QSize tér = képpontban(f, text);
        return {double(form::pixelsToTwips(tér.width())), double(form::pixelsToTwips(tér.height()))};
    }
    QSize képpontban(const QFont& font, const QString& text) const
    {
        return QFontMetrics(font, &címke_)
            .boundingRect(QRect(0, 0, címke_.width(), 1 << 20), int(címke_.alignment()) | Qt::TextWordWrap, text)
            .size();
    }

private:
    const QLabel& címke_;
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
    // The games end lines with a lone CR (character 13), which the label
    // would show as a blank: every line end the family knows becomes one.
    const QString sorokkal = windows::textLines(szöveg.text()).join(QLatin1Char('\n'));
    if (sorokkal != szöveg.text())
        szöveg.setText(sorokkal);
    const windows::Twips hely = windows::placeOf(&szöveg);
    Tördelve mérő(szöveg);
    // The label must end more than 60 twips above the button and be no
    // wider than the inner width less 240 (nor than itself: a word longer
    // than a line would be cut at its sides); the shared fitter keeps the
    // growth bounded however short the text. Measured in whole pixels, as
    // the label and the button stand on the screen.
    const double legszélesebb =
        std::min(windows::scaleWidth(this) - 240, double(form::pixelsToTwips(szöveg.width())));
    const double legmagasabb =
        form::pixelsToTwips(Command1.y() - szöveg.y()) - 60 - 0.001;
    const int pont = std::max(1, windows::fitPoints(mérő, szöveg.font(), szöveg.text(), legszélesebb,
                                                    legmagasabb, windows::FitRule{8, true}));
    QFont f = szöveg.font();
    f.setPointSize(pont);
    szöveg.setFont(f);
    // The label sizes itself to its text, to the pixel.
    const QSize méret = mérő.képpontban(f, szöveg.text());
    windows::place(&szöveg, hely.left, hely.top, hely.width, form::pixelsToTwips(méret.height()));
    szöveg.resize(szöveg.width(), méret.height());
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
