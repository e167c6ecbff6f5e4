/*
 * Checks the layout guard by building small windows of known geometry and comparing what
 * layoutFindings reports with what was built in. One test expects no finding from a sound window,
 * a parameterised one expects exactly one from each Fault row, and two more cover listed
 * exceptions and controls that do not count. They share the fixture's window: SetUp gives it fonts
 * and a size, the test adds controls with put, and shownFindings shows it and runs the guard.
 * Controls must be put before that call, as Qt shows existing children along with their parent but
 * not those added later.
 */
#include "testsupport/layout_guard.h"

#include "shared/windows/group_box_style.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::layoutFindings;
using testsupport::LayoutExceptions;

// A small window as a game would lay one out: fixed places, the family's
// fonts.
class LayoutGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Text widths depend on the fonts, so any answer but an empty string ends the set-up here,
        // and GoogleTest then skips the test's body.
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        window.setWindowTitle("Próbaablak");
        window.setFont(QFont("MS Sans Serif", 10));
        window.resize(400, 300);
    }

public:
    // The window is passed as the last constructor argument, so it becomes the parent and deletes
    // the control; the rectangle is in the window's coordinates. Public, because the builders of
    // the Fault rows call it from outside the class.
    template <class W, class... Args>
    W* put(QRect where, Args&&... args)
    {
        auto* w = new W(std::forward<Args>(args)..., &window);
        w->setGeometry(where);
        return w;
    }
    QList<testsupport::LayoutFinding> shownFindings(const LayoutExceptions& e = {})
    {
        window.show();
        return layoutFindings(&window, e);
    }

    QWidget window;
};

TEST_F(LayoutGuard, AWindowWhoseTextsFitAndWhoseControlsStandApartPasses)
{
    put<QLabel>({10, 10, 200, 24}, "Angol szó:");
    put<QPushButton>({10, 40, 120, 30}, "&Mégsem");
    put<QCheckBox>({10, 80, 200, 24}, "Félkövér");
    put<QRadioButton>({10, 110, 200, 24}, "Álló");
    put<QLineEdit>({10, 140, 200, 26}, "gyümölcs");
    put<QSpinBox>({140, 40, 70, 26})->setValue(14);
    auto* list = put<QListWidget>({220, 10, 170, 150});
    list->addItems({"alma", "körte", "szilva"});
    auto* wrapped = put<QLabel>({10, 180, 200, 60}, "Egy hosszabb mondat, amely két sorba tördelve is kifér.");
    wrapped->setWordWrap(true);
    // A board beneath its pieces is their backdrop.
    auto* board = put<QWidget>({120, 245, 90, 50});
    // Lies wholly inside the board (x 120 to 209, y 245 to 294) and is made after it, so it is
    // stacked above it.
    put<QLabel>({125, 250, 60, 20}, "bábu");
    (void)board;
    // Controls set edge to edge share a rounded line: no overlap either.
    put<QLabel>({10, 250, 100, 21}, "felső");
    // The label above covers rows 250 to 270 and this one starts at 269, so they share two rows.
    // That passes because no letter of "felső" reaches down into them;
    // TailUnderTheSeamOfTheControlBelow is the failing counterpart.
    put<QLabel>({10, 269, 100, 21}, "alsó");
    // A frame holding its own controls is no overlap.
    auto* frame = put<QWidget>({220, 170, 170, 100});
    (new QPushButton("Kész", frame))->setGeometry(10, 10, 100, 30);
    // A button that says it wraps its caption is read line by line.
    window.resize(400, 380);
    // Rows 300 to 369 lie inside the window only after the resize to 380. The same caption at the
    // same width must fail in WrappedButtonTooLowForItsLines, where the button is 30 pixels high
    // instead of 70.
    put<QPushButton>({10, 300, 120, 70}, "Hozzáadás a gratuláló hangok listájához")
        ->setProperty("wordWrap", true);

    const auto findings = shownFindings();
    EXPECT_TRUE(findings.empty()) << testsupport::describe(findings);
}

// Each row builds one fault into the window; the guard must name the
// control, the text and the kind of fault.
struct Fault {
    // Ends up in the test's name, so it must be unique among the rows and hold only ASCII letters,
    // digits and underscores.
    const char* name;
    std::function<void(LayoutGuard&)> build;
    const char* control;
    // Compared whole, while control and problem need only be contained in the finding. A button's
    // text comes without its mnemonic sign ("&Nyomtat" gives "Nyomtat"), an overlap puts the other
    // control here, and the faults about a parent's border or edge leave it empty.
    const char* text;
    const char* problem;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// the raw bytes of the struct.
void PrintTo(const Fault& f, std::ostream* out)
{
    *out << f.name;
}

class LayoutGuardFaults : public LayoutGuard, public ::testing::WithParamInterface<Fault> {};

TEST_P(LayoutGuardFaults, IsReportedWithWindowControlAndText)
{
    GetParam().build(*this);
    const auto findings = shownFindings();
    // Exactly one: a row that trips a second check as well fails too, and the assertion stops the
    // test before findings[0] is read from an empty list.
    ASSERT_EQ(findings.size(), 1) << testsupport::describe(findings);
    EXPECT_EQ(findings[0].window, "Próbaablak");
    EXPECT_TRUE(findings[0].control.contains(QString::fromUtf8(GetParam().control))) << findings[0].control.toStdString();
    EXPECT_EQ(findings[0].text, QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(findings[0].problem.contains(GetParam().problem)) << findings[0].problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutGuardFaults,
    ::testing::Values(
        Fault{"CutLabel", [](LayoutGuard& t) { t.put<QLabel>(QRect(10, 10, 40, 24), "Nyomtatás"); },
              "QLabel \"Nyomtatás\"", "Nyomtatás", "text cut (width)"},
        Fault{"LowLabel", [](LayoutGuard& t) { t.put<QLabel>(QRect(10, 10, 200, 6), "alma"); }, "QLabel", "alma",
              "text cut (height)"},
        Fault{"WrappedLabelTooLow",
              [](LayoutGuard& t) {
                  t.put<QLabel>(QRect(10, 10, 80, 20), "Egy hosszú mondat több sorba tördelve")->setWordWrap(true);
              },
              "QLabel", "Egy hosszú mondat több sorba tördelve", "text cut (height)"},
        Fault{"WrappedLinesOnTheirFrame",
              [](LayoutGuard& t) {
                  // One pixel lower than its lines: leeway enough for an
                  // open label, but in a frame that pixel is the frame's.
                  const QString mondat = QStringLiteral("Erős szagú, gerezdekből álló fehér zöldség.");
                  auto* l = t.put<QLabel>(QRect(10, 10, 120, 100), mondat);
                  l->setFrameShape(QFrame::Box);
                  l->setWordWrap(true);
                  const int sorok =
                      l->fontMetrics()
                          .boundingRect(QRect(0, 0, l->contentsRect().width(), 1 << 20), Qt::TextWordWrap, mondat)
                          .height();
                  l->resize(120, sorok + 2 * l->frameWidth() - 1);
              },
              "QLabel", "Erős szagú, gerezdekből álló fehér zöldség.", "text on its frame (height)"},
        Fault{"AccentAboveItsLinesRoom",
              [](LayoutGuard& t) {
                  // As high as its line, set at the top: the line fits, but
                  // the accent over the capital stands above it.
                  auto* l = t.put<QLabel>(QRect(10, 10, 200, 20), "Ágy");
                  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                  l->setFont(QFont("MS Sans Serif", 12));
                  const QFontMetrics fm = l->fontMetrics();
                  // Tops are negative above the baseline, so this confirms that the accent rises
                  // past the font's ascent; in a font where it did not, the row would build no
                  // fault.
                  EXPECT_LT(fm.tightBoundingRect("Á").top(), -fm.ascent());
                  l->resize(200, fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, "Ágy").height());
              },
              "QLabel \"Ágy\"", "Ágy", "letters cut (height)"},
        Fault{"TailUnderTheSeamOfTheControlBelow",
              [](LayoutGuard& t) {
                  // Edge to edge but for the two-pixel seam, which holds
                  // the tail of the g.
                  auto* l = t.put<QLabel>(QRect(10, 10, 200, 20), "Angolul:");
                  l->resize(200, l->fontMetrics().height());
                  // bottom() is the last row inside the label, so starting one above it shares two
                  // rows: a label 20 high covers rows 10 to 29 and the edit begins at 28. Both are
                  // 200 wide from x 10, hence 200x2.
                  t.put<QLineEdit>(QRect(10, l->geometry().bottom() - 1, 200, 24))->setObjectName("szó");
              },
              "QLabel \"Angolul:\"", "szó", "overlaps by 200x2"},
        Fault{"CutButton", [](LayoutGuard& t) { t.put<QPushButton>(QRect(10, 10, 40, 30), "&Nyomtat"); },
              "QPushButton \"&Nyomtat\"", "Nyomtat", "text cut (width)"},
        Fault{"WrappedButtonTooLowForItsLines",
              [](LayoutGuard& t) {
                  t.put<QPushButton>(QRect(10, 10, 120, 30), "Hozzáadás a gratuláló hangok listájához")
                      ->setProperty("wordWrap", true);
              },
              "QPushButton", "Hozzáadás a gratuláló hangok listájához", "text cut (height)"},
        Fault{"CheckBoxTextUnderItsIndicator",
              [](LayoutGuard& t) { t.put<QCheckBox>(QRect(10, 10, 60, 24), "Félkövér"); }, "QCheckBox", "Félkövér",
              "text cut (width)"},
        Fault{"RadioTooNarrow", [](LayoutGuard& t) { t.put<QRadioButton>(QRect(10, 10, 50, 24), "Fekvő"); },
              "QRadioButton", "Fekvő", "text cut (width)"},
        Fault{"ListColumnsTooNarrow",
              [](LayoutGuard& t) {
                  auto* l = t.put<QListWidget>(QRect(10, 10, 300, 100));
                  l->setObjectName("szószedet");
                  l->setFlow(QListView::TopToBottom);
                  l->setWrapping(true);
                  // The grid gives each entry a cell of 30 by 20 whatever its text needs, so the
                  // cell cuts the word although the list is 300 wide.
                  l->setGridSize(QSize(30, 20));
                  l->addItem("caterpillar");
              },
              "szószedet", "caterpillar", "entry cut (width)"},
        Fault{"TreeColumnTooNarrow",
              [](LayoutGuard& t) {
                  auto* v = t.put<QTreeWidget>(QRect(10, 10, 300, 100));
                  v->setColumnCount(2);
                  v->setColumnWidth(0, 40);
                  v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                  v->addTopLevelItem(new QTreeWidgetItem(QStringList{"hernyó, lepkehernyó"}));
              },
              "QTreeWidget", "hernyó, lepkehernyó", "entry cut (width)"},
        Fault{"LineEditLowerThanItsFont",
              [](LayoutGuard& t) {
                  auto* e = t.put<QLineEdit>(QRect(10, 10, 200, 24), "gyík");
                  e->setFont(QFont("Times New Roman", 24));
              },
              "QLineEdit \"gyík\"", "gyík", "text cut (height)"},
        Fault{"SpinBoxTooNarrowForItsValue",
              [](LayoutGuard& t) {
                  auto* s = t.put<QSpinBox>(QRect(10, 10, 30, 24));
                  // Must come before the value: a spin box clamps to its maximum, 99 by default,
                  // and would hold 99 instead of 12345.
                  s->setRange(0, 100000);
                  s->setValue(12345);
              },
              "QSpinBox", "12345", "value cut (width)"},
        Fault{"Overlap",
              [](LayoutGuard& t) {
                  t.put<QPushButton>(QRect(10, 10, 100, 30), "Nyomtat");
                  // The button ends before x 110 and y 40, and the label starts at 50 and 20, so
                  // they share 60 columns and 20 rows.
                  t.put<QLabel>(QRect(50, 20, 100, 30), "minta");
              },
              "QPushButton \"Nyomtat\"", "QLabel \"minta\"", "overlaps by 60x20"},
        Fault{"PanelAboveTheControlItHolds",
              [](LayoutGuard& t) {
                  t.put<QLabel>(QRect(20, 20, 60, 24), "bábu");
                  // Made after the label and so stacked above it. The board in the passing test is
                  // made before its label; the order alone turns a backdrop into a fault.
                  t.put<QWidget>(QRect(10, 10, 100, 100))->setObjectName("tábla");
              },
              "bábu", "tábla", "overlaps by"},
        Fault{"FilledControlOnItsParentsBorder",
              [](LayoutGuard& t) {
                  // A letter box one pixel lower than the strip's inside.
                  auto* sáv = t.put<QFrame>(QRect(10, 10, 200, 40));
                  sáv->setFrameStyle(QFrame::Box | QFrame::Plain);
                  sáv->setLineWidth(2);
                  auto* betű = new QWidget(sáv);
                  betű->setObjectName("betű");
                  betű->setAutoFillBackground(true);
                  // With a border of 2, the inside of the 40-pixel strip is rows 2 to 37. A box 37
                  // high starting at row 2 ends on row 38, the first row of the lower border.
                  betű->setGeometry(20, 2, 30, 37);
              },
              "betű", "", "lies on its parent's border"},
        Fault{"FilledControlOnAGroupBoxsTopLine",
              [](LayoutGuard& t) {
                  // Set in pixels past the placing rule, a row onto the
                  // line the title stands on.
                  auto* doboz = t.put<QGroupBox>(QRect(10, 10, 240, 90), "Nyelv");
                  auto* jelölő = new QCheckBox("Magyar", doboz);
                  jelölő->setObjectName("jelölő");
                  jelölő->setAutoFillBackground(true);
                  jelölő->setGeometry(8, windows::groupBoxInside(*doboz).top() - 1, 120, 24);
              },
              "jelölő", "", "lies on its parent's border"},
        Fault{"RunsOutOfItsParent", [](LayoutGuard& t) { t.put<QPushButton>(QRect(350, 10, 100, 30), "Kész"); },
              "QPushButton \"Kész\"", "", "runs out of its parent"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

TEST_F(LayoutGuard, ListedExceptionsPassAndOthersStillFail)
{
    auto* picture = put<QWidget>({10, 10, 200, 100});
    auto* caption = put<QLabel>({150, 20, 100, 24}, "Felirat a képen");
    auto* button = put<QPushButton>({150, 80, 100, 30}, "Tovább");
    auto* tight = put<QLabel>({10, 200, 20, 24}, "Levágott");

    // The picture, ending at x 209 and y 109, shares room with the caption and with the button,
    // which both start at x 150; the third finding is the label only 20 pixels wide.
    const auto before = shownFindings();
    EXPECT_EQ(before.size(), 3) << testsupport::describe(before);

    LayoutExceptions e;
    // The overlap exception holds for this pair only, so the button on the same picture must still
    // be reported.
    e.overlap(picture, caption, "the caption is written on the picture")
        .cut(tight, "shows only its start on purpose");
    const auto after = layoutFindings(&window, e);
    ASSERT_EQ(after.size(), 1) << testsupport::describe(after);
    // An overlap names one control in control and the other in text; either place will do for the
    // button.
    EXPECT_TRUE(after[0].text.contains("Tovább") || after[0].control.contains("Tovább"));
    EXPECT_FALSE(button->geometry().intersected(picture->geometry()).isEmpty());
}

TEST_F(LayoutGuard, HiddenControlsOtherWindowsAndWhatLiesBeyondTheEdgeAreNotLookedAt)
{
    put<QLabel>({10, 10, 20, 24}, "Elrejtett hosszú felirat")->hide();
    // Below the edge of a window kept short until its lower part is needed.
    put<QPushButton>({10, 320, 100, 30}, "Módosít");
    // Overlaps the button before it from x 50 to 109, but both start 20 rows below the 300-pixel
    // window, so not even the overlap is reported.
    put<QPushButton>({50, 320, 100, 30}, "Töröl");
    // The Qt::Dialog flag makes this a window of its own despite its parent, so the cut label in
    // it does not belong to the window under test.
    auto* dialog = new QWidget(&window, Qt::Dialog);
    (new QLabel("Másik ablak hosszú felirata", dialog))->setGeometry(0, 0, 10, 10);
    const auto findings = shownFindings();
    EXPECT_TRUE(findings.empty()) << testsupport::describe(findings);
}

} // namespace
