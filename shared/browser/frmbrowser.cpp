#include "shared/browser/frmbrowser.h"

#include "platform/form.h"
#include "platform/process.h"
#include "shared/about/keszito.h"
#include "shared/browser/cim.h"
#include "shared/windows/geometry.h"

#include <QDir>
#include <QLocale>
#include <QWebEngineProfile>
#include <QWindow>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QQuickWidget>
#include <unistd.h>

namespace böngésző {

// The browser control's page with the family's limits: the engine follows
// web pages and local files only, and our own refusal page.
class SzűrtOldal : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    // Set while our own page (given as text) is on its way in.
    bool saját_oldal = false;
    // Opens a help page that a help page links to.
    std::function<void(const QString&)> súgóoldal;
    // Shows our refusal for a local file the page led to (a link, a folder
    // listing's entry) that lies outside what the window opens.
    std::function<void(const QUrl&)> elutasított;

protected:
    // The engine lets no local page open another local file, not even by a
    // link, and says so only in the page's console. Our help pages link to
    // each other: a link from a help page to another help page beside it
    // (an existing .mht file in the same folder) is opened by the window,
    // as if typed; nothing else is.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& üzenet, int,
                                  const QString&) override
    {
        static const QString kTiltott = QStringLiteral("Not allowed to load local resource: ");
        if (!üzenet.startsWith(kTiltott) || !súgóoldal)
            return;
        QUrl cél(üzenet.mid(kTiltott.size()).trimmed());
        cél.setFragment({});
        cél.setQuery(QString());
        const QUrl jelen = url();
        if (!cél.isLocalFile() || !jelen.isLocalFile())
            return;
        const QFileInfo oldal(cél.toLocalFile());
        if (oldal.isFile() && oldal.suffix().compare(QLatin1String("mht"), Qt::CaseInsensitive) == 0
            && oldal.absoluteDir() == QFileInfo(jelen.toLocalFile()).absoluteDir())
            súgóoldal(oldal.absoluteFilePath());
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (saját_oldal && isMainFrame && url.scheme() == QLatin1String("data")) {
            saját_oldal = false;
            return true;
        }
        if (követhető(url))
            return true;
        // Refused in the frame itself would leave the page standing as if
        // the link were dead; the window shows why once the engine is done
        // asking.
        if (isMainFrame && url.isLocalFile() && elutasított)
            QMetaObject::invokeMethod(
                this, [this, url] { elutasított(url); }, Qt::QueuedConnection);
        return false;
    }
};

namespace {

// The toolbar's pictures: the desktop style's own, where it has one.
QIcon gombkép(QStyle* stílus, const QString& kulcs)
{
    static const QHash<QString, QStyle::StandardPixmap> képek{
        {QStringLiteral("Back"), QStyle::SP_ArrowBack},
        {QStringLiteral("Forward"), QStyle::SP_ArrowForward},
        {QStringLiteral("Stop"), QStyle::SP_BrowserStop},
        {QStringLiteral("Refresh"), QStyle::SP_BrowserReload},
        {QStringLiteral("Home"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("Search"), QStyle::SP_FileDialogContentsView},
    };
    return stílus->standardIcon(képek.value(kulcs, QStyle::SP_TitleBarMenuButton));
}

// What a toolbar button says of itself: the buttons keep their English
// keys, the child and the adult read Hungarian.
QString gombfelirat(const QString& kulcs)
{
    static const QHash<QString, QString> feliratok{
        {QStringLiteral("Back"), QStringLiteral("Vissza")},
        {QStringLiteral("Forward"), QStringLiteral("Előre")},
        {QStringLiteral("Stop"), QStringLiteral("Leállítás")},
        {QStringLiteral("Refresh"), QStringLiteral("Frissítés")},
        {QStringLiteral("Home"), QStringLiteral("Kezdőlap")},
        {QStringLiteral("Search"), QStringLiteral("Keresés")},
    };
    return feliratok.value(kulcs, kulcs);
}

// The address box hands Enter to the window, as the box's key handler did.
class EnterFigyelő : public QObject {
public:
    EnterFigyelő(QObject* szülő, std::function<void(int)> kezelő)
        : QObject(szülő), kezelő_(std::move(kezelő))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                kezelő_(13);
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(int)> kezelő_;
};

} // namespace

bool frmBrowser::homokozó_beállítása()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return geteuid() != 0;
}

bool frmBrowser::magyar_motor()
{
    // The engine takes its language from the program's locale when it
    // starts; its pages would follow a C locale into English.
    const QLocale magyar(QLocale::Hungarian, QLocale::Hungary);
    if (QLocale() != magyar)
        QLocale::setDefault(magyar);
    QByteArray kapcsolók = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!kapcsolók.contains("--lang=")) {
        kapcsolók += kapcsolók.isEmpty() ? "--lang=hu" : " --lang=hu";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", kapcsolók);
    }
    return true;
}

const QStringList& frmBrowser::gombkulcsok()
{
    static const QStringList kulcsok{QStringLiteral("Back"),    QStringLiteral("Forward"),
                                     QStringLiteral("Stop"),    QStringLiteral("Refresh"),
                                     QStringLiteral("Home"),    QStringLiteral("Search")};
    return kulcsok;
}

frmBrowser::frmBrowser(Elrendezés elrendezés)
    : elrendezés_(elrendezés), tbToolBar(this), picAddress(this), lblAddress(&picAddress),
      cboAddress(&picAddress), brwWebBrowser(this)
{
    setObjectName(QStringLiteral("frmBrowser"));
    // The page's view draws through a scene widget, which needs a window
    // able to compose it; a window made without one is destroyed and made
    // anew when the first page draws, a flash and a jump on the screen. A
    // hidden scene widget of the same kind, there before the window is
    // made, has it made right the first time, and only where the view
    // itself would need it.
    felület_ = new QQuickWidget(this);
    felület_->hide();
    resize(windows::toPixels(12360), windows::toPixels(8235));

    windows::place(&tbToolBar, 0, 0, 12360, 540);
    tbToolBar.setIconSize(QSize(windows::toPixels(330), windows::toPixels(330)));
    for (const QString& kulcs : gombkulcsok()) {
        QAction* a = tbToolBar.addAction(gombkép(style(), kulcs), gombfelirat(kulcs));
        a->setData(kulcs);
        connect(a, &QAction::triggered, this, [this, kulcs] { tbToolBar_ButtonClick(kulcs); });
    }
    // The web engine has no search page of its own to open.
    gomb(QStringLiteral("Search"))->setEnabled(false);

    windows::place(&picAddress, 0, 540, 12360, 675);
    windows::place(&lblAddress, 45, 60, 3075, 255);
    lblAddress.setText(QStringLiteral("&Address:"));
    lblAddress.setBuddy(&cboAddress);
    windows::place(&cboAddress, 45, 300, 3795, 315);
    cboAddress.setEditable(true);
    cboAddress.setInsertPolicy(QComboBox::NoInsert);
    connect(&cboAddress, qOverload<int>(&QComboBox::activated), this, [this] { cboAddress_Click(); });
    // The box keeps the focus while the user types in it and hands the keys
    // to its line edit itself, past the line edit's filters: Enter is
    // caught at the box, and at the line edit for keys sent there.
    auto* enter = new EnterFigyelő(this, [this](int kód) { cboAddress_KeyPress(kód); });
    cboAddress.installEventFilter(enter);
    cboAddress.lineEdit()->installEventFilter(enter);

    // Web sites are asked for their Hungarian pages first.
    QWebEngineProfile::defaultProfile()->setHttpAcceptLanguage(QStringLiteral("hu-HU, hu, en"));
    oldal_ = new SzűrtOldal(&brwWebBrowser);
    // Local pages keep to themselves: no reading of other local files and
    // no calls to the network.
    oldal_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    oldal_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    oldal_->súgóoldal = [this](const QString& út) {
        timTimer.start();
        Navigate(út);
    };
    oldal_->elutasított = [this](const QUrl& url) {
        // The box names what was refused, as for an address typed there.
        const QString cím = url.toString(QUrl::PreferLocalFile);
        cboAddress.lineEdit()->setModified(false);
        cboAddress.setEditText(cím);
        timTimer.start();
        Navigate(cím);
    };
    brwWebBrowser.setPage(oldal_);
    windows::place(&brwWebBrowser, 45, 1200, 12270, 6935);
    connect(&brwWebBrowser, &QWebEngineView::loadStarted, this, [this] { kérés_ = false; });
    connect(&brwWebBrowser, &QWebEngineView::urlChanged, this, [this](const QUrl& url) { cím_követése(url); });
    connect(&brwWebBrowser, &QWebEngineView::loadFinished, this, [this] {
        kérés_ = false;
        brwWebBrowser_DownloadComplete();
    });

    timTimer.setInterval(5);
    connect(&timTimer, &QTimer::timeout, this, [this] { timTimer_Timer(); });
}

frmBrowser::~frmBrowser()
{
    // The page goes before the view that shows it.
    brwWebBrowser.setPage(nullptr);
    delete oldal_;
}

QRect frmBrowser::visszaállított_hely()
{
    const QSizeF képernyő = windows::screenTwips();
    const double szél = 0.9 * képernyő.width();
    const double mag = 0.9 * képernyő.height();
    const double bal = képernyő.width() / 2 - szél / 2;
    const double fent = képernyő.height() / 2 - mag / 2;
    return QRect(windows::toPixels(bal), windows::toPixels(fent), windows::toPixels(szél),
                 windows::toPixels(mag));
}

void frmBrowser::Form_Load(const QString& parancssor) { Form_Load(parancssor, process::takeSentState()); }

void frmBrowser::Form_Load(const QString& parancssor, const std::optional<process::WindowState>& küldött)
{
    setGeometry(visszaállított_hely());
    setWindowState(Qt::WindowMaximized);
    if (küldött)
        process::applyState(this, *küldött);
    Form_Resize();
    show();
    // Raising a minimised window, or one sent without the focus, would
    // bring it up in front after all: a window manager restores a window it
    // is asked to activate.
    if (!isMinimized() && (!küldött || küldött->focus)) {
        raise();
        activateWindow();
    }
    const windows::Twips címke = windows::placeOf(&lblAddress);
    const windows::Twips doboz = windows::placeOf(&cboAddress);
    windows::place(&cboAddress, 50, címke.top + címke.height + 15, doboz.width, doboz.height);

    StartingAddress = parancssor.isEmpty() ? névjegy::készítő_címe() : parancssor;
    if (!StartingAddress.isEmpty()) {
        cboAddress.setEditText(StartingAddress);
        cboAddress.addItem(StartingAddress);
        timTimer.start();
        Navigate(StartingAddress);
    }
}

bool frmBrowser::event(QEvent* event)
{
    // Should a shown window still be made anew (the scene widget above is
    // there against it), the new one starts in the normal state: the state
    // it stood in is given to it again.
    if (event->type() == QEvent::WinIdChange && isVisible()) {
        const Qt::WindowStates állapot = windowState();
        QTimer::singleShot(0, this, [this, állapot] {
            if (QWindow* ablak = windowHandle(); ablak && ablak->windowStates() != állapot)
                ablak->setWindowStates(állapot);
        });
    }
    return QWidget::event(event);
}

void frmBrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmBrowser::Form_Resize()
{
    const double szél = form::pixelsToTwips(width());
    const double mag = form::pixelsToTwips(height());
    // A window smaller than the margins (minimised, or dragged very small)
    // keeps its controls' sizes until it grows again.
    const bool szélesség = szél >= 100;
    const bool magasság = mag >= 100;
    windows::Twips doboz = windows::placeOf(&cboAddress);
    if (szélesség)
        doboz.width = szél - 100;
    windows::place(&cboAddress, doboz);

    windows::Twips sáv = windows::placeOf(&picAddress);
    sáv.width = std::max(szél, 0.0);
    windows::place(&picAddress, sáv);
    windows::Twips eszköztár = windows::placeOf(&tbToolBar);
    eszköztár.width = std::max(szél, 0.0);
    windows::place(&tbToolBar, eszköztár);

    windows::Twips oldal = windows::placeOf(&brwWebBrowser);
    if (elrendezés_ == Elrendezés::csak_oldal) {
        cboAddress.hide();
        tbToolBar.hide();
        lblAddress.hide();
        oldal.left = 50;
        oldal.top = 50;
        if (szélesség)
            oldal.width = szél - 100;
        if (magasság)
            oldal.height = mag - 100;
        // The empty address strip stays, under the page.
        brwWebBrowser.raise();
    } else {
        if (szélesség)
            oldal.width = szél - 100;
        const double alatta = sáv.top + sáv.height;
        if (mag - alatta - 100 >= 0)
            oldal.height = mag - alatta - 100;
    }
    windows::place(&brwWebBrowser, oldal);
}

bool frmBrowser::Busy() const { return kérés_ || oldal_->isLoading(); }

QString frmBrowser::LocationName() const { return brwWebBrowser.title(); }

QAction* frmBrowser::gomb(const QString& kulcs) const
{
    for (QAction* a : tbToolBar.actions())
        if (a->data().toString() == kulcs)
            return a;
    return nullptr;
}

void frmBrowser::Navigate(const QString& cím)
{
    const Cél hova = cél(cím);
    // The page counts as loading from the request on, so that the busy timer
    // does not stop before the engine has started.
    kérés_ = true;
    if (hova.elutasítva()) {
        oldal_->saját_oldal = true;
        brwWebBrowser.setHtml(elutasító_oldal(cím));
    } else {
        oldal_->saját_oldal = false;
        brwWebBrowser.load(hova.url);
    }
}

void frmBrowser::timTimer_Timer()
{
    if (Busy()) {
        setWindowTitle(kDolgozik);
        return;
    }
    timTimer.stop();
    setWindowTitle(LocationName());
}

void frmBrowser::brwWebBrowser_DownloadComplete() { setWindowTitle(LocationName()); }

void frmBrowser::tbToolBar_ButtonClick(const QString& kulcs)
{
    cboAddress.lineEdit()->setModified(false);
    timTimer.start();
    if (kulcs == QLatin1String("Back"))
        brwWebBrowser.back();
    else if (kulcs == QLatin1String("Forward"))
        brwWebBrowser.forward();
    else if (kulcs == QLatin1String("Refresh"))
        brwWebBrowser.reload();
    else if (kulcs == QLatin1String("Home"))
        Navigate(névjegy::készítő_címe());
    else if (kulcs == QLatin1String("Stop")) {
        timTimer.stop();
        brwWebBrowser.stop();
        setWindowTitle(LocationName());
    }
}

void frmBrowser::cím_követése(const QUrl& url)
{
    // What the user is typing over the address stays while the box has the
    // focus; our own page for a refused address has none to show, and the
    // refused one stays.
    const QString cím = megjelenített_cím(url);
    if (cím.isEmpty() || (cboAddress.lineEdit()->isModified() && cboAddress.lineEdit()->hasFocus()))
        return;
    cboAddress.setEditText(cím);
}

void frmBrowser::cboAddress_Click()
{
    // Sent: from now on the box shows the page that comes.
    cboAddress.lineEdit()->setModified(false);
    timTimer.start();
    Navigate(cboAddress.currentText());
}

void frmBrowser::cboAddress_KeyPress(int karakterkód)
{
    if (karakterkód == 13)
        cboAddress_Click();
}

} // namespace böngésző
