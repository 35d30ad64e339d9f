// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include "remote/remote_home.h"
#include "remote/server_options.h"

// The boundary between the app and the remote server library (data/remote.so),
// which the app loads only when the remote view is first switched on: the HTTP and
// WebSocket modules, libqrencode and the page are not in memory before.

namespace tockwell::remote {

struct RemoteLinks {
    QString view;     // clock only
    QString control;  // clock, Start/Stop and Bell
};

// A running remote server: listening from start() until it is destroyed.
class RemoteServer {
public:
    virtual ~RemoteServer() = default;
    // Makes new tokens and listens. On failure the server stays closed and the
    // answer is a sentence for the user ("Port 8731 is in use ..."); empty on success.
    virtual QString start(const ServerOptions& options) = 0;
    virtual RemoteLinks links() const = 0;
    // The QR code of `text`: one pixel per module, black on white, with the quiet zone
    // of four modules; a null image when the text does not fit a QR code.
    virtual QImage qrCode(const QString& text) const = 0;
};

}  // namespace tockwell::remote

// The library's one entry: a new server on `home`, which must outlive it. The caller
// owns the result and deletes it to switch the server off.
#define TOCKWELL_REMOTE_ENTRY "tockwell_remote_create_server"
extern "C" {
typedef tockwell::remote::RemoteServer* (*TockwellRemoteCreateServer)(
    tockwell::remote::RemoteHome* home);
}
