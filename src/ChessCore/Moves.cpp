#include "ChessCore/Moves.h"

#include <functional>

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

// Not std::sort: the order in which this quicksort leaves equal scores decides which move the computer plays.
void Moves::SortByScore()
{
    Sort(0, Count() - 1);
}

void Moves::Sort(int lower, int upper)
{
    while (lower < upper) {
        const int pivot = Partition(lower, upper);
        Sort(lower, pivot - 1);
        lower = pivot + 1;
    }
}

int Moves::Partition(int lower, int upper)
{
    const int pivotScore = moves_[lower].Score;
    int i = lower + 1;
    int j = upper;
    while (i <= j) {
        while (i <= j && moves_[i].Score >= pivotScore)
            ++i;
        while (i <= j && moves_[j].Score < pivotScore)
            --j;
        if (i < j)
            std::swap(moves_[i++], moves_[j--]);
    }
    if (j != lower)
        std::swap(moves_[lower], moves_[j]);
    return j;
}
