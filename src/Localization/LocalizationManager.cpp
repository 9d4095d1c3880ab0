/*
 * Fills a hash from one language file while the manager is being constructed, and answers each
 * lookup from it. The first manager claims the static instance; a further one loads nothing and
 * destroys itself on its first start. A lookup that fails raises DidMissKey and returns a fixed
 * text.
 */
#include "Localization/LocalizationManager.h"

#include "Foundation/Log.h"
#include "Localization/LocalizationData.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/ShippedFiles.h"
#include "Platform/Scene/Objects.h"

namespace {

constexpr auto kMissingTextString = "Localized text not found";

LocalizationData ReadShipped(const QString& fileName)
{
    // A missing file throws the same type as a broken one, so one catch in AndroidLoadFiles
    // handles both.
    const std::optional<QByteArray> json = ShippedFiles::Read("data/" + fileName);
    if (!json)
        throw std::runtime_error("there is no such file");
    return LocalizationData::Parse(*json);
}

} // namespace

LocalizationManager::LocalizationManager(QQuickItem* parent) : Component(parent)
{
    // The QPointer clears itself when its manager is destroyed, so one made after that can take
    // over.
    if (instance)
        return;
    instance = this;
    SetupLanguage();
}

void LocalizationManager::OnFirstStart()
{
    if (instance != this)
        Objects::Destroy(this);
}

QString LocalizationManager::LanguageCode(QLocale::Language language)
{
    const bool isTranslated = language == QLocale::Spanish || language == QLocale::French ||
                              language == QLocale::Italian || language == QLocale::Portuguese;
    return QLocale::languageToCode(isTranslated ? language : QLocale::English);
}

void LocalizationManager::SetupLanguage()
{
    // Spanish loads localizedText_es.json, while German, which is not on the list, loads
    // localizedText_en.json.
    LoadLocalizedText("localizedText_" + LanguageCode(Device::SystemLanguage()) + ".json");
}

void LocalizationManager::LoadLocalizedText(const QString& fileName)
{
    localizedText_.clear();
    AndroidLoadFiles(fileName);
    // Set after a failed read as well, so it tells that loading has ended, not that there are
    // texts.
    isReady = true;
}

void LocalizationManager::AndroidLoadFiles(const QString& fileName)
{
    try {
        // The whole file is parsed before the first insert, so a broken one adds nothing. If a key
        // comes twice, the later value wins.
        for (const LocalizationItem& item : ReadShipped(fileName).items)
            localizedText_.insert(item.key, item.value);
        Log::Debug("Data loaded, dictionary contains: " + std::to_string(localizedText_.size()) + " entries");
    } catch (const std::runtime_error& error) {
        Log::Error("The language file " + fileName.toStdString() + " can't be read: " + error.what() + '.');
    }
}

QString LocalizationManager::GetLocalizedValue(const QString& key) const
{
    if (const auto found = localizedText_.find(key); found != localizedText_.end())
        return *found;
    DidMissKey.Raise(key);
    return kMissingTextString;
}
