// SPDX-License-Identifier: MIT
#pragma once

// Marks a user text in the layers without Qt so that Qt's lupdate collects it (it is told
// to read this macro as QT_TRANSLATE_NOOP), without translating it there: the text stays
// the English source, which is also what files, logs and the network carry. The Qt edge
// shows it through QCoreApplication::translate(context, text), with the same context.
#define TOCKWELL_TRANSLATE_NOOP(context, text) text

// The same for a text with a number "%n" whose plural forms the translations give; the Qt
// edge passes the number to QCoreApplication::translate. lupdate reads it as
// QT_TRANSLATE_N_NOOP.
#define TOCKWELL_TRANSLATE_N_NOOP(context, text) text
