/*
 * Converts between level records and JSON text that holds one "items" array. Parse throws when the
 * text has the wrong shape, and ReadShipped wraps it, turning a RecordError into a log line and an
 * empty list.
 */
#include "Puzzles/Levels/LevelFile.h"

#include "Foundation/Log.h"
#include "Platform/Device/ShippedFiles.h"
#include "PlayerInfo/Storage/StoredForm.h"

namespace LevelFile {

std::vector<LevelOnline> Parse(const QByteArray& text)
{
    Dictionary root;
    try {
        root = Dictionary::parse(text.toStdString());
    } catch (const Dictionary::exception&) {
        throw RecordError("not JSON");
    }
    // The order matters: "items" is looked up only once the root is known to be an object that has
    // it.
    if (!root.is_object() || !root.contains("items") || !root["items"].is_array())
        throw RecordError("no list of items");
    std::vector<LevelOnline> levels;
    // An exception from one item discards the levels read before it.
    for (const Dictionary& item : root["items"])
        levels.push_back(StoredForm::Read<LevelOnline>(item));
    return levels;
}

std::vector<LevelOnline> ReadShipped(const QString& name)
{
    const std::optional<QByteArray> text = ShippedFiles::Read("data/" + name);
    if (!text) {
        Log::Error("The level list " + name.toStdString() + " is missing.");
        return {};
    }
    try {
        return Parse(*text);
    } catch (const RecordError& error) {
        Log::Error("The level list " + name.toStdString() + " can't be read: " + error.what());
        return {};
    }
}

QByteArray Write(const std::vector<LevelOnline>& levels)
{
    // Made an array at once, so that no levels are written as [] and not as null, which Parse
    // rejects.
    Dictionary items = Dictionary::array();
    for (const LevelOnline& level : levels)
        items.push_back(level.ToDictionary());
    return QByteArray::fromStdString(Dictionary{{"items", items}}.dump());
}

} // namespace LevelFile
