// SPDX-License-Identifier: MIT
// The host window base class: class registration, DPI scaling, content window, focus, DPI
// changes, closing, and the title-bar theme.
#include <string>

#include "table_runner.h"
#include "test_support.h"
#include "win32_window.h"

using namespace test_support;

namespace {

// Records the hooks and, when asked, makes a content window.
class RecordingWindow : public Win32Window {
public:
    int windowsCreated = 0;
    // The tests compare this with a count taken beforehand and only ask that it grew, so more than
    // one hook call per destruction is accepted.
    int destroyHooks = 0;
    // Set this before Open, since OnWindowCreated reads it.
    bool withContent = false;
    HWND content = nullptr;

protected:
    bool OnWindowCreated() override {
        ++windowsCreated;
        if (withContent) {
            // The window starts under the message-only parent and at 10 x 10, so the later checks
            // of its parent and size pass only if it was really moved into the host window and
            // resized.
            content = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                      HWND_MESSAGE, nullptr, nullptr, nullptr);
            SetContentWindow(content);
        }
        return true;
    }
    void OnWindowDestroyed() override { ++destroyHooks; }
};

bool OpenDefault(Win32Window& window) {
    return window.Open(L"Tockwell", Point(10, 10), Size(1280, 720));
}

}  // namespace

// The first check needs a state in which no earlier window object keeps the class registered. Both
// objects are on the heap so that the test decides when each one ends.
TEST_CASE(WindowClassLivesAsLongAsAnyWindowObject) {
    CHECK(!HostClassRegistered());
    auto* first = new RecordingWindow();
    auto* second = new RecordingWindow();
    CHECK(OpenDefault(*first));
    CHECK(HostClassRegistered());
    // This ends the native window but not the C++ object, which is what separates the two possible
    // lifetimes of the class.
    first->DestroyNativeWindow();
    CHECK(HostClassRegistered());  // a window object still exists
    delete first;
    CHECK(HostClassRegistered());  // `second` still exists, though it never opened
    delete second;
    CHECK(!HostClassRegistered());

    RecordingWindow again;  // a later Open registers it again
    CHECK(OpenDefault(again));
    CHECK(HostClassRegistered());
}

// Expected values are the logical ones times dpi / 96, with the fraction dropped: at 168, 10 *
// 1.75 = 17.5 gives 17, and 1280 x 720 gives 2240 x 1260.
TEST_CASE(OpenScalesOriginAndSizeForTheMonitorDpi) {
    const struct {
        const wchar_t* dpi;
        RECT expected;  // left, top, right, bottom
    } cases[] = {
        {L"96", {10, 10, 10 + 1280, 10 + 720}},
        {L"120", {12, 12, 12 + 1600, 12 + 900}},
        {L"144", {15, 15, 15 + 1920, 15 + 1080}},
        {L"168", {17, 17, 17 + 2240, 17 + 1260}},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(std::string("dpi ") + std::to_string(_wtoi(c.dpi)));
        SetEnvironment(L"LUMARET_TEST_DPI", c.dpi);
        RecordingWindow window;
        CHECK(OpenDefault(window));
        RECT frame{};
        GetWindowRect(window.GetHandle(), &frame);
        if (!SameRect(frame, c.expected)) {
            table_runner::Fail(__FILE__, __LINE__,
                               "window at " + Show(frame) + ", expected " + Show(c.expected));
        }
        CHECK(!IsWindowVisible(window.GetHandle()));  // opens hidden
    }
    // An empty value makes SetEnvironment remove the variable, so the last row's DPI does not leak
    // into later tests.
    SetEnvironment(L"LUMARET_TEST_DPI", L"");
}

TEST_CASE(SecondOpenDestroysTheFirstWindowFirst) {
    RecordingWindow window;
    CHECK(OpenDefault(window));
    HWND first = window.GetHandle();
    // Taken after the first Open, so that only hooks run by the second Open count below.
    const int hooksBefore = window.destroyHooks;
    CHECK(OpenDefault(window));
    CHECK(!IsWindow(first));
    CHECK(window.GetHandle() != nullptr && window.GetHandle() != first);
    CHECK(window.destroyHooks > hooksBefore);
    CHECK_EQ(window.windowsCreated, 2);
}

TEST_CASE(ContentWindowFillsTheClientAreaAndHasTheFocus) {
    RecordingWindow window;
    window.withContent = true;
    CHECK(OpenDefault(window));
    CHECK(GetParent(window.content) == window.GetHandle());
    CHECK(GetFocus() == window.content);

    const SIZE sizes[] = {{1280, 720}, {500, 650}, {300, 200}, {1000, 1000}};
    for (const SIZE& size : sizes) {
        SCOPED_CASE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        // The size set here is the outer one, frame included. The content is therefore compared
        // with ClientArea and not with the row's numbers.
        SetWindowPos(window.GetHandle(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const RECT client = window.ClientArea();
        const RECT content = RectInParent(window.content);
        if (!SameRect(client, content)) {
            table_runner::Fail(__FILE__, __LINE__,
                               "content " + Show(content) + ", client " + Show(client));
        }
    }
}

TEST_CASE(ActivationHandsTheFocusToTheContentEitherWay) {
    RecordingWindow window;
    window.withContent = true;
    CHECK(OpenDefault(window));
    const struct {
        const char* what;
        WPARAM state;
    } cases[] = {{"activation", WA_ACTIVE}, {"deactivation", WA_INACTIVE}};
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        // Without clearing the focus first, the content would still have it from Open or from the
        // previous row, and the check would prove nothing.
        SetFocus(nullptr);
        SendMessageW(window.GetHandle(), WM_ACTIVATE, c.state, 0);
        CHECK(GetFocus() == window.content);
    }
}

TEST_CASE(DpiChangeAppliesTheSuggestedRectangle) {
    RecordingWindow window;
    window.withContent = true;
    CHECK(OpenDefault(window));
    // The size is 1280 x 720 scaled by 120 / 96 = 1.25. The origin differs from the one used by
    // Open, so both the move and the resize are checked.
    RECT suggested{40, 30, 40 + 1600, 30 + 900};
    // WM_DPICHANGED carries the new DPI in both halves of wParam and a pointer to the rectangle in
    // lParam. SendMessageW returns only after the message is handled, so the local stays valid and
    // the frame can be read at once.
    SendMessageW(window.GetHandle(), WM_DPICHANGED, MAKEWPARAM(120, 120),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT frame{};
    GetWindowRect(window.GetHandle(), &frame);
    CHECK(SameRect(frame, suggested));
    CHECK(SameRect(RectInParent(window.content), window.ClientArea()));
}

TEST_CASE(ClosingPostsTheQuitMessageOnlyWhenAsked) {
    const struct {
        const char* what;
        bool quitWhenClosed;
    } cases[] = {{"not asked", false}, {"asked", true}};
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        RecordingWindow window;
        CHECK(OpenDefault(window));
        window.SetQuitWhenClosed(c.quitWhenClosed);
        // Read before closing, as the hook runs while SendMessageW below is still handling the
        // message.
        const int hooksBefore = window.destroyHooks;
        SendMessageW(window.GetHandle(), WM_CLOSE, 0, 0);  // the default handling destroys it
        CHECK(window.GetHandle() == nullptr);
        CHECK(window.destroyHooks > hooksBefore);
        MSG quit;
        // The filter looks at WM_QUIT alone, and PM_REMOVE takes it off the thread's queue, so it
        // cannot reach a later test that pumps messages.
        const bool quitPosted = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
        CHECK_EQ(quitPosted, c.quitWhenClosed);
        // `quit` is filled in only when a message was found, so its exit code is read only then.
        if (quitPosted) CHECK_EQ(quit.wParam, WPARAM{0});
    }
}

TEST_CASE(OpenKeepsTheWindowInsideTheMonitorsWorkArea) {
    // Sizes beyond any test display (2560 x 1600), at the common DPIs: the window opens inside
    // the work area of the monitor it opens on, whatever its size asks.
    const struct {
        const wchar_t* dpi;
        // In logical units, before DPI scaling: 2200 at 120 DPI becomes 2750 pixels, wider than
        // 2560, and 1200 at 144 DPI becomes 1800, higher than 1600.
        Size size;
    } cases[] = {
        {L"96", Size(4000, 3000)}, {L"120", Size(2200, 720)}, {L"144", Size(1280, 1200)},
        {L"168", Size(1280, 720)}, {L"288", Size(1280, 720)},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(std::string("dpi ") + std::to_string(_wtoi(c.dpi)) + ", " +
                    std::to_string(c.size.width) + " x " + std::to_string(c.size.height));
        SetEnvironment(L"LUMARET_TEST_DPI", c.dpi);
        RecordingWindow window;
        CHECK(window.Open(L"Tockwell", Point(10, 10), c.size));
        RECT frame{};
        GetWindowRect(window.GetHandle(), &frame);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        // The monitor is looked up from the origin passed to Open, and the nearest one is taken if
        // the point lies on none.
        GetMonitorInfoW(MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& work = monitor.rcWork;
        // Only containment is checked, since the exact size depends on the display running the
        // test. Edges that touch the work area are allowed.
        if (frame.left < work.left || frame.top < work.top || frame.right > work.right ||
            frame.bottom > work.bottom) {
            table_runner::Fail(__FILE__, __LINE__,
                               "window at " + Show(frame) + ", work area " + Show(work));
        }
    }
    // Removes the override again, as the last row would otherwise leave 288 DPI set for the rest
    // of the process.
    SetEnvironment(L"LUMARET_TEST_DPI", L"");
}
