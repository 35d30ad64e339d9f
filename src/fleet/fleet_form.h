// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "fleet/fleet_choice.h"
#include "fleet/fleet_credentials.h"
#include "fleet/fleet_topics.h"

namespace tockwell::fleet {

// A fleet to join, checked: what the room's link needs.
struct FleetJoin {
    FleetAddress address;
    std::string room;  // trimmed; empty: the programme's room
    std::string caFile;
    std::string credentialsFile;
    std::optional<FleetCredentials> credentials;  // read from credentialsFile
    bool allowControl = false;
};

// The field of the form a problem is in.
enum class FleetField { None, Address, Room, CaFile, CredentialsFile };

// Why a form cannot join. `detail` is the reason in the fleet's own words (the
// address's or the credentials file's), for the screen to show after its own sentence.
enum class FleetFormProblem {
    None,
    NoAddress,           // the address is empty
    BadAddress,          // it is not mqtt[s]://HOST[:PORT]/CONFERENCE (detail: why)
    CaWithoutTls,        // a CA file for an mqtt:// address
    CaUnreadable,        // the CA file cannot be read
    CredentialsRefused,  // the credentials file is refused (detail: why)
};

struct FleetFormCheck {
    std::optional<FleetJoin> join;
    FleetFormProblem problem = FleetFormProblem::None;
    FleetField field = FleetField::None;
    std::string detail;
};

// Checks the room's fleet form (or a remembered choice) as the command line checks its
// options: the address parsed, the CA file readable and only with TLS, the credentials
// file read with its checks. Blanks around each field are not part of it.
FleetFormCheck checkFleetForm(const FleetChoice& form);

// The choice that remembers a checked join (the credentials' path, never the
// credentials).
FleetChoice fleetChoiceOf(const FleetJoin& join, bool joined);

}  // namespace tockwell::fleet
