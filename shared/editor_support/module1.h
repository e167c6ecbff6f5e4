#pragma once

#include <QString>
#include <cstdint>

class QLabel;
class QWidget;

// The launcher's own module, which its tile window and the picture-set
// editor use (the standalone editor too).
namespace Module1 {

// Shows `üzenet` in the launcher's message window, modally. An empty caption
// becomes "Képkészlet-szerkesztő", in the caller's variable too. A font size
// above 6 points is the message's size; otherwise it keeps its 12 points.
void üzenet_kiírás(QString& felirat, QString& üzenet, std::int32_t& betűméret);
void üzenet_kiírás(const QString& felirat, const QString& üzenet, std::int32_t betűméret);

// Scales the window and all its controls to `arány` of the screen, as the
// first collection's procedure does.
void ablak_méretezés(QWidget& ablak, double& arány);

// Fits a label's caption: the first size from 8 points at which it exceeds
// 90 % of the label. An empty text takes the label's caption, in the
// caller's variable too; the text is not trimmed.
void szöveg_illesztés(QLabel& címke, QString& szöveg);

inline const QString kSzerkesztőFelirat = QStringLiteral("Képkészlet-szerkesztő");

} // namespace Module1
