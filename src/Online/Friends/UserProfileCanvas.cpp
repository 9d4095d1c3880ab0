/*
 * Fills and paints the profile overlay and passes its taps upwards. The panel keeps the id and
 * name given to Fill and raises them with a tap; the canvas, once enabled, raises its own events
 * with the same values. Hide starts the closing animation and has the overlay destroyed after a
 * fixed delay, so a hidden canvas can't be shown again.
 */
#include "Online/Friends/UserProfileCanvas.h"

#include "Localization/LocalizationManager.h"
#include "Shell/Utils/Contrast.h"

namespace {

// Counted from the start of the hide animation: an animation that runs longer than this is cut
// off.
constexpr Seconds kHideLifetime = 600ms;
constexpr float kTitleAlpha = 0.55F;

} // namespace

// Sets only the fixed captions, none of which Fill writes, so it doesn't matter which of the two
// runs first.
void UserProfilePanel::OnStart()
{
    winsTitleLabel->SetText(Localized("wins_title"));
    losesTitleLabel->SetText(Localized("loses_title"));
    requestStateLabel->SetText(Localized("friends_pending"));
}

void UserProfilePanel::Fill(bool isFriend, bool pendingRequest, const QString& userId, const QString& username,
                            int level, int wins, int loses, const QString& rankSprite)
{
    userId_ = userId;
    username_ = username;
    avatar->Setup(username, rankSprite);
    usernameLabel->SetText(username);
    // Levels count from zero but are shown from one: level 0 reads as 1.
    levelLabel->SetText(Localized("default_level_format", level + 1));
    winsValueLabel->SetText(QString::number(wins));
    losesValueLabel->SetText(QString::number(loses));
    // A waiting request outranks friendship: with both flags set, the three buttons are off and
    // only the state label shows.
    requestButton->SetActive(!pendingRequest && !isFriend);
    playButton->SetActive(!pendingRequest && isFriend);
    removeButton->SetActive(!pendingRequest && isFriend);
    requestStateLabel->setVisible(pendingRequest);
}

void UserProfilePanel::SetupColors(const QColor& bkgColor, const QColor& bkgSecColor, const QColor& textColor,
                                   const QColor& playerColor)
{
    avatar->SetupColors(playerColor, bkgColor, textColor); // initials
    bkgImage->SetColor(bkgColor);
    separatorStats->SetColor(bkgColor);
    separatorTop->SetColor(bkgSecColor);
    bkgStats->SetColor(bkgSecColor);
    for (Label* label : {usernameLabel, winsValueLabel, losesValueLabel, requestStateLabel})
        label->SetColor(textColor);
    for (Label* label : {levelLabel, winsTitleLabel, losesTitleLabel})
        label->SetColor(QuietText(bkgColor, textColor, kTitleAlpha));
    closeButton->Setup(bkgColor, textColor);
    // Filled with the player's colour, their content in the background's.
    for (ThemedButton* button : std::initializer_list<ThemedButton*>{requestButton, removeButton, playButton})
        button->Setup(playerColor, bkgColor);
}

void UserProfileCanvas::OnEnable()
{
    Listen(userProfile->DidTapSendFriendRequest,
           [this](const QString& userId, const QString& username) { DidSendFriendRequest.Raise(userId, username); });
    Listen(userProfile->DidTapPlayFriend, [this](const QString& userId) { DidPlayFriend.Raise(userId); });
    Listen(userProfile->DidTapRemoveFriend, [this](const QString& userId) { DidRemoveFriend.Raise(userId); });
}

void UserProfileCanvas::Hide()
{
    // The flag is never reset, so a second tap neither restarts the animation nor schedules
    // another destruction.
    if (isHiding_)
        return;
    isHiding_ = true;
    animator->Play("UserProfileCanvas_Hide");
    DestroyAfter(kHideLifetime);
}
