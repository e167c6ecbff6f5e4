/*
 * Builds a message box on the stack and runs it modally in a nested event loop.
 */
#include "launcher/zizava/uzenet.h"

namespace zizava {

void üzenetablak(QWidget* szülő, QMessageBox::Icon ikon, const QString& cím,
                 const QString& szöveg)
{
    QMessageBox box(ikon, cím, szöveg, QMessageBox::Ok, szülő);
    box.exec();
}

} // namespace zizava
