#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class QKeyEvent;

// The rules of the drum kit that need no window: which key plays which
// drum, and the colours of the keys.
namespace dobkészlet {

// The key codes of the 27 drum keys: the comma key's caption code first,
// then A to Z.
inline constexpr int kVessző = 44;
inline constexpr int kVesszőBillentyű = 188;  // the comma key's key code
inline constexpr int kEsc = 27;

// The key code of a key event: letters and digits their capital character
// code, Esc 27, the comma key 188 (also when shifted), 0 for other keys.
int billentyűkód(const QKeyEvent& e);

// The drum key a key code plays (44, or 65 to 90), 0 for any other key.
int dobkulcs(int billentyűkód);

// The drums of a folder listing: the first file belongs to the comma, the
// next 26 to A to Z in alphabetical order. Keys beyond the listing get no
// drum; files beyond the 27th are not used.
std::map<int, QString> dobhangok_kiosztása(const QString& mappa, const QStringList& fájlok);

// The key codes in the order their drums and colours are dealt.
const std::vector<int>& kulcssorrend();

// The colour a key's character is written in on its own back colour.
QColor kiegészítő(const QColor& szín);

} // namespace dobkészlet
