/*
 * Checks that the family's font start-up wins over the fonts of the desktop. The first test goes
 * through the desktops with startOn, builds each kind of control anew and compares its font with
 * familyFont; the second asks for font names and checks which family Qt resolves them to. Fonts
 * are state of the whole application, so the fixture installs the family's again after each test.
 */
#include "platform/family_fonts.h"
#include "testsupport/desktop_fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Whatever font the desktop handed to Qt, for the whole application or for
// one kind of control as a platform theme does, every control of a window
// shows the forms' own font once the family's start-up has run.
class FamilyFonts : public ::testing::Test {
protected:
    void TearDown() override { form::installFamilyFonts(); }
};

TEST_F(FamilyFonts, EveryKindOfControlShowsTheFormsFontOnAnyDesktop)
{
    // Factories rather than ready widgets: each control is made inside the loop, after startOn, so
    // that its font comes from the state of that desktop.
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> controls[] = {
        {"label", [] { return std::make_unique<QLabel>("Angolul:"); }},
        {"push button", [] { return std::make_unique<QPushButton>("Mégsem"); }},
        {"check box", [] { return std::make_unique<QCheckBox>("Kijelölés megfordítása"); }},
        {"radio button", [] { return std::make_unique<QRadioButton>("Álló"); }},
        {"tool button", [] { return std::make_unique<QToolButton>(); }},
        {"line edit", [] { return std::make_unique<QLineEdit>("macska"); }},
        {"combo box", [] { return std::make_unique<QComboBox>(); }},
        {"list", [] { return std::make_unique<QListWidget>(); }},
        {"menu", [] { return std::make_unique<QMenu>("Fájl"); }},
        {"menu bar", [] { return std::make_unique<QMenuBar>(); }},
        {"status bar", [] { return std::make_unique<QStatusBar>(); }},
        {"message box", [] { return std::make_unique<QMessageBox>(); }},
    };
    // Read once, before the first desktop is set up, so that all of them are measured against the
    // same font.
    const QFont own = form::familyFont();
    for (const testsupport::Desktop& desktop : testsupport::desktops({{1024, 768}})) {
        testsupport::startOn(desktop);
        for (const auto& [name, make] : controls) {
            SCOPED_TRACE(std::string(name) + " on " + desktop.name());
            const std::unique_ptr<QWidget> w = make();
            EXPECT_EQ(w->font().family(), own.family());
            EXPECT_EQ(w->font().pointSizeF(), own.pointSizeF());
            // The font is found as itself, not resolved to the desktop's.
            EXPECT_EQ(QFontInfo(w->font()).family(), "Liberation Sans");
        }
    }
}

TEST_F(FamilyFonts, TheFontsTheWindowsNameAreTheFamilysStandIns)
{
    form::installFamilyFonts();
    // QFont keeps the name it was asked for, while QFontInfo tells the family really matched, so
    // only the latter shows the substitution.
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif", 8)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("Times New Roman", 12)).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(QFont("Times New Roman CE", 12)).family(), "Liberation Serif");
}

} // namespace
