// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>

#include "remote/remote_options.h"
#include "remote/remote_plugin.h"

class QLibrary;
class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace tockwell {
class TockwellHomeState;
namespace commands {
class CommandDispatcher;
}
namespace cues {
class CueBoard;
}
}  // namespace tockwell

namespace tockwell::remote {

class HomeStateLink;
class QrImageProvider;

// The remote view as the app holds it: off until switched on (from the command line
// or the context menu), then a server on the home state, whose links' commands go to
// the app's dispatcher, and a panel with the two
// links and their QR codes. The server library (data/remote.so, with the HTTP and
// WebSocket modules and libqrencode) is loaded the first time it is switched on;
// before that nothing of it is in memory, and nothing listens. Lives on the UI thread,
// no longer than the home state and the dispatcher it is given.
class RemoteControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn NOTIFY changed)
    Q_PROPERTY(QString viewLink READ viewLink NOTIFY changed)
    Q_PROPERTY(QString controlLink READ controlLink NOTIFY changed)
    // Why the last switch-on failed (a port in use, ...), or empty.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // Counts the switch-ons, so the panel asks for the new QR codes.
    Q_PROPERTY(int generation READ generation NOTIFY changed)

public:
    // `commands` runs the links' commands; `libraryFolder` holds remote.so (the app
    // library's own folder); `mainWindow` is the app's window, which the panel stays in
    // front of; `cues`, when given, is the board whose card the pages show (it must
    // outlive this object).
    RemoteControl(TockwellHomeState& home, commands::CommandDispatcher& commands,
                  QString libraryFolder, QWindow* mainWindow, cues::CueBoard* cues = nullptr,
                  QObject* parent = nullptr);
    ~RemoteControl() override;

    // What the command line asked for: with --remote the server is switched on, the
    // two links are printed on standard output (view link first, one a line) and the
    // panel is shown; a failure is printed on standard error.
    void applyCommandLine(const RemoteOptions& options);

    bool isOn() const { return server_ != nullptr; }
    QString viewLink() const { return links_.view; }
    QString controlLink() const { return links_.control; }
    QString errorText() const { return error_; }
    int generation() const { return generation_; }

    // Switches the server on with `options` (new links each time); false when it
    // could not, with errorText saying why.
    bool switchOn(const ServerOptions& options);
    // The context menu's "Remote view...": switched on (with the last options) if it
    // is off, and the panel shown.
    Q_INVOKABLE void openPanel();
    Q_INVOKABLE void switchOnAgain();
    Q_INVOKABLE void switchOff();
    // The session programme's part of the pages (see HomeStateLink::setProgramme).
    void setProgramme(std::function<void(RemoteSnapshot&)> describe);
    // What the programme shows changed without a state update: the pages are told.
    void programmeChanged();
    // The pages' own words in a browser's language (see HomeStateLink::setPageTexts).
    void setPageTexts(std::function<std::string(const std::string&, const char*)> texts);

signals:
    void changed();

private:
    bool loadLibrary();
    void showPanel();

    TockwellHomeState& home_;
    commands::CommandDispatcher& commands_;
    cues::CueBoard* cues_;
    QString libraryFolder_;
    QPointer<QWindow> mainWindow_;
    ServerOptions options_;
    std::unique_ptr<QLibrary> library_;
    TockwellRemoteCreateServer createServer_ = nullptr;
    std::unique_ptr<HomeStateLink> link_;
    std::function<void(RemoteSnapshot&)> describeProgramme_;
    std::function<std::string(const std::string&, const char*)> pageTexts_;
    std::unique_ptr<RemoteServer> server_;
    RemoteLinks links_;
    QString error_;
    int generation_ = 0;
    // The panel's own QML engine and window, made when it is first shown.
    std::unique_ptr<QQmlEngine> panelEngine_;
    QrImageProvider* qrImages_ = nullptr;  // owned by panelEngine_
    std::unique_ptr<QQuickWindow> panel_;
};

}  // namespace tockwell::remote
