// SPDX-License-Identifier: MIT
#include "command_line.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <shellapi.h>

std::string ToUtf8(const wchar_t* utf16) {
    if (utf16 == nullptr) return {};
    // -1: the whole zero-terminated text; the size then counts the terminating zero too.
    const int size =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16, -1, nullptr, 0, nullptr, nullptr);
    if (size == 0) return {};
    std::string utf8(static_cast<size_t>(size), '\0');
    const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16, -1, utf8.data(),
                                              size, nullptr, nullptr);
    if (converted == 0) return {};
    utf8.resize(static_cast<size_t>(converted) - 1);  // drop the terminating zero
    return utf8;
}

std::vector<std::string> ArgumentsFromCommandLine(const wchar_t* commandLine) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
    if (arguments == nullptr) return {};
    std::vector<std::string> utf8Arguments;
    // The first element is the program's own name, which the app does not get.
    for (int i = 1; i < count; ++i) utf8Arguments.push_back(ToUtf8(arguments[i]));
    LocalFree(arguments);
    return utf8Arguments;
}

std::vector<std::string> CollectCommandLineArguments() {
    return ArgumentsFromCommandLine(GetCommandLineW());
}
