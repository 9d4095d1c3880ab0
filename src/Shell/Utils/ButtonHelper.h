#pragma once

class Button;
class QColor;

namespace ButtonHelper {

/// Paints the button's image and its first label, with their outlines, in one colour, strengthened if it is too pale
/// for the screen's background. Made for ButtonView.
void SetColor(Button* button, const QColor& color);

} // namespace ButtonHelper
