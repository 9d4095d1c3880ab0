/*
 * Turns the JSON of a language file into key and value pairs in the file's order, all or nothing:
 * the first fault throws and no partial list comes back.
 */
#include "Localization/LocalizationData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

LocalizationData LocalizationData::Parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(error.errorString().toStdString() + " at byte " + std::to_string(error.offset));
    // A root that is no object has no "items" either, so it is refused here too.
    if (!document["items"].isArray())
        throw std::runtime_error("it has no list of \"items\"");

    LocalizationData data;
    for (const QJsonValue item : document["items"].toArray()) {
        // Items are counted from 1 in the message: after two good ones, a faulty third is "item
        // 3".
        if (!item["key"].isString() || !item["value"].isString())
            throw std::runtime_error("item " + std::to_string(data.items.size() + 1) + " lacks its key or its value");
        data.items.append({item["key"].toString(), item["value"].toString()});
    }
    return data;
}
