#include "platform/kepformatumok.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace form {

ImageFormatPreload::ImageFormatPreload()
    : thread_([] {
          // Bytes of no format: each plugin is loaded to be asked whether it
          // reads them, as for a file of unknown content.
          QByteArray semmi(16, '\0');
          QBuffer eszköz(&semmi);
          eszköz.open(QIODevice::ReadOnly);
          QImageReader olvasó(&eszköz);
          (void)olvasó.canRead();
      })
{
}

ImageFormatPreload::~ImageFormatPreload()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace form
