#pragma once

#include <QLocale>
#include <QString>

/// What differs from one publisher's build to another's: assets/data/appSettings.json.
struct AppSettings {
    QString shareLink;
    QString storeLink;
    QString supportLink; ///< a language code is appended
    QString privacyPolicyLink;
    QString studioProfileLink;
    QString productProfileLink;
    QString developerPageLink;
    QString otherAppLink;
    QString serverAddress;
    QString emailDomain; ///< with its at sign
    QString adUnitId;
    QString pushAppId;

    /// Throws a DeviceError that names the setting which is missing or wrong.
    static AppSettings Parse(const QByteArray& json);
    static AppSettings Shipped();

    /// The support page in Spanish for a Spanish system, else in English: the page has only those two.
    QString SupportLink(QLocale::Language systemLanguage) const;
};
