/*
 * Opens alerts, toasts and the rating prompt on demand, so that their looks and buttons can be
 * tried. The Select methods build a popup from a template or ask AlertManager for one, and can
 * hand it actions made by Reporting. An action that runs adds its name to reported_ and rewrites
 * the label, so names pile up over several popups until SelectClear empties the list.
 */
#include "journeys/Samples/AlertSampler.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Objects.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/AlertManager.h"
#include "Shell/Base/NotificationCanvas.h"
#include "Shell/Base/RateAlertCanvasController.h"

#include <map>

namespace {

using Type = AlertCanvas::Type;
using Action = Popup::Action;

const QString kLongMessage = "A capture also clears the captured piece's rank and file. Every other piece on those "
                             "two lines goes with it, your own included, and only the capturer survives. If a king "
                             "captures, or either king stands on one of the two lines, only the captured piece is "
                             "taken. Think twice before you take: a greedy capture can empty your own back rank, and "
                             "a quiet move that lines up the enemy pieces can win the game a move later.";

} // namespace

// The colours are read once here, while NewAlert reads the theme afresh for each alert.
void AlertSampler::OnStart()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    bkgImage->SetColor(theme.squareLightColor);
    report->SetColor(theme.textColor);
}

// Looks the sample up in a table built on each call. The chosen function runs before the method
// returns, so it may capture by reference; the actions, which run later, hold copies. An unknown
// name makes at() throw std::out_of_range before an alert is created.
void AlertSampler::SelectAlert(const QString& sample)
{
    const std::map<QString, std::function<void(AlertCanvas&)>> samples{
        {"A",
         [&](AlertCanvas& alert) {
             alert.Show(Type::Default, "Resign?", "You lose this game, and <color={0}>it counts</color>.", "Resign",
                        "Keep playing", Reporting("resigned"));
         }},
        {"B", [&](AlertCanvas& alert) { alert.Show(Type::TwoColors, "{0}", "Yes", "No", Reporting("yes")); }},
        {"C",
         [&](AlertCanvas& alert) {
             alert.Show(Type::HighlightLongText, Localized("privacypolicy_title"), Localized("privacypolicy_message"),
                        Localized("default_accept"), Localized("privacypolicy_terms"), Reporting("accepted"),
                        Reporting("terms"));
         }},
        {"D",
         [&](AlertCanvas& alert) {
             alert.Show(Type::Confirm, "{0}", "Accept", "Decline", Reporting("accept"), Reporting("decline"));
         }},
        {"E",
         [&](AlertCanvas& alert) {
             alert.Show(Type::Default, Localized("default_no_internet"), Localized("default_error_internet"),
                        Localized("default_ok"));
         }},
        {"F",
         [&](AlertCanvas& alert) {
             alert.Show(Type::Danger, "Put the king where <color=#{0}>it is safe</color>.", "OK", Reporting("ok"));
         }},
        {"G",
         [&](AlertCanvas& alert) {
             alert.Show(Type::Confirm, Localized("Something happen, please try again later"), Localized("Ok"));
         }},
        {"untitled",
         [&](AlertCanvas& alert) { alert.Show(Type::Default, "", "Leave?", "Leave", "Stay", Reporting("left")); }},
        {"plain", [&](AlertCanvas& alert) { alert.Show(Type::Default, "Leave?", "OK"); }},
        {"long", [&](AlertCanvas& alert) { alert.Show(Type::LongText, "The rule", kLongMessage, "Got it"); }},
        {"name",
         [&](AlertCanvas& alert) {
             // The name brings its own tag and placeholder, which shows how Format treats such
             // text inside a value.
             alert.Show(Type::Danger, Format("Remove <b>{0}</b> from your friends?", "<b>Zoë</b> {0}"), "Remove",
                        "Cancel", Reporting("removed"));
         }},
        {"stacked",
         [&](AlertCanvas& alert) {
             alert.Show(Type::Default, "First", "OK", Reporting("first"));
             // Opened before the first alert has been answered, so two are up together.
             NewAlert().Show(Type::Default, "Second", "OK", Reporting("second"));
         }},
    };
    samples.at(sample)(NewAlert());
}

void AlertSampler::SelectClear()
{
    // Both must go: if only the label were emptied, the next action would bring the old names
    // back.
    reported_.clear();
    report->SetText("");
}

void AlertSampler::SelectToast(int type)
{
    // One number picks both the text and the toast's type, so the order here matters. Past the
    // end, value() gives an empty text.
    const QStringList texts{"The name <b>Zoë</b> is taken", "Friend request sent", "Check your connection"};
    Objects::Create<NotificationCanvas>(toastTemplate, this)
        ->Show(static_cast<NotificationCanvas::Type>(type), texts.value(type));
}

void AlertSampler::SelectPanel(bool withCancel)
{
    if (withCancel)
        AlertManager::Controller->ShowAlert(this, "Skip this level?", "Skip", "Stay", Reporting("skipped"));
    else
        AlertManager::Controller->ShowAlert(this, Format("<b>{0}</b> has too many games.", "<b>Zoë"), "OK",
                                            Reporting("ok"));
}

void AlertSampler::SelectRate()
{
    auto* prompt = Objects::Create<RateAlertCanvasController>(rateTemplate, this);
    // Subscribed before ShowRateMe gets its actions, so the report tells whether this earlier
    // listener runs too.
    stale_ = prompt->OnSelectRateLater->Subscribe(Reporting("stale"));
    prompt->ShowRateMe(Reporting("rate"), Reporting("later"), Reporting("never"));
}

AlertCanvas& AlertSampler::NewAlert()
{
    auto* alert = Objects::Create<AlertCanvas>(alertTemplate, this);
    alert->SetupColors(PlayerInfoController::Controller->GetTheme());
    return *alert;
}

// The action copies the name, as it runs after the caller has returned, and it needs the sampler
// to be alive still. The append changes reported_ itself, so "first" and then "second" reads
// "first, second".
Action AlertSampler::Reporting(const QString& what)
{
    return [this, what] { report->SetText((reported_ << what).join(", ")); };
}
