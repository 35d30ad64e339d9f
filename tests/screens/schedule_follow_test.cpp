// SPDX-License-Identifier: MIT
// The room follows its published schedule: a ProgrammeController on a home state of the
// fake platform services asks a small HTTP server on the loopback address (started by
// the test) again and again, with a short period, and takes its new versions. Every wait
// is for a condition, with a deadline far beyond it.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controllers/home_controller.h"
#include "controllers/programme_controller.h"
#include "programme/clock.h"
#include "programme/data_folders.h"
#include "programme/schedule_changes.h"
#include "support/fake_services.h"

Q_IMPORT_QML_PLUGIN(TockwellPlugin)

namespace tockwell {
namespace {

using programme::ChangeKind;
using programme::Instant;
using programme::Seconds;
using testing::FakePlatform;
using namespace std::chrono_literals;

class ManualClock : public programme::Clock {
public:
    Instant now() const override { return now_; }
    Instant now_{};
};

// 2026-12-15 10:00:00 UTC.
constexpr Instant kTen{Seconds(1797328800)};

// Room A's day, and a talk in Room B.
constexpr char kVersion1[] =
    "start,length,title,speaker,room,guid\n"
    "2026-12-15T10:00:00Z,30,Opening the box,Ada Byron,Room A,t1\n"
    "2026-12-15T10:30:00Z,30,Keeping time,Grace Hopper,Room A,t2\n"
    "2026-12-15T11:00:00Z,30,Closing words,Edsger Dijkstra,Room A,t3\n"
    "2026-12-15T11:30:00Z,30,Late talk,Alan Kay,Room A,t4\n"
    "2026-12-15T12:00:00Z,30,Visitor talk,Barbara Liskov,Room B,t5\n";

// The first talk (under way in the tests) has a new title, the second moved by ten
// minutes, the third is gone, and Room B's talk moved into Room A.
constexpr char kVersion2[] =
    "start,length,title,speaker,room,guid\n"
    "2026-12-15T10:00:00Z,30,Opening the big box,Ada Byron,Room A,t1\n"
    "2026-12-15T10:40:00Z,30,Keeping time,Grace Hopper,Room A,t2\n"
    "2026-12-15T11:30:00Z,30,Late talk,Alan Kay,Room A,t4\n"
    "2026-12-15T12:00:00Z,30,Visitor talk,Barbara Liskov,Room A,t5\n";

// Serves /schedule.csv: `body` with `etag`, a 304 to a request that names the tag; or
// `status` other than 200 as an error answer; or, with `hangUp`, closes the connection.
class ScheduleServer : public QObject {
public:
    ScheduleServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    buffers_[socket] += socket->readAll();
                    if (!buffers_[socket].contains("\r\n\r\n")) return;
                    answer(socket, buffers_[socket]);
                    buffers_.erase(socket);
                });
            }
        });
    }

    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/schedule.csv").arg(server_.serverPort());
    }

    void serve(const QByteArray& newBody, const QByteArray& newEtag) {
        body = newBody;
        etag = newEtag;
        status = 200;
        hangUp = false;
    }

    QByteArray body;
    QByteArray etag;
    int status = 200;
    bool hangUp = false;
    int requests = 0;
    int notModified = 0;
    std::vector<QByteArray> requestHeads;

private:
    void answer(QTcpSocket* socket, const QByteArray& request) {
        ++requests;
        requestHeads.push_back(request);
        if (hangUp) {
            socket->abort();
            return;
        }
        QByteArray response;
        if (status != 200) {
            response =
                "HTTP/1.1 " + QByteArray::number(status) + " Trouble\r\nContent-Length: 0\r\n\r\n";
        } else if (!etag.isEmpty() && request.contains("If-None-Match: " + etag)) {
            ++notModified;
            response = "HTTP/1.1 304 Not Modified\r\nETag: " + etag + "\r\n\r\n";
        } else {
            response = "HTTP/1.1 200 OK\r\nETag: " + etag +
                       "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        }
        socket->write(response);
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

class ScheduleFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        homeState = std::make_unique<TockwellHomeState>(services);
        homeState->initState();
        home = std::make_unique<HomeController>(*homeState, platform.pip);
        platform.scheduler.advance(std::chrono::milliseconds(100));
        ASSERT_TRUE(home->ready());
    }

    void make(std::chrono::milliseconds refresh,
              std::optional<QString> room = QStringLiteral("Room A")) {
        clock.now_ = kTen;
        programme = std::make_unique<ProgrammeController>(
            home->homeState(), ProgrammeController::Options{.dataFolder = folder.path(),
                                                            .room = std::move(room),
                                                            .day = QStringLiteral("2026-12-15"),
                                                            .clock = &clock,
                                                            .scheduleRefresh = refresh});
    }

    // Runs the event loop until `done` holds; false when the deadline passed first.
    static bool waitFor(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(60s);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return done();
    }

    void open(const QString& source) {
        programme->open(source);
        ASSERT_TRUE(waitFor([&] { return !programme->busy(); })) << "still reading";
        ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
    }

    // The server has answered `count` more requests and the controller has taken the
    // last answer.
    void waitForAnswers(int count) {
        const int until = server.requests + count;
        ASSERT_TRUE(waitFor([&] { return server.requests >= until && !programme->busy(); }))
            << server.requests << " of " << until;
    }

    void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock.now_ += Seconds(1);
            platform.scheduler.advance(std::chrono::seconds(1));
        }
    }

    void write(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    std::vector<std::pair<ChangeKind, std::string>> applied() const {
        std::vector<std::pair<ChangeKind, std::string>> kinds;
        for (const auto& change : programme->appliedChanges()) {
            kinds.emplace_back(change.kind, change.key);
        }
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    QStringList titles() const {
        QStringList titles;
        auto* talks = programme->talks();
        for (int row = 0; row < talks->rowCount(); ++row) {
            titles += talks->data(talks->index(row), ProgrammeTalkModel::TitleRole).toString();
        }
        return titles;
    }

    const ApplicationState& state() const { return home->homeState().state(); }

    QTemporaryDir folder;
    FakePlatform platform;
    HomeServices services = platform.services();
    std::unique_ptr<TockwellHomeState> homeState;
    std::unique_ptr<HomeController> home;
    ManualClock clock;
    ScheduleServer server;
    std::unique_ptr<ProgrammeController> programme;
};

TEST_F(ScheduleFollowTest, ANewVersionIsAppliedTheTalkUnderWayKeptAndAnUnchangedOneNotRead) {
    server.serve(kVersion1, "\"v1\"");
    make(150ms);
    open(server.url());
    EXPECT_TRUE(programme->appliedChanges().empty());
    EXPECT_TRUE(programme->changeNotice().isEmpty());
    // The first talk runs.
    home->onPlayButtonPressed();
    pass(5);
    ASSERT_EQ(state().mode, ModeRegister::TALK);

    // The asks go on by themselves; version 2 appears on the server.
    server.serve(kVersion2, "\"v2\"");
    ASSERT_TRUE(waitFor([&] { return !programme->appliedChanges().empty(); }))
        << programme->status().toStdString();
    using Change = std::pair<ChangeKind, std::string>;
    EXPECT_EQ(applied(), (std::vector<Change>{{ChangeKind::Moved, "t2"},
                                              {ChangeKind::MovedIn, "t5"},
                                              {ChangeKind::Cancelled, "t3"},
                                              {ChangeKind::Retitled, "t1"}}));
    // Each ask after the first named the version in hand.
    ASSERT_GE(server.requestHeads.size(), 2u);
    EXPECT_FALSE(server.requestHeads.front().contains("If-None-Match"));
    for (std::size_t i = 1; i < server.requestHeads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(server.requestHeads[i].contains("If-None-Match: \"v"));
    }

    // The talk under way goes on as it was; the rest follows the new version.
    EXPECT_EQ(state().mode, ModeRegister::TALK);
    EXPECT_EQ(programme->currentTitle(), QStringLiteral("Opening the box"));
    EXPECT_EQ(titles(),
              (QStringList{"Opening the box", "Keeping time", "Late talk", "Visitor talk"}));
    EXPECT_EQ(programme->nextText().contains(QStringLiteral("10:40")), true)
        << programme->nextText().toStdString();

    // The notice until the chair opens the list; the list says each change in words.
    EXPECT_EQ(programme->changeNotice(),
              QStringLiteral("Schedule changed: 1 moved, 1 moved in, 1 cancelled, 1 retitled"
                             " · L for details"));
    EXPECT_EQ(programme->remoteChangeNotice(),
              QStringLiteral("Schedule changed: 1 moved, 1 moved in, 1 cancelled, 1 retitled"));
    EXPECT_EQ(programme->changeLines().size(), 4);

    // An unchanged version costs one small answer and nothing more: the copy kept by
    // the loader is spoilt, and is not read.
    const QString cache =
        QDir(folder.path())
            .filePath(QString::fromUtf8(programme::kScheduleCacheFolder.data(),
                                        qsizetype(programme::kScheduleCacheFolder.size())));
    QDirIterator copies(cache, {QStringLiteral("*.data")}, QDir::Files);
    ASSERT_TRUE(copies.hasNext());
    write(copies.next(), "not a schedule at all");
    const int notModified = server.notModified;
    ASSERT_TRUE(waitFor([&] { return server.notModified > notModified && !programme->busy(); }));
    EXPECT_FALSE(programme->failed()) << programme->status().toStdString();
    EXPECT_EQ(programme->appliedChanges().size(), 4u);
    EXPECT_EQ(titles().size(), 4);

    // The list open, the notice is gone.
    programme->openPanel();
    EXPECT_TRUE(programme->changeNotice().isEmpty());
    EXPECT_EQ(programme->changeLines().size(), 4);
    programme->closePanel();

    // The talk stopped, its change comes: the list has its new title.
    home->onPlayButtonPressed();
    ASSERT_EQ(state().mode, ModeRegister::IDLE);
    EXPECT_EQ(programme->currentTitle(), QStringLiteral("Keeping time"));
    EXPECT_EQ(titles(),
              (QStringList{"Opening the big box", "Keeping time", "Late talk", "Visitor talk"}));
    // The session log has each change (its JSON form: a list beside the talks), written
    // once the talk under way no longer needs every tick on time.
    QDirIterator logs(programme->logFolder(), {QStringLiteral("*.json")}, QDir::Files);
    ASSERT_TRUE(logs.hasNext());
    QFile log(logs.next());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList logged;
    for (const QJsonValue change : QJsonDocument::fromJson(log.readAll())["changes"].toArray()) {
        logged += change["kind"].toString() + QLatin1Char(' ') + change["key"].toString();
    }
    logged.sort();
    EXPECT_EQ(logged, (QStringList{"cancelled t3", "moved t2", "moved_in t5", "retitled t1"}));
}

// No network, an error answer, a version that cannot be taken: the version in use
// stays, and it is said once on the standard error stream however often it happens.
TEST_F(ScheduleFollowTest, AFailedRefreshKeepsTheVersionInUseAndSaysSoOnce) {
    const struct {
        const char* what;
        int status;
        bool hangUp;
        const char* body;
    } cases[] = {
        {"an error answer", 503, false, ""},
        {"no answer at all", 200, true, ""},
        {"not a schedule", 200, false, "<html>Maintenance</html>"},
        {"no talks in the room any more", 200, false,
         "start,length,title,speaker,room,guid\n"
         "2026-12-15T12:00:00Z,30,Visitor talk,Barbara Liskov,Room B,t5\n"},
        {"two talks with one guid", 200, false,
         "start,length,title,speaker,room,guid\n"
         "2026-12-15T10:00:00Z,30,Opening the box,Ada Byron,Room A,t1\n"
         "2026-12-15T10:30:00Z,30,Keeping time,Grace Hopper,Room A,t1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.serve(kVersion1, "\"v1\"");
        make(100ms);
        open(server.url());
        const QStringList before = titles();

        ::testing::internal::CaptureStderr();
        server.serve(c.body, "\"bad\"");
        server.status = c.status;
        server.hangUp = c.hangUp;
        waitForAnswers(3);
        const std::string said = ::testing::internal::GetCapturedStderr();
        const std::string line = "could not refresh, using the version of ";
        std::size_t count = 0;
        for (auto at = said.find(line); at != std::string::npos; at = said.find(line, at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, 1u) << said;
        EXPECT_EQ(titles(), before);
        EXPECT_TRUE(programme->appliedChanges().empty());
        EXPECT_TRUE(programme->status().contains(QStringLiteral("using the version of")))
            << programme->status().toStdString();

        // Once it works again, a new failure is said again.
        ::testing::internal::CaptureStderr();
        server.serve(kVersion1, "\"v1\"");
        waitForAnswers(1);
        EXPECT_FALSE(programme->failed()) << programme->status().toStdString();
        server.serve(c.body, "\"bad\"");
        server.status = c.status;
        server.hangUp = c.hangUp;
        waitForAnswers(2);
        const std::string again = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(again.find("schedule: refreshed again"), std::string::npos) << again;
        EXPECT_NE(again.find(line), std::string::npos) << again;
        programme.reset();
    }
}

// A schedule file is followed too: written again (here by renaming a new file over it,
// as editors save), its new version is taken without anyone asking.
TEST_F(ScheduleFollowTest, AWatchedFileIsTakenWhenItChanges) {
    const QString path = folder.filePath(QStringLiteral("schedule.csv"));
    write(path, kVersion1);
    make(5min);
    open(path);
    write(path + QStringLiteral(".new"), kVersion2);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".new"), path));
    ASSERT_TRUE(waitFor([&] { return !programme->appliedChanges().empty(); }))
        << programme->status().toStdString();
    EXPECT_EQ(programme->appliedChanges().size(), 4u);
    EXPECT_EQ(titles(), (QStringList{"Opening the big box", "Keeping time", "Late talk",
                                     "Visitor talk"}));
}

// The room's name is gone from the new version, its talks under another name: the
// chair picks the room again, and the talk under way goes on.
TEST_F(ScheduleFollowTest, ARenamedRoomIsPickedAgainWhileTheTalkGoesOn) {
    server.serve(kVersion1, "\"v1\"");
    make(100ms);
    open(server.url());
    home->onPlayButtonPressed();
    pass(3);
    QByteArray renamed = kVersion1;
    renamed.replace("Room A", "Hall A");
    server.serve(renamed, "\"v2\"");
    ASSERT_TRUE(waitFor([&] { return programme->choosing(); }));
    EXPECT_TRUE(programme->rooms().contains(QStringLiteral("Hall A")));
    EXPECT_EQ(state().mode, ModeRegister::TALK);
    EXPECT_EQ(programme->currentTitle(), QStringLiteral("Opening the box"));
    home->onPlayButtonPressed();
    ASSERT_EQ(state().mode, ModeRegister::IDLE);
    programme->chooseRoom(QStringLiteral("Hall A"));
    EXPECT_FALSE(programme->choosing());
    EXPECT_EQ(programme->room(), QStringLiteral("Hall A"));
}

// The chair's "Reload schedule" of a file goes the same way: compared, applied, told.
// And the programme line shows the notice where the next talk stands, until the list
// was opened; before the day's first talk it names the first talk's time.
TEST_F(ScheduleFollowTest, TheProgrammeLineShowsTheNoticeAndTheFirstTalk) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import Tockwell\nTockwellProgrammeLine { height: 30; gap: 120; width: 1600 }\n", QUrl());
    const QString path = folder.filePath(QStringLiteral("schedule.csv"));
    write(path, kVersion1);
    make(0ms);
    clock.now_ = kTen - Seconds(1800);  // 09:30
    open(path);
    std::unique_ptr<QObject> line(component.createWithInitialProperties(
        {{QStringLiteral("programme"), QVariant::fromValue(programme.get())}}));
    ASSERT_TRUE(line) << component.errorString().toStdString();
    auto text = [&](const char* name) {
        auto* item = line->findChild<QQuickItem*>(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("(none)");
    };

    const struct {
        const char* what;
        std::function<void()> step;
        QString firstTalk;
        bool notice;  // the notice stands where the next talk does
    } cases[] = {
        {"before the first talk", [] {}, QStringLiteral("First talk at 10:00:  "), false},
        {"the first talk is late",
         [&] {
             clock.now_ = kTen + Seconds(60);
             emit programme->changed();
         },
         QString(), false},
        {"a new version read by the chair",
         [&] {
             write(path, kVersion2);
             programme->reload();
             ASSERT_TRUE(waitFor([&] { return !programme->busy(); }));
         },
         QString(), true},
        {"the list opened", [&] { programme->openPanel(); }, QString(), false},
        {"the second talk current", [&] { programme->step(1); }, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.step();
        EXPECT_EQ(text("programmeFirstTalk"), c.firstTalk);
        EXPECT_EQ(programme->changeNotice().isEmpty(), !c.notice);
        if (c.notice) {
            EXPECT_TRUE(programme->changeNotice().startsWith(QStringLiteral("Schedule changed: ")));
            EXPECT_EQ(text("programmeNext"), programme->changeNotice());
        } else {
            EXPECT_EQ(text("programmeNext"), programme->nextText());
        }
    }
}

}  // namespace
}  // namespace tockwell

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
