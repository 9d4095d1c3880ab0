#pragma once

#include <QColor>

namespace Zel_Utils {

/// "RRGGBB", as the colour marks of the language files take it.
QString HexColor(const QColor& color);

} // namespace Zel_Utils
