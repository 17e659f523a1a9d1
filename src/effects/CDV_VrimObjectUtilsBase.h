// CDV_VrimObjectUtilsBase: the common frame of every object utility.
//
// A utility takes a set of document objects as input and makes new objects from them (a boolean
// result, an offset outline, a merged shape, joined segments). The frame collects and filters
// the inputs, offers the traversals the utilities share and puts results into the page in place
// of the inputs. It does no geometry and records no undo: its callers do.
//
// Input flags (AddPageObjects, AddInputs, AddInput, AcceptInput, CollectLeafObjects): bit 0
// (value 1) accepts only visible objects, bit 1 (value 2) only objects that are not locked;
// other bits are ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "effects/CDV_VrimVisibleParts.h"
#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimPage;

constexpr int kVrimUtilsVisibleOnly = 0x1;
constexpr int kVrimUtilsUnlockedOnly = 0x2;

// Status values a utility leaves in m_bChanged when it refuses to run.
constexpr uint8_t kVrimUtilsStatusNoInput = 2;
constexpr uint8_t kVrimUtilsStatusWrongCount = 3;
// The polygon library could not combine the outlines (nothing changed).
constexpr uint8_t kVrimUtilsStatusFailed = 4;

class CDV_VrimObjectUtilsBase
{
public:
    // The three lists empty, m_bChanged set.
    CDV_VrimObjectUtilsBase();
    CDV_VrimObjectUtilsBase(const CDV_VrimObjectUtilsBase&) = delete;
    CDV_VrimObjectUtilsBase& operator=(const CDV_VrimObjectUtilsBase&) = delete;

    // ================= Virtual operations, in slot order =================

    // Frees the lists' storage; deletes no object, not even the temporaries (a caller that used
    // them calls DeleteTemporaries first).
    virtual ~CDV_VrimObjectUtilsBase();
    // Empties m_Inputs and m_Leaves (not m_Temporaries) and sets m_bChanged.
    virtual void Reset();
    // Offers the page's top-level objects (the children of its root) to AddInputs; nothing for
    // a null page or a page without root.
    virtual void AddPageObjects(CDV_VrimPage* page, int flags);
    // AddInput for each object, in order.
    virtual void AddInputs(const std::vector<CDV_VrimObject*>& objects, int flags);
    // AcceptInput; when it counts more than 0 the object itself (a folder too) is appended to
    // m_Inputs and m_bChanged is set. Answers AcceptInput's count.
    virtual int64_t AddInput(CDV_VrimObject* object, int flags);
    // For each entry of m_Leaves, its childless descendants (the entry itself when it has no
    // children), depth first in child order; the flags apply to the childless objects only.
    // Adjacent duplicates are removed afterwards.
    virtual void CollectLeafObjects(std::vector<CDV_VrimObject*>& out, int flags);
    // The same for the utilities that make new outlines of the leaves (offsets): a clipped or
    // masked group gives what it shows, the leaves its clip cuts as new shapes kept in
    // m_VisibleParts, its clip path never.
    void CollectVisibleLeafObjects(std::vector<CDV_VrimObject*>& out, int flags);
    // The leaves as CollectVisibleLeafObjects finds them, each the object itself with the area
    // that clips it (null: it shows whole), for the utilities that change the leaves in place; a
    // leaf that its clip hides is not listed, a clip path never.
    void CollectShownLeafParts(std::vector<SDV_VrimVisiblePart>& out, int flags);
    // Each top-level object of the vector applies the identity with the bake option: its
    // transform goes into its points and its matrices become the identity.
    virtual void BakeTopLevelTransforms(const std::vector<CDV_VrimObject*>& objects);
    // Empties out, then appends each object's top-level ancestor (the object itself when it is
    // top-level or has no parent); adjacent duplicates are removed. Answers the new size.
    virtual size_t CollectTopLevelObjects(const std::vector<CDV_VrimObject*>& objects,
                                          std::vector<CDV_VrimObject*>& out);
    // Children first (over a copy of the child list); then an object with a parent whose exact
    // bounds are all exactly 0 is taken out of its parent and deleted. True when it went.
    virtual bool RemoveEmptyObjects(CDV_VrimObject* object);
    // A text (kind 8) with a parent and without subpaths (its children's counted) or with zero
    // bounds is taken out of its parent and deleted; any other object passes the call to its
    // children. Answers whether the object is a text.
    virtual bool RemoveEmptyTexts(CDV_VrimObject* object);
    // The object at whose place ReplaceInputs puts the result: the first input (null when there
    // is none).
    virtual CDV_VrimObject* GetReferenceObject();
    // For each input, every object of its subtree whose path list (for the path flags) holds at
    // least one subpath, children before their parent; a clipped or masked group gives what it
    // shows (CollectVisiblePathObjectsOf, the new shapes kept in m_VisibleParts).
    virtual void CollectPathObjects(std::vector<CDV_VrimObject*>& out, int pathFlags);
    // The accept test: 0 for null, for a locked object under flag bit 1 and an invisible one
    // under bit 0; a folder counts the sum over its children (itself never a leaf); any other
    // object is appended to m_Leaves and counts 1.
    virtual int64_t AcceptInput(CDV_VrimObject* object, int flags);
    // The new object takes the old one's index in the old one's parent; the old one is detached
    // and deleted. False (nothing changes) when the old object has no parent or the new one
    // cannot be inserted.
    virtual bool ReplaceObject(CDV_VrimObject* oldObject, CDV_VrimObject* newObject);
    // The result goes where the input holding the reference object was; every input that had a
    // parent is detached, deleted and its entry cleared. False (nothing changes) when there is
    // no such input with a parent or the result cannot be inserted.
    virtual bool ReplaceInputs(CDV_VrimObject* result);
    // Detaches (when it has a parent) and deletes every temporary, then empties the list.
    virtual void DeleteTemporaries();
    // The object when it is an input, else its nearest ancestor that is; null otherwise.
    virtual CDV_VrimObject* FindInputAncestor(CDV_VrimObject* object);

    // ================= Plain operations =================

    // The recursive step of CollectPathObjects for one object, every path holder as it is.
    static void CollectPathObjectsOf(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out, int pathFlags);
    // The same with each clipped or masked group standing for what it shows
    // (src/effects/CDV_VrimVisibleParts.h): its path holders within its clip as they are, those
    // its clip cuts as new shapes put into `made`, its clip path never.
    static void CollectVisiblePathObjectsOf(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out, int pathFlags,
                                            TDV_VrimMadeObjects& made);
    // The union of the objects' exact bounds rectangles (GetBounds); false, rect untouched, for
    // an empty vector.
    static bool GetUnionBounds(const std::vector<CDV_VrimObject*>& objects, CDV_Box2d& rect);
    // Takes a document object out of the page for good: it leaves its page's selection (when the
    // selection service is there), is detached from its parent and deleted.
    static void DeleteDocumentObject(CDV_VrimObject* object);
    // The same for many objects; each parent's rectangles are brought up to date once.
    static void DeleteDocumentObjects(const std::vector<CDV_VrimObject*>& objects);

    // ================= Fields =================

    std::vector<CDV_VrimObject*> m_Inputs;  // accepted inputs, in order; not owned
    std::vector<CDV_VrimObject*> m_Leaves;  // what the accept test collected; not owned
    std::vector<CDV_VrimObject*> m_Temporaries;  // owned; deleted by DeleteTemporaries
    TDV_VrimMadeObjects m_VisibleParts;          // the shapes of clipped parts CollectPathObjects made
    uint8_t m_bChanged = 1;  // 1 after construction, Reset and each accepted input; else a status
};
