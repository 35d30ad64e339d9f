// SPDX-License-Identifier: MIT
// The tinted icons: the module's SVG drawn at the asked size, its shape filled with the
// colour, and nothing read from outside the app's resources.
#include "controllers/tinted_icon_provider.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace tockwell {
namespace {

const QString kIcon = QStringLiteral("qrc:/qt/qml/Tockwell/icons/delete.svg");

QImage request(const QString& id, QSize asked, QSize* given = nullptr) {
    TintedIconProvider provider;
    QSize size;
    QImage image = provider.requestImage(id, &size, asked);
    if (given) *given = size;
    return image;
}

TEST(TintedIconProviderTest, FillsTheIconsShapeWithTheColourAtTheAskedSize) {
    QSize given;
    const QImage image = request(QStringLiteral("ffff0000/") + kIcon, QSize(30, 30), &given);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(30, 30));
    EXPECT_EQ(given, QSize(30, 30));
    int opaque = 0, clear = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0) {
                ++clear;
                continue;
            }
            if (pixel.alpha() == 255) ++opaque;
            // Edges keep their coverage as alpha; the colour is the tint's.
            EXPECT_GE(pixel.red(), 250) << x << "," << y;
            EXPECT_LE(pixel.green(), 5) << x << "," << y;
            EXPECT_LE(pixel.blue(), 5) << x << "," << y;
        }
    }
    // The shape is kept: the icon is neither blank nor a filled square.
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
}

TEST(TintedIconProviderTest, WithoutASizeTheFilesOwnSize) {
    // An item not laid out yet asks for 0 x 0.
    const QImage image = request(QStringLiteral("ff000000/") + kIcon, QSize(0, 0));
    EXPECT_EQ(image.size(), QSize(24, 24));
}

TEST(TintedIconProviderTest, IdsOutsideTheResourcesOrMalformedGiveNoImage) {
    for (const char* id : {"ff000000/file:///etc/passwd", "ff000000/http://example.org/a.svg",
                           "zz/qrc:/qt/qml/Tockwell/icons/delete.svg", "no-slash",
                           "ff000000/qrc:/qt/qml/Tockwell/icons/missing.svg"}) {
        EXPECT_TRUE(request(QString::fromLatin1(id), QSize(24, 24)).isNull()) << id;
    }
}

TEST(TintedIconProviderTest, TheUrlNamesColourAndSource) {
    const TintedIcons icons;
    EXPECT_EQ(icons.url(QUrl(kIcon), QColor::fromRgba(0x2B2B2BFFu)).toString(),
              QStringLiteral("image://tintedicon/2b2b2bff/") + kIcon);
}

}  // namespace
}  // namespace tockwell
