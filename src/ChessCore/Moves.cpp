#include "ChessCore/Moves.h"

#include <functional>
#include <span>

namespace {

/// Stands in for a move while sorting, since the record is too large to swap about.
struct SortKey {
    int score;
    int index;
};

int Partition(std::span<SortKey> keys)
{
    const int pivotScore = keys.front().score;
    int i = 1;
    int j = static_cast<int>(keys.size()) - 1;
    while (i <= j) {
        while (i <= j && keys[i].score >= pivotScore)
            ++i;
        while (i <= j && keys[j].score < pivotScore)
            --j;
        if (i < j)
            std::swap(keys[i++], keys[j--]);
    }
    std::swap(keys.front(), keys[j]);
    return j;
}

// Not std::sort: the order in which this quicksort leaves equal scores decides which move the computer plays.
void Sort(std::span<SortKey> keys)
{
    while (keys.size() > 1) {
        const int pivot = Partition(keys);
        Sort(keys.first(pivot));
        keys = keys.subspan(pivot + 1);
    }
}

} // namespace

void Moves::SetLine(const Move& first, const Moves& rest)
{
    Clear();
    Add(first);
    moves_.insert(end(), rest.begin(), rest.end());
}

void Moves::RemoveIllegal(int first)
{
    moves_.erase(std::remove_if(begin() + first, end(), std::mem_fn(&Move::LeavesKingAttacked)), end());
}

void Moves::SortByScore()
{
    // Kept from call to call, so that sorting stays off the heap.
    thread_local std::vector<SortKey> keys;
    thread_local std::vector<Move> sorted;
    keys.resize(moves_.size());
    for (int index = 0; index < Count(); ++index)
        keys[index] = {moves_[index].Score, index};

    Sort(keys);

    sorted.reserve(moves_.capacity());
    for (const SortKey& key : keys)
        sorted.push_back(std::move(moves_[key.index]));
    moves_.swap(sorted);
    sorted.clear();
}
