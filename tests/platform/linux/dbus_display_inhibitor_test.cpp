// SPDX-License-Identifier: MIT
// The display inhibit on a real, private session bus (a dbus-daemon started here)
// against a stand-in service that records every Inhibit and release.
#include "platform/linux/dbus_display_inhibitor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

namespace tockwell {
namespace {

// Generous: the machines running the tests are shared.
constexpr int kWaitMs = 20000;

class Bus {
public:
    Bus() {
        daemon_.setProgram(QStringLiteral(DBUS_DAEMON_PATH));
        // --nofork keeps the daemon this object's direct child, so that terminate() reaches it;
        // --print-address=1 sends the address to standard output, where readLine() picks it up.
        daemon_.setArguments({"--session", "--nofork", "--nopidfile", "--print-address=1"});
        daemon_.start();
        // If the daemon prints nothing before the deadline, readLine() yields nothing and address_
        // stays empty instead of the constructor hanging.
        QDeadlineTimer deadline(kWaitMs);
        while (!daemon_.canReadLine() && !deadline.hasExpired()) daemon_.waitForReadyRead(100);
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~Bus() {
        daemon_.terminate();
        daemon_.waitForFinished(kWaitMs);
    }
    const QString& address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

// Runs the service program as a child process and collects its output lines in lines_. The list
// grows over the object's life, so the counts given to waitFor() are totals since "ready", not
// numbers of new calls.
class StandIn {
public:
    StandIn(const QString& address, const QStringList& services) {
        auto env = QProcessEnvironment::systemEnvironment();
        // Set for the child alone: its QDBusConnection::sessionBus() finds the private bus through
        // this variable, while the test process keeps its own environment.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        process_.setProcessEnvironment(env);
        process_.setProgram(QStringLiteral(STANDIN_PATH));
        process_.setArguments(services);
        process_.start();
        // "ready" is printed after the names are registered, so a call made once the constructor
        // returns finds its service. The line is then dropped, leaving nothing but recorded calls
        // to count.
        waitFor(1);
        if (!lines_.empty() && lines_[0] == "ready") lines_.clear();
    }
    ~StandIn() {
        process_.terminate();
        process_.waitForFinished(kWaitMs);
    }
    // Runs the event loop until `count` calls are recorded (or `ms` are up).
    const std::vector<std::string>& waitFor(size_t count, int ms = kWaitMs) {
        QDeadlineTimer deadline(ms);
        while (lines_.size() < count && !deadline.hasExpired()) {
            // Both waits are needed: processEvents() gives the inhibitor in this process its turn,
            // and waitForReadyRead() fetches what the child wrote.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            process_.waitForReadyRead(20);
            // Takes every complete line at hand, so the result can hold more than `count`;
            // comparing it whole also catches surplus calls.
            while (process_.canReadLine()) {
                lines_.push_back(QString::fromUtf8(process_.readLine()).trimmed().toStdString());
            }
        }
        return lines_;
    }
    // What was recorded after the event loop ran a little longer: nothing more may come.
    const std::vector<std::string>& settle() { return waitFor(lines_.size() + 1, 500); }

private:
    QProcess process_;
    std::vector<std::string> lines_;
};

// Counts answers and keeps the error texts; an answer without an error raises `answers` alone.
// completion() captures `this`, so a Reports must outlive the inhibitor that was given its
// callbacks.
struct Reports {
    std::vector<std::string> errors;
    int answers = 0;
    Completion completion() {
        return [this](const std::optional<std::string>& error) {
            ++answers;
            if (error) errors.push_back(*error);
        };
    }
};

class DBusDisplayInhibitorTest : public ::testing::Test {
protected:
    std::unique_ptr<DBusDisplayInhibitor> inhibitorOn(const QString& address) {
        // QtDBus hands back the existing connection when a name is reused, which here could belong
        // to an earlier test's bus. The static counter keeps names apart across the whole process:
        // inhibitor-test-1, inhibitor-test-2 and so on.
        static int connections = 0;
        const QString name = QStringLiteral("inhibitor-test-%1").arg(++connections);
        return std::make_unique<DBusDisplayInhibitor>([address, name] {
            return std::optional<QDBusConnection>(QDBusConnection::connectToBus(address, name));
        });
    }

    Bus bus;
    Reports reports;
};

const std::string kInhibit = "screensaver-inhibit Tockwell A talk is being timed -> ";
const std::string kRequest = "/org/freedesktop/portal/desktop/request/standin/1";
const std::string kPortalInhibit = "portal-inhibit 8 A talk is being timed -> " + kRequest;

TEST_F(DBusDisplayInhibitorTest, OneInhibitPerRunReleasedOnStop) {
    ASSERT_FALSE(bus.address().isEmpty());
    StandIn service(bus.address(), {"--screensaver"});
    auto inhibitor = inhibitorOn(bus.address());
    inhibitor->setHeld(true, reports.completion());
    inhibitor->setHeld(true, reports.completion());  // asked twice: still one inhibit
    ASSERT_EQ(service.waitFor(1).size(), 1u);
    inhibitor->setHeld(false, reports.completion());
    service.waitFor(2);
    inhibitor->setHeld(true, reports.completion());
    service.waitFor(3);
    inhibitor->setHeld(false, reports.completion());
    EXPECT_EQ(service.waitFor(4), (std::vector<std::string>{
                                      kInhibit + "1",
                                      "screensaver-uninhibit 1",
                                      kInhibit + "2",
                                      "screensaver-uninhibit 2",
                                  }));
    inhibitor.reset();
    EXPECT_EQ(service.settle().size(), 4u);  // nothing held, nothing released at the end
    EXPECT_TRUE(reports.errors.empty());
    // Five setHeld() calls were made, and each is answered once, including the repeated start that
    // sent nothing to the service.
    EXPECT_EQ(reports.answers, 5);
}

TEST_F(DBusDisplayInhibitorTest, ThePortalWhereOneRuns) {
    StandIn service(bus.address(), {"--portal", "--screensaver"});
    auto inhibitor = inhibitorOn(bus.address());
    inhibitor->setHeld(true, reports.completion());
    service.waitFor(1);
    inhibitor->setHeld(false, reports.completion());
    EXPECT_EQ(service.waitFor(2),
              (std::vector<std::string>{kPortalInhibit, "portal-close " + kRequest}));
    EXPECT_TRUE(reports.errors.empty());
}

TEST_F(DBusDisplayInhibitorTest, ReleasedAtTheEnd) {
    const struct {
        const char* what;
        QStringList services;
        bool waitForTheAnswer;
        std::vector<std::string> expected;
    } cases[] = {
        {"held by the screensaver",
         {"--screensaver"},
         true,
         {kInhibit + "1", "screensaver-uninhibit 1"}},
        {"held by the portal", {"--portal"}, true, {kPortalInhibit, "portal-close " + kRequest}},
        {"portal answer on its way",
         {"--portal"},
         false,
         {kPortalInhibit, "portal-close " + kRequest}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandIn service(bus.address(), c.services);
        auto inhibitor = inhibitorOn(bus.address());
        inhibitor->setHeld(true, reports.completion());
        if (c.waitForTheAnswer) service.waitFor(1);
        // Destruction takes the place of setHeld(false). In the last case it follows the request
        // with no event loop turn between, and the release must still reach the portal.
        inhibitor.reset();
        EXPECT_EQ(service.waitFor(2), c.expected);
    }
}

TEST_F(DBusDisplayInhibitorTest, StoppedBeforeTheAnswerCame) {
    const struct {
        const char* what;
        QStringList services;
        std::vector<std::string> expected;
    } cases[] = {
        // Granted after the stop: handed back at once.
        {"portal", {"--portal"}, {kPortalInhibit, "portal-close " + kRequest}},
        // The portal's refusal comes after the stop: the screensaver is not asked.
        {"screensaver only", {"--screensaver"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandIn service(bus.address(), c.services);
        auto inhibitor = inhibitorOn(bus.address());
        inhibitor->setHeld(true, reports.completion());
        inhibitor->setHeld(false, reports.completion());
        // With an empty expectation this returns at once, and settle() alone gives a stray call
        // half a second to show up.
        service.waitFor(c.expected.size());
        EXPECT_EQ(service.settle(), c.expected);
    }
}

TEST_F(DBusDisplayInhibitorTest, NothingWhileIdle) {
    StandIn service(bus.address(), {"--portal", "--screensaver"});
    auto inhibitor = inhibitorOn(bus.address());
    inhibitor->setHeld(false, reports.completion());
    inhibitor.reset();
    EXPECT_TRUE(service.settle().empty());
}

// Without a bus, or with nobody answering, the run goes on: one message in all.
TEST_F(DBusDisplayInhibitorTest, NoBusOrNoServiceGivesOneMessage) {
    const struct {
        const char* what;
        bool bus;
        const char* message;
    } cases[] = {
        {"no session bus", false, "the display may go dark during the talk: no session bus"},
        {"no service", true,
         "the display may go dark during the talk: neither the desktop portal nor the "
         "screensaver service answered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Separate from the fixture's reports so that the totals start at 0 in each case, and
        // declared before the inhibitor so that it is destroyed after it.
        Reports runs;
        auto inhibitor = c.bus
                             ? inhibitorOn(bus.address())
                             : std::make_unique<DBusDisplayInhibitor>([] { return std::nullopt; });
        for (int run = 0; run < 3; ++run) {
            // Taken before the call, so the loop below ends correctly whether the answer comes
            // inside setHeld() or later from the event loop.
            const int answered = runs.answers;
            inhibitor->setHeld(true, runs.completion());
            QDeadlineTimer deadline(kWaitMs);
            while (runs.answers == answered && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            inhibitor->setHeld(false, runs.completion());
        }
        // Three runs of one start and one stop give 6 answers, but the error comes with just one
        // of them. No events run after the last stop, so its answer has to be there already.
        EXPECT_EQ(runs.answers, 6);
        ASSERT_EQ(runs.errors.size(), 1u);
        // rfind() with position 0 matches at the start only, so further detail may follow the
        // expected text.
        EXPECT_EQ(runs.errors[0].rfind(c.message, 0), 0u) << runs.errors[0];
    }
}

}  // namespace
}  // namespace tockwell

int main(int argc, char** argv) {
    // Must exist before the tests run: processEvents() and the delivery of D-Bus replies depend on
    // it.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
