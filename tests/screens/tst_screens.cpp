// SPDX-License-Identifier: MIT
// The screen tests: the QML files in this folder run against the real Tockwell
// module, on fake platform services that the tests drive through `TestPlatform`.
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QQmlEngine>

#include "controllers/controls_style.h"
#include "test_platform.h"

Q_IMPORT_QML_PLUGIN(TockwellPlugin)

class ScreenTestSetup : public QObject {
    Q_OBJECT

public slots:
    // Before any QML loads, as in the app.
    void applicationAvailable() { tockwell::selectControlsStyle(); }

    void qmlEngineAvailable(QQmlEngine* engine) {
        // Where the module keeps its qmldir; Qt 6.4 does not look there by itself.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        qmlRegisterSingletonInstance("TockwellTest", 1, 0, "TestPlatform", &platform_);
        platform_.setEngine(engine);
    }

private:
    tockwell::testing::TestPlatform platform_;
};

QUICK_TEST_MAIN_WITH_SETUP(tockwell_screens, ScreenTestSetup)

#include "tst_screens.moc"
