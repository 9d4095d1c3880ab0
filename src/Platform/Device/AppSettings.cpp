/*
 * Loads the build's settings from JSON and checks them. Shipped reads the file and hands its bytes
 * to Parse, which walks one table that ties a key to a member and to the form its text must have.
 * The first failure throws, so a caller gets either a full set or a DeviceError.
 */
#include "Platform/Device/AppSettings.h"

#include "Platform/Device/DeviceError.h"
#include "Platform/Device/ShippedFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr auto kFile = "data/appSettings.json";

struct Form {
    const char* pattern;
    const char* description;
};

constexpr Form kLink{R"(^https?://\S+$)", "an http or https link"};
constexpr Form kServer{R"(^wss?://\S+$)", "a ws or wss address"};
constexpr Form kDomain{R"(^@[^@\s]+$)", "an at sign and a domain"};
constexpr Form kIdentifier{R"(^\S+$)", "a text without blanks"};

struct Field {
    const char* key;
    QString AppSettings::*member;
    Form form;
};

// Parse checks in this order, so with several wrong settings the error names the topmost. A new
// setting needs a row here as well as a member, or it stays empty.
constexpr Field kFields[] = {
    {"shareLink", &AppSettings::shareLink, kLink},
    {"storeLink", &AppSettings::storeLink, kLink},
    {"supportLink", &AppSettings::supportLink, kLink},
    {"privacyPolicyLink", &AppSettings::privacyPolicyLink, kLink},
    {"studioProfileLink", &AppSettings::studioProfileLink, kLink},
    {"productProfileLink", &AppSettings::productProfileLink, kLink},
    {"developerPageLink", &AppSettings::developerPageLink, kLink},
    {"otherAppLink", &AppSettings::otherAppLink, kLink},
    {"serverAddress", &AppSettings::serverAddress, kServer},
    {"emailDomain", &AppSettings::emailDomain, kDomain},
    {"adUnitId", &AppSettings::adUnitId, kIdentifier},
    {"pushAppId", &AppSettings::pushAppId, kIdentifier},
};

} // namespace

AppSettings AppSettings::Parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError)
        throw DeviceError(QString("%1: %2 at byte %3.").arg(kFile, error.errorString()).arg(error.offset));

    AppSettings settings;
    for (const auto& [key, member, form] : kFields) {
        // A key that is absent or holds no string becomes empty text, which no form accepts, since
        // each wants at least one character. JSON that is not an object fails this way at
        // shareLink.
        settings.*member = object[key].toString();
        if (!(settings.*member).contains(QRegularExpression(form.pattern)))
            throw DeviceError(QString("%1: \"%2\" must be %3.").arg(kFile, key, form.description));
    }
    return settings;
}

AppSettings AppSettings::Shipped()
{
    const auto json = ShippedFiles::Read(kFile);
    if (!json)
        throw DeviceError(QString("%1 is missing from this build.").arg(kFile));
    return Parse(*json);
}

QString AppSettings::SupportLink(QLocale::Language systemLanguage) const
{
    // No separator is added, so the setting must end just where the code belongs.
    return supportLink + (systemLanguage == QLocale::Spanish ? "es" : "en");
}
