// A game minimised through a real window manager (openbox on a virtual X
// display of its own) comes back. Skipped where Xvfb or openbox is missing;
// every wait is bounded.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#if defined(OZVEL_HAVE_XCB) && defined(WM_PROBE)
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <map>
#include <memory>
#include <thread>
#include <vector>

// Named, not anonymous: the unity build joins this file with others.
namespace ablakkezelő_próba {

using Óra = std::chrono::steady_clock;

// Asks `kész` again and again until it holds or `ms` have passed.
template <class F>
bool várva(F kész, int ms)
{
    const auto határ = Óra::now() + std::chrono::milliseconds(ms);
    while (!kész()) {
        if (Óra::now() > határ)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void leállítás(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(2000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

// The display server's side, asked as a pager or a test tool would.
class Kijelző {
public:
    explicit Kijelző(const QString& név)
    {
        c_ = xcb_connect(qPrintable(név), nullptr);
        if (xcb_connection_has_error(c_)) {
            xcb_disconnect(c_);
            c_ = nullptr;
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Kijelző()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    bool él() const { return c_ != nullptr; }

    xcb_atom_t atom(const char* név)
    {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(név)), név), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    std::vector<uint32_t> tulajdonság(xcb_window_t w, const char* név)
    {
        std::vector<uint32_t> elemek;
        auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, atom(név), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                         nullptr);
        if (r && r->format == 32) {
            const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r));
            elemek.assign(d, d + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return elemek;
    }

    bool van_kezelő() { return !tulajdonság(root_, "_NET_SUPPORTING_WM_CHECK").empty(); }

    // On the screen: mapped, and in the normal state the manager keeps.
    bool látszik(xcb_window_t w)
    {
        auto* r = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool leképezve = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        const std::vector<uint32_t> állapot = tulajdonság(w, "WM_STATE");
        return leképezve && !állapot.empty() && állapot[0] == 1;
    }

    // Bottom to top, as the manager stacks them.
    std::vector<uint32_t> rend() { return tulajdonság(root_, "_NET_CLIENT_LIST_STACKING"); }

    bool kicsinyíthető(xcb_window_t w)
    {
        const xcb_atom_t minimise = atom("_NET_WM_ACTION_MINIMIZE");
        for (uint32_t a : tulajdonság(w, "_NET_WM_ALLOWED_ACTIONS"))
            if (a == minimise)
                return true;
        return false;
    }

    // What the caption bar's minimise button and a task bar ask for: the
    // iconic state, asked of the manager through the root window.
    void kicsinyítés(xcb_window_t w)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom("WM_CHANGE_STATE");
        e.data.data32[0] = 3;  // IconicState
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
};

class Ablakkezelo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty())
            GTEST_SKIP() << "Xvfb or openbox is not installed";
        // A display number nobody holds; another test program may take the
        // same one at the same moment, and then its server ends at once.
        for (int n = 71; n < 200 && !kapcsolat_; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            kijelző_ = QStringLiteral(":%1").arg(n);
            x_.start(xvfb, {kijelző_, QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!x_.waitForStarted(5000))
                continue;
            várva([&] {
                if (x_.state() == QProcess::NotRunning)
                    return true;
                auto k = std::make_unique<Kijelző>(kijelző_);
                if (k->él())
                    kapcsolat_ = std::move(k);
                return kapcsolat_ != nullptr;
            }, 10000);
            if (!kapcsolat_)
                leállítás(x_);
        }
        ASSERT_TRUE(kapcsolat_) << "Xvfb did not start";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), kijelző_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        kezelő_.setProcessEnvironment(env);
        kezelő_.start(openbox, {});
        ASSERT_TRUE(kezelő_.waitForStarted(5000));
        ASSERT_TRUE(várva([&] { return kapcsolat_->van_kezelő(); }, 10000)) << "openbox did not start";
        próba_.setProcessEnvironment(env);
    }

    void TearDown() override
    {
        leállítás(próba_);
        kapcsolat_.reset();
        leállítás(kezelő_);
        leállítás(x_);
    }

    // Starts the probe; the windows it announces, by caption.
    std::map<QString, xcb_window_t> indítás(const QStringList& args, int ablakok)
    {
        std::map<QString, xcb_window_t> talált;
        próba_.start(QStringLiteral(WM_PROBE), args);
        if (!próba_.waitForStarted(5000))
            return talált;
        várva([&] {
            próba_.waitForReadyRead(50);
            while (próba_.canReadLine()) {
                const QString sor = QString::fromUtf8(próba_.readLine()).trimmed();
                kimenet_ << sor;
                if (sor.startsWith(QLatin1String("ablak "))) {
                    const QString id = sor.section(QLatin1Char(' '), 1, 1);
                    talált[sor.section(QLatin1Char(' '), 2)] = id.mid(2).toUInt(nullptr, 16);
                }
            }
            return int(talált.size()) >= ablakok;
        }, 15000);
        return talált;
    }

    // Whether a line starting so comes within `ms`.
    bool kimenetben(const QString& eleje, int ms)
    {
        return várva([&] {
            próba_.waitForReadyRead(20);
            while (próba_.canReadLine())
                kimenet_ << QString::fromUtf8(próba_.readLine()).trimmed();
            return std::any_of(kimenet_.cbegin(), kimenet_.cend(),
                               [&](const QString& sor) { return sor.startsWith(eleje); });
        }, ms);
    }

    QString kijelző_;
    QProcess x_;
    QProcess kezelő_;
    QProcess próba_;
    std::unique_ptr<Kijelző> kapcsolat_;
    QStringList kimenet_;
};

const QString kJáték = QStringLiteral("Próbajáték");
const QString kPárbeszéd = QStringLiteral("Próbajáték - Beállítások");
const QString kHáttér = QStringLiteral("frmháttér");

// Where a window stands in the manager's stacking, bottom first; -1: nowhere.
int helye(const std::vector<uint32_t>& rend, xcb_window_t w)
{
    const auto i = std::find(rend.begin(), rend.end(), w);
    return i == rend.end() ? -1 : int(i - rend.begin());
}

// A click on the backdrop, which openbox answers by raising it, keeps the
// game and the dialog over the game above it: else the dialog would stand
// alone on black with its game hidden.
TEST_F(Ablakkezelo, AClickOnTheBackdropKeepsTheGameAndItsDialogAboveIt)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = indítás({QStringLiteral("--parbeszed")}, 3);
    ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t háttér = ablakok[kHáttér], játék = ablakok[kJáték], párbeszéd = ablakok[kPárbeszéd];
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(párbeszéd); }, 5000));
    QProcess kattintás;
    kattintás.setProcessEnvironment(próba_.processEnvironment());
    // The lower left corner: the game stands in the middle, the clock right.
    kattintás.start(xdotool, {QStringLiteral("mousemove"), QStringLiteral("3"), QStringLiteral("765"),
                              QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(kattintás.waitForFinished(5000));
    const auto rendben = [&] {
        const std::vector<uint32_t> r = kapcsolat_->rend();
        return helye(r, háttér) >= 0 && helye(r, háttér) < helye(r, játék) && helye(r, játék) < helye(r, párbeszéd);
    };
    // The manager restacks at once or not at all: look again a while.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(rendben());
}

TEST_F(Ablakkezelo, AGameOrItsDialogMinimisedThroughOpenboxStaysOrComesBack)
{
    struct Eset {
        const char* név;
        QStringList args;
        QString kicsinyített;
        // Announced as a toolbar, openbox offers no minimising and refuses
        // it; without, it minimises and the window comes back by itself.
        bool kicsinyíthető;
    };
    const Eset esetek[] = {
        {"game, toolbar announced", {}, kJáték, false},
        {"game, nothing announced", {QStringLiteral("--tipus-nelkul")}, kJáték, true},
        {"dialog over the game, toolbar announced", {QStringLiteral("--parbeszed")}, kPárbeszéd, false},
        {"dialog over the game, nothing announced",
         {QStringLiteral("--parbeszed"), QStringLiteral("--tipus-nelkul")}, kPárbeszéd, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        kimenet_.clear();
        const bool párbeszéddel = e.args.contains(QStringLiteral("--parbeszed"));
        auto ablakok = indítás(e.args, párbeszéddel ? 3 : 2);
        ASSERT_TRUE(ablakok.count(e.kicsinyített)) << qPrintable(kimenet_.join(u'|'));
        const xcb_window_t cél = ablakok[e.kicsinyített];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(cél); }, 5000));
        EXPECT_EQ(kapcsolat_->kicsinyíthető(cél), e.kicsinyíthető);
        kapcsolat_->kicsinyítés(cél);
        // Openbox minimises a window with the windows it belongs to (the
        // game with the backdrop); which of them the program hears of first
        // depends on the moment.
        if (e.kicsinyíthető)
            EXPECT_TRUE(kimenetben(QStringLiteral("kicsinyítve "), 5000)) << "openbox did not minimise it";
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (const auto& [cím, ablak] : ablakok) {
            SCOPED_TRACE(cím.toStdString());
            EXPECT_TRUE(várva([&, w = ablak] { return kapcsolat_->látszik(w); }, 5000));
        }
        leállítás(próba_);
    }
}

} // namespace ablakkezelő_próba

#else

TEST(Ablakkezelo, AGameOrItsDialogMinimisedThroughOpenboxStaysOrComesBack)
{
    GTEST_SKIP() << "built without X11";
}

#endif
