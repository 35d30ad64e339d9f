// SPDX-License-Identifier: MIT
#include "base/listener_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tockwell::base {
namespace {

// Three listeners "a", "b", "c" (ids in that order), each writing its name to a log;
// one of them may act on the list while it runs. Then two notifications.
TEST(ListenerListTest, ListenersThatChangeTheListWhileTheyAreCalled) {
    enum class Act { Nothing, RemoveSelf, RemoveNext, RemovePrevious, AddOne, RemoveAll };
    const struct {
        const char* what;
        char actor;  // the listener that acts, on the first notification only
        Act act;
        std::string first;   // who was called by the first notify()
        std::string second;  // and by the second
    } cases[] = {
        {"nobody acts", 'a', Act::Nothing, "abc", "abc"},
        {"one removes itself: it runs this time, not again", 'b', Act::RemoveSelf, "abc", "ac"},
        {"one removes the next before its turn: it is not called", 'a', Act::RemoveNext, "ac",
         "ac"},
        {"one removes one already called", 'c', Act::RemovePrevious, "abc", "ac"},
        {"one adds a listener: called from the next time on", 'a', Act::AddOne, "abc", "abcd"},
        {"the first removes everyone: nobody after it is called", 'a', Act::RemoveAll, "a", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListenerList<std::string&> list;
        std::vector<ListenerList<std::string&>::Id> ids;
        bool acted = false;
        for (const char name : std::string("abc")) {
            ids.push_back(list.add([&, name](std::string& log) {
                log.push_back(name);
                if (name != c.actor || acted) return;
                acted = true;
                const std::size_t self = std::size_t(name - 'a');
                switch (c.act) {
                    case Act::Nothing:
                        break;
                    case Act::RemoveSelf:
                        list.remove(ids[self]);
                        break;
                    case Act::RemoveNext:
                        list.remove(ids[self + 1]);
                        break;
                    case Act::RemovePrevious:
                        list.remove(ids[self - 1]);
                        break;
                    case Act::AddOne:
                        list.add([](std::string& later) { later.push_back('d'); });
                        break;
                    case Act::RemoveAll:
                        for (const auto id : ids) list.remove(id);
                        break;
                }
            }));
        }
        std::string first, second;
        list.notify(first);
        list.notify(second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(list.empty(), c.second.empty());
    }
}

TEST(ListenerListTest, RemovingAnUnknownIdChangesNothing) {
    ListenerList<> list;
    int calls = 0;
    const auto id = list.add([&] { ++calls; });
    list.remove(id + 1);
    list.remove(id);
    list.remove(id);  // twice: still nothing else happens
    list.notify();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(list.empty());
    // Ids are not given twice, so a stale id cannot remove a newer listener.
    const auto next = list.add([&] { ++calls; });
    EXPECT_NE(next, id);
    list.remove(id);
    list.notify();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tockwell::base
