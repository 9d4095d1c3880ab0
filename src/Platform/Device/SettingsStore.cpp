/*
 * Serves reads from values_ and writes changes through to the SQLite file. Set puts a changed
 * value in both maps, so unsaved_ holds just what the file still lacks. Save empties unsaved_ only
 * on success, which leaves a failed write for the timer or the next Set to try again.
 */
#include "Platform/Device/SettingsStore.h"

#include "Foundation/Log.h"
#include "Platform/Device/DeviceError.h"
#include "Platform/Device/Files.h"

#include <QFile>
#include <QScopedValueRollback>

namespace {

constexpr std::chrono::seconds kRetryInterval(1);

} // namespace

SettingsStore::SettingsStore(const QString& path) : path_(path), file_(path)
{
    QSqlError error = file_.Open(values_);
    if (error.isValid() && SettingsFile::IsDamage(error) && QFile::exists(path)) {
        file_.Close();
        Files::MoveAside(path, error.databaseText(), {"-wal"});
        wasMovedAside_ = true;
        error = file_.Open(values_);
    }
    if (error.isValid())
        throw DeviceError(QString("%1 can't be opened: %2.").arg(path, error.text()), "storage_unusableMessage");

    retry_.setInterval(kRetryInterval);
    retry_.callOnTimeout([this] { Save(); });
}

SettingsStore::~SettingsStore()
{
    Save();
    if (!unsaved_.isEmpty())
        Log::Error(QString("The latest changes could not be saved to %1.").arg(path_).toStdString());
}

void SettingsStore::AllOrNothing(const std::function<void()>& writes)
{
    {
        QScopedValueRollback values(values_);
        QScopedValueRollback unsaved(unsaved_);
        const QScopedValueRollback group(openGroups_, openGroups_ + 1);
        writes();
        values.commit();
        unsaved.commit();
    }
    // Must come after the block has lowered openGroups_, or Save would return at once. With two
    // nested groups the count goes 2, 1, 0, and the outer one writes.
    Save();
}

void SettingsStore::Set(const QString& key, const QVariant& value)
{
    // QVariant finds the int 1 equal to the bool true, but Get tells them apart, so a change of
    // type alone counts too.
    if (const QVariant old = Find(key); old.typeId() != value.typeId() || old != value) {
        values_.insert(key, value);
        unsaved_.insert(key, value);
    }
    Save();
}

void SettingsStore::Save()
{
    if (openGroups_ > 0 || unsaved_.isEmpty())
        return;
    const QSqlError error = file_.Write(unsaved_);
    // The running timer doubles as the mark of an earlier failure, so an outage is logged and
    // raised once, not at each retry.
    const bool failedBefore = retry_.isActive();
    if (!error.isValid()) {
        unsaved_.clear();
        retry_.stop();
        if (failedBefore) {
            Log::Info(QString("Saving to %1 works again.").arg(path_).toStdString());
            DidChangeSaving.Raise(true);
        }
    } else if (!failedBefore) {
        Log::Error(QString("Can't save to %1: %2. Trying again.").arg(path_, error.databaseText()).toStdString());
        retry_.start();
        DidChangeSaving.Raise(false);
    }
}
