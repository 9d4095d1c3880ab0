#pragma once

#include <QString>

#include <functional>

/// The answer to asking for a secret.
struct Credential {
    enum class Status {
        Found,
        Missing,     ///< there is none
        Unavailable, ///< there may well be one, but it can't be read now
    };

    Status status;
    QString secret;
};

/// A keychain. It answers on the main thread, perhaps only after asking the user to unlock it.
class Keychain {
public:
    virtual ~Keychain() = default;

    virtual void ReadSecret(const QString& name, std::function<void(Credential)> done) = 0;
    virtual void WriteSecret(const QString& name, const QString& secret, std::function<void(bool)> done) = 0;
};
