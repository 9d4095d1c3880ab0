#include "Shell/Base/AlertCanvas.h"

#include "Platform/Text/Format.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Contrast.h"
#include "Shell/Utils/Zel_Utils.h"

#include <array>

namespace {

constexpr Seconds kHiding = 600ms;
/// A message without a title may take a larger size.
constexpr int kLoneMessageFontSize = 60;

struct Style {
    bool isDanger;
    bool hasOutlinedCancel;
    bool isLongText;
};

// By AlertCanvas::Type.
constexpr std::array<Style, 6> kStyles{{
    {.isDanger = false, .hasOutlinedCancel = false, .isLongText = false}, // Default
    {.isDanger = false, .hasOutlinedCancel = false, .isLongText = false}, // TwoColors
    {.isDanger = false, .hasOutlinedCancel = false, .isLongText = false}, // Confirm
    {.isDanger = true, .hasOutlinedCancel = false, .isLongText = false},  // Danger
    {.isDanger = false, .hasOutlinedCancel = false, .isLongText = true},  // LongText
    {.isDanger = false, .hasOutlinedCancel = true, .isLongText = true},   // HighlightLongText
}};

} // namespace

AlertCanvas::AlertCanvas(QQuickItem* parent) : Popup("AlertCanvas", kHiding, parent) {}

void AlertCanvas::OnFirstStart()
{
    // For a caller that forgets to.
    SetupColors(PlayerInfoController::Controller->GetTheme());
}

void AlertCanvas::SetupColors(const Theme& theme)
{
    theme_ = theme;
    bkgClearColor = theme.textColor;
    dangerColor = theme.playerColor;
    brightColor = theme.playerColor;
    // Where the text colour is weak on the background, the card takes a ground derived from it.
    bkgMainColor = GroundFor(theme.squareLightColor, theme.textColor);
    alertBox->SetColor(bkgMainColor);
    // Some themes' accents are too pale to be lettering on their own background.
    titleLabel->SetColor(StrengthenedOn(bkgMainColor, theme.playerColor));
    messageLabel->SetColor(theme.textColor);
}

void AlertCanvas::SetupType(Type type)
{
    const auto index = static_cast<std::size_t>(type);
    if (index >= kStyles.size())
        return;
    const Style& style = kStyles.at(index);

    cancelOutline->setVisible(style.hasOutlinedCancel);
    if (style.hasOutlinedCancel)
        cancelOutline->SetOutlineColor(bkgClearColor);
    const QColor& okColor = style.isDanger ? dangerColor : brightColor;
    okButton->Setup(okColor, bkgMainColor);
    // The main button is filled and the other answer quieter: tonal, or where the style sets it off, plain text.
    cancelButton->SetEmphasis(style.hasOutlinedCancel ? ButtonText::Emphasis::Text : ButtonText::Emphasis::Tonal);
    cancelButton->Setup(bkgClearColor, bkgMainColor);
    okSingleButton->Setup(okColor, bkgMainColor);
    // A long text reads best ragged, from a straight left edge; a justified one opens rivers between its words.
    if (style.isLongText)
        messageLabel->SetAlignment((messageLabel->Alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft);
}

void AlertCanvas::Show(Type type, const QString& title, const QString& message, const QString& confirmText,
                       const QString& dismissText, const Action& onConfirm)
{
    Present(type, Buttons::Two, TitleRule::Given, title, message, true);
    SetTwoButtonTexts(confirmText, dismissText);
    OnSelectConfirm = onConfirm;
    Show();
}

void AlertCanvas::Show(Type type, const QString& message, const QString& confirmText, const QString& dismissText,
                       const Action& onConfirm)
{
    Show(type, QString(), message, confirmText, dismissText, onConfirm);
}

void AlertCanvas::Show(Type type, const QString& title, const QString& message, const QString& confirmText,
                       const QString& dismissText, const Action& onConfirm, const Action& onDismiss)
{
    Present(type, Buttons::Two, TitleRule::Given, title, message, false);
    SetTwoButtonTexts(confirmText, dismissText);
    OnSelectConfirm = onConfirm;
    OnSelectDismiss = onDismiss;
    Show();
}

void AlertCanvas::Show(Type type, const QString& message, const QString& confirmText, const QString& dismissText,
                       const Action& onConfirm, const Action& onDismiss)
{
    Show(type, QString(), message, confirmText, dismissText, onConfirm, onDismiss);
}

void AlertCanvas::Show(Type type, const QString& title, const QString& message, const QString& dismissText)
{
    Present(type, Buttons::One, TitleRule::Given, title, message, false);
    okSingleButton->SetTitle(dismissText);
    Show();
}

void AlertCanvas::Show(Type type, const QString& message, const QString& dismissText, const Action& onDismiss)
{
    Present(type, Buttons::One, TitleRule::HiddenAndLarger, QString(), message, false);
    okSingleButton->SetTitle(dismissText);
    OnSelectDismiss = onDismiss;
    Show();
}

void AlertCanvas::Show(Type type, const QString& message, const QString& dismissText)
{
    Present(type, Buttons::One, TitleRule::Hidden, QString(), message, false);
    okSingleButton->SetTitle(dismissText);
    Show();
}

void AlertCanvas::Present(Type type, Buttons buttons, TitleRule rule, const QString& title, const QString& message,
                          bool hashedColor)
{
    SetupType(type);
    oneButtonsPanel->setVisible(buttons == Buttons::One);
    twoButtonsPanel->setVisible(buttons == Buttons::Two);

    const bool hasTitle = rule == TitleRule::Given && !title.isEmpty();
    titleLabel->setVisible(hasTitle);
    if (hasTitle)
        titleLabel->SetMarkedText(title);
    else if (rule != TitleRule::Hidden)
        messageLabel->SetFontSize(kLoneMessageFontSize);

    // For a colour mark in the language's text; as the title's, made to read on the box.
    const QString color = Zel_Utils::HexColor(StrengthenedOn(bkgMainColor, theme_.playerColor));
    messageLabel->SetMarkedText(Format(message, hashedColor ? '#' + color : color));
}

void AlertCanvas::SetTwoButtonTexts(const QString& confirmText, const QString& dismissText)
{
    okButton->SetTitle(confirmText);
    cancelButton->SetTitle(dismissText);
}
