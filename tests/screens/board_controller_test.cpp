// SPDX-License-Identifier: MIT
// The organisers' board as the app shows it: a BoardController on a clock the test
// moves by hand, fed the rooms' states, and the board's QML on it, offscreen.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "controllers/board_controller.h"

// Feeds room states, presence and answers to a BoardController and checks what it gives back: the
// tile texts in its model roles, the order of the rows, the selection, and the signals that ask
// for cards to be sent or cleared. The controller reads the time through a lambda over the
// fixture's `now`, so ages and clock differences come out exact. The last test loads the board's
// QML on such a controller and works it with key events. The plugin import links in the static QML
// module that this test imports by name.
Q_IMPORT_QML_PLUGIN(TockwellPlugin)

namespace tockwell {
namespace {

// 2026-12-16 10:00:00 UTC in milliseconds.
constexpr std::int64_t kTenMs = 1797415200LL * 1000;

// A room in the middle of a talk, which the tests then change field by field. A later state of the
// same room gets a higher seq, and sentAtMs is what the board compares with its own clock.
fleet::RoomState running(const std::string& name, std::uint64_t seq, std::int64_t sentAtMs) {
    fleet::RoomState state;
    state.room = name;
    state.phase = "Talk";
    state.phaseColor = 0xFF56B4E9u;
    state.running = true;
    // 725 s, shown on the tile as 12:05.
    state.seconds = 12 * 60 + 5;
    state.talk = fleet::RoomTalk{.guid = "g",
                                 .title = "Keeping time",
                                 .speakers = "Grace Hopper",
                                 .start = kTenMs / 1000,
                                 .end = kTenMs / 1000 + 1800};
    state.standing = "6 min behind";
    state.sentAtMs = sentAtMs;
    state.seq = seq;
    return state;
}

class BoardControllerTest : public ::testing::Test {
protected:
    // Declared before the board, whose clock reads it: members are initialised in this order, so
    // the time is set before the controller exists.
    std::int64_t now = kTenMs;
    BoardController board{QStringLiteral("conf"), [this] { return now; }};

    QString role(int row, BoardController::Role which) {
        // A role without a value also reads as an empty string, so an expected "" covers both
        // cases.
        return board.data(board.index(row), which).toString();
    }
    std::vector<QString> names() {
        std::vector<QString> list;
        for (int row = 0; row < board.rowCount(); ++row)
            list.push_back(role(row, BoardController::NameRole));
        return list;
    }
};

TEST_F(BoardControllerTest, TheTileTextsOfARoom) {
    // Each case changes the running room with a lambda and reads one role. The lambdas capture
    // nothing, so they convert to plain function pointers. In the clock case the state is stamped
    // 5400 ms ahead of the board's time, which reads as 5 s.
    const struct {
        const char* what;
        void (*change)(fleet::RoomState&);
        BoardController::Role role;
        const char* text;
    } cases[] = {
        {"time left", [](fleet::RoomState&) {}, BoardController::TimeTextRole, "12:05 left"},
        {"paused", [](fleet::RoomState& s) { s.running = false; }, BoardController::TimeTextRole,
         "12:05 left, paused"},
        {"over", [](fleet::RoomState& s) { s.phase = "Overtime", s.seconds = 65; },
         BoardController::TimeTextRole, "+1:05 over"},
        {"no seconds sent: the clock's text as the room shows it",
         [](fleet::RoomState& s) { s.seconds = 0, s.primaryText = "24:00"; },
         BoardController::TimeTextRole, "24:00 left"},
        {"idle", [](fleet::RoomState& s) { s.phase = "Idle", s.running = false; },
         BoardController::TimeTextRole, "not running"},
        {"talk", [](fleet::RoomState&) {}, BoardController::TalkRole, "Keeping time"},
        {"speakers", [](fleet::RoomState&) {}, BoardController::SpeakersRole, "Grace Hopper"},
        {"standing", [](fleet::RoomState&) {}, BoardController::StandingRole, "6 min behind"},
        {"the colour the room sent", [](fleet::RoomState&) {}, BoardController::PhaseColorRole,
         "#56b4e9"},
        {"a room that sent no colour: its phase's",
         [](fleet::RoomState& s) { s.phaseColor = 0, s.phase = "Overtime"; },
         BoardController::PhaseColorRole, "#f44336"},
        {"card waiting",
         [](fleet::RoomState& s) {
             // Shown 42 s before the board's time, hence the 0:42 in the text.
             s.cardStatus = "showing", s.cardText = "Wrap up", s.cardShownAt = kTenMs / 1000 - 42;
         },
         BoardController::CardStateTextRole, "on screen, not seen yet (0:42)"},
        {"no card", [](fleet::RoomState&) {}, BoardController::CardStateRole, ""},
        {"clock off", [](fleet::RoomState& s) { s.sentAtMs = kTenMs + 5400; },
         BoardController::AlarmTextRole, "CLOCK OFF BY 5 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new board for each case: every state has seq 1, and no card or alarm of an earlier
        // case may linger.
        BoardController fresh(QStringLiteral("conf"), [this] { return now; });
        fleet::RoomState state = running("Hall A", 1, kTenMs);
        c.change(state);
        fresh.receiveState(QStringLiteral("hall-a"), state, false);
        ASSERT_EQ(fresh.rowCount(), 1);
        EXPECT_EQ(fresh.data(fresh.index(0), c.role).toString(), QString::fromUtf8(c.text));
    }
}

TEST_F(BoardControllerTest, RowsFollowTheBoardsOrderAndTheSelectionItsRoom) {
    // The rooms arrive as b, a, c, so the order checked below can't be the order of arrival.
    board.receiveState(QStringLiteral("b"), running("Beta", 1, now), false);
    board.receiveState(QStringLiteral("a"), running("Alpha", 1, now), false);
    board.receiveState(QStringLiteral("c"), running("Gamma", 1, now), false);
    EXPECT_EQ(names(), (std::vector<QString>{"Alpha", "Beta", "Gamma"}));
    board.setSelectedRoom(QStringLiteral("c"));
    EXPECT_EQ(board.selectedIndex(), 2);

    // Connected after the setup, so both counts start from zero.
    QSignalSpy resets(&board, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&board, &QAbstractItemModel::dataChanged);
    // A state that changes no order touches its own row only.
    fleet::RoomState beta = running("Beta", 2, now);
    // Changes the time left but nothing that would move the row.
    beta.seconds = 10;
    board.receiveState(QStringLiteral("b"), beta, false);
    EXPECT_EQ(resets.count(), 0);
    // The views hear of it with the other rooms changed meanwhile, in one batch.
    QTRY_COMPARE(changed.count(), 1);
    // The first argument of dataChanged is the top left index: Beta's row, between Alpha and
    // Gamma.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);

    // Gamma goes offline: it goes first, and the selection goes with it.
    board.receivePresence(QStringLiteral("c"), false, false);
    EXPECT_EQ(names(), (std::vector<QString>{"Gamma", "Alpha", "Beta"}));
    // The selection is kept by room, not by row: c was at index 2 and is now at 0.
    EXPECT_EQ(board.selectedIndex(), 0);
    EXPECT_EQ(board.alarmCount(), 1);
    EXPECT_EQ(role(0, BoardController::AlarmTextRole), QStringLiteral("OFFLINE"));

    // The rows are now c, a, b, with c selected. One step goes to a, then to b, and a third stays
    // on b at the end. With two columns the grid is c, a over b, so a row up from b is c and a row
    // down is b again.
    const struct {
        int steps, rows, columns;
        const char* selected;
    } moves[] = {
        {1, 0, 3, "a"}, {1, 0, 3, "b"}, {1, 0, 3, "b"}, {0, -1, 2, "c"}, {0, 1, 2, "b"},
    };
    for (const auto& m : moves) {
        board.moveSelection(m.steps, m.rows, m.columns);
        EXPECT_EQ(board.selectedRoom(), QString::fromUtf8(m.selected));
    }
}

TEST_F(BoardControllerTest, CardsToOneRoomAndToAllAndTheirAcknowledgement) {
    board.receiveState(QStringLiteral("a"), running("Alpha", 1, now), false);
    board.receiveState(QStringLiteral("b"), running("Beta", 1, now), false);
    QSignalSpy cards(&board, &BoardController::cardRequested);
    QSignalSpy clears(&board, &BoardController::clearRequested);

    // Refused as a room would refuse it, and nothing sent.
    EXPECT_FALSE(board.sendCard(QStringLiteral("a"), QStringLiteral("   ")).isEmpty());
    // Markup is refused, not stripped.
    EXPECT_FALSE(board.sendCard(QStringLiteral("a"), QStringLiteral("<b>x</b>")).isEmpty());
    EXPECT_FALSE(board.sendCard(QStringLiteral("nobody"), QStringLiteral("Hi")).isEmpty());
    EXPECT_EQ(cards.count(), 0);

    // An empty answer means the card went out; a refusal comes back as text. The text sent is the
    // trimmed one.
    EXPECT_EQ(board.sendCard(QStringLiteral("b"), QStringLiteral("  Wrap up ")), QString());
    ASSERT_EQ(cards.count(), 1);
    EXPECT_EQ(cards[0][0].toString(), QStringLiteral("b"));
    EXPECT_EQ(cards[0][1].toString(), QStringLiteral("Wrap up"));
    // Set by the sending alone, before the room has reported anything.
    EXPECT_EQ(role(1, BoardController::CardStateRole), QStringLiteral("sent"));

    // The room shows it, then its speaker acknowledges it.
    fleet::RoomState beta = running("Beta", 2, now);
    beta.cardStatus = "showing";
    beta.cardText = "Wrap up";
    beta.cardShownAt = now / 1000;
    board.receiveState(QStringLiteral("b"), beta, false);
    EXPECT_EQ(role(1, BoardController::CardStateRole), QStringLiteral("showing"));
    // The same state object is sent again, so it needs a new seq to count as a newer one.
    beta.seq = 3;
    beta.cardStatus = "seen";
    beta.cardSeenAt = now / 1000 + 3;
    board.receiveState(QStringLiteral("b"), beta, false);
    EXPECT_EQ(role(1, BoardController::CardStateRole), QStringLiteral("seen"));
    EXPECT_TRUE(role(1, BoardController::CardStateTextRole).startsWith(QStringLiteral("seen at ")));

    // One card for every room; a room that refuses it says why on its tile.
    EXPECT_EQ(board.sendCardToAll(QStringLiteral("Lunch in 10 min")), QString());
    // The spy keeps counting: one card to Beta before, and now one for each of the two rooms.
    EXPECT_EQ(cards.count(), 3);
    board.receiveAnswer(QStringLiteral("a"), false, QStringLiteral("not allowed from here"));
    EXPECT_EQ(role(0, BoardController::CardStateRole), QStringLiteral("refused"));
    EXPECT_EQ(role(0, BoardController::CardStateTextRole),
              QStringLiteral("refused: not allowed from here"));

    board.clearAllCards();
    // One request for each room, the one that refused its card included.
    EXPECT_EQ(clears.count(), 2);
}

// The board's window on the controller: keys select a room, Return writes a card, Escape
// gives the keys back to the grid; outside text stays text.
TEST_F(BoardControllerTest, TheBoardWindowIsUsedWithTheKeys) {
    QQmlEngine engine;
    // The module's files are compiled into the resources, so the engine has to look for imports
    // there.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import Tockwell\nTockwellBoard {}\n", QUrl());
    QQuickWindow window;
    window.resize(1280, 720);
    // The board is set while the object is created, so the bindings find it on their first run.
    // The pointer is declared after the engine and the window and is therefore destroyed before
    // them.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("board"), QVariant::fromValue(&board)}}));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(object.get());
    // Sets the visual parent only; the unique_ptr still owns the item.
    root->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    board.receiveState(QStringLiteral("a"), running("<b>Alpha</b>", 1, now), false);
    board.receiveState(QStringLiteral("b"), running("Beta", 1, now), false);
    QSignalSpy cards(&board, &BoardController::cardRequested);

    // The tile appears only once the event loop has run, so it is waited for. Its object name ends
    // in the room's id.
    QTRY_VERIFY(root->findChild<QQuickItem*>(QStringLiteral("boardTile_a")) != nullptr);
    auto* name = root->findChild<QQuickItem*>(QStringLiteral("boardTile_a"))
                     ->findChild<QQuickItem*>(QStringLiteral("boardTileName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("<b>Alpha</b>"));
    // With Qt's automatic text format the tags would be rendered and the name shown in bold.
    EXPECT_EQ(name->property("textFormat").toInt(), int(Qt::PlainText));

    // Nothing is selected yet, so the first press lands on the first room and not on the second.
    QTest::keyClick(&window, Qt::Key_Right);  // the first room
    QTest::keyClick(&window, Qt::Key_Right);  // the second
    EXPECT_EQ(board.selectedRoom(), QStringLiteral("b"));
    QTest::keyClick(&window, Qt::Key_Return);
    auto* field = root->findChild<QQuickItem*>(QStringLiteral("boardCardField"));
    ASSERT_TRUE(field);
    // Typing has to wait for the focus, or the letters would go to the grid as keys.
    QTRY_VERIFY(field->hasActiveFocus());
    for (const QChar c : QStringLiteral("Microphone")) QTest::keyClick(&window, c.toLatin1());
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_EQ(cards.count(), 1);
    EXPECT_EQ(cards[0][0].toString(), QStringLiteral("b"));
    EXPECT_EQ(cards[0][1].toString(), QStringLiteral("Microphone"));
    // Sent: the keys are the grid's again.
    QTRY_VERIFY(!field->hasActiveFocus());
    // Shows that the grid has the keys: in the field, Left would only move the cursor.
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(board.selectedRoom(), QStringLiteral("a"));

    // A card to every room, then Escape leaves a half-written card.
    QTest::keyClick(&window, Qt::Key_A);
    QTRY_VERIFY(field->hasActiveFocus());
    for (const QChar c : QStringLiteral("Lun")) QTest::keyClick(&window, c.toLatin1());
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY(!field->hasActiveFocus());
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(board.selectedRoom(), QStringLiteral("b"));
    // Still the one card sent to b: the half-written text was not sent.
    EXPECT_EQ(cards.count(), 1);
}

}  // namespace
}  // namespace tockwell

int main(int argc, char** argv) {
    // Both variables are set before the application object, which picks its platform plugin as it
    // is constructed. The tests then need neither a display nor a GPU.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
