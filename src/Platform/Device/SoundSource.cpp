/*
 * Checks that a clip exists, then has the current device's machine play it, keeping its URL in
 * playing_ so that Stop can name it.
 */
#include "Platform/Device/SoundSource.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/ShippedFiles.h"
#include "Platform/Scene/Defect.h"

void SoundSource::Play(const QString& name)
{
    const QString file = ShippedFiles::Location("sounds/" + name + ".wav");
    // Comes before the enabled check, so a missing clip is reported even with sound off.
    if (!QFile::exists(file)) {
        Defect::Report(QString("Missing sound \"%1\"").arg(name));
    } else if (isEnabled_) {
        Stop();
        playing_ = "qrc" + file;
        Device::Current().Machine().PlaySound(playing_);
    }
}

void SoundSource::SetEnabled(bool enabled)
{
    isEnabled_ = enabled;
    if (!enabled)
        Stop();
}

void SoundSource::Stop()
{
    if (!playing_.isEmpty())
        Device::Current().Machine().StopSound(std::exchange(playing_, {}));
}
