// SPDX-License-Identifier: MIT
#include "controllers/tinted_icon_provider.h"

#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>

namespace tockwell {

namespace {

const QString kProviderName = QStringLiteral("tintedicon");

void installProvider(QQmlEngine* engine) {
    if (engine && !engine->imageProvider(kProviderName))
        engine->addImageProvider(kProviderName, new TintedIconProvider);
}

}  // namespace

TintedIconProvider::TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage TintedIconProvider::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    const qsizetype slash = id.indexOf(u'/');
    if (slash < 0) return {};
    const QColor color = QColor::fromString(u'#' + id.left(slash));
    const QUrl source(id.mid(slash + 1));
    // The resources only: an id is never a path into the file system.
    if (!color.isValid() || source.scheme() != QStringLiteral("qrc")) return {};

    QImageReader reader(u':' + source.path());
    // Rendered at the size it is shown, as an Image with a source size renders an SVG;
    // at the file's own size while the item has none yet.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        reader.setScaledSize(requestedSize);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    if (color.alpha() > 0) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    if (size) *size = image.size();
    return image;
}

QUrl TintedIcons::url(const QUrl& source, const QColor& color) const {
    // The engine is known here: it made this singleton.
    installProvider(qmlEngine(this));
    return QUrl(QStringLiteral("image://%1/%2/%3")
                    .arg(kProviderName, QString::number(color.rgba(), 16).rightJustified(8, u'0'),
                         source.toString()));
}

}  // namespace tockwell
