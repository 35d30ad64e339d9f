// SPDX-License-Identifier: MIT
#include "fleet/fleet_form.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace tockwell::fleet {

namespace {

// A field of nothing but blanks comes back empty, so the form treats it as not filled in.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

FleetFormCheck refuse(FleetFormProblem problem, FleetField field, std::string detail = {}) {
    return FleetFormCheck{std::nullopt, problem, field, std::move(detail)};
}

// The type is checked first because on some platforms a stream opens on a directory without an
// error. Opening the file then tests the actual right to read it.
bool readableFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    return std::ifstream(path, std::ios::binary).good();
}

}  // namespace

// Stops at the first problem, so the form hears of one field at a time. The address comes first
// because the check of the CA file needs to know whether it uses TLS. The form's `joined` plays no
// part.
FleetFormCheck checkFleetForm(const FleetChoice& form) {
    const std::string address = trimmed(form.address);
    if (address.empty()) return refuse(FleetFormProblem::NoAddress, FleetField::Address);
    const FleetAddressParse parsed = parseFleetAddress(address);
    if (!parsed.address) {
        return refuse(FleetFormProblem::BadAddress, FleetField::Address, parsed.error);
    }
    FleetJoin join;
    join.address = *parsed.address;
    join.room = trimmed(form.room);
    join.allowControl = form.allowControl;
    join.caFile = trimmed(form.caFile);
    if (!join.caFile.empty()) {
        if (!join.address.tls) return refuse(FleetFormProblem::CaWithoutTls, FleetField::CaFile);
        if (!readableFile(join.caFile)) {
            return refuse(FleetFormProblem::CaUnreadable, FleetField::CaFile, join.caFile);
        }
    }
    join.credentialsFile = trimmed(form.credentialsFile);
    if (!join.credentialsFile.empty()) {
        // The file is read now, so a bad one is refused at the form with the reader's own reason.
        // The join carries both the path and what was read.
        FleetCredentialsRead read = readFleetCredentials(join.credentialsFile);
        if (!read.credentials) {
            return refuse(FleetFormProblem::CredentialsRefused, FleetField::CredentialsFile,
                          read.error);
        }
        join.credentials = std::move(read.credentials);
    }
    // The only return with a join: refuse() leaves it empty.
    return FleetFormCheck{std::move(join), FleetFormProblem::None, FleetField::None, {}};
}

// The address is text made from the parsed form, and of the credentials only the file's path goes
// into the choice. The initialisers must stay in the order in which FleetChoice declares its
// fields.
FleetChoice fleetChoiceOf(const FleetJoin& join, bool joined) {
    return FleetChoice{
        .address = fleetAddressText(join.address),
        .room = join.room,
        .caFile = join.caFile,
        .credentialsFile = join.credentialsFile,
        .allowControl = join.allowControl,
        .joined = joined,
    };
}

}  // namespace tockwell::fleet
