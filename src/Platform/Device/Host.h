#pragma once

#include "Platform/Device/Keychain.h"

#include <QUrl>

enum class Haptic { MediumImpact, Success };

/// All that the game does to the machine outside its window and its data folder. Tests put their own in its place.
class Host : public Keychain {
public:
    virtual void OpenLink(const QUrl& link) = 0;
    virtual void PlaySound(const QUrl& file) = 0;
    virtual void StopSound(const QUrl& file) = 0;
    virtual void Vibrate(Haptic haptic) = 0;
    /// Where a shared picture is saved.
    virtual QString PicturesFolder() const = 0;
};
