#include "platform/family_fonts.h"

#include "platform/form.h"

#include <QApplication>

namespace form {

QFont familyFont()
{
    // The stand-in by its own name: the font is found at once, without a
    // search for the family the forms name, which no Linux machine has.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    return font;
}

void installFamilyFonts()
{
    installFontSubstitutes();
    const QFont font = familyFont();
    // Set explicitly, the application's font is kept when the desktop's
    // settings change while the program runs.
    QApplication::setFont(font);
    // The classes a platform theme (KDE's, say) may give fonts of their own,
    // each of which would win over the application's.
    static const char* const themed[] = {
        "QMenu",      "QMenuBar",          "QMenuItem",   "QMessageBox",    "QLabel",         "QTipLabel",
        "QTitleBar",  "QStatusBar",        "QMdiSubWindowTitleBar",         "QDockWidgetTitle",
        "QPushButton", "QCheckBox",        "QRadioButton", "QToolButton",   "QAbstractItemView",
        "QListView",  "QHeaderView",       "QListBox",    "QComboMenuItem", "QComboLineEdit", "QSmallFont",
        "QMiniFont"};
    for (const char* className : themed)
        QApplication::setFont(font, className);
}

} // namespace form
