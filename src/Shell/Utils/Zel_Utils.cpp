/*
 * Takes Qt's "#rrggbb" name of a colour, drops the hash and capitalises the rest.
 */
#include "Shell/Utils/Zel_Utils.h"

QString Zel_Utils::HexColor(const QColor& color)
{
    return color.toRgb().name().sliced(1).toUpper();
}
