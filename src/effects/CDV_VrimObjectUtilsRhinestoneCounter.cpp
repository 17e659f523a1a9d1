/*
 * Keeps stone counts nested by colour key and then by diameter; the colour overload and
 * MergeStoneCounts both go through the key overload, where += starts a missing entry from 0.
 */
#include "effects/CDV_VrimObjectUtilsRhinestoneCounter.h"

#include "foundation/CDV_Color.h"
#include "foundation/CDV_NumberText.h"

void AddStoneCount(CDV_VrimStoneCountTable& table, const CDV_Color& colour, double diameterMm, int64_t count)
{
    CDV_Color copy(colour);
    AddStoneCount(table, copy.ToARGB(), diameterMm, count);
}

void AddStoneCount(CDV_VrimStoneCountTable& table, uint32_t colourKey, double diameterMm, int64_t count)
{
    // Diameters match by exact double value: 3.2 and 3.201 are two entries, though both read "3.20
    // mm".
    table[colourKey][diameterMm] += count;
}

void MergeStoneCounts(CDV_VrimStoneCountTable& into, const CDV_VrimStoneCountTable& from)
{
    for (const auto& [colour, sizes] : from)
        for (const auto& [diameter, count] : sizes)
            AddStoneCount(into, colour, diameter, count);
}

int64_t TotalStoneCount(const CDV_VrimStoneCountTable& table)
{
    int64_t total = 0;
    for (const auto& entry : table)
        for (const auto& size : entry.second)
            total += size.second;
    return total;
}

std::string StoneColourText(uint32_t colourKey)
{
    // The lowest byte is red: 0xFF332211 gives "11 22 33".
    return FormatCLocale("%02X %02X %02X", colourKey & 0xFFu, (colourKey >> 8) & 0xFFu, (colourKey >> 16) & 0xFFu);
}

std::string StoneDiameterText(double diameterMm)
{
    return FormatCLocale("%.2f mm", diameterMm);
}
