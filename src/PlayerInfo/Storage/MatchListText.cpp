#include "PlayerInfo/Storage/MatchListText.h"

#include "PlayerInfo/Storage/StoredForm.h"

namespace {

bool Holds(const std::optional<GameMatch>& written, const GameMatchPtr& match)
{
    return match ? written == *match : !written;
}

} // namespace

QString MatchListText::Of(const OrderedMap<GameMatchPtr>& matches)
{
    std::vector<Written> written;
    written.reserve(static_cast<std::size_t>(matches.Count()));
    qsizetype length = 0;
    for (const auto& entry : matches) {
        // Matches are shared and changed in place: only a copy of what was encoded tells whether it still holds.
        const auto same = std::ranges::find_if(written_, [&](const Written& earlier) {
            return earlier.key == entry.Key && Holds(earlier.match, entry.Value);
        });
        if (same != written_.end()) {
            written.push_back(std::move(*same));
            written_.erase(same);
        } else {
            written.push_back({entry.Key, entry.Value ? std::optional(*entry.Value) : std::nullopt,
                               QString::fromStdString(StoredForm::Write(entry).dump())});
        }
        length += written.back().text.size() + 1;
    }
    written_ = std::move(written);

    // {"Items":[...]}, as the dump of the whole list would be.
    QString text;
    text.reserve(length + 12);
    text += R"({"Items":[)";
    for (const Written& match : written_) {
        if (&match != &written_.front())
            text += ',';
        text += match.text;
    }
    text += "]}";
    return text;
}
