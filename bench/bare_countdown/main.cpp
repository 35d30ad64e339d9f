// SPDX-License-Identifier: MIT
// The floor of our stack for the benchmarks: a bare Qt Quick countdown, one window
// with one text fitted to it and a one-second timer, on the same scene-graph backend
// Tockwell uses by default.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "startup_trace.h"

int main(int argc, char* argv[]) {
    lumaret::startupMark("main entered");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    lumaret::startupMark("QGuiApplication made");
    QQmlApplicationEngine engine;
    lumaret::startupMark("QML engine made");
    engine.loadData(R"(
import QtQuick
Window {
    id: root
    width: 1280; height: 720; visible: true; color: "#1f1f1f"; title: "countdown"
    property int seconds: 20 * 60
    Timer { interval: 1000; repeat: true; running: true; onTriggered: root.seconds -= 1 }
    Text {
        anchors.fill: parent; anchors.margins: 30
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit; font.pixelSize: 400; minimumPixelSize: 8; color: "white"
        text: String(Math.floor(seconds / 60)).padStart(2, "0") + ":" + String(seconds % 60).padStart(2, "0")
    }
}
)");
    lumaret::startupMark("root loaded and completed");
    if (engine.rootObjects().isEmpty()) return 1;
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first())) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] { lumaret::startupMark("first frame swapped"); },
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    }
    return app.exec();
}
