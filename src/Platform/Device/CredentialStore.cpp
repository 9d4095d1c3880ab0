/*
 * Keeps track of each secret through a small file in the data folder. Write offers the secret to
 * the keychain first, then notes in the file where it went, and Read follows that note. Both wrap
 * the caller's callback with Dispatcher::Posting before they start, and answer through that.
 */
#include "Platform/Device/CredentialStore.h"

#include "Foundation/Log.h"
#include "Platform/Device/DeviceError.h"
#include "Platform/Device/Files.h"
#include "Platform/Scene/Dispatcher.h"

namespace {

// A key's file starts with one of these. The rest is the secret's name in the keychain, or the secret itself.
constexpr QLatin1StringView kInKeychain("keychain:");
constexpr QLatin1StringView kInFile("secret:");

} // namespace

CredentialStore::CredentialStore(const DataFolder& folder, QString deviceIdentifier, Keychain& keychain)
    : folder_(folder), deviceIdentifier_(std::move(deviceIdentifier)), keychain_(keychain)
{}

void CredentialStore::Read(const QString& key, const Owner& owner, std::function<void(Credential)> done)
{
    using enum Credential::Status;
    const auto answer = Dispatcher::Posting(owner, std::move(done));

    QFile file(PathOf(key));
    // A file that exists but won't open may still lead to a secret, so it is not reported as
    // Missing.
    if (!file.open(QFile::ReadOnly))
        return answer(Credential{file.exists() ? Unavailable : Missing, {}});

    const QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(kInKeychain))
        return keychain_.ReadSecret(content.sliced(kInKeychain.size()), answer);
    if (content.startsWith(kInFile))
        return answer(Credential{Found, content.sliced(kInFile.size())});

    try {
        // Once the file is moved, later reads find none and answer Missing too.
        Files::MoveAside(file.fileName(), "it holds no credential");
        answer(Credential{Missing, {}});
    } catch (const DeviceError& error) {
        Log::Error(error.what());
        answer(Credential{Unavailable, {}});
    }
}

void CredentialStore::Write(const QString& key, const QString& secret, const Owner& owner,
                            std::function<void(bool)> done)
{
    const QString name = KeychainName(key);
    keychain_.WriteSecret(
        name, secret,
        [name, secret, path = PathOf(key), answer = Dispatcher::Posting(owner, std::move(done))](bool isInKeychain) {
            const QString content = isInKeychain ? kInKeychain + name : kInFile + secret;
            // The answer is whether the file was written, even when the keychain took the secret:
            // without the note, Read would not look there.
            answer(Files::WritePrivately(path, content.toUtf8()));
        });
}
