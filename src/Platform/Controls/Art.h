#pragma once

#include <QColor>
#include <QImage>

#include <optional>

/// The shipped SVG drawings, named by their path in assets/art/ without the ending, such as "icons/close".
/// Names joined by "+" are one drawing in layers, the lowest first. A name ending in ">N" or "<N" is the drawing grown
/// or shrunk by N percent of its width, and by at least a pixel (and a half, when grown), so that a rim stays in sight
/// when it is small.
namespace Art {

/// The drawing's own size; none when it is missing or broken.
std::optional<QSizeF> SizeOf(const QString& name);

/// The drawing at exactly `pixels`: as a mask in `color`, or else in its own colours. Recent results are kept.
QImage Render(const QString& name, QSize pixels, std::optional<QRgb> color);

/// The game's icon for a window or desktop at that many pixels: the smallest sizes have a plainer drawing.
QString AppIcon(int pixels);

} // namespace Art
