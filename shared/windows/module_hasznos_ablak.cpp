#include "shared/windows/module_hasznos_ablak.h"

#include "platform/form.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/group_box_style.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/single_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace windows {

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const char* const kMeasuringFont = "ozvel_measuring_font";

bool isWhite(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}

void setFontName(QWidget* control, const QString& name)
{
    QFont f = control->font();
    if (f.family() != name) {
        f.setFamily(name);
        control->setFont(f);
    }
}

void setPoints(QWidget* control, int points)
{
    QFont f = control->font();
    f.setPointSize(std::max(1, points));
    control->setFont(f);
}

QWidget* containerOf(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    return parent ? parent : control;
}

// The menu bars a window holds above its client area, in twips.
double menuBarsTwips(const QWidget& window)
{
    double height = 0;
    for (const QMenuBar* menu : window.findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        height += form::pixelsToTwips(menu->sizeHint().height());
    return height;
}

} // namespace

QColor backColor(const QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

namespace {

// The colour is the control's own (set, not inherited) in every state.
bool hasBackColor(const QWidget* control, const QColor& color)
{
    if (!control->autoFillBackground())
        return false;
    const QPalette& p = control->palette();
    const QBrush brush(color);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole r : {QPalette::Window, control->backgroundRole()}) {
            if (!p.isBrushSet(g, r) || p.brush(g, r) != brush)
                return false;
        }
    }
    return true;
}

} // namespace

void setBackColor(QWidget* control, const QColor& color)
{
    // Boards colour their cells afresh for every new task, most of them in
    // the colour they have; a new palette is sent down every child anew.
    if (hasBackColor(control, color))
        return;
    QPalette p = control->palette();
    p.setColor(QPalette::Window, color);
    // Option buttons and check boxes fill their ground in the button colour,
    // not the window colour: without this they stayed grey on a coloured
    // window.
    p.setColor(control->backgroundRole(), color);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

QString captionOf(const QWidget* control)
{
    if (auto label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return control->windowTitle();
}

void setCaption(QWidget* control, const QString& caption)
{
    if (auto label = qobject_cast<QLabel*>(control)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
    } else if (auto button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
    } else if (auto frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(caption);
    } else {
        control->setWindowTitle(caption);
    }
}

namespace {

// The room a control's style leaves its caption: a label's inside, a
// button's contents, a check box's or option button's place beside its box.
QRect captionRoom(const QWidget* control)
{
    // A label's margin is room its text never takes.
    if (auto label = qobject_cast<const QLabel*>(control)) {
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m);
    }
    auto button = qobject_cast<const QAbstractButton*>(control);
    if (!button)
        return control->rect();
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    if (auto push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
    }
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(button)
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(contents, &opt, button);
}

} // namespace

bool captionFits(const QWidget* control, const QString& caption)
{
    const QRect room = captionRoom(control);
    auto label = qobject_cast<const QLabel*>(control);
    const bool wrap = label && label->wordWrap();
    QSize need = control->fontMetrics()
                     .boundingRect(QRect(0, 0, wrap ? room.width() : 1 << 20, 1 << 20),
                                   wrap ? int(Qt::TextWordWrap) : 0, caption)
                     .size();
    auto button = qobject_cast<const QAbstractButton*>(control);
    if (button && !button->icon().isNull())
        need = QSize(need.width() + button->iconSize().width() + 4,
                     std::max(need.height(), button->iconSize().height()));
    return need.width() <= room.width() && need.height() <= room.height();
}

namespace {

void shrinkUntilWhole(QWidget* control, const QString& caption, int smallest)
{
    int points = control->font().pointSize();
    while (points > smallest && !captionFits(control, caption))
        setPoints(control, --points);
}

} // namespace

void shrinkCaptionToFit(QWidget* control, int smallest) { shrinkUntilWhole(control, captionOf(control), smallest); }

QPointF pictureTextPosition(const QString& text, TextSize size, QSizeF inner, bool capitalsSitLower)
{
    const double x = inner.width() / 2 - size.width / 2;
    const bool hasSmallLetters = text.toUpper() != text;
    const double y = (hasSmallLetters || !capitalsSitLower) ? inner.height() / 2 - size.height / 2
                                                            : 0.6 * inner.height() - size.height / 2;
    return {x, y};
}

std::vector<QPointF> haloOffsets(double innerWidth, double outerHeight, const Profile& profile)
{
    std::vector<QPointF> offsets;
    const double r = std::nearbyint(innerWidth / profile.haloRadiusDivisor);
    if (outerHeight <= 0)
        return offsets;
    const double step = profile.haloStepHalfTurn / (outerHeight / profile.haloStepHeight);
    // Angles are counted, not summed, so that the last copy of a full turn
    // is not lost to rounding.
    for (int n = 0; n * step <= profile.haloTurn + 1e-9 && n < 100000; ++n) {
        const double t = n * step;
        offsets.emplace_back(r * std::sin(t), r * std::cos(t));
    }
    return offsets;
}

void drawCaptionedPicture(PictureBox& box, const QString& picturePath, const QString& caption,
                          bool halo, const Profile& profile)
{
    box.Cls();
    box.loadPicture(picturePath);
    const double w = box.scaleWidth();
    const double h = box.scaleHeight();
    QFont f = box.Font;
    f.setFamily(kTimes);
    // A long syllabified name ("fény-ké-pe-ző-gép") may be too wide for a
    // small picture at the rule's first size already; where the look wants
    // names whole, it then takes the largest smaller size that fits.
    const double room = w * profile.namedPictureShare;
    int points = fitPoints(measurer(), f, caption, room, h / 4, FitRule{8, true});
    while (profile.namedPictureWhole && points > 1 && measurer().measure(f, points, caption).width > room)
        --points;
    f.setPointSize(std::max(1, points));
    box.Font = f;
    const TextSize size = measurer().measure(f, std::max(1, points), caption);
    const double x = std::nearbyint(w / 2 - size.width / 2);
    const double y = std::nearbyint(h - size.height);
    box.ForeColor = Qt::white;
    if (halo) {
        std::vector<QPointF> places;
        for (const QPointF& d : haloOffsets(w, placeOf(&box).height, profile))
            places.emplace_back(x + d.x(), y + d.y());
        box.printEach(places, caption);
    } else {
        box.fillRect(x, y, size.width, size.height, Qt::white);
        if (const double d = profile.blockOutlineWiden; d > 0)
            box.drawRect(x - d, y, x + size.width + d, y + size.height, Qt::black);
    }
    box.ForeColor = Qt::black;
    box.print(x, y, caption);
}

} // namespace windows

namespace Module_hasznos {

using namespace windows;

void ablak_formázás(QWidget& ablak, const Profile& profile)
{
    const QSizeF screen = screenTwips();
    const double frameHeight = outerHeight(&ablak) - scaleHeight(&ablak);
    // The menu bar stands above the client area inside the window, so it is
    // centred with it. A window that would still reach under the desktop's
    // panels or below the screen's edge, its caption bar counted, moves into
    // the room they leave: else "Kész" of a tall game is out of reach.
    const double height = outerHeight(&ablak) + menuBarsTwips(ablak);
    const bool captionBar = profile.borderAndCaption || borderOf(&ablak) != BorderStyle::none;
    const double shown = height + (captionBar ? kCaptionBarTwips : 0);
    const QSizeF room = availableScreenTwips();
    const double left = screen.width() / 2 - outerWidth(&ablak) / 2;
    const double top = screen.height() / 2 - profile.raisedByFrameShare * frameHeight - height / 2;
    moveWindow(&ablak, std::clamp(left, 0.0, std::max(0.0, room.width() - outerWidth(&ablak))),
               std::clamp(top, 0.0, std::max(0.0, room.height() - shown)));

    közös::frm_referencia& referencia = window<közös::frm_referencia>();
    ablak.setWindowIcon(referencia.windowIcon());
    setBackColor(&ablak, referencia.backColor());

    if (profile.borderAndCaption) {
        setBorder(&ablak, BorderStyle::fixedDialog);
        if (ablak.isWindow()) {
            // The fixed dialog border takes away resizing, minimising and
            // maximising, not the close box: a window designed without one
            // (its hints chosen, no close hint among them) keeps none.
            const Qt::WindowFlags own = ablak.windowFlags();
            const bool closeBox = !own.testFlag(Qt::CustomizeWindowHint)
                                  || own.testFlag(Qt::WindowCloseButtonHint);
            // A window kept out of the taskbar stays out of it.
            const Qt::WindowType type = ablak.windowType() == Qt::Tool ? Qt::Tool : Qt::Dialog;
            Qt::WindowFlags fixed = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::MSWindowsFixedSizeDialogHint;
            if (closeBox)
                fixed |= Qt::WindowCloseButtonHint;
            if (ablak.windowFlags() != fixed) {
                const bool shown = ablak.isVisible();
                ablak.setWindowFlags(fixed);
                if (shown)
                    ablak.show();
            }
        }
        const QString prefix = referencia.windowTitle();
        if (ablak.windowTitle() != prefix)
            ablak.setWindowTitle(prefix + QStringLiteral(" - ") + ablak.windowTitle());
    }

    const QString fontName =
        profile.controlFontName.isEmpty() ? referencia.fontName() : profile.controlFontName;
    const bool drawingBoard = ablak.objectName() == QLatin1String("frm_rajz");
    const QColor back = backColor(&ablak);
    for (QWidget* c : controls(&ablak)) {
        if (auto* frame = qobject_cast<QGroupBox*>(c)) {
            quickGroupBoxFrame(*frame);
            setBackColor(c, back);
            if (profile.styleFrameAndCheckBoxFonts)
                setFontName(c, fontName);
        } else if (qobject_cast<QCheckBox*>(c)) {
            setBackColor(c, backColor(containerOf(c)));
            if (profile.styleFrameAndCheckBoxFonts)
                setFontName(c, fontName);
        } else if (qobject_cast<QRadioButton*>(c)) {
            setBackColor(c, backColor(containerOf(c)));
        } else if (qobject_cast<QLabel*>(c)) {
            if (drawingBoard)
                continue;
            if (!(c->autoFillBackground() && isWhite(backColor(c))))
                c->setAutoFillBackground(false);
            setFontName(c, fontName);
        } else if (qobject_cast<QPushButton*>(c)) {
            setFontName(c, fontName);
        }
    }
}

void ablak_méretezés(QWidget& ablak, double arány, const Profile& profile)
{
    QList<QWidget*> placed;
    ScaleModel model;
    model.frame = frameOf(borderOf(&ablak));
    model.client = QSizeF(scaleWidth(&ablak), scaleHeight(&ablak));
    if (borderOf(&ablak) != BorderStyle::none)
        model.aboveClient += kCaptionBarTwips;
    model.aboveClient += menuBarsTwips(ablak);
    for (QWidget* c : controls(&ablak)) {
        if (qobject_cast<QMenuBar*>(c))
            continue;
        placed.append(c);
        model.controls.push_back(
            {placeOf(c), profile.comboHeightFixed && qobject_cast<QComboBox*>(c) != nullptr});
    }
    scaleModel(model, arány, screenTwips(), profile.scaling, availableScreenTwips());
    for (qsizetype i = 0; i < placed.size(); ++i)
        place(placed[i], model.controls[std::size_t(i)].place);
    setClientSize(&ablak, model.client.width(), model.client.height());
}

QString szövegként(const QVariant& érték)
{
    switch (érték.typeId()) {
    case QMetaType::QString:
        return érték.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(érték.toDouble(), 'g', 15).trimmed();
    default:
        if (!érték.isValid())
            return QString();
        return érték.toString().trimmed();
    }
}

namespace {

void fitPicture(PictureBox& box, QString& t, const Profile& profile)
{
    box.Cls();
    if (t.isEmpty())
        t = kéne_írni;
    QFont f = box.Font;
    f.setFamily(QStringLiteral("Times New Roman"));
    const double w = box.scaleWidth();
    const double h = box.scaleHeight();
    const int points = fitPoints(measurer(), f, t, w * profile.pictureShare,
                                 h * profile.pictureShare, profile.pictureRule);
    f.setPointSize(std::max(1, points));
    box.Font = f;
    const TextSize size = measurer().measure(f, std::max(1, points), t);
    const QPointF at = pictureTextPosition(t, size, QSizeF(w, h), profile.capitalsSitLower);
    box.print(at.x(), at.y(), t);
    box.Tag = t;
}

void fitCaption(QWidget& control, QString& t, const Profile& profile)
{
    if (t.isEmpty())
        t = captionOf(&control);
    setFontName(&control, QStringLiteral("Times New Roman"));
    const Twips place = placeOf(&control);
    int points = fitPoints(measurer(), control.font(), t, profile.captionShare * place.width,
                           profile.captionShare * place.height, profile.captionRule);
    setPoints(&control, points);
    // The rule takes the first size past nine tenths of the control, which
    // may be a pixel past the whole of a label's inside; a child would read
    // the cut tops of its letters. A size smaller keeps every letter whole,
    // down to the rule's first size.
    if (qobject_cast<QLabel*>(&control))
        shrinkUntilWhole(&control, t, profile.captionRule.startPoints);
    // The window measured in the control's font and keeps it as its own;
    // kept aside, since a Qt window's font would pass to all its controls.
    QFont measuring = control.font();
    control.window()->setProperty(kMeasuringFont, measuring);
    setCaption(&control, t);
}

} // namespace

void szöveg_illesztés(QWidget& vezérlő, QString& szöveg, const Profile& profile)
{
    if (auto box = dynamic_cast<PictureBox*>(&vezérlő)) {
        fitPicture(*box, szöveg, profile);
        return;
    }
    if (qobject_cast<QLabel*>(&vezérlő) || qobject_cast<QAbstractButton*>(&vezérlő)
        || qobject_cast<QGroupBox*>(&vezérlő))
        fitCaption(vezérlő, szöveg, profile);
    // Other controls have no caption to fit; they are left alone.
}

void szöveg_illesztés(QWidget& vezérlő, QVariant& szöveg, const Profile& profile)
{
    QString text = szövegként(szöveg);
    szöveg_illesztés(vezérlő, text, profile);
    if (szöveg.typeId() != QMetaType::QString || szöveg.toString() != text)
        szöveg = text;
}

void szöveg_illesztés(QWidget& vezérlő, const QString& szöveg, const Profile& profile)
{
    QString copy = szöveg;
    szöveg_illesztés(vezérlő, copy, profile);
}

void gombfeliratok_illesztés(QWidget& ablak, const Profile& profile)
{
    for (QWidget* c : controls(&ablak)) {
        if (!qobject_cast<QPushButton*>(c))
            continue;
        szöveg_illesztés(*c, QString(), profile);
        setPoints(c, c->font().pointSize() - profile.buttonPointsOff);
    }
}

void kép_felirattal(PictureBox& doboz, std::int16_t index, bool glória, bool szótagolva,
                    bool angol, const Profile& profile)
{
    if (index == -1 && profile.noPictureClears) {
        doboz.clearPicture();
        doboz.Cls();
        return;
    }
    if (index < 0 || index > utolsó_képindex || std::size_t(index) >= képadatbázis.size())
        return;
    const képadat& adat = képadatbázis[std::size_t(index)];
    const QString& felirat = angol         ? adat[mező_angol]
                             : szótagolva ? adat[mező_szótagolva]
                                          : adat[mező_név];
    drawCaptionedPicture(doboz, adat[mező_kép], felirat, glória, profile);
    doboz.Tag = int(index);
}

} // namespace Module_hasznos
