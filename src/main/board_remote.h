// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "remote/remote_home.h"
#include "remote/remote_options.h"

class QLibrary;

namespace tockwell {
namespace fleet {
class Board;
}
namespace remote {
class RemoteServer;
}

// The organisers' board as the remote server sees it (`--board --remote`): no timer and
// no commands, only the board's rooms for the view link's "?board" page. The snapshot
// carries the rooms' JSON (fleet/board_json.h) and nothing of a room's clock; every
// command is refused, so neither link changes anything. Lives on the UI thread, no
// longer than the board it reads.
class BoardRemote : public remote::RemoteHome {
public:
    // `libraryFolder` holds remote.so, as for the timer's remote view.
    BoardRemote(const fleet::Board& board, QString libraryFolder);
    ~BoardRemote() override;

    // With --remote: the server started and the board page's link printed on standard
    // output; a failure printed on standard error. False when it did not start.
    bool applyCommandLine(const remote::RemoteOptions& options);
    // The board's tiles changed: the pages get them.
    void boardChanged();

    remote::RemoteSnapshot snapshot() const override;
    commands::CommandOutcome dispatch(const commands::CommandRequest& request,
                                      commands::Sender sender) override;
    void setUpdateListener(std::function<void()> listener) override;

private:
    const fleet::Board& board_;
    QString libraryFolder_;
    std::function<void()> listener_;
    std::unique_ptr<QLibrary> library_;
    std::unique_ptr<remote::RemoteServer> server_;
};

}  // namespace tockwell
