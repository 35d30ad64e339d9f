// SPDX-License-Identifier: MIT
#pragma once

// A minimal test runner for the Windows tests, which run under Wine where no test framework
// is packaged for the cross compiler. Tests register with TEST_CASE; CHECK and CHECK_EQ record
// failures with the current case label (SCOPED_CASE) and go on; main prints
// "N passed, N failed" and exits non-zero when anything failed.

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace table_runner {

// Collects the tests while the program's static objects are being built and runs them later from
// RunAll. Each TEST_CASE creates a Registration that appends to the shared Registry. A failing
// check calls Fail, which raises the counter in CurrentState and prints the active labels, but
// does not leave the test. RunAll compares that counter before and after each body to decide
// whether the test passed.
struct TestCase {
    const char* name;
    std::function<void()> body;
};

// The list is built on first use, so registrations from any source file find it ready whatever
// order the files are initialised in. Being inline, it is one list for the whole program.
inline std::vector<TestCase>& Registry() {
    static std::vector<TestCase> tests;
    return tests;
}

struct State {
    // Counts checks, not tests, and is not reset between tests.
    int checksFailed = 0;
    // A stack: nested labels are printed from the outermost inwards.
    std::vector<std::string> labels;
};

inline State& CurrentState() {
    static State state;
    return state;
}

struct Registration {
    // Runs before main. Within one source file the tests keep their written order; between files
    // the order is not fixed.
    Registration(const char* name, std::function<void()> body) {
        Registry().push_back({name, std::move(body)});
    }
};

// Names the table row under test in failure messages for as long as it lives.
class ScopedCase {
public:
    explicit ScopedCase(std::string label) { CurrentState().labels.push_back(std::move(label)); }
    ~ScopedCase() { CurrentState().labels.pop_back(); }
    // A copy would remove a second label when it is destroyed.
    ScopedCase(const ScopedCase&) = delete;
    ScopedCase& operator=(const ScopedCase&) = delete;
};

inline void Fail(const char* file, int line, const std::string& message) {
    ++CurrentState().checksFailed;
    std::string context;
    for (const std::string& label : CurrentState().labels) context += " [" + label + "]";
    std::fprintf(stderr, "%s:%d: FAILED%s: %s\n", file, line, context.c_str(), message.c_str());
}

// Types that cannot be written to a stream still compile in CHECK_EQ and are shown as "(value)".
template <typename T>
std::string Show(const T& value) {
    std::ostringstream text;
    if constexpr (requires { text << value; }) {
        text << value;
    } else {
        text << "(value)";
    }
    return text.str();
}

inline std::string Show(const std::wstring& value) {
    std::string text;
    for (wchar_t c : value) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            // Room for the backslash, the u, up to eight hex digits and the terminating zero.
            char escaped[12];
            std::snprintf(escaped, sizeof(escaped), "\\u%04X", static_cast<unsigned>(c));
            text += escaped;
        }
    }
    return "L\"" + text + "\"";
}

// Quotes make empty elements visible: {"one", "", "three"}.
inline std::string Show(const std::vector<std::string>& values) {
    std::string text = "{";
    for (const std::string& value : values)
        text += (text.size() > 1 ? ", \"" : "\"") + value + "\"";
    return text + "}";
}

inline int RunAll() {
    int passed = 0;
    int failed = 0;
    for (const TestCase& test : Registry()) {
        // Taking the difference means a test with three failed checks still counts as one failed
        // test.
        const int failuresBefore = CurrentState().checksFailed;
        test.body();
        if (CurrentState().checksFailed == failuresBefore) {
            ++passed;
        } else {
            ++failed;
            std::fprintf(stderr, "test %s failed\n", test.name);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}

}  // namespace table_runner

// The second macro is needed because ## does not expand its operands: pasted directly, __LINE__
// would stay as that word instead of becoming a number.
#define TABLE_RUNNER_CONCAT_INNER(a, b) a##b
#define TABLE_RUNNER_CONCAT(a, b) TABLE_RUNNER_CONCAT_INNER(a, b)

// Declares the function first so that the registration can refer to it, then opens the definition
// that the braces after the macro complete. The test's name must therefore be unique in its source
// file.
#define TEST_CASE(name)                                                                            \
    static void name();                                                                            \
    static const table_runner::Registration TABLE_RUNNER_CONCAT(registration_, name)(#name, name); \
    static void name()

// The label lasts until the end of the enclosing block, in a table loop one pass.
#define SCOPED_CASE(label) \
    const table_runner::ScopedCase TABLE_RUNNER_CONCAT(scopedCase_, __LINE__)(label)

// The do-while makes the macro a single statement, so it can follow an `if` without braces.
#define CHECK(condition)                                                      \
    do {                                                                      \
        if (!(condition)) table_runner::Fail(__FILE__, __LINE__, #condition); \
    } while (false)

// Each argument is evaluated once and bound to a reference, so a call with side effects is not
// repeated for the message.
#define CHECK_EQ(actual, expected)                                                   \
    do {                                                                             \
        const auto& checkActual = (actual);                                          \
        const auto& checkExpected = (expected);                                      \
        if (!(checkActual == checkExpected)) {                                       \
            table_runner::Fail(__FILE__, __LINE__,                                   \
                               std::string(#actual " == " #expected ", got ") +      \
                                   table_runner::Show(checkActual) + ", expected " + \
                                   table_runner::Show(checkExpected));               \
        }                                                                            \
    } while (false)
