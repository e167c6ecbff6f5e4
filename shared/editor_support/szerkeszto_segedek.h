#pragma once

#include "platform/picture/picture.h"
#include "shared/pictureset/leirasfajl.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class egyszerű_kombó;
class frm_sajátszótár;
namespace windows {
class PictureBox;
}

// Small pieces both picture-set editor windows are made of.
namespace szerkesztő_segéd {

// Both editors edit only the set of an installed family: true when the
// program runs from c:\ozvel; otherwise the refusal is shown, `programvége`
// ends the program, and false.
bool telepített_helyen(const QString& programmappa, const std::function<void()>& programvége);

// The new-picture browser's report of a drive that cannot be read.
void meghajtóhiba();

// "A saját képkészlet 5 elemet tartalmaz."
void képszám_kiírás(QLabel& címke, int n);

// Whether the control, or a control inside it, has the window's focus.
bool fókuszban(const QWidget& ablak, const QWidget& vezérlő);

// Typing in the picture list's box: an entry of exactly that name (letter
// case aside) is selected, searched from both ends at once. False when
// none is.
bool névválasztás(egyszerű_kombó& lista);

// The preview of an existing picture while a name is typed: the first
// entry whose name begins with `név` is selected and its picture shown in
// `betekintő` (loaded again only for another entry; `képútvonal(index)`
// is nullopt for an index that names no picture). With no such entry, or an
// empty name, nothing stays selected or shown, and false.
bool előnézet(egyszerű_kombó& lista, windows::PictureBox& betekintő, const QString& név,
              const std::function<std::optional<QString>(int index)>& képútvonal);

// The delete button asks first, and only while an entry is selected: the
// selected entry's table index after a Yes, nullopt otherwise.
std::optional<int> törlés_jóváhagyva(QWidget* ablak, const egyszerű_kombó& lista);

// May the editor leave the picture whose data its boxes show: to close, to
// show another picture, to start a new one? Without unsaved changes, yes.
// Otherwise it asks `kérdés` ("Menti a változásokat?"): Igen saves through
// `mentés` and leaves only when that went through (a failed save has told
// the user and keeps the editor where it was); Nem leaves and the changes
// are gone; Mégse stays.
bool elhagyható(QWidget* ablak, bool változott, const std::function<bool()>& mentés,
                const QString& kérdés = QStringLiteral("Menti a változásokat?"));

// The same for a new picture, one not yet in the set, whose boxes were typed
// in. Saving such a picture is adding it: where it can be added (`akadály`
// empty) the question says so, and Igen adds it through `felvétel`. Where
// it cannot (`akadály` says why, as `felvétel_akadálya` words it), no answer
// could add it: the question says why and asks whether to drop what was
// typed; Igen leaves without it, Nem (the default) stays.
bool új_kép_elhagyható(QWidget* ablak, bool változott, const QString& akadály,
                       const std::function<bool()>& felvétel);

// Why a new picture cannot be added as the editor stands: "nincs kép a
// képmezőben", "üres a neve és a tárgyesete", or both on two lines; empty
// when it can.
QString felvétel_akadálya(bool van_kép, bool van_név, bool van_tárgyeset, bool van_bólből);

// What a save of a picture of the set could not write.
struct Mentetlen {
    bool kép = false;
    bool leírás = false;
    bool semmi() const { return !kép && !leírás; }
};

// Saves a picture of the set in place: its picture file when `képpel` (a
// picture that could not be shown is never written over with nothing), and
// its description through `leírásíró`. Both are tried, so that whatever can
// be kept is kept.
Mentetlen képmentés(const picture::Picture& kép, bool képpel, const képkészlet::képleírás_alap& adat,
                    const std::function<bool()>& leírásíró);

// Tells the user, in Hungarian, what was not saved (the picture, its texts,
// or both, each file's path on a line of its own) and what became of it
// (`következmény`, a sentence).
void mentési_hiba(const képkészlet::képleírás_alap& adat, Mentetlen mi, const QString& következmény);

// Deletes a picture's two files; a file that stays is reported. False when
// the picture file stays, and with it the picture in the set, untouched.
bool képfájlok_törlése(const képkészlet::képleírás_alap& adat);

// A text the program proposes shows in bold italics until it is typed over;
// false shows it plain again.
void javaslat_jelölés(QWidget& mező, bool javasolt);

// "Adding" or "changing": the one button enabled and default, the other
// disabled.
void gombcsere(QPushButton& engedett, QPushButton& tiltott);

// Shows a picture in the box; a null picture empties it.
void kép_megjelenítés(windows::PictureBox& doboz, const picture::Picture& kép);

// The picture on the clipboard; a null picture when it holds none.
picture::Picture vágólapról();
// Empties the clipboard and puts the picture on it once it is drawn, off the
// window's thread (nothing for a null one).
void vágólapra(const picture::Picture& kép);

// Up and Down in the name box step through the new-picture browser's files.
void fájllépés(QListWidget& Filelist, int billentyű);

// The editor's look-up window: loaded hidden on first use, closed with the
// check box that shows it. `beszúrás` takes a chosen English word,
// `bezárás` runs when the window closes itself (the editor unticks its box).
class Sajátszótár {
public:
    Sajátszótár(QWidget* szerkesztő, std::function<void(const QString&)> beszúrás,
                std::function<void()> bezárás);
    ~Sajátszótár();
    Sajátszótár(const Sajátszótár&) = delete;
    Sajátszótár& operator=(const Sajátszótár&) = delete;

    frm_sajátszótár& ablak();
    bool betöltve() const { return !ablak_.isNull(); }
    void bezár();
    // The check box's click: ticked shows the window looking up `név`.
    void jelölés(bool bejelölve, const QString& név);
    // Up or Down released in the English box: while the window is open, the
    // box takes its previous or next word, selected.
    void lépés(QLineEdit& angol, int billentyű);

private:
    QWidget* szerkesztő_;
    std::function<void(const QString&)> beszúrás_;
    std::function<void()> bezárás_;
    QPointer<frm_sajátszótár> ablak_;
};

} // namespace szerkesztő_segéd
