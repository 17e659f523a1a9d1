#include "import/svg/internal/CDV_SvgIdTable.h"

#include <functional>
#include <string>

uint32_t SvgIdTable::Hash(std::string_view id)
{
    const size_t h = std::hash<std::string_view>()(id);
    return static_cast<uint32_t>(h ^ (h >> 32));
}

size_t SvgIdTable::Probe(std::string_view id, uint32_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.entry == 0 || (slot.hash == hash && m_entries[slot.entry - 1].first == id))
            return i;
    }
}

CDV_SvgIdEntry* SvgIdTable::Find(std::string_view id) const
{
    if (m_slots.empty())
        return nullptr;
    const Slot& slot = m_slots[Probe(id, Hash(id))];
    return slot.entry == 0 ? nullptr : const_cast<CDV_SvgIdEntry*>(&m_entries[slot.entry - 1]);
}

CDV_SvgIdEntry* SvgIdTable::Intern(std::string_view id)
{
    // At most half the slots are taken, so every probe ends at an empty slot soon.
    if ((m_entries.size() + 1) * 2 > m_slots.size())
        Grow();
    const uint32_t hash = Hash(id);
    Slot& slot = m_slots[Probe(id, hash)];
    if (slot.entry == 0) {
        m_entries.emplace_back(std::string(id), nullptr);
        slot.hash = hash;
        slot.entry = static_cast<uint32_t>(m_entries.size());
    }
    return &m_entries[slot.entry - 1];
}

void SvgIdTable::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.entry == 0)
            continue;
        size_t i = slot.hash & mask;
        while (m_slots[i].entry != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}
