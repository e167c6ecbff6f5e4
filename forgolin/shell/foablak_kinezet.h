#pragma once

#include <QPointer>
#include <QWidget>

namespace forgolin {

// What the rewards take from the text main window when they load: its icon,
// its back colour and its size, scaled and styled as that window is. The
// rewards read this stand-in while the text main window is not loaded, so
// that window is never loaded unseen and its decoration never runs unseen.
// Never shown.
class főablak_kinézet : public QWidget {
public:
    főablak_kinézet();

private:
    // Stands for the text main window's controls, which decide its size.
    QWidget kiterjedés;
};

// The window whose look the drum kit and the drawing board take: the text
// main window when it is loaded (given here), else the stand-in.
void jutalomablakok_főablaka(QWidget* szöveges_főablak = nullptr);

} // namespace forgolin
