#pragma once

#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Device/Keychain.h"
#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QStringList>

/// Gets the account id that every online feature knows the player by, silently: on the first run it makes an account
/// for the device, and on later runs it signs that account in again. The password is a random secret that only the
/// device's credential store keeps. Failures go to the log alone, and a later Authenticate tries again.
class AuthenticationController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<AuthenticationController> Controller;
    /// Raised once the account is signed in, or has been made, on this run.
    static inline Event<> DidSignIn;

    using Component::Component;

    /// Creates the account when no account id is stored, else signs in. Nothing while an attempt is under way.
    void Authenticate();
    bool IsAuthenticating() const { return isAuthenticating; }

    /// The account's e-mail: made from the device's identifier, or once moved, from the account id.
    static QString Username(bool isNewId);

private:
    void OnFirstStart() override;
    void OnEnable() override;
    Routine AuthenticateOnLinkUp();

    void WithSecret(const Credential& credential);
    void MakeSecret();
    void CreateUser(const QString& email);
    void SignInUser(QStringList emails);
    void SignInAfterFailedCreate(const QString& email);
    void ReplaceAccount();
    void Created(const QString& uid);
    void SignedIn(const QString& email, const QString& uid);
    void UpdateUserInfo(const QString& uid);
    void EndAttempt(const CloudAuth::Result& result);

    QString SpareUsername() const;

    bool isAuthenticating = false;
    bool hasSignedIn_ = false; ///< on this run
    QString secret_;           ///< only while an attempt is under way
};
