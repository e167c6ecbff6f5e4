#pragma once

#include <QPushButton>

class QStyleOptionButton;

namespace forgolin {

// A push button that hands the style one palette object for the run while
// its colours stay the same. The style keeps the faces it drew by the
// palette's identity, and every new window gives its buttons a palette of
// their own: each opening of a game drew its button faces anew, which cost
// it more than all its other controls together.
class Gomb : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
};

} // namespace forgolin
