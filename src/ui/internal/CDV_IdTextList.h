// Lists of (id, text, value) entries: the small records that drop lists, menus and file readers
// keep as plain tables. The list owns its entries.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_String.h"

struct DV_IDTEXTENTRY
{
    int64_t nId = 0;
    CDV_String text;
    int64_t nValue = 0;
};

class CDV_IdTextList
{
public:
    // The entry at a zero-based index, or null out of range.
    DV_IDTEXTENTRY* GetEntry(int64_t index) const;
    int64_t GetCount() const { return static_cast<int64_t>(m_Entries.size()); }

    std::vector<std::unique_ptr<DV_IDTEXTENTRY>> m_Entries;
};

// Stores the id, a copy of the text (null: empty) and the value.
void InitIdTextEntry(DV_IDTEXTENTRY& entry, int64_t id, const char* text, int64_t value);
// Appends an entry, taking it over; a null entry is ignored.
void AppendIdTextEntry(CDV_IdTextList& list, std::unique_ptr<DV_IDTEXTENTRY> entry);
// Deletes every entry and empties the list.
void ClearIdTextEntries(CDV_IdTextList& list);
