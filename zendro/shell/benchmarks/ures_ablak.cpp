// The yardstick for zendro's start-up: a Qt program that shows one empty
// window and ends the moment it has first been painted, as zendro does
// under OZVEL_EXIT_WHEN_SHOWN.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

class Empty : public QWidget {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            std::fflush(nullptr);
            ::_exit(0);
        }
        return QWidget::event(e);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Empty window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
