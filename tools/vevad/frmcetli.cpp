/*
 * Builds and runs the note's window: title strip, text box, time label and resize grip, placed by
 * hand in twips. The event filter passes mouse events on the labels to the handler of each part.
 * Size, font and colours go through megjelenés_beállítás, which ends by laying out the parts anew
 * in ablakbeállítás. Jegyzetdoboz shows very long lines in pieces, so text passes through
 * darabolva on its way into the box and through darabok_nélkül on its way out. The flag változott
 * records an unsaved change, and vevad_bezárás asks about it before the program ends.
 */
#include "tools/vevad/frmcetli.h"

#include "platform/form.h"
#include "platform/rnd.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/caption_buttons.h"
#include "tools/vevad/cetliikon.h"
#include "tools/vevad/cetlimuveletek.h"
#include "tools/vevad/frm_popupicon.h"
#include "tools/vevad/frmnevjegy.h"
#include "tools/vevad/global.h"
#include "tools/vevad/hely.h"
#include "tools/vevad/mentes.h"
#include "tools/vevad/szin.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <utility>

namespace vevad {

namespace {

const QColor kOlajzöld(128, 128, 0);
const QColor kCsík(192, 192, 0);
constexpr double kIkonSzél = 225;
constexpr double kIkonMag = 210;
constexpr double kFejlécMag = 255;
constexpr double kGombSzél = 210;
constexpr double kFogó = 255;

// The note's own window flags: no border, above other windows.
constexpr Qt::WindowFlags kAlapjelzők = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// A line of many thousand characters takes the text box seconds to lay
// out, since it lays out a paragraph whole. Such a line is shown as pieces,
// each but the last ended by an invisible mark and a paragraph break, after
// a blank where one lies near the piece's end, as the wrapping would break
// it. The code page of the files has no such mark, so no text holds it: the
// text is the box's with every mark and the break after it taken out.
constexpr qsizetype kDarabhossz = 1000;
const QChar kDarabjel(0x200B); // zero width space
const QString kDarabvég = QString(kDarabjel) + QLatin1Char('\n');

// Lines of up to 1000 characters pass through unchanged. A line of 2500 without blanks becomes
// pieces of 1000, 1000 and 500; with a blank at index 950 the first piece has 951 characters and
// the next begins at 951. Line breaks are expected as LF alone.
QString darabolva(const QString& szöveg)
{
    QString ki;
    ki.reserve(szöveg.size() + szöveg.size() / kDarabhossz * 2);
    qsizetype sorkezdet = 0;
    for (qsizetype i = 0; i < szöveg.size(); ++i) {
        if (szöveg[i] == QLatin1Char('\n')) {
            ki += szöveg.mid(sorkezdet, i + 1 - sorkezdet);
            sorkezdet = i + 1;
            continue;
        }
        // Cuts only when the piece is full and the line goes on after it: a line of exactly 1000
        // characters would otherwise be given an empty last piece.
        if (i + 1 - sorkezdet < kDarabhossz || i + 1 >= szöveg.size() || szöveg[i + 1] == QLatin1Char('\n'))
            continue;
        qsizetype vég = i + 1;
        // Looks back no further than half a piece, so a piece cut at a blank still has over 500
        // characters. The blank stays at its end.
        for (qsizetype j = i; j > sorkezdet + kDarabhossz / 2; --j) {
            if (szöveg[j] == QLatin1Char(' ')) {
                vég = j + 1;
                break;
            }
        }
        ki += szöveg.mid(sorkezdet, vég - sorkezdet);
        ki += kDarabvég;
        sorkezdet = vég;
        i = vég - 1;
    }
    ki += szöveg.mid(sorkezdet);
    return ki;
}

QString darabok_nélkül(QString szöveg)
{
    // The pair goes first: with the marks removed before it, their breaks could no longer be told
    // from real ones. A mark that has lost its break through editing goes in the second step.
    szöveg.remove(kDarabvég);
    szöveg.remove(kDarabjel);
    return szöveg;
}

} // namespace

namespace {

// Whether the block ends in a piece's mark: its break is not the text's.
bool darabvég(const QTextBlock& b) { return b.isValid() && b.text().endsWith(kDarabjel); }

} // namespace

Jegyzetdoboz::Jegyzetdoboz()
{
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &Jegyzetdoboz::kurzor_a_jel_elé);
}

void Jegyzetdoboz::kurzor_a_jel_elé()
{
    QTextCursor c = textCursor();
    // Noted before the early return, since the next call needs the caret's last place even when
    // nothing had to be corrected.
    const int előző = std::exchange(előző_hely_, c.position());
    // The block's length counts the paragraph break: a piece of 1000 letters and its mark has
    // length 1002, so 1001 is the place behind the mark and 1000 the one before it. A caret that
    // came from 1000 moves on to the next piece; one from elsewhere goes back to 1000. A selection
    // is left alone, as placing the caret would drop it.
    if (c.hasSelection() || !darabvég(c.block()) || c.positionInBlock() != c.block().length() - 1)
        return;
    // Moving right from before the mark goes on to the next piece.
    c.setPosition(előző == c.position() - 1 ? c.position() + 1 : c.position() - 1);
    setTextCursor(c);
}

void Jegyzetdoboz::keyPressEvent(QKeyEvent* e)
{
    QTextCursor c = textCursor();
    const bool üres = !c.hasSelection() && e->modifiers() == Qt::NoModifier;
    // Before the mark, the box's own Delete would take out the invisible mark alone, and the break
    // behind it would turn into a real line break of the text.
    if (üres && e->key() == Qt::Key_Delete && darabvég(c.block())
        && c.positionInBlock() == c.block().length() - 2 && c.block().next().length() > 1) {
        // The mark, its break and the letter after them.
        c.setPosition(c.position() + 3, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        return;
    }
    // At the start of a piece, the box's own Backspace would only remove the break, leaving the
    // mark inside the line and every letter in place. A length over 2 means that the piece before
    // holds a letter besides its mark and break.
    if (üres && e->key() == Qt::Key_Backspace && c.atBlockStart() && darabvég(c.block().previous())
        && c.block().previous().length() > 2) {
        // The letter before the mark, the mark and its break.
        c.setPosition(c.position() - 3, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

QMimeData* Jegyzetdoboz::createMimeDataFromSelection() const
{
    // The fragment's text has LF between paragraphs, as kDarabvég needs to match; selectedText
    // would give U+2029 there. Copied text thus carries no marks. The caller takes ownership of
    // the data.
    auto* adat = new QMimeData;
    adat->setText(darabok_nélkül(textCursor().selection().toPlainText()));
    return adat;
}

namespace {

QFont times(double pont, bool dőlt = false, bool félkövér = false)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pont);
    f.setItalic(dőlt);
    f.setBold(félkövér);
    return f;
}

void címke(QLabel& l, QWidget* szülő, const QString& szöveg, const QFont& betű, bool keretes)
{
    l.setParent(szülő);
    l.setText(szöveg);
    l.setTextFormat(Qt::PlainText);
    l.setAlignment(Qt::AlignCenter);
    l.setFont(betű);
    if (keretes)
        l.setFrameShape(QFrame::Box);
    windows::setBackColor(&l, kCsík);
}

QString időcímke() { return ' ' + QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm")); }

} // namespace

Keret::Keret(QWidget* szülő) : QWidget(szülő)
{
    // The frame lies over the whole window, so it must let the mouse through to the parts beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Keret::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (const QLineF& l : vonalak)
        p.drawLine(l);
}

frmcetli::frmcetli(const QString& parancssor) : keret(this)
{
    setObjectName(QStringLiteral("frmcetli"));
    setWindowFlags(kAlapjelzők);
    // The program's one window: out of the task bar, some desktops list it
    // nowhere, and it could not be reached from behind another window (nor
    // would it have the keyboard at start). So it has its entry there.
    windows::showAsMainWindow(*this);
    setWindowTitle(kCím);
    setWindowIcon(cetliikon());
    windows::setupWindow(this, 1485, 1995, windows::BorderStyle::none);
    windows::setBackColor(this, kOlajzöld);

    Image_ikon.setParent(this);
    Image_ikon.setFrameShape(QFrame::Box);
    Image_ikon.setScaledContents(true);
    windows::place(&Image_ikon, 0, 0, kIkonSzél, kIkonMag);
    Image_ikon.setPixmap(cetlikép(Image_ikon.width(), Image_ikon.height()));

    címke(Label_fejléc, this, kCím, times(8.25, true), false);
    címke(Label_kicsi, this, QStringLiteral("_"), times(8.25), true);
    címke(Label_súgó, this, QStringLiteral("?"), times(8.25), false);
    címke(Label_bezár, this, QString::fromUtf8("×"), times(9.75, false, true), true);
    windows::place(&Label_fejléc, kIkonSzél, 0, 600, kFejlécMag);
    for (QLabel* gomb : {&Label_kicsi, &Label_súgó, &Label_bezár})
        windows::place(gomb, 0, 0, kGombSzél, kFejlécMag);

    // The title's share of the smallest width: "Vevad" as wide as its font
    // writes it.
    Label_próba.setParent(this);
    Label_próba.setText(kCím);
    Label_próba.setFont(times(8.25, true));
    Label_próba.hide();
    // Rounded up to a whole pixel so that the title is not clipped. This must come before the
    // first megjelenés_beállítás, which asks legkisebb_méret for the width set here.
    windows::place(&Label_próba, 0, 0, form::pixelsToTwips(int(std::ceil(QFontMetricsF(Label_próba.font()).horizontalAdvance(kCím)))), kFejlécMag);

    Txt_feljegyzés.setParent(this);
    Txt_feljegyzés.setFrameShape(QFrame::NoFrame);
    Txt_feljegyzés.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Txt_feljegyzés.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Txt_feljegyzés.setTabChangesFocus(false);

    Label_idő.setParent(this);
    Label_idő.setTextFormat(Qt::PlainText);
    Label_idő.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    label_átméretez.setParent(this);
    label_átméretez.setCursor(Qt::SizeFDiagCursor);
    label_átméretez.setToolTip(QStringLiteral("Ide kattintva átméretezheti a cetlit."));
    windows::place(&label_átméretez, 0, 0, kFogó, kFogó);

    for (QLabel* l : {&Image_ikon, &Label_fejléc, &Label_kicsi, &Label_súgó, &Label_bezár, &label_átméretez})
        l->installEventFilter(this);
    Txt_feljegyzés.installEventFilter(this);
    QObject::connect(&Txt_feljegyzés, &QPlainTextEdit::textChanged, this, [this] { Txt_feljegyzés_Change(); });

    // The built-in look, then the start-up of a note.
    megjelenés_beállítás(Megjelenés{});
    Label_idő.setFont(times(7));
    Label_idő.setText(időcímke());
    ablakbeállítás();
    vevad_fájlnév.clear();
    // The default look goes over the built-in one, so values its file does not reach keep theirs.
    // A file from the command line then goes over both, and may move the note from its random
    // place.
    alapértelmezés_betöltés(*this);
    ablakközépre();
    if (!parancssor.isEmpty())
        cetlifájl_betöltés(*this, parancssor, true);
    // Cleared last, because loading a text sets it through textChanged.
    változott = false;
}

frmcetli::~frmcetli() = default;

QSizeF frmcetli::legkisebb_méret() const
{
    // The width of Label_fejléc is not used, as it stretches with the window; the hidden
    // Label_próba gives the title's own width. With the constructor's sizes this makes 855 twips
    // plus the title across and 892.5 down, apart from pixel rounding.
    const double szél = windows::placeOf(&Image_ikon).width + windows::placeOf(&Label_próba).width
        + windows::placeOf(&Label_súgó).width + windows::placeOf(&Label_bezár).width
        + windows::placeOf(&Label_kicsi).width;
    return {szél, 3.5 * windows::placeOf(&Label_fejléc).height};
}

void frmcetli::ablakbeállítás()
{
    // Worked for the built-in 1485 by 1995: the close button starts at 1275, the question mark at
    // 1065 and the minimise button at 855, and the title runs 630 from 225. The text takes 1485 of
    // the height from 255 down, and the time label stands at 1740. Sizes are read back from the
    // parts, so those set in the constructor are followed here.
    const double W = windows::scaleWidth(this);
    const double H = windows::scaleHeight(this);
    windows::place(&keret, 0, 0, W, H);
    const windows::Twips fogó = windows::placeOf(&label_átméretez);
    windows::place(&label_átméretez, W - fogó.width, H - fogó.height, fogó.width, fogó.height);
    const windows::Twips bezár = windows::placeOf(&Label_bezár);
    windows::place(&Label_bezár, W - bezár.width, 0, bezár.width, bezár.height);
    const windows::Twips súgó = windows::placeOf(&Label_súgó);
    const double súgó_bal = W - bezár.width - súgó.width;
    windows::place(&Label_súgó, súgó_bal, 0, súgó.width, súgó.height);
    const windows::Twips kicsi = windows::placeOf(&Label_kicsi);
    windows::place(&Label_kicsi, súgó_bal - kicsi.width, 0, kicsi.width, kicsi.height);
    const windows::Twips ikon = windows::placeOf(&Image_ikon);
    windows::place(&Label_fejléc, ikon.width, 0, std::max(0.0, súgó_bal - ikon.width - kicsi.width),
                   windows::placeOf(&Label_fejléc).height);
    // The text starts below the whole title strip, which is taller than the
    // icon: it would otherwise cover the foot of the title and its buttons.
    const double fejléc_alja = std::max(ikon.height, windows::placeOf(&Label_fejléc).height);
    windows::place(&Txt_feljegyzés, 0, fejléc_alja, W, std::max(0.0, H - fogó.height - fejléc_alja));
    windows::place(&Label_idő, 0, H - fogó.height, W, fogó.height);
    // The time label spans the full width and would cover the grip, so the grip is raised over it
    // to get the mouse.
    label_átméretez.raise();
    for (std::size_t i = 0; i < Line1.size(); ++i) {
        // Each line joins the bottom and right edges, a fifth of the grip further from the corner
        // than the one before: 51 twips for the first, 102 for the second. keret paints in pixels,
        // hence the conversion.
        const double rész = double(i + 1) / 5;
        Line1[i] = QLineF(W - fogó.width * rész, H, W, H - fogó.height * rész);
        keret.vonalak[i] = QLineF(windows::toPixels(Line1[i].x1()), windows::toPixels(Line1[i].y1()),
                                  windows::toPixels(Line1[i].x2()), windows::toPixels(Line1[i].y2()));
    }
    keret.raise();
    keret.update();
    if (isVisible())
        fókusz_a_szövegre();
}

void frmcetli::ablakközépre()
{
    rnd::randomize();
    const double r_fent = rnd::next();
    const double r_bal = rnd::next();
    const QPointF hely = véletlen_hely(QSizeF(windows::scaleWidth(this), windows::scaleHeight(this)),
                                       windows::screenTwips(), r_fent, r_bal);
    windows::moveWindow(this, hely.x(), hely.y());
}

Megjelenés frmcetli::megjelenés() const
{
    const QFont f = Txt_feljegyzés.font();
    // The values stand in the order of the fields of Megjelenés: neighbours of one type, such as
    // the four font flags, could be swapped unnoticed.
    return {windows::scaleWidth(this), windows::scaleHeight(this), háttérszín_, f.family(), f.pointSizeF(),
            f.bold(), f.italic(), f.underline(), f.strikeOut(), szövegszín_};
}

void frmcetli::megjelenés_beállítás(const Megjelenés& m)
{
    const QSizeF méret = korlátozott_méret(QSizeF(m.szélesség, m.magasság), legkisebb_méret(),
                                           windows::screenTwips());
    windows::setClientSize(this, méret.width(), méret.height());
    // Must be set before szövegszín_beállítás, which paints the background from it too.
    háttérszín_ = m.háttérszín;
    QFont f(m.betűnév);
    f.setPointSizeF(m.betűméret);
    f.setBold(m.félkövér);
    f.setItalic(m.dőlt);
    f.setUnderline(m.aláhúzott);
    f.setStrikeOut(m.áthúzott);
    Txt_feljegyzés.setFont(f);
    szövegszín_beállítás(m.szövegszín);
    ablakbeállítás();
}

void frmcetli::szövegszín_beállítás(qint32 kód)
{
    szövegszín_ = kód;
    QPalette p = Txt_feljegyzés.palette();
    // Both groups are set, or the note could change colour when another window becomes active.
    for (const auto csoport : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(csoport, QPalette::Base, színérték(háttérszín_));
        p.setColor(csoport, QPalette::Text, színérték(szövegszín_));
    }
    Txt_feljegyzés.setPalette(p);
}

QString frmcetli::szöveg() const
{
    QString s = darabok_nélkül(Txt_feljegyzés.toPlainText());
    s.replace('\n', QStringLiteral("\r\n"));
    return s;
}

void frmcetli::szöveg_beállítás(const QString& crlf)
{
    QString s = crlf;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // setPlainText clears the undo history, puts the caret at the start and marks the note as
    // changed, so an equal text is not set again. The marks are left out of the comparison.
    if (s != darabok_nélkül(Txt_feljegyzés.toPlainText()))
        Txt_feljegyzés.setPlainText(darabolva(s));
}

Cetliadat frmcetli::cetliadat() const
{
    return {windows::windowLeft(this), windows::windowTop(this), megjelenés(), Label_idő.text(), szöveg()};
}

void frmcetli::cetliadat_beállítás(const Cetliadat& adat)
{
    megjelenés_beállítás(adat.megjelenés);
    Label_idő.setText(adat.idő);
    szöveg_beállítás(adat.szöveg);
}

void frmcetli::fókusz_a_szövegre()
{
    if (!Txt_feljegyzés.hasFocus())
        Txt_feljegyzés.setFocus(Qt::OtherFocusReason);
}

void frmcetli::Txt_feljegyzés_Change()
{
    const QString felirat = szóközök_nélkül(darabok_nélkül(Txt_feljegyzés.toPlainText()));
    setWindowTitle(felirat.isEmpty() ? kCím : felirat);
    változott = true;
}

void frmcetli::Txt_feljegyzés_GotFocus()
{
    // The whole text selected, the caret at its start: typing replaces it,
    // and the start of a long note is in view.
    QTextCursor c = Txt_feljegyzés.textCursor();
    // The first move takes the anchor to the end along with the caret; the second leaves it there,
    // so the selection runs backwards. selectAll would leave the caret at the end.
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    Txt_feljegyzés.setTextCursor(c);
}

void frmcetli::Label_fejléc_MouseDown(Qt::MouseButton gomb, QPoint hol)
{
    if (gomb == Qt::LeftButton)
        húzás_ = QPoint(form::pixelsToTwips(hol.x()), form::pixelsToTwips(hol.y()));
    // The note's place is part of its file, so taking hold of the title counts as a change.
    változott = true;
}

void frmcetli::Label_fejléc_MouseMove(Qt::MouseButtons gombok, QPoint hol)
{
    if (!(gombok & Qt::LeftButton))
        return;
    // The point is measured within the title, which moves along with the window. Grabbed at 300
    // with the pointer now at 450, the note goes 150 to the right and the pointer reads 300 again.
    // That is why húzás_ is not updated here and an equal point is passed over.
    const QPoint itt(form::pixelsToTwips(hol.x()), form::pixelsToTwips(hol.y()));
    if (itt == húzás_)
        return;
    windows::moveWindow(this, windows::windowLeft(this) + (itt.x() - húzás_.x()),
                        windows::windowTop(this) + (itt.y() - húzás_.y()));
}

void frmcetli::label_átméretez_MouseDown(Qt::MouseButton gomb, QPoint hol)
{
    if (gomb == Qt::LeftButton)
        méretezés_ = QPoint(form::pixelsToTwips(hol.x()), form::pixelsToTwips(hol.y()));
    változott = true;
}

void frmcetli::label_átméretez_MouseMove(Qt::MouseButtons gombok, QPoint hol)
{
    if (!(gombok & Qt::LeftButton))
        return;
    // As with the title, the grip follows the corner, so the grab point stays valid through the
    // whole drag. From a width of 1485, grabbed at 100 with the pointer at 250, the new width is
    // 1635.
    const QSizeF legkisebb = legkisebb_méret();
    double W = windows::scaleWidth(this);
    double H = windows::scaleHeight(this);
    // The two limits apart: a move past one still changes the other.
    const double új_W = W + (form::pixelsToTwips(hol.x()) - méretezés_.x());
    const double új_H = H + (form::pixelsToTwips(hol.y()) - méretezés_.y());
    if (új_W > legkisebb.width())
        W = új_W;
    if (új_H > legkisebb.height())
        H = új_H;
    windows::setClientSize(this, W, H);
    ablakbeállítás();
}

void frmcetli::Image_ikon_MouseDown(QPoint hol)
{
    const windows::Twips ikon = windows::placeOf(&Image_ikon);
    frm_popupicon::megnyitás(*this, QPointF(windows::windowLeft(this) + ikon.left + form::pixelsToTwips(hol.x()),
                                            windows::windowTop(this) + ikon.top + form::pixelsToTwips(hol.y())));
}

void frmcetli::Label_kicsi_Click() { kicsinyítés(); }

void frmcetli::Label_súgó_Click()
{
    frmnévjegy névjegy(this);
    névjegy.exec();
}

void frmcetli::Label_bezár_Click() { vevad_bezárás(); }

void frmcetli::kicsinyítés() { showMinimized(); }

void frmcetli::vevad_bezárás()
{
    // Hidden while asking: closeEvent acts only on a visible note, so a second request to close
    // opens no second question. The ways back to the note have to call show.
    hide();
    if (változott) {
        QMessageBox kérdés(QMessageBox::Question, QStringLiteral("Lomirka  - Vevad"),
                           QStringLiteral("Menti a változásokat?"), QMessageBox::Yes | QMessageBox::No, this);
        // Esc and the question's close box take the user back to the note:
        // as No they would end it and drop what she wrote. The question
        // keeps its two buttons; the way back needs none of its own.
        QAbstractButton* vissza = kérdés.addButton(QMessageBox::Cancel);
        vissza->hide();
        kérdés.setEscapeButton(vissza);
        const int válasz = kérdés.exec();
        if (válasz == QMessageBox::Cancel) {
            show();
            return;
        }
        if (válasz == QMessageBox::Yes) {
            const bool sikerült = vevad_fájlnév.isEmpty() ? mentés_másként(*this) != Mentés::hiba
                                                          : filement(*this, vevad_fájlnév);
            if (!sikerült) {
                // The note is not lost: it stays open for another try.
                if (!vevad_fájlnév.isEmpty())
                    üzenet(this, kMentésiHiba + QStringLiteral("\n") + vevad_fájlnév);
                show();
                return;
            }
        }
    }
    programvég()();
}

bool frmcetli::eventFilter(QObject* o, QEvent* e)
{
    if (o == &Txt_feljegyzés) {
        if (e->type() == QEvent::FocusIn)
            Txt_feljegyzés_GotFocus();
        return false;
    }
    const auto típus = e->type();
    if (típus != QEvent::MouseButtonPress && típus != QEvent::MouseMove && típus != QEvent::MouseButtonRelease)
        return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    const QPoint hol = m->position().toPoint();
    if (típus == QEvent::MouseButtonPress) {
        if (o == &Label_fejléc)
            Label_fejléc_MouseDown(m->button(), hol);
        else if (o == &label_átméretez)
            label_átméretez_MouseDown(m->button(), hol);
        else if (o == &Image_ikon)
            Image_ikon_MouseDown(hol);
    } else if (típus == QEvent::MouseMove) {
        if (o == &Label_fejléc)
            Label_fejléc_MouseMove(m->buttons(), hol);
        else if (o == &label_átméretez)
            label_átméretez_MouseMove(m->buttons(), hol);
    } else if (m->button() == Qt::LeftButton && static_cast<QWidget*>(o)->rect().contains(hol)) {
        // The buttons act on a release inside them, unlike the title, grip and icon, which act on
        // the press: sliding off cancels.
        if (o == &Label_kicsi)
            Label_kicsi_Click();
        else if (o == &Label_súgó)
            Label_súgó_Click();
        else if (o == &Label_bezár)
            Label_bezár_Click();
    }
    return false;
}

bool frmcetli::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // Activating a minimised note also restores it, so that the text box is in view when it
        // takes the focus.
        if (isMinimized())
            showNormal();
        fókusz_a_szövegre();
    }
    return QWidget::event(e);
}

void frmcetli::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    fókusz_a_szövegre();
}

void frmcetli::closeEvent(QCloseEvent* e)
{
    // Closed from outside (the desktop, a logout): the note's own way out,
    // which asks about unsaved changes.
    e->ignore();
    // Put off until the close event has been handled, as vevad_bezárás may open a question that
    // runs an event loop of its own.
    if (isVisible())
        QTimer::singleShot(0, this, [this] { vevad_bezárás(); });
}

} // namespace vevad
