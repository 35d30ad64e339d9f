// SPDX-License-Identifier: MIT
#include "project_paths.h"

#include <QDir>

namespace lumaret {

// Turns the path strings of the engine properties into absolute, cleaned QStrings, each resolved
// on its own, with a missing one left empty.
QString fromPathChars(const LumaretPathChar* path) {
    if (path == nullptr) return {};
#if defined(_WIN32)
    return QString::fromWCharArray(path);
#else
    return QString::fromUtf8(path);
#endif
}

QString resolveProjectPath(const QString& baseDir, const QString& path) {
    // Tested before the join, which would otherwise turn an empty path into baseDir itself.
    if (path.isEmpty()) return {};
    if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
    // With baseDir "/opt/app", "data/../x" becomes "/opt/app/x".
    return QDir::cleanPath(QDir(baseDir).absoluteFilePath(path));
}

ProjectPaths resolveProjectPaths(const LumaretEngineProperties& properties,
                                 const QString& baseDir) {
    return {
        .assets = resolveProjectPath(baseDir, fromPathChars(properties.assets_path)),
        .icuData = resolveProjectPath(baseDir, fromPathChars(properties.icu_data_path)),
        .appLibrary = resolveProjectPath(baseDir, fromPathChars(properties.aot_library_path)),
    };
}

}  // namespace lumaret
