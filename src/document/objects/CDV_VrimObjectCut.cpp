// Object cut action, tool and cut output: the weld flag and tool number, the test that flags
// objects outside the cuttable area, the subpaths an object's cut consists of, and the object
// that stands for it in an output (a substitute, cropped copy, weld result or dash object).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectNames.h"
#include "document/objects/CDV_VrimObjectOutput.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Copies the selection flag and the tree-order number into the substitute and answers it.
CDV_VrimObject* CutHandOver(const CDV_VrimObject* from, CDV_VrimObject* to)
{
    // Refreshed each time a substitute is answered, so it follows later changes of the original's
    // selection and order.
    to->m_bSelected = from->m_bSelected;
    to->m_nOrder = from->m_nOrder;
    return to;
}

// A coordinate truncated towards zero to a whole number.
double CutTruncate(double v)
{
    if (!std::isfinite(v))
        return v;
    return std::trunc(v);
}

// The position in this table is the action number and the word is what project files hold, so
// entries must not be moved or respelled. "score" is 2 and "none" is 9.
const char* const kCutActionNames[] = {"cut",     "draw",       "score",    "printcut_cut", "printcut_print",
                                       "colorlayerkey_cut", "flexcut", "flexcutvzk", "creasing", "none"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Words of the project files

const char* GetCutActionName(int action)
{
    if (action < 0 || action >= static_cast<int>(std::size(kCutActionNames)))
        return nullptr;
    return kCutActionNames[action];
}

// The comparison is exact, including case; null and unknown words give -1.
int ParseCutActionName(const char* word)
{
    if (!word)
        return -1;
    for (int i = 0; i < static_cast<int>(std::size(kCutActionNames)); ++i)
        if (std::strcmp(word, kCutActionNames[i]) == 0)
            return i;
    // A second word for action 7. GetCutActionName answers "flexcutvzk" for it, so a parsed
    // "flexcutgcc" does not come back as the same word.
    if (std::strcmp(word, "flexcutgcc") == 0)
        return 7;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Weld flag and tool

int CDV_VrimObject::GetWeld(uint8_t& out)
{
    out = m_bWeld;
    return 0;
}

void CDV_VrimObject::SetWeld(uint8_t weld)
{
    // The global change count moves only on a real change, so setting the same value again does
    // not count as an edit.
    if (weld != m_bWeld) {
        m_bWeld = weld;
        ++g_nChangeCount;
    }
}

int CDV_VrimObject::GetTool(int64_t& out)
{
    out = m_nTool;
    return 0;
}

void CDV_VrimObject::SetTool(int64_t tool)
{
    // Clamped before the comparison, so SetTool(-1) on an object with tool 0 changes nothing.
    if (tool < 0)
        tool = 0;
    if (tool != m_nTool) {
        m_nTool = tool;
        ++g_nChangeCount;
    }
}

// ---------------------------------------------------------------------------------------------
// Cuttable area

bool CDV_VrimObject::FlagIfOutsideArea(std::vector<CDV_VrimObject*>& outside, double left, double right, double top,
                                       double bottom)
{
    // A welded object is not judged by itself, and its flag and stored extent stay as they were.
    if (m_bWeld)
        return false;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    int64_t count = 0;
    const CDV_VrimPathList& list = GetOwnPathList();
    for (const CDV_VrimSubpath* s : list.m_vecSubpaths) {
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            // Dropping the fraction gives some tolerance: with the right border at 1000 units, a
            // point at 1000.9 counts as 1000 and is still inside. Control points are included, so
            // a curve can be flagged for its control points while the curve itself stays within
            // the area.
            const double x = CutTruncate(p->m_dX), y = CutTruncate(p->m_dY);
            // The first point sets all four extents; starting from the zeros would stretch the
            // extent of an object at 500 to 800 back to 0.
            if (count == 0) {
                minX = maxX = x;
                minY = maxY = y;
            } else {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
            ++count;
        }
    }
    // Cleared before each judgement, so an object moved back inside loses its mark.
    m_bOutsideArea = 0;
    // No points or a single one make no line, so such an object is not reported and its stored
    // extent is not updated.
    if (count <= 1)
        return false;
    EditRare().m_rcPointExtent.minX = minX;
    EditRare().m_rcPointExtent.maxX = maxX;
    EditRare().m_rcPointExtent.minY = minY;
    EditRare().m_rcPointExtent.maxY = maxY;
    // The borders come in inches and the points are in document units. A point exactly on a border
    // is inside.
    const double u = g_dUnitsPerInch;
    if (minY < top * u || maxY > bottom * u || minX < left * u || maxX > right * u) {
        m_bOutsideArea = 1;
        outside.push_back(this);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Cut paths

void CDV_VrimObject::BuildCutPaths(CDV_VrimPathList& out)
{
    // Emptied first, so every early return below leaves an empty result and not the paths of an
    // earlier call.
    out.Clear();
    if (!CanBeCut())
        return;
    // A built fill object stands in for the outline. Its own BuildCutPaths receives the same list
    // and, in this implementation, empties it first, so nothing may be added to the list before
    // such a call.
    if (Rare().m_pRhinestoneObject) {
        Rare().m_pRhinestoneObject->BuildCutPaths(out);
        return;
    }
    if (Rare().m_pLatticeObject) {
        Rare().m_pLatticeObject->BuildCutPaths(out);
        return;
    }
    if (Rare().m_pLineFillObject) {
        Rare().m_pLineFillObject->BuildCutPaths(out);
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        // The outline follows the fill lines only if the settings exist and the installed hook
        // says so; without the hook the fill lines are the whole result.
        const bool keep = Rare().m_pLineFillSettings && hooks.lineFillKeepsOutline &&
                          hooks.lineFillKeepsOutline(*Rare().m_pLineFillSettings);
        if (!keep)
            return;
    }
    if (Rare().m_pPierceObject) {
        Rare().m_pPierceObject->BuildCutPaths(out);
        return;
    }
    CDV_VrimPathList* L = GetPathList(4);
    if (!L)
        return;
    L->ComputeContainment();
    // Style 3 takes the style outline's path list directly, while style 1 goes through the
    // outline's own BuildCutPaths with all the rules above. When there is no style outline, both
    // fall back to the same paths as the default case.
    switch (m_nStyle) {
    case 3:
        if (Rare().m_pStyleOutline) {
            if (CDV_VrimPathList* o = Rare().m_pStyleOutline->GetPathList(4))
                o->ShareInto(&out, 1);
        } else {
            m_pathList.ShareInto(&out, 0);
        }
        break;
    case 2:
        m_pathList.ShareInto(&out, 1);
        break;
    case 1:
        if (Rare().m_pStyleOutline) {
            Rare().m_pStyleOutline->BuildCutPaths(out);
        } else {
            m_pathList.ShareInto(&out, 0);
        }
        break;
    default:
        m_pathList.ShareInto(&out, 0);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Substitutes in an output

void CDV_VrimObject::SetWeldResult(CDV_VrimObject* object, bool self)
{
    // Setting one of the two pointers clears the other, so they are never both set by this call.
    // The object replaced is not deleted here.
    if (self) {
        EditRare().m_pWeldSelf = object;
        EditRare().m_pWeldResult = nullptr;
    } else {
        EditRare().m_pWeldResult = object;
        EditRare().m_pWeldSelf = nullptr;
    }
}

void CDV_VrimObject::SetCopyFor(CDV_VrimObject* object, const CDV_VrimOutputContext* context)
{
    // Three uses: an object with a context is stored for that context, null with a context deletes
    // that context's copy, and a null context deletes every copy, whatever the object is.
    if (context && object) {
        if (!m_mapCopies)
            m_mapCopies = std::make_unique<std::map<const CDV_VrimOutputContext*, CDV_VrimObject*>>();
        (*m_mapCopies)[context] = object;
        return;
    }
    if (!m_mapCopies)
        return;
    if (context) {
        auto it = m_mapCopies->find(context);
        if (it != m_mapCopies->end()) {
            delete it->second;
            m_mapCopies->erase(it);
        }
        // An empty map is dropped, so a map that exists holds at least one entry.
        if (m_mapCopies->empty())
            m_mapCopies.reset();
        return;
    }
    for (auto& entry : *m_mapCopies)
        delete entry.second;
    m_mapCopies.reset();
}

// Answers what stands for this object in an output, the first match winning: the copy for the
// context, the copy for its parent context, the cropped copy, the weld result, the dash object,
// and last the object itself. Null means it has no place in that output.
CDV_VrimObject* CDV_VrimObject::ResolveLinkedObject(int flags, const CDV_VrimOutputContext* context)
{
    const bool detach = (flags & 0x10) != 0;
    if (context && m_mapCopies) {
        auto it = m_mapCopies->find(context);
        if (it != m_mapCopies->end())
            return CutHandOver(this, it->second);
        // Only one level up is tried, not the whole chain of contexts.
        if (context->m_pParentContext) {
            it = m_mapCopies->find(context->m_pParentContext);
            if (it != m_mapCopies->end())
                return CutHandOver(this, it->second);
        }
    }
    if (m_bOutsideArea == 1 && Rare().m_pCroppedCopy) {
        // A dash object made from the cropped copy goes before the copy itself; the weld result
        // below follows the same rule.
        CDV_VrimObject* dash = Rare().m_pCroppedCopy->GetDash(detach);
        return CutHandOver(this, dash ? dash : Rare().m_pCroppedCopy);
    }
    if (m_bWeld == 1) {
        if (Rare().m_pWeldResult) {
            if (CDV_VrimObject* cropped = Rare().m_pWeldResult->Rare().m_pCroppedCopy) {
                CDV_VrimObject* dash = cropped->GetDash(detach);
                return CutHandOver(this, dash ? dash : cropped);
            }
            CDV_VrimObject* dash = Rare().m_pWeldResult->GetDash(detach);
            return CutHandOver(this, dash ? dash : Rare().m_pWeldResult);
        }
        if (Rare().m_pWeldSelf) {
            // Only the order number is handed over here; the selection flag of this object stays
            // as it is, unlike in CutHandOver.
            Rare().m_pWeldSelf->m_nOrder = m_nOrder;
            return Rare().m_pWeldSelf;
        }
    }
    if (CDV_VrimObject* dash = GetDash(detach))
        return CutHandOver(this, dash);
    // Reached only when no substitute was found. A welded or outside object must not appear in its
    // own shape, so nothing is answered.
    if (m_bWeld || m_bOutsideArea)
        return nullptr;
    // These filters apply to the object itself, not to the substitutes answered above. With flags
    // 0x6, actions 3 and 4 are both left out; action 9 is left out with any flags.
    if ((flags & 4) && m_nCutDrawType == 4)
        return nullptr;
    if ((flags & 2) && m_nCutDrawType == 3)
        return nullptr;
    if ((flags & 0x40) && m_nCutDrawType == 1)
        return nullptr;
    if (m_nCutDrawType == 9)
        return nullptr;
    return this;
}
