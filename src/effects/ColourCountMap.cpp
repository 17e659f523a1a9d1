/*
 * Tallies how often each packed colour occurs and adds up tallies key by key.
 */
#include "effects/internal/ColourCountMap.h"

#include "effects/CDV_VrimObjectUtilsColorCounter.h"
#include "foundation/CDV_Color.h"

void ColourCountMap::Add(const CDV_Color& colour)
{
    // A colour seen first starts from the zero that operator[] inserts.
    ++(*this)[PackCountedColor(colour)];
}

void ColourCountMap::Merge(const ColourCountMap* other)
{
    if (other == nullptr)
        return;
    for (const auto& [key, count] : *other)
        (*this)[key] += count;
}

int64_t ColourCountMap::CountOf(uint64_t key) const
{
    const auto at = find(key);
    // Looking up with find adds no entry.
    return at == end() ? 0 : at->second;
}
