// SPDX-License-Identifier: MIT
#include "controllers/window_mode_controller.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

namespace tockwell {
namespace {

// Turns the looks that modes_ computes into calls on one QQuickWindow, and feeds the window's
// geometry back into modes_. A toggle changes modes_ first and then hands the resulting look to
// apply, which changes the window and emits modeChanged. While the window is compact, its move and
// resize signals keep the remembered place current in memory; leaving compact mode or destroying
// the controller writes it to the settings. In full screen an event filter and a single-shot timer
// show and hide the pointer.
WindowRect toRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect toQRect(const WindowRect& rect) {
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

WindowModeController::WindowModeController(HomeController& home, QObject* parent)
    : QObject(parent), home_(home) {
    loadSettings();
    pointerTimer_.setSingleShot(true);
    pointerTimer_.setInterval(kPointerHideMs);
    connect(&pointerTimer_, &QTimer::timeout, this, [this] {
        // window_ is a QPointer, so it reads null here if the window was destroyed while the timer
        // ran.
        if (!window_ || !fullScreen()) return;
        window_->setCursor(Qt::BlankCursor);
        pointerHidden_ = true;
    });
}

WindowModeController::~WindowModeController() {
    // A compact timer open at the end keeps its place for the next start.
    if (compact()) storeCompactPlace();
    if (window_) window_->removeEventFilter(this);
}

void WindowModeController::setWindow(QQuickWindow* window) {
    if (window_ == window) return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QWindow::xChanged, this, &WindowModeController::followCompactPlace);
        connect(window_, &QWindow::yChanged, this, &WindowModeController::followCompactPlace);
        connect(window_, &QWindow::widthChanged, this, &WindowModeController::followCompactPlace);
        connect(window_, &QWindow::heightChanged, this, &WindowModeController::followCompactPlace);
        connect(window_, &QWindow::visibleChanged, this,
                &WindowModeController::applyStartModeOnceShown);
    }
    // The window may be visible already, and then no visibleChanged would come to trigger this.
    applyStartModeOnceShown();
}

void WindowModeController::setStartMode(WindowMode mode) {
    startMode_ = mode;
    applyStartModeOnceShown();
}

// The core read its settings before this object was made.
void WindowModeController::loadSettings() {
    const auto& settings = home_.homeState().windowSettings();
    const bool keepOnTop = settings.keepOnTop;
    std::optional<WindowRect> compactPlace;
    if (settings.compactPlace) compactPlace = placeFromText(*settings.compactPlace);
    modes_ = WindowModes(keepOnTop, compactPlace);
}

// The window preparation brings the window back to normal before it shows it, so the
// stored keep-on-top and the mode asked on the command line are applied once the
// window is shown.
void WindowModeController::applyStartModeOnceShown() {
    if (startModeApplied_ || !window_ || !window_->isVisible()) return;
    // Set before apply, since showing the window or changing its flags can emit visibleChanged and
    // enter this method again; the toggles below could then run twice and cancel out.
    startModeApplied_ = true;
    if (modes_.keepOnTop()) apply(modes_.look());
    if (startMode_ == WindowMode::FullScreen) toggleFullScreen();
    if (startMode_ == WindowMode::Compact) toggleCompact();
}

WindowRect WindowModeController::currentPlace() const {
    // geometry() leaves out the window frame, as setGeometry in apply does, so a stored place goes
    // back without shifting by a title bar.
    return window_ ? toRect(window_->geometry()) : WindowRect{};
}

void WindowModeController::toggleFullScreen() {
    if (!window_) return;
    apply(modes_.toggleFullScreen(currentPlace()));
}

void WindowModeController::toggleCompact() {
    if (!window_) return;
    const bool wasCompact = compact();
    std::vector<WindowRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(toRect(screen->availableGeometry()));
    }
    const QScreen* screen = window_->screen();
    const WindowRect area =
        screen ? toRect(screen->availableGeometry()) : WindowRect{0, 0, 800, 600};
    const WindowLook look = modes_.toggleCompact(currentPlace(), area, screens);
    if (wasCompact) storeCompactPlace();
    apply(look);
}

bool WindowModeController::leave() {
    if (!window_) return false;
    const bool wasCompact = compact();
    // Hands over the final place while the mode is still compact; modes_.leave() below ends it.
    if (wasCompact) modes_.compactMoved(currentPlace());
    const auto look = modes_.leave();
    if (!look) return false;
    if (wasCompact) storeCompactPlace();
    apply(*look);
    return true;
}

void WindowModeController::toggleKeepOnTop() {
    // Works without a window too: apply returns at once, but the switch is kept in modes_ and
    // stored.
    apply(modes_.setKeepOnTop(!modes_.keepOnTop()));
    home_.homeState().storeKeepOnTop(modes_.keepOnTop());
}

void WindowModeController::startMove() {
    if (window_ && compact()) window_->startSystemMove();
}

void WindowModeController::startResize(Qt::Edges edges) {
    if (window_ && compact()) window_->startSystemResize(edges);
}

void WindowModeController::storeCompactPlace() {
    const auto place = modes_.compactPlace();
    if (place) home_.homeState().storeCompactWindowPlace(placeToText(*place));
}

void WindowModeController::followCompactPlace() {
    // The mode check keeps full-screen and normal geometry out of the compact place.
    if (window_ && compact()) modes_.compactMoved(currentPlace());
}

void WindowModeController::apply(const WindowLook& look) {
    if (!window_) return;
    Qt::WindowFlags flags = window_->flags();
    flags.setFlag(Qt::FramelessWindowHint, look.frameless);
    flags.setFlag(Qt::WindowStaysOnTopHint, look.onTop);
    const bool flagsChange = flags != window_->flags();
    // Only on a real change, since new flags can make the platform hide or recreate the window.
    if (flagsChange) window_->setFlags(flags);
    // The compact timer is far below the normal window's minimum size, which is set
    // at start and kept aside meanwhile.
    const QSize compactMinimum(kCompactMinimumWidth, kCompactMinimumHeight);
    // The comparison matters when apply runs again in compact mode, as when keep on top is
    // toggled: the minimum is then already the compact one, and saving it would overwrite the
    // normal size.
    if (look.mode == WindowMode::Compact && window_->minimumSize() != compactMinimum) {
        normalMinimumSize_ = window_->minimumSize();
    }
    window_->setMinimumSize(look.mode == WindowMode::Compact ? compactMinimum : normalMinimumSize_);
    switch (look.mode) {
        case WindowMode::FullScreen:
            window_->showFullScreen();
            break;
        case WindowMode::Normal:
        case WindowMode::Compact:
            window_->showNormal();
            // After showNormal, so that the geometry restored from full screen does not replace
            // the wanted place.
            if (look.place) window_->setGeometry(toQRect(*look.place));
            break;
    }
    if (flagsChange) window_->requestActivate();
    if (look.mode != WindowMode::FullScreen)
        showPointer();
    else
        pointerTimer_.start();
    emit modeChanged();
}

void WindowModeController::showPointer() {
    pointerTimer_.stop();
    if (pointerHidden_ && window_) window_->unsetCursor();
    pointerHidden_ = false;
}

bool WindowModeController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && fullScreen()) {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::HoverMove:
                // Each movement or press starts the wait afresh: one at 2900 ms moves the hiding
                // to 5900 ms.
                showPointer();
                pointerTimer_.start();
                break;
            default:
                break;
        }
    }
    // The base filter returns false, so the window still gets the events seen here.
    return QObject::eventFilter(watched, event);
}

}  // namespace tockwell
