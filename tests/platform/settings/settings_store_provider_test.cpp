// SPDX-License-Identifier: MIT
#include "platform/settings/settings_store_provider.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings_test_files.h"
#include "support/fake_scheduler.h"

namespace tockwell {
namespace {

namespace fs = std::filesystem;
using Status = SettingsDirectory::Status;

// One answer of the provider, as `done` received it.
struct Answer {
    // False until the callback runs, so a test can tell an answer still due from one that arrived
    // with a null store.
    bool called = false;
    std::shared_ptr<PreferenceStore> store;
    std::string error;
};

// Each test makes its provider as a local of the test body, so the scheduler, the diagnostic lines
// and the lookup's data here outlive it. That order matters because the provider's lookup points
// back into the fixture.
class SettingsStoreProviderTest : public ::testing::Test {
protected:
    // The provider asks this lookup; tests change its answer between requests.
    SettingsStoreProvider makeProvider() {
        return SettingsStoreProvider(
            scheduler,
            [this] {
                // The lambda reads the fixture's member at the time of the call, so assigning
                // `lookupAnswer` between two requests changes what the next lookup sees. The count
                // tells a reused instance from a new attempt to open one.
                ++lookups;
                return lookupAnswer;
            },
            diagnostics.sink());
    }

    std::shared_ptr<Answer> request(PreferenceStoreProvider& provider) {
        // Shared between the caller and the callback: this function returns before the callback
        // has run, so a local `Answer` would be gone by then.
        auto answer = std::make_shared<Answer>();
        provider.obtain([answer](std::shared_ptr<PreferenceStore> store, const std::string& error) {
            answer->called = true;
            answer->store = std::move(store);
            answer->error = error;
        });
        return answer;
    }

    testing::TemporaryDirectory temporary;
    testing::FakeScheduler scheduler;
    testing::DiagnosticLines diagnostics;
    // Reads `temporary`, so it must stay declared after it: members are initialised in the order
    // of their declaration. The path is only named here, the folder is not created.
    SettingsDirectory lookupAnswer{Status::Found, temporary.path() / "tockwell", {}};
    int lookups = 0;
};

TEST_F(SettingsStoreProviderTest, AnswersLaterWithTheSameInstanceEveryTime) {
    // The key in the file carries the prefix `lumaret.`, while the store is asked for plain
    // `remindMe` below.
    testing::writeFile(temporary.path() / "tockwell" / "settings_store.json",
                       R"({"lumaret.remindMe":false})");
    SettingsStoreProvider provider = makeProvider();
    const auto first = request(provider);
    // Asked before the first request is answered: both must end up with one instance from a single
    // lookup.
    const auto second = request(provider);
    EXPECT_FALSE(first->called);
    EXPECT_FALSE(second->called);

    scheduler.runPosted();
    ASSERT_TRUE(first->called);
    ASSERT_NE(first->store, nullptr);
    EXPECT_EQ(first->error, "");
    EXPECT_EQ(first->store->getBool("remindMe"), false);
    EXPECT_EQ(second->store, first->store);

    // Once the instance exists the answer still comes from the event loop.
    const auto third = request(provider);
    EXPECT_FALSE(third->called);
    scheduler.runPosted();
    EXPECT_EQ(third->store, first->store);
    // Three requests, one lookup: two were waiting together and the third came when the instance
    // already existed.
    EXPECT_EQ(lookups, 1);
    EXPECT_TRUE(diagnostics.lines.empty());
}

TEST_F(SettingsStoreProviderTest, WithoutADirectoryTheStoreKeepsValuesInMemory) {
    // `NoDirectory` is a final answer and is not looked up again, unlike `CannotOpen` in the next
    // test.
    lookupAnswer = {Status::NoDirectory, {}, "cannot create /nowhere/tockwell"};
    SettingsStoreProvider provider = makeProvider();
    const auto first = request(provider);
    scheduler.runPosted();
    ASSERT_NE(first->store, nullptr);
    first->store->setBool("remindMe", false);
    EXPECT_EQ(first->store->getBool("remindMe"), false);
    EXPECT_TRUE(diagnostics.anyContains("kept in memory only"));

    // A store without a directory is still the instance: nothing to try again.
    const auto second = request(provider);
    scheduler.runPosted();
    EXPECT_EQ(second->store, first->store);
    EXPECT_EQ(lookups, 1);
}

TEST_F(SettingsStoreProviderTest, AStoreThatCannotBeOpenedIsStoodInForAndTriedAgain) {
    lookupAnswer = {Status::CannotOpen, {}, "HOME is not set"};
    SettingsStoreProvider provider = makeProvider();
    const auto first = request(provider);
    scheduler.runPosted();
    ASSERT_NE(first->store, nullptr) << "the app must get past its blank start screen";
    EXPECT_EQ(first->error, "");
    // Fatal when the count is wrong, because the next line reads element 0.
    ASSERT_EQ(diagnostics.lines.size(), 1u);
    EXPECT_NE(diagnostics.lines[0].find("HOME is not set"), std::string::npos);
    first->store->setBool("remindMe", false);
    EXPECT_EQ(first->store->getBool("remindMe"), false);

    // Still failing: tried again, and the values of the run are still there.
    const auto second = request(provider);
    scheduler.runPosted();
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(second->store, first->store);

    // Now it works: the file-backed store becomes the instance for good.
    lookupAnswer = {Status::Found, temporary.path() / "tockwell", {}};
    const auto third = request(provider);
    // Queued together with the third request, so both share one new attempt: the count goes from 2
    // to 3, not to 4.
    const auto fourth = request(provider);
    scheduler.runPosted();
    ASSERT_NE(third->store, nullptr);
    EXPECT_NE(third->store, first->store);
    EXPECT_EQ(fourth->store, third->store);
    EXPECT_EQ(lookups, 3);
    third->store->setBool("timerIsPrimary", false);
    EXPECT_EQ(testing::readFile(temporary.path() / "tockwell" / "settings_store.json"),
              R"({"lumaret.timerIsPrimary":false})");
}

TEST_F(SettingsStoreProviderTest, AnAnswerStillDueWhenTheProviderIsGoneIsSafe) {
    // The provider is destroyed when this lambda returns, with its answer still posted. The
    // scheduler and the shared `Answer` live on, so the posted work must manage without the
    // provider and still deliver a store.
    auto answer = [&] {
        SettingsStoreProvider provider = makeProvider();
        return request(provider);
    }();
    scheduler.runPosted();
    EXPECT_TRUE(answer->called);
    EXPECT_NE(answer->store, nullptr);
}

}  // namespace
}  // namespace tockwell
