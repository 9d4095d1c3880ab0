#pragma once

#include "Foundation/Event.h"
#include "Platform/Cloud/CloudDatabase.h"
#include "Platform/Scene/Lifetime.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// Signs the device's player in with an e-mail and a password, and keeps the link signed in: after a lost link it
/// resumes with the server's token, and signs in again with the password only when the server has forgotten that.
/// The token and the password stay in memory and never reach the log.
class CloudAuth {
public:
    struct Result {
        Completion completion;
        std::optional<int> code; ///< the sign-in service's, as in Protocol::AuthCode
        QString uid;             ///< the account's, on success
    };
    using Done = std::function<void(const Result&)>;

    explicit CloudAuth(std::shared_ptr<CloudConnection> connection);
    ~CloudAuth();

    void Create(const QString& email, const QString& password, Done done);
    void SignIn(const QString& email, const QString& password, Done done);
    /// Needs a signed-in link.
    void SetEmail(const QString& email, Done done);

    /// The account last signed in on this run; empty before.
    const QString& Uid() const { return uid_; }

private:
    struct Account {
        QString email;
        QString password;
    };

    void Ask(std::string_view op, const Account& account, bool sendAgain, Done done);
    void Resume();
    void Began(const Dictionary& answer);

    std::shared_ptr<CloudConnection> connection_;
    std::optional<Account> account_;
    std::string token_;
    QString uid_;
    Lifetime lifetime_;
    Subscription linkUp_;
};
