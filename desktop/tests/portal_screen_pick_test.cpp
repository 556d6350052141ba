// The portal's screen pick against a stand-in portal (fake_portal.py) on a private session bus
// of our own: the colours it answers, a cancel, a failure, a refusal, a garbled answer, a
// portal that never answers, and no portal, a bus that does not answer, or no bus at all.
#include "desktop/portal_screen_pick.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace tintbook {
namespace {

// A dbus-daemon of the test's own, as dbus-run-session starts one.
class PrivateBus {
public:
    PrivateBus() {
        // --nofork keeps the daemon our own child, so that the destructor's kill reaches it;
        // --print-address=1 writes the address to standard output, where readLine finds it.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    const QString& address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

// One bus serves the whole suite, while each test opens its own connection to it. Where a test
// needs a portal, startPortal comes before pick, and the log is read after it: startPortal has
// taken the "ready" line, so the next one is the call.
class PortalPick : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bus_ = new PrivateBus; }
    static void TearDownTestSuite() { delete bus_; }

    void SetUp() override {
        ASSERT_FALSE(bus_->address().isEmpty()) << "dbus-daemon did not start";
        connection_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus_->address(), QStringLiteral("portal-test")));
        ASSERT_TRUE(connection_->isConnected());
    }
    void TearDown() override {
        stopPortal();
        // Our reference goes first: Qt keeps a named connection open while a QDBusConnection still
        // refers to it, and the next SetUp asks for the same name again.
        connection_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test"));
    }

    // Starts the stand-in portal with its arguments and waits until it owns its name.
    void startPortal(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without this the script would inherit the desktop's own bus address and never meet the
        // test.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_->address());
        portal_.setProcessEnvironment(env);
        portal_.start(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral(TINTBOOK_FAKE_PORTAL)} + arguments);
        ASSERT_EQ(portalLog().trimmed(), "ready");
    }

    void stopPortal() {
        // A QProcess cannot be started again while it runs, so the rows of a table have to wait
        // here for the old portal to end.
        if (portal_.state() != QProcess::NotRunning) {
            portal_.kill();
            portal_.waitForFinished();
        }
    }

    // The next line the stand-in portal logged.
    QByteArray portalLog() {
        // Output can arrive in pieces, so this waits for a whole line. When five seconds bring
        // nothing, or the portal has ended, readLine returns what there is, and the caller's
        // comparison fails.
        while (!portal_.canReadLine() && portal_.waitForReadyRead(5000)) {
        }
        return portal_.readLine();
    }

    // Makes the asynchronous pick look like a plain call: the event loop runs until the callback
    // has come, for ten seconds at most. Without an answer the test is marked failed and a default
    // result returned.
    ScreenPickResult pick(PortalScreenPick& screenPick) {
        std::optional<ScreenPickResult> answer;
        int answers = 0;
        screenPick.pick([&](ScreenPickResult result) {
            answer = std::move(result);
            ++answers;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        QTest::qWait(100);  // a second answer would come here
        EXPECT_EQ(answers, 1);
        return answer.value_or(ScreenPickResult{});
    }

    static PrivateBus* bus_;
    std::unique_ptr<QDBusConnection> connection_;
    QProcess portal_;
};

PrivateBus* PortalPick::bus_ = nullptr;

TEST_F(PortalPick, AnswersOfThePortal) {
    struct Row {
        const char* name;
        QStringList portal;
        std::optional<Color> color;
        const char* failure;  // part of the failure text; "" for none
    };
    // A level is the fraction times 255, rounded: 0.2 gives 51, 0.5 gives 127.5 and so 128, 0.998
    // gives 254.49 and so 254.
    const Row rows[] = {
        {"a colour", {"color", "0.2", "0.4", "0.6"}, RGB(51, 102, 153), ""},
        {"levels round to the nearest", {"color", "0", "1", "0.5"}, RGB(0, 255, 128), ""},
        {"values beyond 0..1 are clamped",
         {"color", "1.5", "-0.25", "0.998"},
         RGB(255, 0, 254),
         ""},
        {"an answer at once, before the call returns",
         {"color", "1", "1", "1", "--delay", "0"},
         RGB(255, 255, 255),
         ""},
        {"the user cancels", {"cancel"}, std::nullopt, ""},
        {"the pick fails",
         {"fail"},
         std::nullopt,
         "デスクトップでの色の取得がうまくいきませんでした。"},
        {"a colour that is not three numbers",
         {"garbled"},
         std::nullopt,
         "デスクトップの返した色が読めません。"},
        {"the call is refused", {"refuse"}, std::nullopt, "not allowed here"},
    };
    // One picker takes all the rows, so a cancel or a failure must leave it able to pick again.
    PortalScreenPick screenPick(true, true, *connection_);
    for (const Row& row : rows) {
        startPortal(row.portal);
        const ScreenPickResult result = pick(screenPick);
        EXPECT_EQ(result.color, row.color) << row.name;
        EXPECT_TRUE(result.failure.contains(QString::fromUtf8(row.failure)))
            << row.name << ": " << result.failure.toStdString();
        // contains is true for an empty text whatever the failure says, so this check is what
        // catches a message in the rows that expect none.
        EXPECT_EQ(result.failure.isEmpty(), *row.failure == 0)
            << row.name << ": " << result.failure.toStdString();
        EXPECT_TRUE(portalLog().startsWith("PickColor '' tintbook")) << row.name;
        stopPortal();
    }
}

TEST_F(PortalPick, NoPortalOnTheBusIsAFailureThatSaysSo) {
    PortalScreenPick screenPick(true, true, *connection_);
    const ScreenPickResult result = pick(screenPick);
    EXPECT_FALSE(result.color);
    EXPECT_TRUE(result.failure.startsWith(
        QStringLiteral("画面の色を取れませんでした。\nデスクトップのポータルが応えません（")))
        << result.failure.toStdString();
}

// A portal that hangs: the call is given up after the limit, and the user told.
TEST_F(PortalPick, APortalThatNeverTakesTheCallIsAFailureAfterTheLimit) {
    PortalScreenPick screenPick(true, true, *connection_, std::chrono::milliseconds(300));
    startPortal({QStringLiteral("silent")});
    QElapsedTimer clock;
    clock.start();
    const ScreenPickResult result = pick(screenPick);
    // The clock also counts the 100 ms that pick waits for a second answer, so about 400 ms is
    // normal.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(result.color);
    EXPECT_TRUE(result.failure.startsWith(QStringLiteral(
        "画面の色を取れませんでした。\nデスクトップのポータルが 0.3 秒待っても応えません。")))
        << result.failure.toStdString();
    // The logged call shows that the portal was reached: the failure came from its silence, not
    // its absence.
    EXPECT_TRUE(portalLog().startsWith("PickColor"));
}

TEST_F(PortalPick, ABusThatDidNotAnswerAtStartIsNotAskedAgain) {
    PortalScreenPick screenPick(true, false);
    const ScreenPickResult result = pick(screenPick);
    EXPECT_FALSE(result.color);
    EXPECT_EQ(result.failure.toStdString(),
              "画面の色を取れませんでした。\nD-Bus のセッションバスが応答しません。");
}

TEST_F(PortalPick, NoBusAtAllIsAFailureThatSaysSo) {
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus"));
    // The flags are those of a working bus, so the picker has to learn from the connection itself
    // that there is none.
    PortalScreenPick screenPick(true, true, none);
    const ScreenPickResult result = pick(screenPick);
    EXPECT_FALSE(result.color);
    EXPECT_EQ(result.failure.toStdString(),
              "画面の色を取れませんでした。\nD-Bus のセッションバスがありません。");
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

}  // namespace
}  // namespace tintbook
