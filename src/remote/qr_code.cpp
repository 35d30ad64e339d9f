// SPDX-License-Identifier: MIT
#include "remote/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace tockwell::remote {
namespace {

// White modules around the code that readers need to find it.
constexpr int kQuietZone = 4;

struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

QImage makeQrCode(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M));
    if (!code) return {};
    const int size = code->width + 2 * kQuietZone;
    QImage image(size, size, QImage::Format_Grayscale8);
    image.fill(0xFF);
    for (int y = 0; y < code->width; ++y) {
        uchar* line = image.scanLine(y + kQuietZone);
        for (int x = 0; x < code->width; ++x) {
            // Bit 0 of each byte: the module is dark.
            if (code->data[y * code->width + x] & 1) line[x + kQuietZone] = 0x00;
        }
    }
    return image;
}

}  // namespace tockwell::remote
