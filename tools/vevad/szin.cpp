#include "tools/vevad/szin.h"

#include <QApplication>
#include <QPalette>
#include <optional>

namespace vevad {

namespace {

// The system colour indices that have a counterpart in a Qt palette.
std::optional<QPalette::ColorRole> szerep(int index)
{
    switch (index) {
    case 0: return QPalette::Mid;              // scroll bar
    case 1: return QPalette::Dark;             // desktop
    case 2: return QPalette::Highlight;        // active caption
    case 3: return QPalette::Mid;              // inactive caption
    case 4: return QPalette::Window;           // menu
    case 5: return QPalette::Base;             // window
    case 6: return QPalette::Shadow;           // window frame
    case 7: return QPalette::WindowText;       // menu text
    case 8: return QPalette::Text;             // window text
    case 9: return QPalette::HighlightedText;  // caption text
    case 10:
    case 11: return QPalette::Button;          // borders
    case 12: return QPalette::Dark;            // application workspace
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;          // button face
    case 16: return QPalette::Dark;            // button shadow
    case 17: return QPalette::PlaceholderText; // grey text
    case 18: return QPalette::ButtonText;
    case 19: return QPalette::WindowText;      // inactive caption text
    case 20: return QPalette::Light;           // button highlight
    case 21: return QPalette::Shadow;          // dark 3-D shadow
    case 22: return QPalette::Midlight;        // 3-D light
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return std::nullopt;
    }
}

} // namespace

QColor színérték(qint32 kód)
{
    if (kód >= 0) {
        const auto v = quint32(kód);
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }
    const auto role = szerep(int(quint32(kód) & 0xFF));
    if (!role)
        return Qt::black;
    return QApplication::palette().color(QPalette::Active, *role);
}

qint32 színkód(const QColor& szín)
{
    const QColor rgb = szín.toRgb();
    return qint32(quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16));
}

} // namespace vevad
