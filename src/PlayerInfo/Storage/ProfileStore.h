#pragma once

#include "Platform/Device/SettingsStore.h"
#include "PlayerInfo/PlayerData.h"

/// Keeps a PlayerData in the settings store, one key for each field.
class ProfileStore {
public:
    /// Loads the profile into `data`, or on the first launch writes that as it is.
    ProfileStore(SettingsStore& settings, PlayerData& data);
    ~ProfileStore();

    /// Writes the keys of these fields of the profile: all of them or, after a kill, none.
    template <typename... Fields>
    void Save(const Fields&... fields)
    {
        Together([&] { (SaveField(&fields), ...); });
    }

    template <typename Field>
    void Set(Field& field, std::type_identity_t<Field> value)
    {
        field = std::move(value);
        Save(field);
    }

    /// Copies the stored text of a field that holds what can't be used, beside its key, before it is replaced.
    template <typename Field>
    void KeepAside(const Field& field, const std::string& fault)
    {
        KeepAsideField(&field, fault);
    }

    /// The same for everything that `changes` saves.
    void Together(const std::function<void()>& changes) { settings_.AllOrNothing(changes); }

    /// Whether loading found a value, or an item of one, that it could not read, and had not found before.
    bool HasNewDamage() const { return hasNewDamage_; }

private:
    struct Key;
    struct Copy {
        QString name;
        bool isNew;
    };

    static std::vector<Key> KeysOf(PlayerData& data);
    void LoadPlayerData();
    void SavePlayerData();
    void SaveField(const void* field);
    void KeepAsideField(const void* field, const std::string& fault);
    Copy KeepCopy(const QString& name, const QVariant& stored);
    void KeepDamaged(const QString& name, const QVariant& stored, const char* fault, const char* outcome);

    SettingsStore& settings_;
    std::vector<Key> keys_;
    bool hasNewDamage_ = false;
};
