#pragma once

#include "Online/User/PlayersController.h"
#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Controls/TextField.h"
#include "Platform/Scene/Animator.h"
#include "PlayerInfo/Theme.h"
#include "Shell/Art/AvatarUI.h"
#include "Shell/Effects/LoadingInfoPanel.h"
#include "Shell/Utils/SimplyButton.h"
#include "Shell/Utils/ThemedButtons.h"

#include <QQmlComponent>

/// The username screen: a new player picks the name that others find them by, which makes their directory record;
/// a player with a record renames it. It always leaves to the menu.
class UsernameEditController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MinUsernameLength = 4;
    static constexpr int MaxUsernameLength = 18;

    using Component::Component;

    Q_INVOKABLE void SelectSubmit() { Submit(inputField->Text()); }
    Q_INVOKABLE void SelectBack() { GoToMenu(); }
    Q_INVOKABLE void SelectSkip();
    Q_INVOKABLE void SelectContactMe();
    Q_INVOKABLE void Handle_OnValueChanged(const QString& text);

    void Submit(const QString& username);

private:
    void OnFirstStart() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// The field's panel rises while the field is selected and a keyboard covers the foot of the screen.
    void ManageRise(bool isFieldSelected);
    void ManageFirstTime();
    void Paint();
    void ShowSubmitButton(bool show);
    void ShowLength(const QString& text);
    void ShowError(const QString& key);
    void GoToMenu();
    Routine Leave();

    /// Fails the attempt once the link to the server has been down for a moment.
    Routine WatchLink(int attempt);
    void WithOwnRecord(const QString& username, const PlayersController::Lookup& own);
    void WithNameHolders(const QString& username, const std::optional<PlayerInfo>& own, const QStringList& holders);
    void Created(bool isWritten);
    void Renamed(bool isWritten, const QString& username);
    /// A failed query or write: sign-in may be what failed, so it starts again.
    void Failed();
    static void MarkPlayerCreated();

    bool isPlayerCreated = false;
    bool isSubmitVisible = false;
    Theme _theme;
    bool isLeaving_ = false;
    /// While a lookup or a write is under way; a second submit would race it.
    bool isBusy_ = false;
    /// Counts the submits; an answer for an earlier one is dropped.
    int attempt_ = 0;
    QString accountId_; ///< of the submit under way
    bool isFieldSelected_ = false;
    QMetaObject::Connection keyboardWatch_;

    SCENE_REF(QQmlComponent, errorPanelPrefab);
    SCENE_REF(LoadingInfoPanel, loadingPanel);
    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, separatorLine);
    SCENE_REF(Label, contactLabel);
    SCENE_REF(QQuickItem, mainContent);
    SCENE_REF(QQuickItem, inputPanel);
    SCENE_REF(AvatarUI, avatar);
    SCENE_REF(TextField, inputField);
    SCENE_REF(Label, inputLabel);
    SCENE_REF(SimplyButton, backButton);
    SCENE_REF(SimplyButton, submitButton);
    SCENE_REF(ButtonText, skipButton);
    SCENE_REF(Animator, animator);
    SCENE_REF(Picture, backdrop);
};
