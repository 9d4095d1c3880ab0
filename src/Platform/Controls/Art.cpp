#include "Platform/Controls/Art.h"

#include "Platform/Device/ShippedFiles.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <map>

namespace Art {
namespace {

constexpr qsizetype kCacheBytes = qsizetype{8} << 20;
constexpr QChar kLayerSeparator = u'+';

struct Rendering {
    QString name;
    QSize pixels;
    std::optional<QRgb> color;

    bool operator==(const Rendering&) const = default;
};

size_t qHash(const Rendering& key, size_t seed)
{
    return qHashMulti(seed, key.name, key.pixels.width(), key.pixels.height(), key.color.value_or(0));
}

QSvgRenderer& Drawing(const QString& name)
{
    static std::map<QString, QSvgRenderer> drawings;
    const auto [entry, isNew] = drawings.try_emplace(name);
    if (isNew) {
        if (const auto svg = ShippedFiles::Read("art/" + name + ".svg"))
            entry->second.load(*svg);
    }
    return entry->second;
}

} // namespace

std::optional<QSizeF> SizeOf(const QString& name)
{
    const QStringList layers = name.split(kLayerSeparator);
    if (!std::ranges::all_of(layers, &QSvgRenderer::isValid, Drawing))
        return std::nullopt;
    return Drawing(layers.first()).viewBoxF().size();
}

QImage Render(const QString& name, QSize pixels, std::optional<QRgb> color)
{
    static QCache<Rendering, QImage> cache(kCacheBytes);
    const Rendering key{name, pixels, color};
    if (const QImage* kept = cache.object(key))
        return *kept;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const QString& layer : name.split(kLayerSeparator))
        Drawing(layer).render(&painter);
    if (color) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor(*color));
    }
    painter.end();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QString AppIcon(int pixels)
{
    constexpr int kLargestPlain = 24;
    return pixels <= kLargestPlain ? "app/icon-small" : "app/icon";
}

} // namespace Art
