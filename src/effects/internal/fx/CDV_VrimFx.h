// The frame of the shape effects.
//
// An effect takes the leaves of a selection as its inputs (one record per leaf object: the path
// list it reads and the path list it produces), builds a preview group from its results and
// finally puts the results into the document in place of the inputs. Each effect class derives
// from CDV_VrimFx, embeds its settings record (derived from CDV_VrimFxSettings) and, where it
// maps points, its point mapper (derived from CDV_VrimTranslateCurve).
//
// Coordinates are path units (g_dUnitsPerInch of them to the inch); the effect keeps the
// selection's bounds in both path units and inches.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimObjectGroup;
class CDV_VrimObjectShape;
class CDV_VrimPage;
class CDV_VrimPathList;
class CDV_VrimSelection;
class CDV_VrimTranslateCurve;

// The flattening step of inputs collected on flattened copies (path units).
constexpr double kVrimFxFlattenStep = 0.03;
// SetInput flag: the inputs are flattened copies of the objects' path lists.
constexpr int kVrimFxInputFlatten = 0x1;
// The attribute sets the frame copies onto results: stroke, fill, names and state (275), and
// names and state for the group that replaces a text object (272).
constexpr int kVrimFxResultCopyFlags = 275;
constexpr int kVrimFxTextGroupCopyFlags = 272;

// Base of every effect's settings record.
class CDV_VrimFxSettings
{
public:
    virtual ~CDV_VrimFxSettings() = default;
};

// One input of an effect; owned by the effect.
struct CDV_VrimFxInput
{
    CDV_VrimPathList* m_pSource = nullptr;  // what the effect reads: the object's list or m_pFlattened
    CDV_VrimPathList* m_pFlattened = nullptr;  // owned flattened copy, or null
    CDV_VrimPathList* m_pResult = nullptr;  // owned result, or null until calculated

    // Deletes the flattened copy and the result.
    void Release();
};

// Orders inputs by their object's unique id, which is stable and follows creation.
struct CDV_VrimFxInputOrder
{
    bool operator()(const CDV_VrimObject* a, const CDV_VrimObject* b) const;
};

class CDV_VrimFx
{
public:
    using InputMap = std::map<CDV_VrimObject*, CDV_VrimFxInput, CDV_VrimFxInputOrder>;

    CDV_VrimFx() = default;
    CDV_VrimFx(const CDV_VrimFx&) = delete;
    CDV_VrimFx& operator=(const CDV_VrimFx&) = delete;

    // ---- Virtual operations, in slot order ----

    // Releases every input record with its flattened copy and its result.
    virtual ~CDV_VrimFx();
    // Remembers the selection and its bounds and collects one input per leaf (flag bit 0: on
    // copies flattened at kVrimFxFlattenStep). True.
    virtual bool SetInput(CDV_VrimSelection* selection, int flags);
    // Computes every input's result; the frame does nothing. True.
    virtual bool Calculate();
    // Replaces every result by a refitted one (points 0.03 apart, cubics within 0.2). True.
    virtual bool RefitResults();
    // A new plain group (the caller's) with one shape per input that has a result, in input
    // order; non-zero copy flags copy the input object's attributes onto each shape.
    virtual CDV_VrimObjectGroup* BuildPreview(int copyFlags);
    // Puts the results into the document in place of their inputs. True.
    virtual bool Apply();
    virtual bool Finish();
    // Takes an empty container out of its parent (and deletes it), then the parent in turn
    // while that becomes empty.
    virtual void RemoveEmptyContainers(CDV_VrimObject* object);
    // Called by Apply for every new shape after its attributes were copied.
    virtual void OnResultCreated(CDV_VrimObjectShape* shape);
    // Called once at the end of Apply with the page of the first input that gave a result.
    virtual void OnApplied(CDV_VrimPage* page);

    // ---- Plain helpers ----

    // Deletes every record's result.
    void ClearResults();
    // The recursive step of SetInput.
    void CollectInputs(CDV_VrimObject* object, int flags);
    // The mapping effects' Calculate after the settings reached the mapper: ClearResults, then
    // every input's result = the mapper's translation of its source over the bounds in inches.
    void TranslateInputs(CDV_VrimTranslateCurve& mapper);

    const InputMap& GetInputs() const { return m_inputs; }
    InputMap& GetInputs() { return m_inputs; }
    const CDV_Box2d& GetBoundsPath() const { return m_boundsPath; }
    const CDV_Box2d& GetBoundsInches() const { return m_boundsInches; }
    CDV_VrimSelection* GetSelection() const { return m_pSelection; }
    const std::vector<CDV_VrimObject*>& GetResults() const { return m_results; }

protected:
    InputMap m_inputs;
    CDV_Box2d m_boundsPath{0.0, 0.0, 0.0, 0.0};  // left, top, right, bottom (path units)
    CDV_Box2d m_boundsInches{0.0, 0.0, 0.0, 0.0};
    CDV_VrimSelection* m_pSelection = nullptr;  // not owned
    std::vector<CDV_VrimObject*> m_results;  // listed only; the document owns them once applied
};
