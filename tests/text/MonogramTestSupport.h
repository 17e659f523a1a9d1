// Monogram designs made by the tests: rectangles named by layout codes in a group, and a library
// entry that hands the group out.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "text/CDV_VrimMonogram.h"

namespace vrimtest {

// A rectangle in internal units (96 to the inch) named so, stroked only or filled only.
inline CDV_VrimObject* NamedRect(const char* name, double l, double t, double r, double b, bool strokeOnly = false)
{
    CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
    s->GetOwnPathList().AddRectangle(CDV_Box2d{l, t, r, b});
    s->RecomputeBoundsFromPaths();
    s->SetName(name);
    s->SetStrokeType(strokeOnly ? 1 : 0);
    s->SetFillType(strokeOnly ? 0 : 1);
    if (strokeOnly)
        s->SetStrokeWidth(0.02);
    return s;
}

// A design group of the rectangles.
inline CDV_VrimObjectGroup* Design(const std::vector<CDV_VrimObject*>& parts)
{
    auto* group = new CDV_VrimObjectGroup;
    for (CDV_VrimObject* part : parts)
        group->AddChild(part);
    group->RefreshBounds();
    return group;
}

class FakeMonogramEntry : public CDV_VrimMonogramSource
{
public:
    FakeMonogramEntry(int kind, std::string name, CDV_VrimObject* design, int64_t slots = 0)
        : m_nKind(kind), m_strName(std::move(name)), m_pDesign(design), m_nSlots(slots)
    {
    }
    int GetEntryKind() const override { return m_nKind; }
    CDV_String GetEntryName() const override { return CDV_String(m_strName.c_str()); }
    CDV_VrimObject* GetDesign(void* context) override
    {
        m_pLastContext = context;
        return m_pDesign.get();
    }
    int64_t GetLetterSlotCount(void*) override { return m_nSlots; }
    bool DrawThumbnail(CDV_DrawContext&, const DV_RECT&) override
    {
        ++m_nThumbnails;
        return true;
    }

    int m_nKind;
    std::string m_strName;
    std::unique_ptr<CDV_VrimObject> m_pDesign;
    int64_t m_nSlots;
    void* m_pLastContext = nullptr;
    int m_nThumbnails = 0;
};

// A folder of entries (not owned).
class FakeMonogramFolder : public CDV_VrimMonogramFolder
{
public:
    FakeMonogramFolder(std::string name, std::vector<CDV_VrimMonogramSource*> entries)
        : m_strName(std::move(name)), m_vEntries(std::move(entries))
    {
    }
    CDV_String GetFolderName() const override { return CDV_String(m_strName.c_str()); }
    int64_t GetEntryCount() override { return static_cast<int64_t>(m_vEntries.size()); }
    CDV_VrimMonogramSource* GetEntry(int64_t index) override
    {
        return index >= 0 && index < GetEntryCount() ? m_vEntries[static_cast<size_t>(index)] : nullptr;
    }

    std::string m_strName;
    std::vector<CDV_VrimMonogramSource*> m_vEntries;
};

}  // namespace vrimtest
