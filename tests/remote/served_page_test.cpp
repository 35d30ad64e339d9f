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
    // A page that cannot be opened comes back empty. The callers then fail on their own checks for
    // content or for the text they look for.
    if (!page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll());
}

TEST(ServedPage, RepeatsTheAppsFactsAndNoPlaceholder) {
    for (const char* name : kPages) {
        SCOPED_TRACE(name);
        const QString page = servedPage(name);
        ASSERT_FALSE(page.isEmpty());
        // The comma is part of the check: the app's font must be followed by at least one fallback
        // in the list.
        EXPECT_TRUE(page.contains(QStringLiteral("font-family: ") +
                                  QLatin1String(typeface::kFontFamily) + QLatin1Char(',')));
        // Finds a placeholder such as @NAME@ that the build did not fill in.
        EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("@[A-Za-z_]+@"))));
        EXPECT_FALSE(
            page.contains(QRegularExpression(QStringLiteral("(<!--|//) include: [A-Za-z0-9_.]+"))))
            << "a shared piece left out";
        EXPECT_EQ(page.count(QStringLiteral("SPDX-License-Identifier")), 1)
            << "only the page's own licence line";
        // The page's address carries the link's token, and this keeps the browser from sending
        // that address along as a Referer.
        EXPECT_TRUE(
            page.contains(QStringLiteral("<meta name=\"referrer\" content=\"no-referrer\">")));
    }
    const QString remote = servedPage("remote_page.html");
    // The page holds the number as plain text, once as the field's limit and once in a message, so
    // a change of the constant has to show up in both.
    const QString limit = QString::number(cues::kMaxCardCharacters);
    EXPECT_TRUE(remote.contains(QStringLiteral("maxlength=\"") + limit + QLatin1Char('"')));
    EXPECT_TRUE(
        remote.contains(QStringLiteral("at most ") + limit + QStringLiteral(" characters")));
}

// The page's followState, with a WebSocket that records what it was opened on and a
// setTimeout that only records its delays: each case closes and opens sockets as the
// script says and expects the waits before each new attempt, in milliseconds.
TEST(ServedPage, ReconnectsSoonerAfterAnOpenAndNeverSlowerThanTheLimit) {
    // In "crcrocrcr" two closes wait 500 and 1000, then the open resets the wait, so the next two
    // closes give 500 and 1000 again. Without an open the wait doubles up to 4000, and the next
    // step is held at 5000 instead of 8000.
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
        // The function ends at the first closing brace indented by exactly two spaces, so inner
        // braces must be indented further.
        const qsizetype end = page.indexOf(QStringLiteral("\n  }\n"), start);
        ASSERT_TRUE(start >= 0 && end >= 0) << name << ": no followState";
        // The 4 takes in the line feed, two spaces and the brace, and leaves out the last line
        // feed.
        const QString function = page.mid(start, end + 4 - start);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.name);
            // A new engine for each case, because the sockets, waits and pending timer are globals
            // of the script.
            QJSEngine engine;
            // Set before the script runs, which reads protocol and events as globals.
            engine.globalObject().setProperty(QStringLiteral("protocol"),
                                              QString::fromLatin1(c.protocol));
            engine.globalObject().setProperty(QStringLiteral("events"),
                                              QString::fromLatin1(c.events));
            // The value of the last expression is the result: waits, number of sockets, first
            // address and states seen, with bars between them. A timer's function is kept in
            // pending and runs only at an "r", so no real time passes. Both messages go to the
            // first socket at the end, one valid and one not JSON.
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
            // An exception in the script comes back as an error value, not as a C++ exception. Its
            // text is printed here, before the result is split.
            ASSERT_FALSE(result.isError()) << result.toString().toStdString();
            const QStringList parts = result.toString().split(QLatin1Char('|'));
            // Has to stop the test, since the checks below index the parts.
            ASSERT_EQ(parts.size(), 4);
            EXPECT_EQ(parts[0], QLatin1String(c.expected));
            // One socket at first and one more for each wait that ran out.
            const std::string events = c.events;
            // For "crcr" this is 3. A close alone opens nothing; the new socket comes when the
            // wait runs out.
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
    // These two lines check that the page really clears its address and hands the path over. The
    // script below runs only followState, so it could not notice if the page stopped doing either.
    EXPECT_TRUE(page.contains(QStringLiteral("history.replaceState(null, \"\", \"/\")")));
    EXPECT_TRUE(page.contains(QStringLiteral("followState({state: show, path: path})")));
    QJSEngine engine;
    // The location already has the path "/", as it is after the page cleared it. If followState
    // read the location instead of the path it was given, both addresses would end in "/". Closing
    // the socket must come before pending is called, because the close is what sets it.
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

// The board's page run with a stand-in document: each room's text from the state goes in
// as text, and only a colour of the form #rrggbb reaches the style.
TEST(ServedPage, TheBoardPageShowsRoomsAsText) {
    const QString page = servedPage("board_page.html");
    // The 8 is the length of the tag. If the tag is not found, -1 + 8 gives 7, which the check
    // below catches.
    const qsizetype start = page.indexOf(QStringLiteral("<script>")) + 8;
    const qsizetype end = page.indexOf(QStringLiteral("</script>"), start);
    ASSERT_TRUE(start >= 8 && end > start);
    const struct {
        const char* name;
        // JSON that is put into the script as an object literal, in place of %1. The arg call
        // applies only to the last piece of the script, so a percent sign in the page's own code
        // is left alone.
        const char* room;  // the room as the state's board carries it
        // The class, the border colour and the texts, with bars between them. The texts are those
        // of the elements without children, joined by slashes, so the last slash in the markup row
        // stands before an empty clock. An empty talk adds no text, and a room that is over gets a
        // plus before its clock.
        const char* expected;
    } cases[] = {
        {"a room at its talk",
         R"j({"id":"a","name":"Hall A","phase":"Talk","color":"#2e7d32","clock":"12:05",
             "over":false,"talk":"Keynote","speakers":"Ada","standing":"6 min behind",
             "card":"showing","cardText":"","presence":"online","alarms":[]})j",
         "room|#2e7d32|Hall A/Keynote \u2014 Ada/Talk \u00b7 6 min behind \u00b7 card shown, "
         "not seen \u00b7 online/12:05"},
        {"overtime, offline, alarmed",
         R"j({"id":"b","name":"B","phase":"Overtime","color":"#c62828","clock":"1:05",
             "over":true,"talk":"","speakers":"","standing":"","card":"none","cardText":"",
             "presence":"offline","alarms":["offline","over its slot"]})j",
         "room alarmed offline|#c62828|B/Overtime \u00b7 offline/offline, over its slot/+1:05"},
        {"markup and a colour that is not one stay out",
         R"j({"id":"c","name":"<b>Hall</b>","phase":"","color":"red;background:url(x)",
             "clock":"","over":false,"talk":"<img src=x onerror=alert(1)>","speakers":"",
             "standing":"","card":"none","cardText":"","presence":"unknown","alarms":[]})j",
         "room||<b>Hall</b>/<img src=x onerror=alert(1)>/unknown/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJSEngine engine;
        const QJSValue result = engine.evaluate(QStringLiteral(R"(
            var location = {protocol: "http:", host: "10.0.0.2:8080", pathname: "/view/abc"};
            var history = {replaceState: function () { location.pathname = "/"; }};
            var sockets = [];
            function WebSocket(url) { this.url = url; sockets.push(this); }
            function setTimeout() {}
            function Element() {
                this.className = ""; this.textContent = ""; this.hidden = false;
                this.style = {}; this.dataset = {}; this.children = [];
            }
            Element.prototype.appendChild = function (child) { this.children.push(child); };
            Element.prototype.removeChild = function (child) { this.children.shift(); };
            Object.defineProperty(Element.prototype, "firstChild",
                                  {get: function () { return this.children[0]; }});
            Object.defineProperty(Element.prototype, "innerHTML",
                                  {set: function () { throw new Error("markup written"); }});
            var elements = {};
            var document = {
                body: new Element(),
                createElement: function () { return new Element(); },
                querySelectorAll: function () { return []; },
                getElementById: function (id) {
                    return elements[id] || (elements[id] = new Element());
                }
            };
            )") + page.mid(start, end - start) +
                                                QStringLiteral(R"(
            sockets[0].onmessage({data: JSON.stringify(
                {type: "state", seq: 1, board: {rooms: [%1]}})});
            var line = elements.rooms.children[0];
            var texts = [];
            function collect(element) {
                if (element.children.length === 0) texts.push(element.textContent);
                element.children.forEach(collect);
            }
            collect(line);
            sockets[0].url + "|" + line.className + "|" + (line.style.borderLeftColor || "") +
                "|" + texts.join("/");
            )")
                                                    .arg(QString::fromUtf8(c.room)));
        ASSERT_FALSE(result.isError()) << result.toString().toStdString();
        // The whole string is compared, so a refused colour has to leave nothing between its bars,
        // and markup in a name has to come out letter for letter.
        EXPECT_EQ(result.toString(),
                  QStringLiteral("ws://10.0.0.2:8080/view/abc|") + QString::fromUtf8(c.expected));
    }
}

}  // namespace
}  // namespace tockwell::remote

int main(int argc, char** argv) {
    // QJSEngine needs an application object, so this is created before the tests run and lives
    // until they are done. That is why the file has its own main.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
