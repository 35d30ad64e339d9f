// SPDX-License-Identifier: MIT
#include "main/roboto_fonts.h"

#include <QDir>
#include <QFileInfo>

namespace tockwell {
namespace {

// The styles the screens use, and where fonts-roboto-unhinted installs them.
const char* const kStyles[] = {"Regular", "Medium", "Bold"};
constexpr char kSystemFolder[] = "fonts/truetype/roboto/unhinted/RobotoTTF";

// The three files in `folder`, or none when any of them is missing.
QStringList completeSet(const QDir& folder) {
    QStringList files;
    for (const char* style : kStyles) {
        const QString file =
            folder.filePath(QStringLiteral("Roboto-%1.ttf").arg(QLatin1String(style)));
        if (!QFileInfo(file).isFile()) return {};
        files += file;
    }
    return files;
}

}  // namespace

QStringList robotoFontFiles(const QString& bundledFolder, const QStringList& systemDataFolders) {
    for (const QString& dataFolder : systemDataFolders) {
        const QStringList files = completeSet(QDir(dataFolder).filePath(kSystemFolder));
        if (!files.isEmpty()) return files;
    }
    return completeSet(QDir(bundledFolder));
}

}  // namespace tockwell
