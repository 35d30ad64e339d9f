// SPDX-License-Identifier: MIT
#include "remote/remote_control.h"

#include <cstdio>
#include <mutex>

#include <QColor>
#include <QDir>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QVariantMap>

#include "identity/tockwell_identity.h"
#include "remote/home_state_link.h"
#include "state/colors.h"
#include "timer/tockwell_home_state.h"

namespace tockwell::remote {

// The panel's QR codes, by name ("view", "control") with the generation after a
// slash so a new switch-on shows new codes. Scaled without smoothing, so modules stay
// sharp. Image providers may be asked from a loader thread: the images are guarded.
class QrImageProvider : public QQuickImageProvider {
public:
    QrImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    // Called on the UI thread at each switch-on and when the panel is first built, while a loader
    // thread may be inside requestImage. A null image stands for "no code" and is drawn as a blank
    // square.
    void setImages(QImage view, QImage control) {
        const std::lock_guard lock(mutex_);
        view_ = std::move(view);
        control_ = std::move(control);
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        QImage image;
        {
            const std::lock_guard lock(mutex_);
            // The part of the id after the slash is ignored: "control/3" gives the control code,
            // and a name that doesn't begin with "control" gives the view code. Copying a QImage
            // only shares its pixels, so the lock is held briefly and the scaling runs outside it.
            image = id.startsWith(QStringLiteral("control")) ? control_ : view_;
        }
        if (image.isNull()) {
            // Switched off: a blank square where the code was.
            image = QImage(1, 1, QImage::Format_Grayscale8);
            image.fill(0xFF);
        }
        // Eight pixels a module unless the panel asks for a size.
        const QSize target =
            requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : image.size() * 8;
        // An image 33 pixels wide comes out at 264 by default, and the 1x1 blank at 8. A request
        // with one side 0 counts as empty and gets the default too.
        image = image.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
        if (size) *size = image.size();
        return image;
    }

private:
    std::mutex mutex_;
    QImage view_;
    QImage control_;
};

RemoteControl::RemoteControl(TockwellHomeState& home, commands::CommandDispatcher& commands,
                             QString libraryFolder, QWindow* mainWindow, cues::CueBoard* cues,
                             QObject* parent)
    : QObject(parent),
      home_(home),
      commands_(commands),
      cues_(cues),
      libraryFolder_(std::move(libraryFolder)),
      mainWindow_(mainWindow) {}

// The window goes before the engine that made it, and the server before the link, because the
// server's destructor still calls the link to remove its update listener.
RemoteControl::~RemoteControl() {
    panel_.reset();
    panelEngine_.reset();
    server_.reset();
    link_.reset();
    // The library stays loaded until the process ends: unloading code that Qt's
    // meta-object system may still name is not worth the memory.
}

void RemoteControl::applyCommandLine(const RemoteOptions& options) {
    // Kept even without a switch-on, so that openPanel later starts the server with the command
    // line's options.
    options_ = options.server;
    if (!options.switchOn) return;
    if (switchOn(options.server)) {
        std::printf("%s\n%s\n", qPrintable(links_.view), qPrintable(links_.control));
        // Output to a pipe is buffered, so a program waiting for the links would not see them
        // without the flush.
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(error_));
    }
    showPanel();
}

bool RemoteControl::loadLibrary() {
    // Set only after a full success, so a failed load is tried again at the next switch-on.
    if (createServer_ != nullptr) return true;
#if !TOCKWELL_REMOTE_VIEW_AVAILABLE
    error_ = tr("Remote view: not available on this build");
    return false;
#endif
    library_ = std::make_unique<QLibrary>(
        QDir(libraryFolder_).filePath(QString::fromUtf8(identity::kRemoteModule)));
    if (!library_->load()) {
        error_ = tr("Remote view: cannot load %1: %2")
                     .arg(library_->fileName(), library_->errorString());
        return false;
    }
    createServer_ =
        reinterpret_cast<TockwellRemoteCreateServer>(library_->resolve(TOCKWELL_REMOTE_ENTRY));
    if (createServer_ == nullptr) {
        error_ = tr("Remote view: %1 has no server entry.").arg(library_->fileName());
        return false;
    }
    return true;
}

void RemoteControl::setProgramme(std::function<void(RemoteSnapshot&)> describe) {
    describeProgramme_ = std::move(describe);
    // The function is also stored because switchOn makes a new link each time and hands it over
    // again; a call made while switched off is not lost.
    if (link_) link_->setProgramme(describeProgramme_);
}

void RemoteControl::setPageTexts(
    std::function<std::string(const std::string&, const char*)> texts) {
    pageTexts_ = std::move(texts);
    if (link_) link_->setPageTexts(pageTexts_);
}

void RemoteControl::programmeChanged() {
    if (link_) link_->notify();
}

// Restarts a running server as well. The options are stored first, so switchOnAgain repeats them
// even after a failure.
bool RemoteControl::switchOn(const ServerOptions& options) {
    options_ = options;
    // The old server must be gone before the new one starts, or its listening socket would still
    // hold the same port. It also refers to the link, so it goes first.
    server_.reset();
    link_.reset();
    links_ = {};
    error_.clear();
    if (loadLibrary()) {
        link_ = std::make_unique<HomeStateLink>(home_, commands_, cues_);
        link_->setProgramme(describeProgramme_);
        link_->setPageTexts(pageTexts_);
        server_.reset(createServer_(link_.get()));
        // An empty string from start means success; otherwise both objects are dropped and isOn
        // stays false.
        error_ = server_->start(options);
        if (error_.isEmpty()) {
            links_ = server_->links();
        } else {
            server_.reset();
            link_.reset();
        }
    }
    // Raised after a failure too. Number and images are both updated before changed() is emitted,
    // since the panel may ask for the new codes from within that signal.
    ++generation_;
    if (qrImages_ != nullptr) {
        qrImages_->setImages(server_ ? server_->qrCode(links_.view) : QImage(),
                             server_ ? server_->qrCode(links_.control) : QImage());
    }
    emit changed();
    return server_ != nullptr;
}

void RemoteControl::switchOnAgain() {
    switchOn(options_);
}

void RemoteControl::switchOff() {
    server_.reset();
    link_.reset();
    links_ = {};
    error_.clear();
    emit changed();
}

void RemoteControl::openPanel() {
    // A running server is left alone, so links already handed out keep working.
    if (!isOn()) switchOn(options_);
    showPanel();
}

void RemoteControl::showPanel() {
    if (!panel_) {
        // Reached again if an earlier attempt failed, since panel_ is then still null; the
        // assignment destroys the previous engine together with its image provider.
        panelEngine_ = std::make_unique<QQmlEngine>();
        qrImages_ = new QrImageProvider();
        // Filled here because the server may have been switched on before the provider existed.
        qrImages_->setImages(server_ ? server_->qrCode(links_.view) : QImage(),
                             server_ ? server_->qrCode(links_.control) : QImage());
        panelEngine_->addImageProvider(QStringLiteral("remoteqr"), qrImages_);
        QQmlComponent component(panelEngine_.get(),
                                QUrl(QStringLiteral("qrc:/tockwell/remote/RemotePanel.qml")));
        const QVariantMap colours{
            {QStringLiteral("background"), QColor::fromRgba(colors::kLightSurface)},
            {QStringLiteral("text"), QColor::fromRgba(colors::kOnLightSurface)},
            {QStringLiteral("error"), QColor::fromRgba(colors::kError)},
        };
        QObject* object = component.createWithInitialProperties(
            {{QStringLiteral("remote"), QVariant::fromValue<QObject*>(this)},
             {QStringLiteral("colours"), colours}});
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (window == nullptr) {
            std::fprintf(stderr, "Remote view: the panel cannot be shown: %s\n",
                         qPrintable(component.errorString()));
            // The root object may be missing or not a window; deleting null does nothing.
            delete object;
            return;
        }
        panel_.reset(window);
        // A window with a transient parent does not keep the app running once the
        // main window is closed.
        if (mainWindow_) window->setTransientParent(mainWindow_);
    }
    panel_->show();
    panel_->raise();
    panel_->requestActivate();
}

}  // namespace tockwell::remote
