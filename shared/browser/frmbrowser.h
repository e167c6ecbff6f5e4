#pragma once

#include "platform/process.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineView>
#include <QWidget>
#include <optional>

// The family's browser window: the help browser program shows it alone, and
// the dictionary's web window is the same window with its toolbar and
// address row left in sight.
namespace böngésző {

class SzűrtOldal;

class frmBrowser : public QWidget {
public:
    // Which of the two windows this is: the help browser hides everything but
    // the page at every resize; the web window keeps the toolbar and the
    // address row.
    enum class Elrendezés { csak_oldal, címsorral };

    explicit frmBrowser(Elrendezés elrendezés = Elrendezés::csak_oldal);
    ~frmBrowser() override;

    static inline const QString kDolgozik = QStringLiteral("Working...");
    // The toolbar's keys, in the toolbar's order.
    static const QStringList& gombkulcsok();

    // The help browser's load: sized to 0.9 of the screen and centred (its
    // restored place), maximised and shown with the focus, then off to the
    // command line's address, or to the maker's site for an empty one.
    void Form_Load(const QString& parancssor);
    // The load with the window state the starter sent, if it sent one:
    // the window is maximised first, and the sent state stands over that.
    void Form_Load(const QString& parancssor, const std::optional<process::WindowState>& küldött);
    // Both windows' resize layout, by the window's kind.
    void Form_Resize();

    void timTimer_Timer();
    void brwWebBrowser_DownloadComplete();
    void tbToolBar_ButtonClick(const QString& kulcs);
    void cboAddress_Click();
    void cboAddress_KeyPress(int karakterkód);
    // The address box shows the page on view, wherever it came from (a
    // link, the history, the toolbar, the box itself).
    void cím_követése(const QUrl& url);

    // Opens an address as the browser control's Navigate does, with the
    // family's limits: what `cél` refuses shows our own page instead.
    void Navigate(const QString& cím);
    bool Busy() const;
    QString LocationName() const;
    QAction* gomb(const QString& kulcs) const;

    // Where the window stands when it is not maximised, in pixels.
    static QRect visszaállított_hely();

    // Sets what the sandbox of the web engine needs before the engine
    // starts: a process running as root cannot use it, so only then is it off.
    static bool homokozó_beállítása();
    // The engine's own pages (an address that cannot be reached, a file
    // that cannot be read) speak the language it starts in: Hungarian,
    // whatever the machine's locale. Set before the engine starts.
    static bool magyar_motor();

private:
    const bool homokozó_ = homokozó_beállítása();
    const bool magyarul_ = magyar_motor();
    const Elrendezés elrendezés_;
    // A navigation asked for whose load the engine has not started yet: a
    // page that finishes meanwhile (the one before) does not make the window
    // idle.
    bool kérés_ = false;

public:
    QToolBar tbToolBar;
    QWidget picAddress;
    QLabel lblAddress;
    QComboBox cboAddress;
    QWebEngineView brwWebBrowser;
    QTimer timTimer;
    QString StartingAddress;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    SzűrtOldal* oldal_ = nullptr;
    // Hidden, for the window's kind; a child, deleted with the window.
    QWidget* felület_ = nullptr;
};

} // namespace böngésző
