#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineView>
#include <QWidget>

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
    // Both windows' resize layout, by the window's kind.
    void Form_Resize();

    void timTimer_Timer();
    void brwWebBrowser_DownloadComplete();
    void tbToolBar_ButtonClick(const QString& kulcs);
    void cboAddress_Click();
    void cboAddress_KeyPress(int karakterkód);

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

private:
    const bool homokozó_ = homokozó_beállítása();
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

private:
    SzűrtOldal* oldal_ = nullptr;
};

} // namespace böngésző
