#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <typeinfo>
#include <vector>

// Answers every modal window that opens while it lives: keeps its kind,
// title and text, then closes it, so that a test can drive code that shows
// message boxes and dialogs and then check what the user would have seen.
class ModalRecorder {
public:
    struct Shown {
        QString kind;   // "QMessageBox", or the window's (mangled) class name
        QString title;
        QString text;   // a message box's text
    };

    // `leave` names windows that close themselves and must be let work.
    explicit ModalRecorder(std::function<bool(QWidget*)> leave = {}) : leave_(std::move(leave))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    const std::vector<Shown>& shown() const { return shown_; }
    // How many windows whose kind holds `kind` were shown.
    int count(const QString& kind) const
    {
        int n = 0;
        for (const Shown& s : shown_)
            n += s.kind.contains(kind);
        return n;
    }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("ozvel_answered").toBool() || (leave_ && leave_(modal)))
            return;
        modal->setProperty("ozvel_answered", true);
        Shown s{QString::fromUtf8(typeid(*modal).name()), modal->windowTitle(), {}};
        if (auto box = qobject_cast<QMessageBox*>(modal)) {
            s.kind = QStringLiteral("QMessageBox");
            s.text = box->text();
        }
        shown_.push_back(s);
        if (auto dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Accepted);
        else
            modal->close();
    }

    std::function<bool(QWidget*)> leave_;
    QTimer timer_;
    std::vector<Shown> shown_;
};
