// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// UTF-16 to UTF-8. Nothing, invalid UTF-16 (an unpaired surrogate) and a failed
// conversion all give an empty text.
std::string ToUtf8(const wchar_t* utf16);

// The arguments of a command line as the app receives them: split by the shell's rules,
// without the program's name, each in UTF-8. An argument that cannot be converted stays in
// its place as an empty text.
std::vector<std::string> ArgumentsFromCommandLine(const wchar_t* commandLine);

// ArgumentsFromCommandLine of the process's own command line.
std::vector<std::string> CollectCommandLineArguments();
