#include "Online/User/AuthenticationController.h"

#include "Foundation/Log.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Random.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Wire/Protocol.h"

#include <QMessageAuthenticationCode>

namespace {

const QString kSecretKey = "userSecret";
constexpr int kSecretBytes = 16;

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

QString Mailbox(QString name)
{
    return name.remove(':') + Device::Current().App().emailDomain;
}

bool HasCode(const CloudAuth::Result& result, Protocol::AuthCode code)
{
    return result.code == static_cast<int>(code);
}

/// The e-mail has no account, or one that the secret does not open: either way, not this device's account.
bool OpensNothing(const CloudAuth::Result& result)
{
    return HasCode(result, Protocol::AuthCode::NoSuchAccount) || HasCode(result, Protocol::AuthCode::WrongPassword);
}

std::string ErrorOf(const CloudAuth::Result& result)
{
    const std::string code = result.code ? " (code " + std::to_string(*result.code) + ")" : "";
    return result.completion.error.toStdString() + code;
}

/// Clears the account id and the form of its e-mail together, so that a new account starts from the device form.
void ForgetAccount()
{
    Device::Current().Settings().AllOrNothing([] {
        Profile().ResetUserAuthId();
        Profile().SetUserIdFlag(false);
    });
}

} // namespace

void AuthenticationController::OnFirstStart()
{
    if (!Controller)
        Controller = this;
}

void AuthenticationController::OnEnable()
{
    // Otherwise a device that started while its server was away would stay signed out for the whole run.
    ListenPosted(Cloud::LinkUp(), [this] { StartRoutine(AuthenticateOnLinkUp()); });
}

Routine AuthenticationController::AuthenticateOnLinkUp()
{
    // The link may well come up before the profile has been read.
    while (!PlayerInfoController::Controller || !PlayerInfoController::Controller->isReady)
        co_await NextFrame();
    if (!hasSignedIn_ || !Profile().GetUserIdFlag())
        Authenticate();
}

void AuthenticationController::Authenticate()
{
    if (isAuthenticating)
        return;
    if (!Cloud::IsStarted() || !PlayerInfoController::Controller || !PlayerInfoController::Controller->isReady)
        return Log::Debug("Signing in waits for the online clients and the profile.");
    isAuthenticating = true;
    Device::Current().Credentials().Read(kSecretKey, AsOwner(),
                                         [this](const Credential& credential) { WithSecret(credential); });
}

QString AuthenticationController::Username(bool isNewId)
{
    return Mailbox(isNewId ? Profile().GetUserAuthId() : Device::Current().Identifier());
}

QString AuthenticationController::SpareUsername() const
{
    // For a device whose own e-mail belongs to an earlier install's account. It is made from the secret, so that a
    // later run finds it again with nothing more stored; four bytes of a keyed hash tell nothing of the secret.
    const QByteArray tag =
        QMessageAuthenticationCode::hash("spare e-mail", secret_.toLatin1(), QCryptographicHash::Sha256).left(4);
    return Mailbox(Device::Current().Identifier() + '-' + QString::fromLatin1(tag.toHex()));
}

void AuthenticationController::WithSecret(const Credential& credential)
{
    using enum Credential::Status;
    if (credential.status == Unavailable) {
        // Most likely locked. The secret is still there, and so is the account: neither may be replaced.
        Log::Warning("The credential store can't be read now; signing in is left for later.");
        isAuthenticating = false;
        return;
    }
    // An empty one opens nothing, so there is nothing to lose in replacing it.
    if (credential.status == Missing || credential.secret.isEmpty())
        return MakeSecret();

    secret_ = credential.secret;
    if (Profile().GetUserAuthId().isEmpty())
        return CreateUser(Username(false));
    const bool isNewId = Profile().GetUserIdFlag();
    SignInUser({Username(isNewId), Username(!isNewId), SpareUsername()});
}

void AuthenticationController::MakeSecret()
{
    const QString secret = QString::fromLatin1(Random::SecureBytes(kSecretBytes).toHex().toUpper());
    Device::Current().Credentials().Write(kSecretKey, secret, AsOwner(), [this, secret](bool isStored) {
        if (!isStored) {
            // An account whose password is nowhere kept would be lost with this run.
            Log::Warning("The sign-in secret could not be stored; signing in is left for later.");
            isAuthenticating = false;
            return;
        }
        secret_ = secret;
        if (!Profile().GetUserAuthId().isEmpty()) {
            Log::Warning("The sign-in secret is gone, and with it the account: this device gets a new one.");
            ForgetAccount();
        }
        CreateUser(Username(false));
    });
}

void AuthenticationController::CreateUser(const QString& email)
{
    Cloud::Auth().Create(email, secret_, Posting([this, email](const CloudAuth::Result& result) {
                             if (result.completion.Succeeded())
                                 return Created(result.uid);
                             // The client has logged why. The e-mail may have its account already, or the answer was
                             // lost: a sign-in finds out which.
                             SignInAfterFailedCreate(email);
                         }));
}

void AuthenticationController::SignInAfterFailedCreate(const QString& email)
{
    Cloud::Auth().SignIn(email, secret_, Posting([this, email](const CloudAuth::Result& result) {
                             if (result.completion.Succeeded())
                                 return SignedIn(email, result.uid);
                             // The device's e-mail has an account of an earlier install, whose secret went with it.
                             if (HasCode(result, Protocol::AuthCode::WrongPassword) && email == Username(false))
                                 return CreateUser(SpareUsername());
                             EndAttempt(result);
                         }));
}

void AuthenticationController::SignInUser(QStringList emails)
{
    const QString email = emails.takeFirst();
    Cloud::Auth().SignIn(email, secret_, Posting([this, email, emails](const CloudAuth::Result& result) {
                             if (result.completion.Succeeded())
                                 return SignedIn(email, result.uid);
                             if (!OpensNothing(result))
                                 return EndAttempt(result);
                             // A lost answer to the e-mail change leaves the account under the other form.
                             if (!emails.isEmpty())
                                 return SignInUser(emails);
                             ReplaceAccount();
                         }));
}

void AuthenticationController::ReplaceAccount()
{
    Log::Warning("No e-mail of this device opens its account: it gets a new one.");
    ForgetAccount();
    CreateUser(Username(false));
}

void AuthenticationController::Created(const QString& uid)
{
    Log::Info(QString("User created in successfully: %1 (%2)").arg(QString(), uid).toStdString());
    isAuthenticating = false;
    hasSignedIn_ = true;
    secret_.clear();
    // Its e-mail is the device's form, or the spare one, until the update moves it.
    Device::Current().Settings().AllOrNothing([&] {
        Profile().SetUserAuthId(uid);
        Profile().SetUserIdFlag(false);
    });
    UpdateUserInfo(uid);
    DidSignIn.Raise();
}

void AuthenticationController::SignedIn(const QString& email, const QString& uid)
{
    Log::Info(QString("User signed in successfully: %1 (%2)").arg(QString(), uid).toStdString());
    isAuthenticating = false;
    hasSignedIn_ = true;
    secret_.clear();
    if (Profile().GetUserAuthId().isEmpty())
        Profile().SetUserAuthId(uid);
    // The e-mail that opened the account is the form that it has now.
    if (const bool isNewId = email == Username(true); isNewId != Profile().GetUserIdFlag())
        Profile().SetUserIdFlag(isNewId);
    UpdateUserInfo(uid);
    DidSignIn.Raise();
}

void AuthenticationController::UpdateUserInfo(const QString& uid)
{
    const QString userAuthId = Profile().GetUserAuthId();
    if (uid.isEmpty() || userAuthId.isEmpty())
        return;
    if (!Profile().GetUserIdFlag()) {
        Cloud::Auth().SetEmail(Username(true), Posting([userAuthId](const CloudAuth::Result& result) {
                                   if (!result.completion.Succeeded())
                                       return Log::Warning("Updating the user's e-mail failed: " + ErrorOf(result));
                                   Log::Info("User email updated successfully.");
                                   // Unless the account was replaced meanwhile.
                                   if (Profile().GetUserAuthId() == userAuthId)
                                       Profile().SetUserIdFlag(true);
                               }));
    }
    if (!Profile().GetPassFlag())
        Profile().SetPassFlag(true);
}

void AuthenticationController::EndAttempt(const CloudAuth::Result& result)
{
    if (result.completion.status == Completion::Status::Cancelled)
        Log::Info("Signing in was cancelled.");
    else
        Log::Warning("Not signed in, until the next attempt: " + ErrorOf(result));
    isAuthenticating = false;
    secret_.clear();
}
