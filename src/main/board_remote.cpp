// SPDX-License-Identifier: MIT
#include "main/board_remote.h"

#include <cstdio>

#include <QDir>
#include <QLibrary>

#include "fleet/board.h"
#include "fleet/board_json.h"
#include "identity/tockwell_identity.h"
#include "remote/remote_plugin.h"

namespace tockwell {

// Lets remote pages look at the board without acting on it. applyCommandLine loads the server
// library, has it make a server around this object and starts it; snapshot and dispatch are how
// the board is then read and commands are turned away. Changes go the other way: boardChanged
// calls the function last given to setUpdateListener. Each snapshot is built anew from the board,
// so no copy of the rooms is kept here.
BoardRemote::BoardRemote(const fleet::Board& board, QString libraryFolder)
    : board_(board), libraryFolder_(std::move(libraryFolder)) {}

// The server goes before its library's handle (which leaves the library loaded).
BoardRemote::~BoardRemote() {
    server_.reset();
}

bool BoardRemote::applyCommandLine(const remote::RemoteOptions& options) {
    if (!options.switchOn) return false;
    QString error;
#if TOCKWELL_REMOTE_VIEW_AVAILABLE
    library_ = std::make_unique<QLibrary>(
        QDir(libraryFolder_).filePath(QString::fromUtf8(identity::kRemoteModule)));
    TockwellRemoteCreateServer create = nullptr;
    if (!library_->load()) {
        error = QStringLiteral("Remote view: cannot load %1: %2")
                    .arg(library_->fileName(), library_->errorString());
    } else {
        create =
            reinterpret_cast<TockwellRemoteCreateServer>(library_->resolve(TOCKWELL_REMOTE_ENTRY));
        if (create == nullptr) {
            error =
                QStringLiteral("Remote view: %1 has no server entry.").arg(library_->fileName());
        }
    }
    if (create != nullptr) {
        // The library hands over a bare pointer, owned here from now on. start answers with an
        // empty text on success; after an error the server is dropped, because the check below
        // takes a null server_ as the sign of failure.
        server_.reset(create(this));
        error = server_->start(options.server);
        if (!error.isEmpty()) server_.reset();
    }
#else
    error = QStringLiteral("Remote view: not available on this build.");
#endif
    if (!server_) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::fflush(stderr);
        return false;
    }
    // The board's page only: the view link's plain page would show a clock there is not.
    std::printf("%s?board\n", qPrintable(server_->links().view));
    // Flushed at once, or a script reading the link through a pipe could wait while it sat in the
    // buffer.
    std::fflush(stdout);
    return true;
}

void BoardRemote::boardChanged() {
    // Calling an empty std::function throws, so a change before a listener is set is passed over.
    if (listener_) listener_();
}

remote::RemoteSnapshot BoardRemote::snapshot() const {
    remote::RemoteSnapshot snapshot;
    snapshot.ready = true;
    snapshot.board = fleet::boardJson(board_);
    return snapshot;
}

commands::CommandOutcome BoardRemote::dispatch(const commands::CommandRequest&, commands::Sender) {
    // The board's page is read-only, whichever link asks.
    return {.refusal = commands::Refusal::NotFromSender};
}

void BoardRemote::setUpdateListener(std::function<void()> listener) {
    listener_ = std::move(listener);
}

}  // namespace tockwell
