#include "fuzz/families.h"
#include "platform/picture/picture.h"

namespace fuzz {

// Whatever the bytes, loading and drawing must neither crash nor hang nor
// allocate without bound.
void picture(const QByteArray& input)
{
    const ::picture::Picture p = ::picture::fromBytes(input);
    if (!p.isNull()) {
        // Small targets of two shapes: the player's scaling runs both ways.
        p.toImage(QSize(48, 32));
        p.toImage(QSize(5, 70), Qt::white);
    }
}

} // namespace fuzz
