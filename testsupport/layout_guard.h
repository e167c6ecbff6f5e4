#pragma once

#include <QList>
#include <QString>
#include <iosfwd>
#include <string>

class QWidget;

// Looks at a shown window as a child would: every caption, every list entry
// must be readable whole, and no control may lie over another. Written for
// the offscreen platform at a window's design size, so that a window whose
// text is cut or whose controls pile up fails its test instead of reaching
// a user. In a test:
//     ASSERT_EQ(testsupport::useFamilyFonts(), "");   // before the window is built
//     window.show();
//     const auto f = testsupport::layoutFindings(&window, exceptions);
//     EXPECT_TRUE(f.isEmpty()) << testsupport::describe(f);
namespace testsupport {

struct LayoutFinding {
    QString window;  // the top-level window's caption (or its name)
    QString control; // objectName, or class and caption, of the control
    QString text;    // the text that does not fit, or the other control
    QString problem; // what is wrong, with the sizes measured
};

std::ostream& operator<<(std::ostream& out, const LayoutFinding& f);
void PrintTo(const LayoutFinding& f, std::ostream* out);
// One finding a line, for a test's failure message.
std::string describe(const QList<LayoutFinding>& findings);

// Overlaps and cuts a window means to have, each with the reason it is
// right. A null control stands for any control.
class LayoutExceptions {
public:
    LayoutExceptions& overlap(const QWidget* a, const QWidget* b, const QString& reason);
    LayoutExceptions& cut(const QWidget* control, const QString& reason);

    bool overlapAllowed(const QWidget* a, const QWidget* b) const;
    bool cutAllowed(const QWidget* control) const;

private:
    struct Pair {
        const QWidget* a;
        const QWidget* b;
    };
    QList<Pair> overlaps_;
    QList<const QWidget*> cuts_;
};

// Whether the family's fonts are in use as the programs' start-up leaves
// them (every test's main runs it): the stand-ins answer for the fonts the
// windows name, and the application's font is the forms' own. Empty when
// they are; otherwise says which font resolves to what, since every
// measure the guard takes would then be of a font no program shows.
QString useFamilyFonts();

// Every text of a label, push button, check box, radio button or item-view
// entry wider (or taller) than the room its control gives it, by its lines
// with a pixel of leeway for rounding, and by the ink of its letters
// (accents over capitals, tails, the underline of an access key) with none
// (a push button
// with a true "wordWrap" property measured as wrapped lines under its
// picture; a framed label's wrapped lines without the pixel of leeway, which
// would lie on the frame); every line
// edit too low for its font; every control that runs partly out of its
// parent (one wholly outside is not seen, and not judged); every control
// that fills its ground over its parent's border (a frame's line, a picture
// box's edge, kept as contents margins, or a group box's lines where its
// style draws them); every two visible
// controls that overlap by more than the two-pixel seam of controls set edge
// to edge, or by a seam that holds a letter of either, unless one holds the
// other.
// `window` must be shown (or at least laid out) at the size to judge.
QList<LayoutFinding> layoutFindings(const QWidget* window, const LayoutExceptions& exceptions = {});

} // namespace testsupport
