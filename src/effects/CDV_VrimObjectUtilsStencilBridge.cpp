/*
 * Lays a straight strip between two points and either cuts it out of the input objects or welds it
 * to them. AddBridge builds the strip; when negative, CutBridge replaces touched objects in their
 * parents by what remains. Otherwise CollectTouched detaches the touched objects of one input, and
 * their union with the strip goes to the page. m_Collected and m_Origins run in parallel, entry
 * for entry, so that a failed weld can be put back, and m_nCount carries the number of changed
 * objects through the recursion.
 */
#include "effects/CDV_VrimObjectUtilsStencilBridge.h"

#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCrossing.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/internal/CDV_VrimObjectUtilsShapeCopy.h"
#include "geometry/CDV_VrimSubpath.h"

const char* const kSettingStencilWidth = "stencil_width";
const char* const kSettingStencilNegative = "stencil_neg";

namespace {

constexpr int kPieceAttributes = 0x113;  // stroke, fill, names, visible and locked states
// The piece attributes without bit 0x10.
constexpr int kWeldAttributes = 0x103;

bool Touches(CDV_VrimObject* object, CDV_VrimObject* strip)
{
    const auto& subpaths = strip->GetOwnPathList().m_vecSubpaths;
    if (subpaths.empty())
        return false;
    // The crossing test alone would miss a strip lying wholly inside an object, where no outlines
    // meet; the bounds test catches that case.
    return CrossesSubpath(object, subpaths.front(), 0) || object->BoundsContain(strip);
}

// A glyph the strip leaves alone, as a plain shape through the shape copy with its defaults.
CDV_VrimObject* StencilPlainCopy(CDV_VrimObject* glyph)
{
    CDV_VrimObjectUtilsShapeCopy copier;
    copier.AddInput(glyph, 0);
    // Null for a glyph without an outline, such as a space, so callers have to test the result.
    return copier.Run(CDV_ShapeCopyOptions());
}

// The object minus the strip, simplified; null when nothing is left.
CDV_VrimObject* CutOut(CDV_VrimObject* strip, CDV_VrimObject* object)
{
    CDV_VrimObject* piece = ClipperCombineOutlines(strip, object, kClipperCombineBackMinusFront, true);
    if (piece && piece->GetSubpathCount() == 0) {
        delete piece;
        piece = nullptr;
    }
    return piece;
}

// The new object takes the old one's index in its parent; the old one is deleted.
void TakePlace(CDV_VrimObject* oldObject, CDV_VrimObject* newObject)
{
    // Precondition: the old object has a parent, which the callers check. The index is read before
    // the removal, as it cannot be found afterwards.
    CDV_VrimObject* parent = oldObject->GetParent();
    const int64_t index = parent->IndexOfChild(oldObject);
    oldObject->RemoveFromParent();
    parent->InsertChild(newObject, index);
    delete oldObject;
}

}  // namespace

CDV_VrimObjectUtilsStencilBridge::~CDV_VrimObjectUtilsStencilBridge() = default;

int64_t CDV_VrimObjectUtilsStencilBridge::AddBridge(CDV_VrimPage* page, const CDV_Point& start, const CDV_Point& end,
                                                    bool negative, double width)
{
    m_nCount = 0;
    m_Collected.clear();
    m_Origins.clear();
    // Points and width come in inches and are scaled to path units here.
    const double scale = GetUnitsPerInch();
    const CDV_Point p1(start.x * scale, start.y * scale);
    const CDV_Point p2(end.x * scale, end.y * scale);
    const double h = scale * width * 0.5;
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double length = std::hypot(dx, dy);
    // A strip without area cuts nothing and welds nothing.
    if (!(length > 0.0) || !(h > 0.0) || !std::isfinite(length) || !std::isfinite(h))
        return 0;
    // The strip's normal, scaled to half the width. At 96 units per inch, a line from (0, 0) to
    // (1, 0) with width 0.25 has length 96 and h 12, so n is (0, -12) and the corners are (0,
    // -12), (96, -12), (96, 12) and (0, 12).
    const double nx = dy * h / length, ny = -dx * h / length;

    CDV_VrimObjectShape* strip = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = strip->GetOwnPathList();
    list.MoveTo(0, p1.x + nx, p1.y + ny);
    list.LineTo(p2.x + nx, p2.y + ny);
    list.LineTo(p2.x - nx, p2.y - ny);
    list.LineTo(p1.x - nx, p1.y - ny);
    list.EndSubpath(1);
    for (CDV_VrimSubpath* s : list.m_vecSubpaths)
        s->RecomputeBounds();
    strip->RecomputeBoundsFromPaths();

    const std::vector<CDV_VrimObject*> inputs = m_Inputs;
    if (negative) {
        for (CDV_VrimObject* input : inputs)
            CutBridge(input, strip);
        // The strip never enters the document, so each way out from here on has to delete it.
        delete strip;
        return m_nCount;
    }

    CDV_VrimObject* first = nullptr;
    // The search ends at the first input that yields something; later inputs are not welded even
    // if the strip reaches them.
    for (CDV_VrimObject* input : inputs) {
        CollectTouched(input, strip);
        if (!m_Collected.empty()) {
            first = input;
            break;
        }
    }
    if (!first) {
        delete strip;
        return m_nCount;
    }
    std::vector<CDV_VrimObject*> all;
    all.push_back(strip);
    all.insert(all.end(), m_Collected.begin(), m_Collected.end());
    CDV_VrimObject* welded = ClipperUnionObjects(all, true);
    if (welded && welded->GetSubpathCount() == 0) {
        delete welded;
        welded = nullptr;
    }
    // A missing page or a refused insertion also leads to the restoring branch. The collected
    // originals are deleted only once the weld is in the page.
    if (welded && page && page->AddObject(welded, 0, nullptr)) {
        first->CopyAttributesTo(welded, kWeldAttributes);
        for (CDV_VrimObject* object : m_Collected)
            delete object;
    } else {
        // Nothing to show for the weld: the touched objects go back where they were.
        delete welded;
        // Runs backwards because each index was noted after the earlier removals. Siblings A and
        // B, first and second, are both noted at index 0; putting B back at 0 and then A at 0
        // restores A, B.
        for (size_t i = m_Collected.size(); i-- > 0;) {
            const Origin& origin = m_Origins[i];
            if (origin.parent && origin.parent->InsertChild(m_Collected[i], origin.index))
                --m_nCount;
            else
                delete m_Collected[i];
        }
    }
    delete strip;
    m_Collected.clear();
    m_Origins.clear();
    return m_nCount;
}

// Replaces what the strip touches in place, descending into containers. A text is exchanged as a
// whole for a group of shapes and counts once.
void CDV_VrimObjectUtilsStencilBridge::CutBridge(CDV_VrimObject* object, CDV_VrimObject* strip)
{
    if (!object || !object->IsVisible() || object->IsLocked())
        return;
    if (object->IsText()) {
        if (!object->GetParent())
            return;
        CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
        for (CDV_VrimObject* glyph : object->m_vecChildren) {
            CDV_VrimObject* piece = Touches(glyph, strip) ? CutOut(strip, glyph) : StencilPlainCopy(glyph);
            if (!piece)
                continue;
            glyph->CopyAttributesTo(piece, kPieceAttributes);
            group->AddChild(piece);
        }
        TakePlace(object, group);
        ++m_nCount;
        return;
    }
    if (object->IsContainerKind()) {
        // Replacing a child changes this container's list, hence the copy.
        const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
        for (CDV_VrimObject* child : children)
            CutBridge(child, strip);
        return;
    }
    if (!object->GetParent() || !Touches(object, strip))
        return;
    CDV_VrimObject* piece = CutOut(strip, object);
    // Without a piece the object stays where it is and is not counted.
    if (!piece)
        return;
    // Attributes must be copied first, since TakePlace deletes the object.
    object->CopyAttributesTo(piece, kPieceAttributes);
    TakePlace(object, piece);
    ++m_nCount;
}

// Takes touched objects out of the tree and records where each one stood. From then on m_Collected
// holds them until AddBridge deletes them or puts them back.
void CDV_VrimObjectUtilsStencilBridge::CollectTouched(CDV_VrimObject* object, CDV_VrimObject* strip)
{
    // Locked and hidden objects stay out of a weld as they stay out of a cut.
    if (!object || !object->IsVisible() || object->IsLocked())
        return;
    if (object->IsText()) {
        if (!object->GetParent())
            return;
        CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
        // Detaching a glyph shortens the text's child list, so the loop runs over a copy.
        const std::vector<CDV_VrimObject*> glyphs = object->m_vecChildren;
        for (CDV_VrimObject* glyph : glyphs) {
            if (Touches(glyph, strip)) {
                glyph->RemoveFromParent();
                m_Collected.push_back(glyph);
                // A null parent marks a glyph as having no place to return to, because its text is
                // deleted below.
                m_Origins.push_back({nullptr, 0});
            } else if (CDV_VrimObject* copy = StencilPlainCopy(glyph)) {
                glyph->CopyAttributesTo(copy, kPieceAttributes);
                group->AddChild(copy);
            }
        }
        // When no glyph is left over the text simply goes; otherwise the group of untouched glyphs
        // takes its index.
        if (group->GetChildCount() == 0) {
            delete group;
            object->RemoveFromParent();
            delete object;
        } else {
            TakePlace(object, group);
        }
        ++m_nCount;
        return;
    }
    if (object->IsContainerKind()) {
        const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
        for (CDV_VrimObject* child : children)
            CollectTouched(child, strip);
        return;
    }
    if (!Touches(object, strip))
        return;
    // Unlike a cut, a weld accepts an object without a parent; it is collected with a null origin.
    CDV_VrimObject* parent = object->GetParent();
    const int64_t index = parent ? parent->IndexOfChild(object) : 0;
    if (parent)
        object->RemoveFromParent();
    m_Collected.push_back(object);
    m_Origins.push_back({parent, index});
    ++m_nCount;
}
