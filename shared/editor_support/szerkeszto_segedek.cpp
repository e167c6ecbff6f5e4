/*
 * Holds the steps the picture-set editors share: finding and previewing pictures by name, asking
 * before unsaved work is left, saving and deleting a picture's two files, copying through the
 * clipboard, and handling the own-dictionary window. The functions keep almost no state and work
 * on the controls passed in; questions and errors go through szerkesztő_párbeszéd. Where a file
 * operation fails, the user is told which path it was, and the result tells the caller whether to
 * go on. Sajátszótár alone is an object, because it owns a window that comes and goes.
 */
#include "shared/editor_support/szerkeszto_segedek.h"

#include "platform/paths.h"
#include "shared/editor_support/egyszeru_kombo.h"
#include "shared/editor_support/parbeszed.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/picture_door.h"
#include "shared/wordtools/frm_sajatszotar.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStringList>

namespace szerkesztő_segéd {

bool telepített_helyen(const QString& programmappa, const std::function<void()>& programvége)
{
    if (paths::sameFolder(programmappa, QStringLiteral("c:\\ozvel")))
        return true;
    szerkesztő_párbeszéd::tiltás(QStringLiteral("A Képkészlet-szerkesztő csak telepítés után, és csak a c:\\ozvel\\ "
                                                "könyvtárból használható!"));
    // This may be unset or may return, so the caller still has to heed the false result and not
    // start.
    if (programvége)
        programvége();
    return false;
}

void meghajtóhiba() { szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("Hiba a meghajtón!")); }

void képszám_kiírás(QLabel& címke, int n)
{
    címke.setText(QStringLiteral("A saját képkészlet ") + QString::number(n) + QStringLiteral(" elemet tartalmaz."));
}

bool fókuszban(const QWidget& ablak, const QWidget& vezérlő)
{
    // focusWidget gives the control that has, or will regain, the window's focus, so the answer
    // holds while another window is active. The ancestor test covers a combo whose inner text
    // field has the focus.
    const QWidget* f = ablak.focusWidget();
    return f && (f == &vezérlő || vezérlő.isAncestorOf(f));
}

bool névválasztás(egyszerű_kombó& lista)
{
    const QString t = lista.text().toLower();
    if (t.isEmpty())
        return false;
    // The search closes in from both ends: with five entries it compares 0, 4, 1, 3, 2. If names
    // equal but for case stand at 1 and 4, entry 4 wins, being met first. An empty list gives m =
    // -1 and the loop never runs.
    const int m = lista.count() - 1;
    for (int i = 0; i <= m; ++i) {
        if (lista.elem(i).toLower() == t) {
            lista.setListIndex(i);
            lista.szövegmező.end(false);
            return true;
        }
        if (lista.elem(m - i).toLower() == t) {
            lista.setListIndex(m - i);
            return true;
        }
    }
    return false;
}

bool előnézet(egyszerű_kombó& lista, windows::PictureBox& betekintő, const QString& név,
              const std::function<std::optional<QString>(int index)>& képútvonal)
{
    // Every text starts with an empty one, so an empty name would select the first entry. With n
    // at 0 it takes the no-match way instead and hides the preview.
    const int n = név.isEmpty() ? 0 : lista.count();
    for (int sor = 0; sor < n; ++sor) {
        // The first entry that begins with the name wins, and here case matters, unlike in
        // névválasztás.
        if (!lista.elem(sor).startsWith(név))
            continue;
        // The selection shows nothing while the focus is in the name box.
        lista.setListIndex(sor);
        const int index = lista.adat(sor).toInt();
        // Tag keeps the table index of the picture last asked for, so typing further letters of
        // the same name does not load it again. It is set after a failed load as well, so that
        // file is not retried at every letter.
        if (betekintő.Tag.toString() != QString::number(index)) {
            // A picture that cannot be read leaves the preview empty.
            if (const auto út = képútvonal(index))
                betekintő.loadPicture(*út);
            else
                betekintő.clearPicture();
            betekintő.Tag = QString::number(index);
        }
        betekintő.show();
        betekintő.raise();
        return true;
    }
    lista.csendes_kiválasztás(-1);
    betekintő.hide();
    return false;
}

// The result is the table index stored with the row, not the row itself. No selection and a
// refusal both give nullopt, and Nem is the default answer.
std::optional<int> törlés_jóváhagyva(QWidget* ablak, const egyszerű_kombó& lista)
{
    const int sor = lista.listIndex();
    if (sor < 0)
        return std::nullopt;
    if (!szerkesztő_párbeszéd::kérdés(ablak, QStringLiteral("Képszerkesztés"),
                                      QStringLiteral("Biztosan törli a képet és adatait?"), true))
        return std::nullopt;
    return lista.adat(sor).toInt();
}

bool elhagyható(QWidget* ablak, bool változott, const std::function<bool()>& mentés, const QString& kérdés)
{
    if (!változott)
        return true;
    switch (szerkesztő_párbeszéd::kérdés_mégsével(ablak, QStringLiteral("Képkészlet"), kérdés)) {
    // A save that fails answers false, so the editor stays and nothing typed is lost. mentés must
    // be set, as it is called unchecked.
    case szerkesztő_párbeszéd::Válasz::Igen: return mentés();
    case szerkesztő_párbeszéd::Válasz::Nem: return true;
    case szerkesztő_párbeszéd::Válasz::Mégse: return false;
    }
    return false;
}

bool új_kép_elhagyható(QWidget* ablak, bool változott, const QString& akadály,
                       const std::function<bool()>& felvétel)
{
    if (!változott)
        return true;
    // With no obstacle the user may add, drop or cancel. With one, adding is impossible, so the
    // only question is whether to drop the texts: Igen returns true, and the default Nem stays.
    if (akadály.isEmpty()) {
        return elhagyható(ablak, true, felvétel,
                          QStringLiteral("A kép még nincs a készletben. Felveszi a beírt adatokkal?"));
    }
    // The reasons on lines of their own, so that the box breaks no form
    // like "-ból/-ből" in two.
    return szerkesztő_párbeszéd::kérdés(ablak, QStringLiteral("Képkészlet"),
                                        QStringLiteral("A kép még nincs a készletben, és nem vehető fel:\n") +
                                            akadály + QStringLiteral(".\n\nElveti a beírt adatokat?"),
                                        true);
}

QString felvétel_akadálya(bool van_kép, bool van_név, bool van_tárgyeset, bool van_bólből)
{
    QStringList üresek;
    if (!van_név)
        üresek << QStringLiteral("a neve");
    if (!van_tárgyeset)
        üresek << QStringLiteral("a tárgyesete");
    if (!van_bólből)
        üresek << QStringLiteral("a -ból/-ből alakja");
    QStringList okok;
    if (!van_kép)
        okok << QStringLiteral("nincs kép a képmezőben");
    if (!üresek.isEmpty()) {
        // The last item is taken off first so that it can follow "és". All three missing give
        // "üres a neve, a tárgyesete és a -ból/-ből alakja"; a single one leaves the list empty
        // and stands alone.
        const QString utolsó = üresek.takeLast();
        okok << QStringLiteral("üres ") +
                    (üresek.isEmpty() ? utolsó : üresek.join(QStringLiteral(", ")) + QStringLiteral(" és ") + utolsó);
    }
    return okok.join(QStringLiteral(",\nés "));
}

Mentetlen képmentés(const picture::Picture& kép, bool képpel, const képkészlet::képleírás_alap& adat,
                    const std::function<bool()>& leírásíró)
{
    Mentetlen m;
    // In the result true means failed. A picture that was not to be saved, or is null, counts as
    // no failure.
    if (képpel && !kép.isNull())
        m.kép = !kép.save(paths::local(adat.képútvonal));
    // The texts are written even if the picture failed, so that mentési_hiba can tell exactly
    // which of the two is missing.
    m.leírás = !leírásíró();
    return m;
}

void mentési_hiba(const képkészlet::képleírás_alap& adat, Mentetlen mi, const QString& következmény)
{
    if (mi.semmi())
        return;
    // Each path on its own line, so that the message window never breaks
    // one in two.
    const QString kép = paths::shownPath(adat.képútvonal);
    const QString leírás = paths::shownPath(adat.leírásútvonal);
    QString szöveg;
    // Both paths go into one arg call, which fills the places in a single pass; a "%2" within the
    // first path would be replaced if the calls were chained.
    if (mi.kép && mi.leírás)
        szöveg = QStringLiteral("Sem a képet, sem a szövegeit nem sikerült menteni:\n%1\n%2").arg(kép, leírás);
    else if (mi.kép)
        szöveg = QStringLiteral("A képet nem sikerült menteni (a szövegeit igen):\n%1").arg(kép);
    else
        szöveg = QStringLiteral("A kép szövegeit nem sikerült menteni:\n%1").arg(leírás);
    szerkesztő_párbeszéd::üzenet(QString(), szöveg + QStringLiteral("\n\n") + következmény);
}

bool képfájlok_törlése(const képkészlet::képleírás_alap& adat)
{
    // The picture file first: while it stays, so does the picture, whole.
    // The path on a line of its own, so that the message window never
    // breaks it in two.
    const QString kép = paths::local(adat.képútvonal);
    // A file that is already gone counts as deleted, so an entry whose picture is missing can
    // still be removed.
    if (QFile::exists(kép) && !QFile::remove(kép)) {
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("A képet nem sikerült törölni:\n") +
                                                    paths::shownPath(adat.képútvonal));
        return false;
    }
    const QString leírás = paths::local(adat.leírásútvonal);
    // A description left behind is reported but does not change the result: the picture is gone by
    // now, so the deletion has to be carried through.
    if (QFile::exists(leírás) && !QFile::remove(leírás))
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("A kép szövegeit nem sikerült törölni:\n") +
                                                    paths::shownPath(adat.leírásútvonal));
    return true;
}

void javaslat_jelölés(QWidget& mező, bool javasolt)
{
    QFont f = mező.font();
    f.setBold(javasolt);
    f.setItalic(javasolt);
    mező.setFont(f);
}

void gombcsere(QPushButton& engedett, QPushButton& tiltott)
{
    // The default moves together with the enabling, so Enter does not stay tied to the button that
    // was just disabled.
    tiltott.setEnabled(false);
    tiltott.setDefault(false);
    engedett.setEnabled(true);
    engedett.setDefault(true);
}

void kép_megjelenítés(windows::PictureBox& doboz, const picture::Picture& kép)
{
    // Drawn ahead, as a picture file is: a costly picture holds no window.
    doboz.showPicture(kép);
}

picture::Picture vágólapról()
{
    const QMimeData* adat = QApplication::clipboard()->mimeData();
    // No image on the clipboard, or one that cannot be converted, gives an empty Picture, which
    // the caller can test with isNull.
    if (!adat || !adat->hasImage())
        return {};
    const QImage kép = qvariant_cast<QImage>(adat->imageData());
    return kép.isNull() ? picture::Picture{} : picture::Picture::fromImage(kép);
}

void vágólapra(const picture::Picture& kép)
{
    QClipboard* vágólap = QApplication::clipboard();
    // One copy at a time: a copy asked for again gives up the one under way.
    static windows::WindowDrawing másolás(vágólap);
    // Given up before the null test, so that an earlier drawing cannot arrive after the clipboard
    // was cleared. The clipboard stays empty until the new drawing is ready, and also if that
    // comes back null.
    másolás.giveUp();
    vágólap->clear();
    if (kép.isNull())
        return;
    windows::DrawingOrder rendelés;
    rendelés.picture = windows::drawingOf(kép);
    rendelés.size = kép.naturalSize();
    rendelés.background = Qt::white;
    másolás.start(std::move(rendelés), [vágólap](QImage rajz) {
        if (!rajz.isNull())
            vágólap->setImage(rajz);
    });
}

void fájllépés(QListWidget& Filelist, int billentyű)
{
    // With no current row this is -1: Down then selects row 0 and Up does nothing. At either end
    // the selection stays.
    const int sor = Filelist.currentRow();
    if (billentyű == Qt::Key_Down && sor + 1 < Filelist.count())
        Filelist.setCurrentRow(sor + 1);
    else if (billentyű == Qt::Key_Up && sor > 0)
        Filelist.setCurrentRow(sor - 1);
}

Sajátszótár::Sajátszótár(QWidget* szerkesztő, std::function<void(const QString&)> beszúrás,
                         std::function<void()> bezárás)
    : szerkesztő_(szerkesztő), beszúrás_(std::move(beszúrás)), bezárás_(std::move(bezárás))
{
}

// Deleted at once rather than later, because the window's callback holds a pointer to this object.
Sajátszótár::~Sajátszótár() { delete ablak_.data(); }

frm_sajátszótár& Sajátszótár::ablak()
{
    // Made on first need, and again after bezár has emptied ablak_. The editor is its parent, and
    // its closing also reaches the editor through bezárás_.
    if (!ablak_) {
        ablak_ = new frm_sajátszótár(szerkesztő_);
        ablak_->beszúrás = beszúrás_;
        ablak_->bezárás = [this] {
            bezár();
            if (bezárás_)
                bezárás_();
        };
    }
    return *ablak_;
}

void Sajátszótár::bezár()
{
    if (!ablak_)
        return;
    frm_sajátszótár* ablak = ablak_.data();
    ablak_.clear();
    ablak->bezárás = nullptr;
    ablak->hide();
    // The deletion waits for the event loop, because bezár also runs from the window's own closing
    // callback, when the window is still in use.
    ablak->deleteLater();
}

void Sajátszótár::jelölés(bool bejelölve, const QString& név)
{
    if (!bejelölve) {
        bezár();
        return;
    }
    frm_sajátszótár& a = ablak();
    // An empty name leaves the window's word as it is.
    if (!név.isEmpty())
        a.beírás(név);
    a.show();
    // Showing the dictionary may take the activation, so it is given back and typing goes on in
    // the editor.
    if (szerkesztő_)
        szerkesztő_->activateWindow();
}

void Sajátszótár::lépés(QLineEdit& angol, int billentyű)
{
    // Tested first, since ablak() would otherwise create the window for a mere key press.
    if (!betöltve())
        return;
    // Any key but Down counts as a step the other way. Without a result the English name stays as
    // typed.
    const auto szöveg = ablak().lépés(billentyű == Qt::Key_Down, angol.text());
    if (!szöveg)
        return;
    angol.setText(*szöveg);
    angol.selectAll();
}

} // namespace szerkesztő_segéd
