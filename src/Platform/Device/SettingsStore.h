#pragma once

#include "Foundation/Event.h"
#include "Platform/Device/SettingsFile.h"

#include <QTimer>

#include <functional>

/// Typed values by key, kept across runs; for the main thread. A write that has returned survives a kill. One that
/// failed is logged, reads back all the same, and is tried again until it succeeds.
class SettingsStore {
public:
    /// A damaged file is moved aside, and the store starts empty. Throws a DeviceError when the file may be sound
    /// but can't be used, as on a failing disk: starting afresh would look like a lost profile.
    explicit SettingsStore(const QString& path);
    ~SettingsStore();

    bool HasKey(const QString& key) const { return values_.contains(key); }
    /// The value whatever its type; invalid when there is none.
    QVariant Find(const QString& key) const { return values_.value(key); }

    // A value of another type reads as missing.
    QString GetString(const QString& key, const QString& missing = {}) const { return Get(key, missing); }
    int GetInt(const QString& key, int missing = 0) const { return Get(key, missing); }
    bool GetBool(const QString& key, bool missing = false) const { return Get(key, missing); }

    /// The value must be one of the three types below.
    void Set(const QString& key, const QVariant& value);
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetBool(const QString& key, bool value) { Set(key, value); }

    /// Stores all that `writes` sets, or none of it: after a kill, or when it throws. Groups may nest.
    void AllOrNothing(const std::function<void()>& writes);

    /// Whether the file was damaged at the start, and moved aside for an empty one.
    bool WasMovedAside() const { return wasMovedAside_; }
    /// Raised with false when saving starts to fail, and with true when it works again.
    Event<bool> DidChangeSaving;

private:
    template <typename T>
    T Get(const QString& key, const T& missing) const
    {
        const QVariant value = Find(key);
        return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : missing;
    }

    void Save();

    QString path_;
    SettingsFile file_;
    QVariantHash values_;
    QVariantHash unsaved_;
    int openGroups_ = 0;
    QTimer retry_;
    bool wasMovedAside_ = false;
};
