#include "testsupport/layout_guard.h"

#include "platform/family_fonts.h"
#include "platform/form.h"
#include "shared/windows/group_box_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>

namespace testsupport {

std::ostream& operator<<(std::ostream& out, const LayoutFinding& f)
{
    return out << '[' << f.window.toStdString() << "] " << f.control.toStdString() << ": "
               << f.problem.toStdString() << (f.text.isEmpty() ? "" : " — ") << f.text.toStdString();
}

void PrintTo(const LayoutFinding& f, std::ostream* out)
{
    *out << f;
}

std::string describe(const QList<LayoutFinding>& findings)
{
    std::ostringstream out;
    for (const LayoutFinding& f : findings)
        out << f << '\n';
    return out.str();
}

LayoutExceptions& LayoutExceptions::overlap(const QWidget* a, const QWidget* b, const QString& reason)
{
    Q_ASSERT_X(!reason.isEmpty(), "LayoutExceptions::overlap", "an allowed overlap needs its reason");
    overlaps_.append(Pair{a, b});
    return *this;
}

LayoutExceptions& LayoutExceptions::cut(const QWidget* control, const QString& reason)
{
    Q_ASSERT_X(!reason.isEmpty(), "LayoutExceptions::cut", "an allowed cut needs its reason");
    cuts_.append(control);
    return *this;
}

bool LayoutExceptions::overlapAllowed(const QWidget* a, const QWidget* b) const
{
    for (const Pair& p : overlaps_) {
        const auto matches = [](const QWidget* rule, const QWidget* w) { return !rule || rule == w; };
        if ((matches(p.a, a) && matches(p.b, b)) || (matches(p.a, b) && matches(p.b, a)))
            return true;
    }
    return false;
}

bool LayoutExceptions::cutAllowed(const QWidget* control) const
{
    return cuts_.contains(control) || cuts_.contains(nullptr);
}

QString useFamilyFonts()
{
    QStringList wrong;
    const std::pair<const char*, const char*> expected[] = {{"Times New Roman CE", "Liberation Serif"},
                                                            {"Times New Roman", "Liberation Serif"},
                                                            {"MS Sans Serif", "Liberation Sans"}};
    for (const auto& [named, standIn] : expected) {
        const QString got = QFontInfo(QFont(QString::fromLatin1(named), 12)).family();
        if (got != QLatin1String(standIn))
            wrong << QStringLiteral("%1 resolves to %2, not %3").arg(QLatin1String(named), got, QLatin1String(standIn));
    }
    const QFont own = form::familyFont();
    const QFont application = QApplication::font();
    if (application.family() != own.family() || application.pointSizeF() != own.pointSizeF())
        wrong << QStringLiteral("the application's font is %1 %2 pt, not %3 %4 pt")
                     .arg(application.family())
                     .arg(application.pointSizeF())
                     .arg(own.family())
                     .arg(own.pointSizeF());
    return wrong.join(QStringLiteral("; "));
}

namespace {

QString windowName(const QWidget* window)
{
    if (!window->windowTitle().isEmpty())
        return window->windowTitle();
    if (!window->objectName().isEmpty())
        return window->objectName();
    return QString::fromLatin1(window->metaObject()->className());
}

QString caption(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return {};
}

QString controlName(const QWidget* w, const QWidget* window)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    const QString c = caption(w).simplified();
    if (!c.isEmpty())
        return QStringLiteral("%1 \"%2\"").arg(cls, c);
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(cls).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Buttons take "&" as the mark of their access key and show "&&" as one "&".
QString withoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// Where a control's letters stand when its style draws its text with
// `flags` in `room`, in the control's coordinates: the rows their ink
// takes, found by drawing the text as the style does (an accent above a
// capital or a tail below the line may reach beyond the line's box, and the
// underline of an access key lies below the tails), across the columns of
// its lines. Drawn rather than computed, so that the font's own rounding and
// hinting count. Sideways a letter may reach past its advance (the hook of
// a "j", the serif of a capital) into its neighbour's, as in any line of
// text; the windows that set letters side by side widen their boxes to it
// themselves.
struct TextPlace {
    QRect ink;
};

std::optional<TextPlace> placeText(const QWidget* w, const QRect& room, int flags, const QString& text)
{
    // Room around the control for ink that reaches out of it.
    const int kAround = 32;
    const QRect canvas = w->rect().united(room).adjusted(-kAround, -kAround, kAround, kAround);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(w->logicalDpiY() / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-canvas.topLeft());
        painter.setFont(w->font());
        painter.setPen(Qt::black);
        painter.drawText(room, flags, text);
    }
    // A pixel covered to less than a quarter is the faint edge of a
    // smoothed letter, not a part of it anyone reads.
    const int kInk = 64;
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < kInk)
                continue;
            top = qMin(top, y);
            bottom = y;
            left = qMin(left, x);
            right = qMax(right, x);
        }
    }
    if (bottom < 0)
        return std::nullopt;
    const QRect lines = w->fontMetrics().boundingRect(room, flags, text);
    const QRect ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(canvas.topLeft());
    return TextPlace{QRect(QPoint(qMax(ink.left(), lines.left()), ink.top()),
                           QPoint(qMin(ink.right(), lines.right()), ink.bottom()))};
}

class Guard {
public:
    Guard(const QWidget* window, const LayoutExceptions& exceptions)
        : window_(window), exceptions_(exceptions), windowName_(windowName(window))
    {
    }

    QList<LayoutFinding> run()
    {
        if (const QString fonts = useFamilyFonts(); !fonts.isEmpty())
            findings_.append({windowName_, QStringLiteral("(fonts)"), fonts,
                              QStringLiteral("the family's fonts are not in use")});
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(window_) || insideWindowOtherThanOurs(w))
                continue;
            checkText(w);
        }
        collectPieces(window_, window_->rect());
        checkOverlaps();
        return findings_;
    }

private:
    struct Piece {
        const QWidget* widget;
        QRect visible; // in the window's coordinates, clipped by its ancestors
    };

    bool insideWindowOtherThanOurs(const QWidget* w) const { return w->window() != window_; }

    void add(const QWidget* w, const QString& text, const QString& problem)
    {
        if (!exceptions_.cutAllowed(w))
            findings_.append({windowName_, controlName(w, window_), text, problem});
    }

    static QString sizes(const char* what, int need, int room)
    {
        return QStringLiteral("%1: needs %2 px, has %3 px").arg(QLatin1String(what)).arg(need).arg(room);
    }

    // `framed`: wrapped lines inside a frame's lines, which that pixel of
    // leeway would touch.
    void checkFit(const QWidget* w, const QString& text, QSize need, QSize room, bool framed = false)
    {
        // A text measured in twips and placed with rounded edges may come
        // out a pixel short of its font's full line: that pixel is the
        // line's spacing or the last letter's side bearing, never ink.
        const int kRounding = 1;
        if (need.width() > room.width() + kRounding)
            add(w, text, sizes("text cut (width)", need.width(), room.width()));
        else if (need.height() > room.height() + kRounding)
            add(w, text, sizes("text cut (height)", need.height(), room.height()));
        else if (framed && need.height() > room.height())
            add(w, text, sizes("text on its frame (height)", need.height(), room.height()));
    }

    // The letters themselves get no leeway: a row of ink outside the room
    // the control draws in is a row the child does not see.
    // `across`: whether the width counts too (a line edit scrolls what is
    // typed sideways).
    void checkInk(const QWidget* w, const QString& text, const QRect& ink, const QRect& room, bool across = true)
    {
        const auto rows = [](const char* what, const QRect& ink, const QRect& room) {
            return QStringLiteral("%1: the letters take rows %2 to %3, the room rows %4 to %5")
                .arg(QLatin1String(what))
                .arg(ink.top())
                .arg(ink.bottom())
                .arg(room.top())
                .arg(room.bottom());
        };
        if (ink.top() < room.top() || ink.bottom() > room.bottom())
            add(w, text, rows("letters cut (height)", ink, room));
        else if (across && (ink.left() < room.left() || ink.right() > room.right()))
            add(w, text,
                QStringLiteral("letters cut (width): the letters take columns %1 to %2, the room columns %3 to %4")
                    .arg(ink.left())
                    .arg(ink.right())
                    .arg(room.left())
                    .arg(room.right()));
    }

    // Whether the line check found the text cut already: one finding a
    // control is enough.
    bool reported(const QWidget* w) const
    {
        const QString name = controlName(w, window_);
        return std::any_of(findings_.begin(), findings_.end(),
                           [&](const LayoutFinding& f) { return f.control == name; });
    }

    void checkText(const QWidget* w)
    {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            checkLabel(l);
        else if (const auto* b = qobject_cast<const QPushButton*>(w))
            checkPushButton(b);
        else if (const auto* c = qobject_cast<const QCheckBox*>(w))
            checkIndicatorButton(c, QStyle::SE_CheckBoxContents);
        else if (const auto* r = qobject_cast<const QRadioButton*>(w))
            checkIndicatorButton(r, QStyle::SE_RadioButtonContents);
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            checkLineEdit(e);
        else if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
            checkItems(v);
    }

    void checkLabel(const QLabel* l)
    {
        if (l->text().isEmpty())
            return;
        const QFontMetrics fm = l->fontMetrics();
        QRect room = l->contentsRect();
        const int m = l->margin();
        room.adjust(m, m, -m, -m);
        int indent = l->indent();
        if (indent < 0 && l->frameWidth() > 0)
            indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) {
            const Qt::Alignment a = l->alignment();
            if (a & (Qt::AlignLeft | Qt::AlignRight))
                room.setWidth(room.width() - indent);
            if (a & (Qt::AlignTop | Qt::AlignBottom))
                room.setHeight(room.height() - indent);
        }
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        QSize need;
        if (rich) {
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setDefaultFont(l->font());
            doc.setHtml(l->text());
            if (l->wordWrap()) {
                doc.setTextWidth(room.width());
                need = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
            } else {
                need = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
            }
        } else {
            const QString text = l->buddy() ? withoutMnemonic(l->text()) : l->text();
            const int flags = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
            need = fm.boundingRect(QRect(0, 0, l->wordWrap() ? room.width() : 1 << 20, 1 << 20), flags, text).size();
        }
        // Wrapped lines inside a frame get no leeway: the pixel past the
        // room is the frame's line, and the last line's tails rest on it.
        checkFit(l, l->text(), need, room.size(), l->wordWrap() && l->frameWidth() > 0);
        if (const auto place = labelText(l); place && !reported(l))
            checkInk(l, l->text(), place->ink, l->frameWidth() > 0 ? l->contentsRect() : l->rect());
    }

    // Where a plain label draws its letters, in its own coordinates.
    static std::optional<TextPlace> labelText(const QLabel* l)
    {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return std::nullopt;
        QRect room = l->contentsRect();
        const int m = l->margin();
        room.adjust(m, m, -m, -m);
        const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        // The label's indent, as it reckons it.
        int indent = l->indent();
        if (indent < 0 && l->frameWidth() > 0)
            indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
        if (indent > 0) {
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        int flags = int(align);
        if (l->wordWrap())
            flags |= Qt::TextWordWrap;
        if (l->buddy())
            flags |= Qt::TextShowMnemonic;
        return placeText(l, room, flags, l->text());
    }

    // What a button's label needs beside its icon, one line after another.
    static QSize textBlock(const QFontMetrics& fm, const QString& text, const QIcon& icon, QSize iconSize)
    {
        QSize need = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextShowMnemonic, text).size();
        if (!icon.isNull())
            need = QSize(need.width() + iconSize.width() + 4, qMax(need.height(), iconSize.height()));
        return need;
    }

    static QStyleOptionButton buttonOption(const QAbstractButton* b)
    {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        return opt;
    }

    // The label of a button of any kind in the room its style leaves it.
    void checkButtonText(const QAbstractButton* b, const QRect& room)
    {
        checkFit(b, withoutMnemonic(b->text()), textBlock(b->fontMetrics(), b->text(), b->icon(), b->iconSize()),
                 room.size());
        if (const auto place = buttonText(b); place && !reported(b))
            checkInk(b, withoutMnemonic(b->text()), place->ink, b->rect());
    }

    // Where a button without a picture draws its letters, in its own
    // coordinates: a push button's centred in its contents, a check box's
    // and a radio button's beside the indicator.
    static std::optional<TextPlace> buttonText(const QAbstractButton* b)
    {
        if (b->text().isEmpty() || !b->icon().isNull() || b->property("wordWrap").toBool())
            return std::nullopt;
        const QStyleOptionButton opt = buttonOption(b);
        int flags = Qt::TextShowMnemonic;
        QRect room;
        if (qobject_cast<const QPushButton*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            flags |= Qt::AlignCenter;
        } else if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
            room = b->style()->subElementRect(qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                                                : QStyle::SE_RadioButtonContents,
                                              &opt, b);
            flags |= int(QStyle::visualAlignment(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
        } else {
            return std::nullopt;
        }
        return placeText(b, room, flags, b->text());
    }

    // Where a line edit draws what is typed: its line centred in the
    // contents, clipped to them.
    static std::optional<TextPlace> lineEditText(const QLineEdit* e, const QRect& room)
    {
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            return std::nullopt;
        const QFontMetrics fm = e->fontMetrics();
        const int height = qMax(fm.boundingRect(e->text()).height(), fm.height());
        const int top = room.y() + (room.height() - height + 1) / 2;
        return placeText(e, QRect(room.x(), top, room.width(), height), Qt::AlignLeft | Qt::AlignTop, e->text());
    }

    // Where the text of a control stands, in the window's coordinates;
    // drawn once a control, since each pair of neighbours asks again.
    std::optional<QRect> inkInWindow(const QWidget* w) const
    {
        if (const auto known = inks_.constFind(w); known != inks_.constEnd())
            return *known;
        const std::optional<QRect> ink = drawnInkInWindow(w);
        inks_.insert(w, ink);
        return ink;
    }

    std::optional<QRect> drawnInkInWindow(const QWidget* w) const
    {
        std::optional<TextPlace> place;
        if (!w->isVisible())
            return std::nullopt;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            place = labelText(l);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            place = buttonText(b);
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            place = lineEditText(e, lineEditRoom(e));
        if (!place)
            return std::nullopt;
        return place->ink.translated(w->mapTo(window_, QPoint(0, 0)));
    }

    void checkPushButton(const QPushButton* b)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt = buttonOption(b);
        opt.features = QStyleOptionButton::None;
        if (b->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (b->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        if (b->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (b->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (b->menu())
            room.setWidth(room.width() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b));
        // A button that paints its caption wrapped says so as a label does;
        // its picture stands above the lines.
        if (b->property("wordWrap").toBool()) {
            QSize need = b->fontMetrics()
                             .boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap,
                                           withoutMnemonic(b->text()))
                             .size();
            if (!b->icon().isNull())
                need.setHeight(need.height() + b->iconSize().height() + 2);
            checkFit(b, withoutMnemonic(b->text()), need, room.size());
            return;
        }
        checkButtonText(b, room);
    }

    void checkIndicatorButton(const QAbstractButton* b, QStyle::SubElement contents)
    {
        if (b->text().isEmpty())
            return;
        const QStyleOptionButton opt = buttonOption(b);
        checkButtonText(b, b->style()->subElementRect(contents, &opt, b));
    }

    // A line edit lower than its font shows what is typed without its tops
    // and tails.
    // What is typed is clipped to the contents, less the text margins.
    static QRect lineEditRoom(const QLineEdit* e)
    {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        return e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    }

    void checkLineEdit(const QLineEdit* e)
    {
        const QRect room = lineEditRoom(e);
        const int height = room.height();
        const int need = e->fontMetrics().height();
        const auto place = lineEditText(e, room);
        if (need > height)
            add(e, e->text().isEmpty() ? e->placeholderText() : e->text(), sizes("text cut (height)", need, height));
        else if (place)
            checkInk(e, e->text(), place->ink, room, false);
        // A spin box shows its value, which no one scrolls to read; typed
        // text may run on beyond the box.
        if (need <= height && qobject_cast<const QAbstractSpinBox*>(e->parentWidget())) {
            // The line edit keeps two pixels either side of its text.
            const int width = room.width() - 4;
            const int wide = e->fontMetrics().horizontalAdvance(e->text());
            if (wide > width)
                add(e->parentWidget(), e->text(), sizes("value cut (width)", wide, width));
        }
    }

    void checkItems(const QAbstractItemView* v)
    {
        const QAbstractItemModel* model = v->model();
        if (!model)
            return;
        // The view's own option for its items is protected; a pointer to
        // the member reaches it through the view's own class.
        struct Peek : QAbstractItemView {
            using QAbstractItemView::initViewItemOption;
        };
        QStyleOptionViewItem base;
        (v->*(&Peek::initViewItemOption))(&base);
        const QRect viewport = v->viewport()->rect();
        const bool noSideScroll = v->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        const auto* tree = qobject_cast<const QTreeView*>(v);
        int budget = 20000;
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row, --budget) {
                for (int col = 0; col < model->columnCount(parent); ++col) {
                    const QModelIndex i = model->index(row, col, parent);
                    checkItem(v, base, i, viewport, noSideScroll);
                    if (col == 0 && tree && tree->isExpanded(i))
                        walk(i);
                }
            }
        };
        walk(v->rootIndex());
    }

    void checkItem(const QAbstractItemView* v, const QStyleOptionViewItem& base, const QModelIndex& i,
                   const QRect& viewport, bool noSideScroll)
    {
        const QString text = i.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        QRect rect = v->visualRect(i);
        if (!rect.isValid() || !rect.intersects(viewport))
            return;
        if (noSideScroll && rect.right() > viewport.right())
            rect.setRight(viewport.right());
        QStyleOptionViewItem opt = base;
        opt.rect = rect;
        const QSize need = v->itemDelegateForIndex(i)->sizeHint(opt, i);
        if (need.width() > rect.width())
            add(v, text, sizes("entry cut (width)", need.width(), rect.width()));
        else if (need.height() > rect.height())
            add(v, text, sizes("entry cut (height)", need.height(), rect.height()));
    }

    // Controls whose parts are theirs alone: an overlap inside one is its
    // own business.
    static bool whole(const QWidget* w)
    {
        return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
               qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w) ||
               qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
               qobject_cast<const QToolBar*>(w);
    }

    static bool decoration(const QWidget* w)
    {
        return qobject_cast<const QSizeGrip*>(w) || qobject_cast<const QRubberBand*>(w) ||
               qobject_cast<const QFocusFrame*>(w);
    }

    // What lies inside a parent's border lines: a frame's contents, the
    // contents margins a control keeps as its edge, or a group box's lines
    // where its style draws them. A control that fills its background and
    // reaches onto the lines cuts them. A scroll area's viewport lies
    // inside of itself.
    static QRect insideBorder(const QWidget* parent)
    {
        if (const auto* box = qobject_cast<const QGroupBox*>(parent))
            return windows::groupBoxInside(*box);
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return parent->rect();
        return parent->contentsRect();
    }

    void collectPieces(const QWidget* parent, const QRect& clip)
    {
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || w->isHidden() || decoration(w) || w->size().isEmpty())
                continue;
            // A control wholly outside its parent is not seen at all: that is
            // how a window that grows keeps what its lower part holds.
            if (!parent->rect().contains(w->geometry()) && parent->rect().intersects(w->geometry()))
                add(w, {}, QStringLiteral("runs out of its parent (%1,%2 %3x%4 in %5x%6)")
                               .arg(w->x())
                               .arg(w->y())
                               .arg(w->width())
                               .arg(w->height())
                               .arg(parent->width())
                               .arg(parent->height()));
            else if (const QRect inside = insideBorder(parent);
                     w->autoFillBackground() && inside != parent->rect() && w->geometry().intersects(inside)
                     && !inside.contains(w->geometry()))
                add(w, {}, QStringLiteral("lies on its parent's border (%1,%2 %3x%4, inside the border %5,%6 %7x%8)")
                               .arg(w->x())
                               .arg(w->y())
                               .arg(w->width())
                               .arg(w->height())
                               .arg(inside.x())
                               .arg(inside.y())
                               .arg(inside.width())
                               .arg(inside.height()));
            const QRect visible = QRect(w->mapTo(window_, QPoint(0, 0)), w->size()) & clip;
            if (visible.isEmpty())
                continue;
            pieces_.append({w, visible});
            if (!whole(w))
                collectPieces(w, visible);
        }
    }

    // A panel that holds a control wholly and lies beneath it is its
    // backdrop, as a board is under its pieces; one above it would hide it.
    // Whether `over` is painted after `under`, so above it: of their
    // ancestors that share a parent, the later child.
    static bool paintedAbove(const QWidget* over, const QWidget* under)
    {
        const QWidget* o = over;
        const QWidget* u = under;
        while (o->parentWidget() && !o->parentWidget()->isAncestorOf(u))
            o = o->parentWidget();
        while (u->parentWidget() != o->parentWidget())
            u = u->parentWidget();
        const QObjectList& order = u->parentWidget()->children();
        return order.indexOf(o) > order.indexOf(u);
    }

    static bool backdrop(const Piece& under, const Piece& over)
    {
        return under.visible.contains(over.visible) && paintedAbove(over.widget, under.widget);
    }

    // Whether a control covers what lies beneath it where it stands: its
    // ground, its box or its lines.
    static bool covers(const QWidget* w)
    {
        if (const auto* f = qobject_cast<const QFrame*>(w); f && f->frameShape() != QFrame::NoFrame
                                                            && f->frameWidth() > 0)
            return true;
        return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)
               || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPushButton*>(w)
               || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w)
               || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QProgressBar*>(w);
    }

    // Whether the letters of `text` in `common` are hidden by `other`: it
    // lies above them and covers them, or its own letters run into them.
    bool lettersHidden(const Piece& text, const Piece& other, const QRect& common) const
    {
        const std::optional<QRect> ink = inkInWindow(text.widget);
        if (!ink || !ink->intersects(common))
            return false;
        if (paintedAbove(other.widget, text.widget) && covers(other.widget))
            return true;
        const std::optional<QRect> otherInk = inkInWindow(other.widget);
        return otherInk && otherInk->intersects(*ink & common);
    }

    void checkOverlaps()
    {
        for (qsizetype i = 0; i < pieces_.size(); ++i) {
            for (qsizetype j = i + 1; j < pieces_.size(); ++j) {
                const Piece& a = pieces_[i];
                const Piece& b = pieces_[j];
                if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget) || backdrop(a, b)
                    || backdrop(b, a))
                    continue;
                const QRect common = a.visible & b.visible;
                // Controls the design sets edge to edge share a line or two
                // once their twips are rounded to pixels; that strip may
                // hold no letter of either.
                const int kSeam = 2;
                if (common.isEmpty() || exceptions_.overlapAllowed(a.widget, b.widget))
                    continue;
                if (qMin(common.width(), common.height()) <= kSeam && !lettersHidden(a, b, common)
                    && !lettersHidden(b, a, common))
                    continue;
                findings_.append({windowName_, controlName(a.widget, window_), controlName(b.widget, window_),
                                  QStringLiteral("overlaps by %1x%2 at %3,%4 with")
                                      .arg(common.width())
                                      .arg(common.height())
                                      .arg(common.x())
                                      .arg(common.y())});
            }
        }
    }

    const QWidget* window_;
    const LayoutExceptions& exceptions_;
    QString windowName_;
    QList<LayoutFinding> findings_;
    QList<Piece> pieces_;
    mutable QHash<const QWidget*, std::optional<QRect>> inks_;
};

} // namespace

QList<LayoutFinding> layoutFindings(const QWidget* window, const LayoutExceptions& exceptions)
{
    return Guard(window, exceptions).run();
}

} // namespace testsupport
