// Shared pieces of the selection tests: the page selection installed in the hooks for a test's
// lifetime, a fixture of one page, objects of given bounds, and the check that the list and the
// selected flags agree.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"

namespace vrimseltest {

// Installs the page selection (and empty selection services) and restores every registry after.
class ScopedSelectionHooks
{
public:
    ScopedSelectionHooks()
        : m_document(GetDocumentHooks()), m_object(GetObjectHooks()), m_services(GetSelectionServices())
    {
        GetSelectionServices() = CDV_VrimSelectionServices();
        InstallSelectionHooks();
    }
    ~ScopedSelectionHooks()
    {
        GetDocumentHooks() = m_document;
        GetObjectHooks() = m_object;
        GetSelectionServices() = m_services;
    }
    ScopedSelectionHooks(const ScopedSelectionHooks&) = delete;
    ScopedSelectionHooks& operator=(const ScopedSelectionHooks&) = delete;

private:
    CDV_VrimDocumentHooks m_document;
    CDV_VrimObjectHooks m_object;
    CDV_VrimSelectionServices m_services;
};

// A rectangle shape at (left, top) of the size, in inches.
inline CDV_VrimObject* NewRect(double left, double top, double w, double h)
{
    CDV_VrimObject* o = new CDV_VrimObject();
    o->m_nKind = kVrimKindShape;
    const double k = g_dUnitsPerInch;
    o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + w) * k, (top + h) * k});
    return o;
}

// A page whose selection the hooks make, for the tests of one page's selection.
class PageSelectionTest : public ::testing::Test
{
protected:
    ScopedSelectionHooks m_hooks;
    CDV_VrimPage m_page{nullptr};
    CDV_VrimSelection& Sel() { return *m_page.GetSelection(); }
    // Adds the object to the page.
    CDV_VrimObject* Add(CDV_VrimObject* o)
    {
        m_page.AddObject(o, 0, nullptr);
        return o;
    }
    // Adds a rectangle to the page and selects it.
    CDV_VrimObject* Rect(double l, double t, double w, double h)
    {
        CDV_VrimObject* o = NewRect(l, t, w, h);
        m_page.AddObject(o, 0, nullptr);
        Sel().AddObject(o, false, false);
        return o;
    }
};

inline CDV_VrimObjectGroup* NewGroup(std::vector<CDV_VrimObject*> children)
{
    CDV_VrimObjectGroup* g = new CDV_VrimObjectGroup();
    for (CDV_VrimObject* c : children)
        g->AddChild(c);
    return g;
}

// A folder (kind 16) holding the children.
inline CDV_VrimObject* NewFolder(std::vector<CDV_VrimObject*> children)
{
    CDV_VrimObjectGroup_Base* f = new CDV_VrimObjectGroup_Base();
    f->m_nKind = kVrimKindFolder;
    for (CDV_VrimObject* c : children)
        f->AddChild(c);
    return f;
}

// Whether the object or one of its ancestors is listed.
inline bool ListedThroughTree(const CDV_VrimSelection& s, CDV_VrimObject* o)
{
    for (CDV_VrimObject* a = o; a; a = a->GetParent())
        if (s.Contains(a))
            return true;
    return false;
}

// Every object of the tree has its selected flag set exactly when it or an ancestor is listed,
// every listed object is in the tree, and no object is listed twice or below a listed object.
inline std::string CheckListAndFlags(CDV_VrimPage& page)
{
    const CDV_VrimSelection& s = *page.GetSelection();
    std::string problems;
    std::vector<CDV_VrimObject*> all;
    std::vector<CDV_VrimObject*> stack(page.GetRoot()->m_vecChildren.begin(), page.GetRoot()->m_vecChildren.end());
    while (!stack.empty()) {
        CDV_VrimObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        stack.insert(stack.end(), o->m_vecChildren.begin(), o->m_vecChildren.end());
    }
    for (CDV_VrimObject* o : all)
        if ((o->m_bSelected != 0) != ListedThroughTree(s, o))
            problems += "flag of object " + std::to_string(o->m_nId) + " disagrees; ";
    for (CDV_VrimObject* o : s.GetObjects()) {
        if (std::find(all.begin(), all.end(), o) == all.end())
            problems += "listed object " + std::to_string(o->m_nId) + " is not on the page; ";
        if (std::count(s.GetObjects().begin(), s.GetObjects().end(), o) != 1)
            problems += "object " + std::to_string(o->m_nId) + " listed twice; ";
        if (o->GetParent() && ListedThroughTree(s, o->GetParent()))
            problems += "object " + std::to_string(o->m_nId) + " listed below a listed object; ";
    }
    return problems;
}

}  // namespace vrimseltest
