#pragma once

#include "Platform/Device/Host.h"

#include <QFileInfo>
#include <QHash>

/// A machine that only takes notes, so that no test opens a browser or touches the developer's keychain.
class RecordingHost : public Host {
public:
    enum class KeychainState { Absent, Open, Locked };

    KeychainState keychain = KeychainState::Absent;
    QHash<QString, QString> secrets;
    QString picturesFolder;
    /// "link URL", "sound CLIP" and "haptic KIND", in order.
    QStringList effects;

    void ReadSecret(const QString& name, std::function<void(Credential)> done) override
    {
        using enum Credential::Status;
        if (keychain != KeychainState::Open)
            done({Unavailable, {}});
        else
            done({secrets.contains(name) ? Found : Missing, secrets.value(name)});
    }

    void WriteSecret(const QString& name, const QString& secret, std::function<void(bool)> done) override
    {
        if (keychain == KeychainState::Open)
            secrets[name] = secret;
        done(keychain == KeychainState::Open);
    }

    void OpenLink(const QUrl& link) override { effects << "link " + link.toString(); }
    void PlaySound(const QUrl& file) override { effects << "sound " + QFileInfo(file.path()).baseName(); }
    void StopSound(const QUrl&) override {}
    void Vibrate(Haptic haptic) override
    {
        effects << (haptic == Haptic::Success ? "haptic success" : "haptic impact");
    }
    QString PicturesFolder() const override { return picturesFolder; }
};
