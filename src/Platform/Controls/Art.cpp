#include "Platform/Controls/Art.h"

#include "Platform/Device/ShippedFiles.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>

namespace Art {
namespace {

constexpr qsizetype kCacheBytes = qsizetype{8} << 20;
constexpr QChar kLayerSeparator = u'+';
constexpr QChar kGrow = u'>';
constexpr QChar kShrink = u'<';

/// A drawing's name, and by how much of its width, at least one pixel, it is grown (or, when negative, shrunk).
struct Shaping {
    QString layers;
    int percent = 0;
};

Shaping ShapingOf(const QString& name)
{
    const qsizetype at = std::max(name.lastIndexOf(kGrow), name.lastIndexOf(kShrink));
    if (at < 0)
        return {name};
    bool isNumber = false;
    const int percent = name.mid(at + 1).toInt(&isNumber);
    if (!isNumber)
        return {name};
    return {name.left(at), name.at(at) == kGrow ? percent : -percent};
}

/// Every pixel takes the strongest coverage within `radius` of it: the shape grows by `radius`. A whole pixel that far
/// away still covers all of this one, since its edge lies half a pixel nearer; one further off covers it in part.
QList<int> Grown(const QList<int>& coverage, QSize size, double radius, int outside)
{
    const int reach = static_cast<int>(std::ceil(radius + 1));
    QList<std::pair<QPoint, double>> disc;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (const double weight = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0); weight > 0)
                disc.append({{dx, dy}, weight});
    QList<int> grown(coverage.size(), 0);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            double best = 0;
            for (const auto& [offset, weight] : disc) {
                const int qx = x + offset.x();
                const int qy = y + offset.y();
                const bool isInside = qx >= 0 && qy >= 0 && qx < size.width() && qy < size.height();
                best = std::max(best, (isInside ? coverage[qy * size.width() + qx] : outside) * weight);
            }
            grown[y * size.width() + x] = static_cast<int>(std::lround(best));
        }
    return grown;
}

/// Grows or shrinks the drawing's coverage; what lies outside the picture counts as empty. A rim that is grown keeps a
/// whole pixel of its own wherever the antialiasing of its two edges falls.
void Shape(QImage& image, int percent)
{
    constexpr double kLeastGrowth = 1.5;
    constexpr double kLeastShrinking = 1;
    const double radius =
        std::max(percent > 0 ? kLeastGrowth : kLeastShrinking, std::abs(percent) * image.width() / 100.0);
    QList<int> coverage(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            coverage[y * image.width() + x] = percent > 0 ? alpha : 255 - alpha;
        }
    // Shrinking grows the emptiness around the shape, which goes on past the picture's edge.
    const QList<int> shaped = Grown(coverage, image.size(), radius, percent > 0 ? 0 : 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int value = shaped[y * image.width() + x];
            const int alpha = percent > 0 ? value : 255 - value;
            image.setPixel(x, y, qRgba(alpha, alpha, alpha, alpha));
        }
}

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
    const QStringList layers = ShapingOf(name).layers.split(kLayerSeparator);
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
    const Shaping shaping = ShapingOf(name);
    for (const QString& layer : shaping.layers.split(kLayerSeparator))
        Drawing(layer).render(&painter);
    if (shaping.percent != 0) {
        painter.end();
        Shape(image, shaping.percent);
        painter.begin(&image);
    }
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
