#pragma once

#include "Platform/Device/Host.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

/// The real desktop: its keychain, browser and loudspeaker.
class DesktopHost : public Host {
public:
    void ReadSecret(const QString& name, std::function<void(Credential)> done) override;
    void WriteSecret(const QString& name, const QString& secret, std::function<void(bool)> done) override;
    void OpenLink(const QUrl& link) override;
    void PlaySound(const QUrl& file) override;
    void StopSound(const QUrl& file) override;
    void Vibrate(Haptic) override {} // a desktop has nothing to shake
    QString PicturesFolder() const override;

private:
    /// Owns the sounds, and ends the keychain's callbacks.
    QObject context_;
    QHash<QUrl, QSoundEffect*> sounds_;
};
