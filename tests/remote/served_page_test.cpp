// SPDX-License-Identifier: MIT
// The pages as the app serves them (made at build time from src/remote/page): the facts
// they repeat from the app's headers, and the reconnect code both share, run in a
// JavaScript engine with a stand-in WebSocket and timer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>

#include "cues/card_text.h"
#include "state/typeface.h"

namespace tockwell::remote {
namespace {

const char* const kPages[] = {"remote_page.html", "overlay_page.html", "sign_page.html",
                              "board_page.html"};

QString servedPage(const char* name) {
    QFile page(QStringLiteral(TOCKWELL_SERVED_PAGES "/") + QLatin1String(name));
    if (!page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll());
}

TEST(ServedPage, RepeatsTheAppsFactsAndNoPlaceholder) {
    for (const char* name : kPages) {
        SCOPED_TRACE(name);
        const QString page = servedPage(name);
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(page.contains(QStringLiteral("font-family: ") +
                                  QLatin1String(typeface::kFontFamily) + QLatin1Char(',')));
        EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("@[A-Za-z_]+@"))));
        EXPECT_FALSE(
            page.contains(QRegularExpression(QStringLiteral("(<!--|//) include: [A-Za-z0-9_.]+"))))
            << "a shared piece left out";
        EXPECT_EQ(page.count(QStringLiteral("SPDX-License-Identifier")), 1)
            << "only the page's own licence line";
        EXPECT_TRUE(
            page.contains(QStringLiteral("<meta name=\"referrer\" content=\"no-referrer\">")));
    }
    const QString remote = servedPage("remote_page.html");
    const QString limit = QString::number(cues::kMaxCardCharacters);
    EXPECT_TRUE(remote.contains(QStringLiteral("maxlength=\"") + limit + QLatin1Char('"')));
    EXPECT_TRUE(
        remote.contains(QStringLiteral("at most ") + limit + QStringLiteral(" characters")));
}

// The page's followState, with a WebSocket that records what it was opened on and a
// setTimeout that only records its delays: each case closes and opens sockets as the
// script says and expects the waits before each new attempt, in milliseconds.
TEST(ServedPage, ReconnectsSoonerAfterAnOpenAndNeverSlowerThanTheLimit) {
    const struct {
        const char* name;
        const char* protocol;
        const char* events;  // o: the newest socket opens; c: it closes, r: the wait runs out
        const char* expected;
    } cases[] = {
        {"waits double from half a second", "http:", "crcrcrcr", "500,1000,2000,4000"},
        {"never longer than five seconds", "http:", "crcrcrcrcrcr", "500,1000,2000,4000,5000,5000"},
        {"an open socket starts again at half a second", "http:", "crcrocrcr", "500,1000,500,1000"},
        {"https pages ask for wss", "https:", "cr", "500"},
    };
    for (const char* name : kPages) {
        const QString page = servedPage(name);
        const qsizetype start = page.indexOf(QStringLiteral("function followState(on) {"));
        const qsizetype end = page.indexOf(QStringLiteral("\n  }\n"), start);
        ASSERT_TRUE(start >= 0 && end >= 0) << name << ": no followState";
        const QString function = page.mid(start, end + 4 - start);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.name);
            QJSEngine engine;
            engine.globalObject().setProperty(QStringLiteral("protocol"),
                                              QString::fromLatin1(c.protocol));
            engine.globalObject().setProperty(QStringLiteral("events"),
                                              QString::fromLatin1(c.events));
            const QJSValue result = engine.evaluate(QStringLiteral(R"(
                var location = {protocol: protocol, host: "10.0.0.2:8080", pathname: "/view/abc"};
                var sockets = [], waits = [], pending = null, states = 0;
                function WebSocket(url) { this.url = url; sockets.push(this); }
                function setTimeout(run, wait) { waits.push(wait); pending = run; }
                )") + function + QStringLiteral(R"(
                followState({state: function () { ++states; }});
                function run(events) {
                  for (var i = 0; i < events.length; ++i) {
                    var socket = sockets[sockets.length - 1];
                    if (events[i] === "o") socket.onopen();
                    if (events[i] === "c") socket.onclose();
                    if (events[i] === "r") { var p = pending; pending = null; p(); }
                  }
                  sockets[0].onmessage({data: '{"type":"state","seq":1}'});
                  sockets[0].onmessage({data: 'not json'});
                  return waits.join(",") + "|" + sockets.length + "|" + sockets[0].url + "|" + states;
                }
                run(events);
            )"));
            ASSERT_FALSE(result.isError()) << result.toString().toStdString();
            const QStringList parts = result.toString().split(QLatin1Char('|'));
            ASSERT_EQ(parts.size(), 4);
            EXPECT_EQ(parts[0], QLatin1String(c.expected));
            // One socket at first and one more for each wait that ran out.
            const std::string events = c.events;
            EXPECT_EQ(parts[1].toLongLong(), 1 + std::count(events.begin(), events.end(), 'r'));
            const QString scheme = QLatin1String(c.protocol) == QLatin1String("https:")
                                       ? QStringLiteral("wss://")
                                       : QStringLiteral("ws://");
            EXPECT_EQ(parts[2], scheme + QStringLiteral("10.0.0.2:8080/view/abc"));
            EXPECT_EQ(parts[3], QStringLiteral("1"))
                << "one state, the text that is not JSON ignored";
        }
    }
}

// The sign takes its link out of the address bar at once; its sockets, the first and
// each one after a close, still go to the link it was opened with.
TEST(ServedPage, TheSignKeepsItsLinkForEveryReconnect) {
    const QString page = servedPage("sign_page.html");
    const qsizetype start = page.indexOf(QStringLiteral("function followState(on) {"));
    const qsizetype end = page.indexOf(QStringLiteral("\n  }\n"), start);
    ASSERT_TRUE(start >= 0 && end >= 0);
    EXPECT_TRUE(page.contains(QStringLiteral("history.replaceState(null, \"\", \"/\")")));
    EXPECT_TRUE(page.contains(QStringLiteral("followState({state: show, path: path})")));
    QJSEngine engine;
    const QJSValue result = engine.evaluate(QStringLiteral(R"(
        var location = {protocol: "http:", host: "10.0.0.2:8080", pathname: "/"};
        var sockets = [], pending = null;
        function WebSocket(url) { this.url = url; sockets.push(this); }
        function setTimeout(run, wait) { pending = run; }
        )") + page.mid(start, end + 4 - start) +
                                            QStringLiteral(R"(
        followState({path: "/view/abc"});
        sockets[0].onclose();
        pending();
        sockets.map(function (s) { return s.url; }).join(",");
    )"));
    ASSERT_FALSE(result.isError()) << result.toString().toStdString();
    EXPECT_EQ(result.toString(),
              QStringLiteral("ws://10.0.0.2:8080/view/abc,ws://10.0.0.2:8080/view/abc"));
}

}  // namespace
}  // namespace tockwell::remote

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
