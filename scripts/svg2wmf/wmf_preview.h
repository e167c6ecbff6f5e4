#pragma once
// Plays back the records this tool writes (and nothing else) so the script
// can check every metafile it made before it is committed.
#include <QByteArray>
#include <QImage>
#include <QString>

// Renders a metafile written by WmfWriter on white, its longer side `side`
// pixels. Returns a null image and sets error when the bytes are not such a
// file.
QImage previewWmf(const QByteArray& bytes, int side, QString* error);
