// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace tockwell {

// The Roboto files the app sets its text in (Regular, Medium, Bold): the system's where
// Debian's fonts-roboto-unhinted put them under one of `systemDataFolders` (the XDG data
// folders, e.g. /usr/share), else the copy that comes with the app in `bundledFolder`.
// The bundled copy was taken from that package, so the text looks the same either way;
// a package for Debian leaves the copy out and depends on the system's fonts. The
// system's files are used only when all three are there, so the styles never mix two
// versions of the font. Empty when neither has them.
QStringList robotoFontFiles(const QString& bundledFolder, const QStringList& systemDataFolders);

}  // namespace tockwell
