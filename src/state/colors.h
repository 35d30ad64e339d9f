// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tockwell::colors {

// The app's fixed colours, 32-bit ARGB. The phase colours belong to the modes
// (state/mode.h); the screens read these through their theme object (`Theme`), the
// remote panel through the colours it is given, and the remote page's style sheet is
// made from this file at build time (cmake/generate_remote_page.cmake), so each value
// is written here and nowhere else.

// The dark background of the page, the drawer, the compact view and the screen shown
// before the settings are applied; also the theme's primary colour and, on Android,
// the system navigation bar.
inline constexpr std::uint32_t kDarkBackground = 0xFF1F1F1Fu;
// Text and icons on the dark background: the clocks, the drawer's texts, outlines and
// icons, the arrow button, the enlarge hint.
inline constexpr std::uint32_t kOnDarkBackground = 0xFFFFFFFFu;
// Icons on a phase colour that the screens colour themselves: the start button's icon,
// the presets icon while the timer is idle.
inline constexpr std::uint32_t kOnPhase = 0xFF000000u;
// The presets icon while a run is under way (the button then opens nothing): a faint,
// mostly transparent bluish tint over the phase colour, not an opaque grey.
inline constexpr std::uint32_t kDimmedIcon = 0x2B2B2BFFu;
// Text and icons on a phase colour that the screens leave uncoloured: the header, the
// bar's texts, the bell icon. The Material style's light theme's text colour, which
// the drawn controls take by default and reads on every phase colour.
inline constexpr std::uint32_t kPlainText = 0xDD000000u;
// Highlights of flat buttons and menu entries under the mouse and while pressed.
inline constexpr std::uint32_t kHoverTint = 0x14FFFFFFu;
inline constexpr std::uint32_t kPressTint = 0x33FFFFFFu;
// A filled button (start, save) while pressed: its fill darkened.
inline constexpr std::uint32_t kPressShade = 0x33000000u;
// Translucent black over the page behind an open drawer.
inline constexpr std::uint32_t kScrim = 0x8A000000u;
// The keys overlay: the dark background, a little see-through over the page.
inline constexpr std::uint32_t kKeysOverlay = 0xE61F1F1Fu;
// Text on a phase colour where the text is no icon (the remote page's phase name and
// buttons): the Material style's text colour on a light background.
inline constexpr std::uint32_t kOnPhaseText = 0xDE000000u;
// The remote page's bell button while the bell is off.
inline constexpr std::uint32_t kSwitchedOff = 0xFF616161u;
// The remote view's panel (a light window of the system's kind) and its text.
inline constexpr std::uint32_t kLightSurface = 0xFFFFFFFFu;
inline constexpr std::uint32_t kOnLightSurface = 0xFF000000u;
// What went wrong: the remote panel's error text, the remote page's "Connection lost".
inline constexpr std::uint32_t kError = 0xFFB00020u;

// The phase colours with the "colour-blind safe" switch on: sky blue, orange and
// vermilion of the Okabe-Ito palette in the place of green, orange and red, which
// people with deuteranopia or protanopia confuse (green and red, or green and orange,
// come out nearly the same). Sky blue rather than the palette's darker blue keeps the
// dark header text at about 9:1. Checked by tests/state/colour_vision_test.cpp.
inline constexpr std::uint32_t kSafeTalk = 0xFF56B4E9u;
inline constexpr std::uint32_t kSafeDiscussion = 0xFFE69F00u;
inline constexpr std::uint32_t kSafeOvertime = 0xFFD55E00u;

// The organisers' board, on the dark background: the outline and words of a room that
// needs attention (the safe palette's vermilion, and a light orange that reads at over
// 8:1 on the background), quieter texts, a card seen and a card still waiting, and the
// plain outline of a tile.
inline constexpr std::uint32_t kBoardAlarm = 0xFFD55E00u;
inline constexpr std::uint32_t kBoardAlarmText = 0xFFFFB74Du;
inline constexpr std::uint32_t kBoardMutedText = 0xFFBDBDBDu;
inline constexpr std::uint32_t kBoardCardSeen = 0xFF81C784u;
inline constexpr std::uint32_t kBoardCardWaiting = 0xFFFFF176u;
inline constexpr std::uint32_t kBoardOutline = 0xFF555555u;

}  // namespace tockwell::colors
