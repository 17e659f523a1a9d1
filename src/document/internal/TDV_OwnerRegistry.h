// A process-wide list of objects kept one per owner (a workspace, a test): pen-set lists and
// line-style lists are made, found and destroyed by the owner they were made for.
#pragma once

#include <cstddef>
#include <vector>

// T has a constructor from the owner and the public field m_pOwner.
template <typename T>
class TDV_OwnerRegistry
{
public:
    TDV_OwnerRegistry() = default;
    TDV_OwnerRegistry(const TDV_OwnerRegistry&) = delete;
    TDV_OwnerRegistry& operator=(const TDV_OwnerRegistry&) = delete;
    ~TDV_OwnerRegistry() { DestroyAll(); }

    // The one registry of the process for T.
    static TDV_OwnerRegistry& Global()
    {
        static TDV_OwnerRegistry registry;
        return registry;
    }

    // A new object for the owner; null when the owner has one already.
    T* Create(const void* owner)
    {
        if (Find(owner))
            return nullptr;
        T* item = new T(owner);
        m_items.push_back(item);
        return item;
    }

    // The owner's object, or null.
    T* Find(const void* owner) const
    {
        for (T* item : m_items)
            if (item->m_pOwner == owner)
                return item;
        return nullptr;
    }

    // Deletes the owner's object; false when it has none.
    bool Destroy(const void* owner)
    {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i]->m_pOwner == owner) {
                delete m_items[i];
                m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void DestroyAll()
    {
        for (T* item : m_items)
            delete item;
        m_items.clear();
    }

private:
    std::vector<T*> m_items;
};
