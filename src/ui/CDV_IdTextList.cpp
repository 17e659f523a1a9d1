/*
 * Stores id, text and value entries that the list owns; pointers from GetEntry are borrowed and
 * end with ClearIdTextEntries.
 */
#include "ui/internal/CDV_IdTextList.h"

DV_IDTEXTENTRY* CDV_IdTextList::GetEntry(int64_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Entries[static_cast<size_t>(index)].get();
}

void InitIdTextEntry(DV_IDTEXTENTRY& entry, int64_t id, const char* text, int64_t value)
{
    entry.nId = id;
    // Null text becomes an empty string, so readers need no null check.
    entry.text = text ? text : "";
    entry.nValue = value;
}

void AppendIdTextEntry(CDV_IdTextList& list, std::unique_ptr<DV_IDTEXTENTRY> entry)
{
    if (entry)
        list.m_Entries.push_back(std::move(entry));
}

void ClearIdTextEntries(CDV_IdTextList& list)
{
    list.m_Entries.clear();
}
