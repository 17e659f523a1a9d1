/*
 * Keeps line styles in a mutex-guarded map until a walk over an object tree hands them to the
 * global registry. Each record is keyed by its own address, so the pointer an object carries is
 * enough to look it up. Creating, testing and taking each lock the store for themselves, so none
 * of them may be called with the mutex already held.
 */
#include "document/CDV_VrimPendingLineStyles.h"

#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

struct PendingStore
{
    std::mutex m_mutex;
    std::unordered_map<const CDV_VrimLineStyle*, std::unique_ptr<CDV_VrimLineStyle>> m_records;
};

PendingStore& Store()
{
    static PendingStore* store = new PendingStore();   // outlives every object that points in
    return *store;
}

std::unique_ptr<CDV_VrimLineStyle> TakePending(const CDV_VrimLineStyle* style)
{
    PendingStore& store = Store();
    std::lock_guard<std::mutex> lock(store.m_mutex);
    const auto found = store.m_records.find(style);
    if (found == store.m_records.end())
        return nullptr;
    std::unique_ptr<CDV_VrimLineStyle> record = std::move(found->second);
    store.m_records.erase(found);
    return record;
}

int RegisterTree(CDV_VrimObject* object, CDV_VrimLineStyleList& registry)
{
    int added = 0;
    CDV_VrimLineStyle* style = object->GetCustomStroke();
    if (style && IsPendingLineStyle(style))
    {
        // An equal registry style wins and the pending record stays in the store, because other
        // objects may still point at it.
        if (CDV_VrimLineStyle* equal = registry.FindEqual(*style))
            object->SetCustomStroke(equal, false);
        else if (std::unique_ptr<CDV_VrimLineStyle> record = TakePending(style))
            added += registry.Add(record.release()) ? 1 : 0;
    }
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        if (CDV_VrimObject* child = object->GetChild(i))
            added += RegisterTree(child, registry);
    return added;
}

}   // namespace

CDV_VrimLineStyle* CreatePendingLineStyle(const CDV_VrimLineStyle& style)
{
    auto record = std::make_unique<CDV_VrimLineStyle>(style);
    CDV_VrimLineStyle* raw = record.get();
    PendingStore& store = Store();
    std::lock_guard<std::mutex> lock(store.m_mutex);
    store.m_records.emplace(raw, std::move(record));
    return raw;
}

bool IsPendingLineStyle(const CDV_VrimLineStyle* style)
{
    PendingStore& store = Store();
    std::lock_guard<std::mutex> lock(store.m_mutex);
    return store.m_records.count(style) != 0;
}

int RegisterPendingLineStyles(CDV_VrimObject* root)
{
    CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr);
    if (!root || !registry)
        return 0;
    return RegisterTree(root, *registry);
}
