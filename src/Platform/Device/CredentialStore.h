#pragma once

#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Keychain.h"
#include "Platform/Scene/Lifetime.h"

/// A device's secrets: in the keychain, or where there is none, in a file that only its owner can read. The data
/// folder notes which it was, so a locked keychain is never mistaken for a missing secret. Answers come in a later
/// frame, if `owner` is still there.
class CredentialStore {
public:
    CredentialStore(const DataFolder& folder, QString deviceIdentifier, Keychain& keychain);

    /// A key is a plain word, such as "userSecret".
    void Read(const QString& key, const Owner& owner, std::function<void(Credential)> done);
    void Write(const QString& key, const QString& secret, const Owner& owner, std::function<void(bool)> done);

private:
    QString PathOf(const QString& key) const { return folder_.PathOf(key + ".credential"); }
    QString KeychainName(const QString& key) const { return deviceIdentifier_ + '/' + key; }

    const DataFolder& folder_;
    QString deviceIdentifier_;
    Keychain& keychain_;
};
