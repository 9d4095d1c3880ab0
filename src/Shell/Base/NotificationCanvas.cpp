/*
 * Looks up the toast's colour and icon by type, writes the text and shows it; a timer then hides
 * it after 2 s, and the popup base ends it 0.5 s later.
 */
#include "Shell/Base/NotificationCanvas.h"

#include "Platform/Scene/Defect.h"
#include "Shell/Utils/Contrast.h"

namespace {

constexpr Seconds kShowing = 2s;
constexpr Seconds kHiding = 500ms;

} // namespace

NotificationCanvas::NotificationCanvas(QQuickItem* parent) : Popup("ErrorCanvas", kHiding, parent) {}

void NotificationCanvas::Show(Type type, const QString& text)
{
    const auto index = static_cast<qsizetype>(type);
    // The shorter list sets the limit: with three colours but two icons, Warning (2) is only
    // reported, and the text still shows in the template's look.
    if (index >= 0 && index < std::min(bkgColors.size(), icons.size())) {
        const QColor ink = ReadableOn(bkgColors[index], Qt::white);
        bkgImage->SetColor(bkgColors[index]);
        iconImage->SetSource(icons[index]);
        iconImage->SetColor(ink);
        textLabel->SetColor(ink);
    } else {
        Defect::Report(QString("The toast has no look for its type %1").arg(index));
    }
    textLabel->SetMarkedText(text);
    Show();
    After(kShowing, [this] { Hide(); });
}
