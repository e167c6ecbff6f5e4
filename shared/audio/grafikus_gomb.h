#pragma once

#include <QPushButton>

namespace közös {

// A button whose caption wraps onto several lines, as the settings dialogs'
// large picture buttons show their long captions.
class Grafikus_gomb : public QPushButton {
public:
    explicit Grafikus_gomb(const QString& felirat, QWidget* szülő);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace közös
