#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Text/Format.h"
#include "Wire/Dictionary.h"

#include <QHash>
#include <QLocale>

/// The texts of the device's language, by key. The table is read when the manager is created, so it is there before
/// any component first starts, and it stays the same for the whole run.
class LocalizationManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<LocalizationManager> instance;

    /// Raised with each key that was asked for in vain.
    static inline Event<QString> DidMissKey;

    explicit LocalizationManager(QQuickItem* parent = nullptr);

    /// "es", "fr", "it" or "pt", and "en" for every other language.
    static QString LanguageCode(QLocale::Language language);

    /// "Localized text not found" for a key that the language lacks: no other language stands in.
    QString GetLocalizedValue(const QString& key) const;

    /// A file that is missing or broken is logged and gives an empty table, so that start-up goes on.
    void LoadLocalizedText(const QString& fileName);

    bool isReady = false;

    // The payloads of the four notifications to an opponent, in every language, for the receiver's push identifier.
    // The sender's name goes in as typed.
    static Dictionary GetNotificationDict(const QString& username, const QString& token);
    static Dictionary GetNotificationEndGameDict(const QString& username, const QString& token);
    static Dictionary GetNotificationFriendDict(const QString& username, const QString& token);
    static Dictionary GetNotificationRematchDict(const QString& username, const QString& token);

private:
    void OnFirstStart() override;
    void SetupLanguage();
    /// Adds the entries of a shipped language file to the table.
    void AndroidLoadFiles(const QString& fileName);

    QHash<QString, QString> localizedText_;
};

/// The text of a key. With arguments, they fill its placeholders; without, those are left for a later Format.
template <typename... Arguments>
QString Localized(const QString& key, const Arguments&... arguments)
{
    const QString text = LocalizationManager::instance->GetLocalizedValue(key);
    return sizeof...(arguments) == 0 ? text : Format(text, arguments...);
}
