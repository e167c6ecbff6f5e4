#pragma once

#include <QCloseEvent>
#include <QDialog>

namespace windows {

// A message window whose close box, Esc and "Ok" all end it the same way:
// the window's own closing (usually its "Ok" handler, which unloads it).
class ClosesAsOkDialog : public QDialog {
protected:
    virtual void closeAsOk() = 0;
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        closeAsOk();
    }
    void reject() override { closeAsOk(); }
};

// A window without a control box that only its caller closes: the close
// request of the desktop and Esc do nothing.
class CallerClosesDialog : public QDialog {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void reject() override {}
};

} // namespace windows
