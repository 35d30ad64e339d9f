// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "fleet/board.h"

namespace tockwell::fleet {

// The board's tiles, in the board's order, as one JSON document for a read-only page:
//   {"rooms":[{"id","name","phase","color":"#rrggbb","clock":"12:05","over":false,
//              "talk","speakers","standing","card":"none|showing|seen","cardText",
//              "presence":"online|offline|unknown","alarms":["offline",...]}]}
// Everything but the keys comes from the rooms: the page shows it as plain text only.
// Text that is not valid UTF-8 is replaced, never refused.
std::string boardJson(const Board& board);

}  // namespace tockwell::fleet
