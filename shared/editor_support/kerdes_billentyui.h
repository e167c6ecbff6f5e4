#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;

// The keys of a question end with it. A key that answers a question (Esc
// that cancels it, Enter that takes its default, a button's letter) is
// pressed in the question but let go after the question has closed, so its
// release reaches the window behind, as do the keyboard's repeats while the
// key is still held. A window that acts on a key's release would take it
// for a key of its own: Esc that cancelled a question would close the
// window at once. While this lives it notes the keys pressed in `kérdés`;
// when it ends, the releases and repeats of those still held are used up
// until the key is let go, and reach no window.
class KérdésBillentyűi : public QObject {
public:
    explicit KérdésBillentyűi(QWidget& kérdés);
    ~KérdésBillentyűi() override;
    KérdésBillentyűi(const KérdésBillentyűi&) = delete;
    KérdésBillentyűi& operator=(const KérdésBillentyűi&) = delete;

protected:
    bool eventFilter(QObject* cél, QEvent* esemény) override;

private:
    QPointer<QWidget> kérdés_;
    QSet<int> lenyomva_;
};
