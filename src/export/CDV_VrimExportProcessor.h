// Path preparation of plotter-style outputs: gathers a page's objects (a clipped or masked group
// by the parts it shows, src/effects/CDV_VrimVisibleParts.h), unites overlapping
// objects that carry the weld flag, crops objects that reach outside the cut area, replaces
// dashed outlines by dash objects, and hands out the result filtered by visibility, selection
// and cut action.
//
// Everything a run makes (weld results, crop results, dash objects) is owned by the processor
// and kept in its own maps: a run never changes the document's objects, so two processors can
// work on one page at the same time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimPage;

struct CDV_VrimExportProcessOptions
{
    double m_dAreaLeft = 0.0;      // inches
    double m_dAreaRight = 12.0;
    double m_dAreaTop = 0.0;
    double m_dAreaBottom = 12.0;
    double m_dTolerance = 0.2;
    uint8_t m_nUnionOption = 0;    // 1: the united outline is refitted with curves
    uint8_t m_bWeld = 1;
    uint8_t m_bCrop = 1;
    uint8_t m_bDash = 1;
    int32_t m_nImageMode = 0;

    static void Init(CDV_VrimExportProcessOptions& options);
    // The area (inches: left, top, right, bottom) becomes the cut area.
    void SetArea(const double area[4]);
};

// Filter flags of CollectOutput.
constexpr int kVrimExportSkipImages = 0x1;
constexpr int kVrimExportSkipCutOnly = 0x2;
constexpr int kVrimExportSkipPrintOnly = 0x4;
constexpr int kVrimExportSelectedOnly = 0x8;
constexpr int kVrimExportSkipDraw = 0x40;

class CDV_VrimExportProcessor
{
public:
    CDV_VrimExportProcessor();
    ~CDV_VrimExportProcessor();
    CDV_VrimExportProcessor(const CDV_VrimExportProcessor&) = delete;
    CDV_VrimExportProcessor& operator=(const CDV_VrimExportProcessor&) = delete;

    // Empty lists, default options, nothing owned.
    void Init();
    // Deletes what the last run made and empties the input, output and image lists.
    void Reset();
    void AddCuttableObjects(CDV_VrimPage* page);
    void AddPrintableObjects(CDV_VrimPage* page);
    void AddCuttableObjectsAndImages(CDV_VrimPage* page);
    // Puts the objects in front of the input list; then drops neighbours that are the same object.
    void AppendUnique(const std::vector<CDV_VrimObject*>& objects);
    void Process(const CDV_VrimExportProcessOptions& options);
    void CollectOutput(std::vector<CDV_VrimObject*>& out, int flags) const;
    void CollectOutputWithImages(std::vector<CDV_VrimObject*>& out, int flags) const;

    // The object that stands for an input in the output of the last run, or null.
    CDV_VrimObject* ResolveLinkedObject(CDV_VrimObject* object);

    std::vector<CDV_VrimObject*> m_Inputs;   // not owned
    std::vector<CDV_VrimObject*> m_Output;   // not owned by this list
    std::vector<CDV_VrimObject*> m_Images;   // not owned
    CDV_VrimExportProcessOptions m_Options;

private:
    void DeleteOwned();
    // What a run reads of each input (the kInput… bits of the processor's code), read in one walk
    // over the inputs: at a hundred thousand objects each walk fetches them from memory again.
    std::vector<uint8_t> ReadInputs(const CDV_Box2d& area) const;
    void WeldOverlapping(const std::vector<uint8_t>& facts);
    // `area` in design units.
    void CropToArea(const std::vector<uint8_t>& facts, const CDV_Box2d& area);
    void MakeDashes(const std::vector<uint8_t>& facts);
    // The union of a group's members (the union option of the run); null when it gives no outline.
    CDV_VrimObject* UniteObjects(const std::vector<CDV_VrimObject*>& members) const;
    // Notes whether the object reaches past the area; welded objects are not marked. True when it
    // does.
    bool MarkIfOutside(CDV_VrimObject* object, bool welded, bool reachesPast);
    // The dash of an object (made by this run), handed over once; null when it has none.
    CDV_VrimObject* TakeDash(CDV_VrimObject* object);
    // Whether an input with these facts is welded away by this run.
    bool IsWelded(CDV_VrimObject* object, uint8_t facts) const;
    bool IsOutside(CDV_VrimObject* object) const { return m_Outside.count(object) != 0; }
    void UpdateDash(CDV_VrimObject* object, bool welded, bool dashed);
    CDV_VrimObject* ResolveLinkedObject(CDV_VrimObject* object, uint8_t facts);

    // The shapes of the visible parts that clips cut, made as the inputs were added; they stay
    // with the inputs until Init or the processor's end.
    std::vector<std::unique_ptr<CDV_VrimObject>> m_ClipParts;
    std::vector<CDV_VrimObject*> m_WeldResults;        // owned
    std::vector<CDV_VrimObject*> m_CropResults;        // owned
    std::vector<CDV_VrimObject*> m_DashObjects;        // owned
    std::map<CDV_VrimObject*, CDV_VrimObject*> m_WeldLink;   // first member -> union
    std::map<CDV_VrimObject*, bool> m_WeldSelf;              // weld-flagged objects alone in their group
    std::map<CDV_VrimObject*, bool> m_Welded;                // members of a united group
    std::map<CDV_VrimObject*, CDV_VrimObject*> m_CropResult;
    std::map<CDV_VrimObject*, bool> m_Outside;
    std::map<CDV_VrimObject*, CDV_VrimObject*> m_Dash;       // not yet handed out
};

// The groups of weld-flagged objects that are united together, each first member first. Worked
// from the end of the list: an object joins the first group whose box (around all its members)
// overlaps its own; otherwise it starts a group with the last unplaced object that overlaps it,
// and that group joins the first group its box overlaps. At the end, groups whose boxes overlap
// are merged, taken from the end, until none do. Boxes that only touch overlap.
std::vector<std::vector<CDV_VrimObject*>> GroupOverlappingObjects(const std::vector<CDV_VrimObject*>& objects);

// Fills the cut-job hooks with the path collector of this library and the crop to a rectangle.
void InstallExportCutJobHooks();
