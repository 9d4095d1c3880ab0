/*
 * Passes the game's requests on to the desktop through QtKeychain and Qt. Secrets are
 * asynchronous: a call starts a job of its own and answers from the job's finished signal. Sounds
 * are made on first use and kept by file in sounds_, so StopSound reaches the same object that
 * PlaySound started.
 */
#include "Platform/Device/DesktopHost.h"

#include "Foundation/Log.h"

#include <QAudioDevice>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>

namespace {

constexpr auto kKeychainService = "Krevelon";

Credential Outcome(const QKeychain::ReadPasswordJob& job)
{
    if (job.error() == QKeychain::NoError)
        return {Credential::Status::Found, job.textData()};
    // Only this error means that there is no secret. Others, such as a refused unlock, must stay
    // Unavailable, or a caller could take a stored secret for a lost one.
    if (job.error() == QKeychain::EntryNotFound)
        return {Credential::Status::Missing, {}};
    Log::Warning("The keychain can't be read: " + job.errorString().toStdString());
    return {Credential::Status::Unavailable, {}};
}

} // namespace

// A keychain job deletes itself when it has finished.

void DesktopHost::ReadSecret(const QString& name, std::function<void(Credential)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(kKeychainService);
    job->setKey(name);
    // With context_ as the receiver, the connection ends with this host, so done is not called
    // after that.
    QObject::connect(job, &QKeychain::Job::finished, &context_, [job, done = std::move(done)] { done(Outcome(*job)); });
    job->start();
}

void DesktopHost::WriteSecret(const QString& name, const QString& secret, std::function<void(bool)> done)
{
    auto* job = new QKeychain::WritePasswordJob(kKeychainService);
    job->setKey(name);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, &context_,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

void DesktopHost::OpenLink(const QUrl& link)
{
    if (!QDesktopServices::openUrl(link))
        Log::Warning("No browser would open " + link.toString().toStdString());
}

void DesktopHost::PlaySound(const QUrl& file)
{
    // The sound system is first touched here, so that it costs the start nothing.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    // A file not played before gets a null entry, which is filled through this reference.
    QSoundEffect*& sound = sounds_[file];
    if (!sound) {
        sound = new QSoundEffect(&context_);
        sound->setSource(file);
    }
    sound->play();
}

void DesktopHost::StopSound(const QUrl& file)
{
    // Unlike the [] operator, this adds no entry for a file that was never played.
    if (QSoundEffect* sound = sounds_.value(file))
        sound->stop();
}

QString DesktopHost::PicturesFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}
