#pragma once

#include "shared/text/szotagsor.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// A row of letters under a picture in which the child drags a letter
// sideways to change the word: the rules of a drag live in a plain class
// (`Sorszabály`), the row on screen (`Húzósor`) only measures the pull and
// shows the result.
namespace forgolin {

using szótagsor::felbontott_betűk;
using szótagsor::hosszú_mássalhangzó_helye;
using szótagsor::összefűzve;
using szótagsor::Sorcímke;

// The Hungarian letters of a text, English names cut the same way.
QStringList sorbetűk(const QString& szöveg);

// What a pull did to the row.
enum class Hatás { semmi, beszúrás, törlés };

// The rules of one task's row.
class Sorszabály {
public:
    virtual ~Sorszabály() = default;
    virtual const QList<Sorcímke>& betűk() const = 0;
    // A pull on label `k` (never 0) to the right or to the left.
    virtual Hatás húzás(int k, bool jobbra) = 0;
    // A pull shorter than this share of this text's width does nothing.
    virtual QString küszöbszöveg(int k) const = 0;
    virtual double küszöbarány() const = 0;

    QString szó() const { return összefűzve(betűk()); }
};

class Húzócímke;

// The row's labels on the game window. A press on a label marks the point
// within it; each move of the pressed label farther than the threshold is
// one pull, a release forgets the point. The point stays while the button
// is down, so the child may put a letter in and take it out again in one
// press. Inserting clacks once, removing another way.
class Húzósor {
public:
    explicit Húzósor(QWidget* szülő);
    ~Húzósor();

    // The labels for a new task's rules (none: an empty row). `minta` is the
    // widest text the row has to take (the word with its hyphens); the
    // letters get the largest size at which it fits the picture's width and
    // 0.9 of the room between the picture and the button.
    void kiírás(Sorszabály* szabály, const QString& minta, const QWidget& kép, const QWidget& gomb);
    // Centres the row under the picture anew after a change.
    void elrendezés();

    void lenyomás(int k, double x);
    void mozgás(int k, double x);
    void felengedés();

    int darab() const { return int(betű.size()); }
    QLabel& címke(int k);
    // -1 while no button is down.
    double fogási_pont() const { return fogási_pont_; }
    int betűméret() const { return betűméret_; }

private:
    QWidget* szülő_;
    std::vector<std::unique_ptr<Húzócímke>> betű;
    Sorszabály* szabály_ = nullptr;
    const QWidget* kép_ = nullptr;
    double fogási_pont_ = -1;
    // Set while one pull is carried out: a move that arrives meanwhile (a
    // sound or a repaint may let events through) must not pull again.
    bool foglalt_ = false;
    int betűméret_ = 12;
};

} // namespace forgolin
