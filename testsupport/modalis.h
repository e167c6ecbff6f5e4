#pragma once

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
// order they come up. A window that is still open when the steps have run
// out, or after five seconds, is closed with a failure, so that a broken
// window cannot hang the test.
class Modálisok {
public:
    using Lépés = std::function<void(QWidget*)>;

    explicit Modálisok(std::initializer_list<Lépés> lépések) : lépések_(lépések)
    {
        figyelő_.setInterval(5);
        QObject::connect(&figyelő_, &QTimer::timeout, [this] { tick(); });
        figyelő_.start();
        óra_.start();
    }
    ~Modálisok()
    {
        figyelő_.stop();
        EXPECT_TRUE(lépések_.empty()) << lépések_.size() << " modal window(s) never came up";
    }
    int lefutott() const { return lefutott_; }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        for (const QPointer<QWidget>& k : kezelt_)
            if (k == modal)
                return;
        if (óra_.elapsed() > 5000 || lépések_.empty()) {
            ADD_FAILURE() << "an unexpected modal window stayed open: "
                          << modal->windowTitle().toStdString();
            modal->hide();
            return;
        }
        kezelt_.emplace_back(modal);
        Lépés lépés = std::move(lépések_.front());
        lépések_.pop_front();
        ++lefutott_;
        // In a call of its own: a step that opens a further modal window
        // must not hold up this watch.
        QPointer<QWidget> ablak(modal);
        QTimer::singleShot(0, [lépés, ablak] {
            if (ablak)
                lépés(ablak);
        });
    }

    std::deque<Lépés> lépések_;
    QTimer figyelő_;
    QElapsedTimer óra_;
    std::vector<QPointer<QWidget>> kezelt_;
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
