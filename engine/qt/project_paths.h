// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "lumaret_engine.h"

namespace lumaret {

// The project's files as absolute, cleaned paths.
struct ProjectPaths {
    QString assets;
    QString icuData;
    QString appLibrary;
};

// A path of the engine API as a QString: UTF-16 on Windows, UTF-8 elsewhere. NULL
// gives an empty string.
QString fromPathChars(const LumaretPathChar* path);

// `path` if it is absolute, else `path` inside `baseDir`; "." and ".." are folded.
// An empty path stays empty, so a missing file is not mistaken for the folder.
QString resolveProjectPath(const QString& baseDir, const QString& path);

// The three paths of `properties` resolved against `baseDir` (the folder of the
// running executable, so a runner started from anywhere finds its data folder).
ProjectPaths resolveProjectPaths(const LumaretEngineProperties& properties, const QString& baseDir);

}  // namespace lumaret
