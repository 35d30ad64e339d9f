// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>

namespace tockwell::remote {

// What one client of the remote view may take from the app. The server runs on the
// app's UI thread, so these bounds are what keep a misbehaving or hostile client on
// the network from slowing the clock down.

// Request line plus headers of one HTTP request, bytes, up to and with the blank line.
inline constexpr std::size_t kMaxRequestHeadBytes = 8 * 1024;
// Open connections at once: pages being fetched and live pages together.
inline constexpr int kMaxClients = 32;
// A connection that sends nothing for this long is closed. Live pages answer the
// server's pings, so only dead or silent clients reach it.
inline constexpr std::chrono::milliseconds kIdleTimeout{60'000};
// A request head must be complete this long after the connection opened, so a client
// that trickles bytes cannot hold one of the few client places for the idle time.
inline constexpr std::chrono::milliseconds kRequestHeadTimeout{10'000};
// Commands one live page may send per second; one more closes its connection.
inline constexpr int kCommandsPerSecond = 10;
// The largest WebSocket message a page sends, bytes: a custom card, "card?text=" and
// its at most 60 characters of up to 4 UTF-8 bytes, each percent-encoded in 3 (730).
inline constexpr std::size_t kMaxIncomingMessageBytes = 768;
// A live page hears from the server at least this often: the state again when
// nothing changed, so it can tell a quiet timer from a lost connection.
inline constexpr std::chrono::milliseconds kHeartbeatPeriod{1'000};
// The server pings live pages this often; their pongs keep them from the idle close.
inline constexpr std::chrono::milliseconds kPingPeriod{20'000};

}  // namespace tockwell::remote
