// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "base/translatable.h"
#include "commands/command.h"

namespace tockwell::commands {

// Where a context menu entry sits: in the menu itself or in its programme submenu.
enum class MenuPlace { Menu, Programme };

// When a context menu entry can be chosen.
enum class MenuEnabled {
    Always,
    RemoteViewBuilt,  // the build has the remote view's server libraries
    HasProgramme,     // the app has a session programme (the submenu itself)
    ScheduleOpened,   // a schedule was opened (it may have failed to load)
    ProgrammeLoaded,  // a session programme is loaded
};

// One entry of the main screen's context menu: its object name (the screen tests find
// it by that), its text, the command it sends and when it can be chosen.
struct MenuEntry {
    std::string_view objectName;
    std::string_view text;
    Command command;
    MenuPlace place = MenuPlace::Menu;
    MenuEnabled enabled = MenuEnabled::Always;
};

// The programme submenu's title, an entry of the menu in its own right (between the
// remote view and the keys).
inline constexpr std::string_view kProgrammeMenuTitle =
    TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Programme");

// Every entry of the context menu, in its order (the programme submenu's entries where
// the submenu sits). The QML menu declares these entries; a screen test holds it
// against this table. The texts share the QML menu's context, so each is one text for
// the translators and the table translates as the menu does.
inline constexpr std::array kMenuEntries{
    MenuEntry{"menuFullScreen", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Full screen"),
              Command::FullScreen},
    MenuEntry{"menuCompact", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Compact timer"),
              Command::CompactTimer},
    MenuEntry{"menuKeepOnTop", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Keep on top"),
              Command::KeepOnTop},
    MenuEntry{"menuRemoteView", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Remote view…"),
              Command::RemoteView, MenuPlace::Menu, MenuEnabled::RemoteViewBuilt},
    MenuEntry{"menuFleet", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Conference fleet…"),
              Command::OpenFleet},
    MenuEntry{"menuProgramme", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Programme panel…"),
              Command::OpenProgramme, MenuPlace::Programme, MenuEnabled::HasProgramme},
    MenuEntry{"menuOpenSchedule", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Open schedule…"),
              Command::OpenSchedule, MenuPlace::Programme, MenuEnabled::HasProgramme},
    MenuEntry{"menuReloadSchedule",
              TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Reload schedule"),
              Command::ReloadSchedule, MenuPlace::Programme, MenuEnabled::ScheduleOpened},
    MenuEntry{"menuExportLog",
              TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Export session log…"),
              Command::ExportLog, MenuPlace::Programme, MenuEnabled::ProgrammeLoaded},
    MenuEntry{"menuKeys", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Keys…"),
              Command::ShowKeys},
    MenuEntry{"menuQuit", TOCKWELL_TRANSLATE_NOOP("TockwellContextMenu", "Quit"), Command::Quit},
};

}  // namespace tockwell::commands
