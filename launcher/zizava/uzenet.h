#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zizava {

// The launcher's message boxes: an OK button, a title, a text; returns when
// the user has closed it.
void üzenetablak(QWidget* szülő, QMessageBox::Icon ikon, const QString& cím,
                 const QString& szöveg);

inline const QString kCsaládcím = QStringLiteral("Kvarda Programcsalád");

} // namespace zizava
