// SPDX-License-Identifier: MIT
#include "tockwell_audio_player_plugin.h"
// The app's own declarations of the entries it calls: compiled against these definitions,
// so the two cannot drift apart.
#include "platform/windows/host_audio_player.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <mmsystem.h>

#include <string>

#include "plugin_window.h"

namespace {

LumaretPluginRegistrarRef registeredRegistrar = nullptr;

// The file at `path` as PlaySound takes it; empty when the plugin is not registered or the
// file is missing (checked here: an asynchronous PlaySound reports that only by silence).
std::wstring PlayableFile(const char* path) {
    if (registeredRegistrar == nullptr || path == nullptr) return {};
    std::wstring widePath = tockwell_plugins::ToUtf16(path);
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    if (widePath.empty() || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {};
    }
    return widePath;
}

// SND_NODEFAULT: a file that cannot be played stays silent instead of the system's beep.
constexpr DWORD kPlayFlags = SND_FILENAME | SND_NODEFAULT;

// A test run names a file in TOCKWELL_TEST_AUDIO_LOG that gets a line for each sound asked
// for and each ending, so that a test from outside sees a bell reach the system's player
// even where the sound itself is silent (no sound device).
void TestLog(const char* line, const std::wstring& path = {}) {
    wchar_t logPath[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"TOCKWELL_TEST_AUDIO_LOG", logPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    // Appending is one write a line; the threads' lines do not interleave.
    HANDLE file = CreateFileW(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    std::string text = line;
    if (!path.empty()) {
        const std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
        text += " file=";
        for (wchar_t c : name) text += c < 0x80 ? static_cast<char>(c) : '?';
    }
    text += "\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

struct Sound {
    std::wstring path;
    TockwellAudioPlayerFinished finished;
    void* userData;
};

DWORD WINAPI PlayToTheEnd(void* parameter) {
    Sound* sound = static_cast<Sound*>(parameter);
    const bool played = PlaySoundW(sound->path.c_str(), nullptr, kPlayFlags | SND_SYNC) != FALSE;
    TestLog(played ? "finished played=1" : "finished played=0");
    sound->finished(sound->userData, played);
    delete sound;
    return 0;
}

}  // namespace

void TockwellAudioPlayerPluginRegisterWithRegistrar(LumaretPluginRegistrarRef registrar) {
    registeredRegistrar = registrar;
}

bool TockwellAudioPlayerPlayFile(const char* path) {
    const std::wstring widePath = PlayableFile(path);
    if (widePath.empty()) return false;
    TestLog("play", widePath);
    return PlaySoundW(widePath.c_str(), nullptr, kPlayFlags | SND_ASYNC) != FALSE;
}

bool TockwellAudioPlayerPlayFileThen(const char* path, TockwellAudioPlayerFinished finished,
                                     void* user_data) {
    const std::wstring widePath = PlayableFile(path);
    if (widePath.empty() || finished == nullptr) return false;
    TestLog("play-then", widePath);
    // A synchronous PlaySound on a thread of its own returns when the sound has ended, or
    // has been cut short by the next sound or a stop, which is the ending to report. (Win32
    // threads: the host's build has no std::thread.)
    auto* sound = new Sound{widePath, finished, user_data};
    HANDLE thread = CreateThread(nullptr, 0, PlayToTheEnd, sound, 0, nullptr);
    if (thread == nullptr) {
        delete sound;
        return false;
    }
    CloseHandle(thread);
    return true;
}

void TockwellAudioPlayerStop(void) {
    PlaySoundW(nullptr, nullptr, 0);
}
