#pragma once

#include "shared/windows/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Drives the modal windows a call opens, one step for each window in the
// order they come up; a main window the call waits on as it waits on a
// modal one (windows::runAsMainWindow) counts as one. A window that comes up when the steps have run out,
// or that is still open a while (five seconds by default) after its step
// returned, is closed with a failure, so that a broken window or a failed
// step cannot hang the test. Modal windows already open when the watch
// begins (a dialog the test showed itself) are not the call's: once the
// call's own have closed, such a window is the active modal one again, and a
// late tick must not take it for an unexpected one.
class Modálisok {
public:
    using Lépés = std::function<void(QWidget*)>;

    explicit Modálisok(std::initializer_list<Lépés> lépések, int türelem_ms = 5000)
        : lépések_(lépések), türelem_ms_(türelem_ms)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->isModal() || w->property(windows::kWaitedOnProperty).isValid()))
                előtte_.emplace_back(w);
        figyelő_.setInterval(5);
        QObject::connect(&figyelő_, &QTimer::timeout, [this] { tick(); });
        figyelő_.start();
    }
    ~Modálisok()
    {
        figyelő_.stop();
        EXPECT_TRUE(lépések_.empty()) << lépések_.size() << " modal window(s) never came up";
    }
    int lefutott() const { return lefutott_; }

private:
    struct Kezelt {
        QPointer<QWidget> ablak;
        // Started when the window's step has returned.
        std::shared_ptr<QElapsedTimer> vége;
    };

    void tick()
    {
        // A window of the test's that has closed is the call's when it
        // opens again.
        std::erase_if(előtte_, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            modal = várt_főablak();
        if (!modal || !modal->isVisible())
            return;
        for (const QPointer<QWidget>& e : előtte_)
            if (e == modal)
                return;
        for (const Kezelt& k : kezelt_)
            if (k.ablak == modal) {
                // A step whose assertion failed returns before it closes its
                // window, and the call would wait on it for good.
                if (k.vége->isValid() && k.vége->elapsed() > türelem_ms_) {
                    ADD_FAILURE() << "a modal window stayed open after its step: "
                                  << modal->windowTitle().toStdString();
                    modal->hide();
                }
                return;
            }
        if (lépések_.empty()) {
            ADD_FAILURE() << "an unexpected modal window stayed open: "
                          << modal->windowTitle().toStdString();
            modal->hide();
            return;
        }
        auto vége = std::make_shared<QElapsedTimer>();
        kezelt_.push_back({modal, vége});
        Lépés lépés = std::move(lépések_.front());
        lépések_.pop_front();
        ++lefutott_;
        // In a call of its own: a step that opens a further modal window
        // must not hold up this watch.
        QPointer<QWidget> ablak(modal);
        QTimer::singleShot(0, [lépés, ablak, vége] {
            if (ablak)
                lépés(ablak);
            vége->start();
        });
    }

    // The innermost shown main window waited on, where no modal window is.
    static QWidget* várt_főablak()
    {
        QWidget* talált = nullptr;
        int mélység = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const int m = w->property(windows::kWaitedOnProperty).toInt();
            if (m > mélység && w->isVisible()) {
                talált = w;
                mélység = m;
            }
        }
        return talált;
    }

    std::deque<Lépés> lépések_;
    int türelem_ms_;
    QTimer figyelő_;
    std::vector<QPointer<QWidget>> előtte_;
    std::vector<Kezelt> kezelt_;
    int lefutott_ = 0;
};

// Saves what a window shows where OZVEL_SCREENSHOTS points, for a person to
// look at.
inline void képernyőkép(QWidget& w, const char* név)
{
    const QString mappa = qEnvironmentVariable("OZVEL_SCREENSHOTS");
    if (mappa.isEmpty())
        return;
    QDir().mkpath(mappa);
    w.grab().toImage().save(mappa + QLatin1Char('/') + QLatin1String(név) + QStringLiteral(".png"));
}
