// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

namespace tockwell::remote {

// The QR code of `text` (UTF-8, error correction level M) as an image of one pixel
// per module with a four-module white border; null when the text is too long.
QImage makeQrCode(const QString& text);

}  // namespace tockwell::remote
