#pragma once

#include "Online/Friends/PlayerCell.h"
#include "Platform/Scene/Animator.h"

/// What the profile overlay shows of another player, and the one action that fits: a request to a stranger, play
/// or remove for a friend, and none while a request waits.
class UserProfilePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<QString, QString> DidTapSendFriendRequest;
    Event<QString> DidTapPlayFriend;
    Event<QString> DidTapRemoveFriend;

    void Fill(bool isFriend, bool pendingRequest, const QString& userId, const QString& username, int level, int wins,
              int loses, const QString& rankSprite);
    void SetupColors(const QColor& bkgColor, const QColor& bkgSecColor, const QColor& textColor,
                     const QColor& playerColor);
    Q_INVOKABLE void ClickFriendRequest() { DidTapSendFriendRequest.Raise(userId_, username_); }
    Q_INVOKABLE void ClickFriendPlay() { DidTapPlayFriend.Raise(userId_); }
    Q_INVOKABLE void ClickRemoveFriend() { DidTapRemoveFriend.Raise(userId_); }

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, usernameLabel);
    SCENE_REF(Label, levelLabel);
    SCENE_REF(AvatarUI, avatar);
    SCENE_REF(Picture, bkgStats);
    SCENE_REF(Label, winsTitleLabel);
    SCENE_REF(Label, losesTitleLabel);
    SCENE_REF(Label, winsValueLabel);
    SCENE_REF(Label, losesValueLabel);
    SCENE_REF(ButtonImageText, requestButton);
    SCENE_REF(ButtonImage, removeButton);
    SCENE_REF(ButtonText, playButton);
    SCENE_REF(Label, requestStateLabel);
    SCENE_REF(ButtonImage, closeButton);
    SCENE_REF(Picture, separatorTop);
    SCENE_REF(Picture, separatorStats);

private:
    void OnStart() override;

    QString userId_;
    QString username_;
};

/// The profile overlay over the menu, made afresh for each opening. It writes nothing: it tells the menu which
/// button was tapped.
class UserProfileCanvas : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<QString, QString> DidSendFriendRequest;
    Event<QString> DidPlayFriend;
    Event<QString> DidRemoveFriend;
    /// The close button: the menu closes the overlay as it does for the actions.
    Event<> DidClose;

    void Show() { animator->Play("UserProfileCanvas_Show"); }
    /// Ends the overlay once it has gone.
    void Hide();
    void SetupColors(const QColor& bkgColor, const QColor& bkgSecColor, const QColor& textColor,
                     const QColor& playerColor)
    {
        userProfile->SetupColors(bkgColor, bkgSecColor, textColor, playerColor);
    }
    void FillUserProfile(bool isFriend, bool pendingRequest, const QString& userId, const QString& username, int level,
                         int wins, int loses, const QString& rankSprite)
    {
        userProfile->Fill(isFriend, pendingRequest, userId, username, level, wins, loses, rankSprite);
    }
    Q_INVOKABLE void SelectClose() { DidClose.Raise(); }

    SCENE_REF(UserProfilePanel, userProfile);
    SCENE_REF(Animator, animator);

private:
    void OnEnable() override;

    bool isHiding_ = false;
};
