/*
 * Counts uses per font name and raises a flag when the set of names changes, not when a count
 * merely moves. TakeChanged hands that flag to the owner and resets it.
 */
#include "document/CDV_FontUseCounter.h"

#include "foundation/CDV_String.h"

void CDV_FontUseCounter::Init()
{
    m_Counts.clear();
    m_bChanged = 0;
}

void CDV_FontUseCounter::Clear()
{
    if (!m_Counts.empty())
        m_bChanged = 1;
    m_Counts.clear();
}

int64_t CDV_FontUseCounter::AddFont(const CDV_String* fontName)
{
    if (!fontName)
        return -1;
    // try_emplace leaves an existing count alone, so one lookup serves both cases: adding a name
    // twice answers 1, then 2, and only the first raises the flag.
    auto [it, inserted] = m_Counts.try_emplace(std::string(fontName->GetBuffer(), fontName->GetLength()), 0);
    if (inserted)
    {
        it->second = 1;
        m_bChanged = 1;
        return 1;
    }
    return ++it->second;
}

int64_t CDV_FontUseCounter::RemoveFont(const CDV_String* fontName)
{
    if (!fontName)
        return -1;
    auto it = m_Counts.find(std::string(fontName->GetBuffer(), fontName->GetLength()));
    if (it == m_Counts.end())
        return -1;
    // The name stays in the map here, so the flag is not touched.
    if (it->second > 1)
        return --it->second;
    m_Counts.erase(it);
    m_bChanged = 1;
    return 0;
}

bool CDV_FontUseCounter::TakeChanged()
{
    const bool changed = m_bChanged != 0;
    m_bChanged = 0;
    return changed;
}

void MergeFontCounts(CDV_FontUseMap& target, const CDV_FontUseCounter* counter)
{
    if (!counter)
        return;
    for (const auto& [name, count] : counter->m_Counts)
        target[name] += count;
}
