// The rhinestone object (kind 11): stones laid along its source object's outline, one closed
// circle subpath per stone in its own path list (cut as template holes).
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_VrimObjectUtilsRhinestoneCounter.h"
#include "effects/CDV_VrimObjectUtilsRhinestones6.h"

class CDV_Color;
class CDV_VrimObjectRhinestonePart;
class CDV_VrimPathList;
class CDV_VrimSubpath;

class CDV_VrimObjectRhinestone : public CDV_VrimObjectShape
{
public:
    CDV_VrimObjectRhinestone();
    ~CDV_VrimObjectRhinestone() override;

    // Lays the stones of the settings along the source's outline; false for a null argument or a
    // source without subpaths. The source is not owned.
    virtual bool SetSourceObject(CDV_VrimObject* source, const CDV_VrimRhinestoneSettings* settings);
    // Turns this object into one stone of another rhinestone object: the settings of `stones`, one
    // stone at the centre of the circle (one of its stone circles), in the fill set and fill colour
    // when the circle is one of its fill stones, else in the outline set and stroke colour. False
    // for a null argument or a refused stone.
    virtual bool MakeStoneFromCircle(CDV_VrimObjectRhinestone* stones, const CDV_VrimSubpath* circle);
    virtual bool IsRhinestonePart() { return false; }
    virtual int64_t GetStoneCount() { return GetOutlineStoneCount() + GetFillStoneCount(); }
    virtual int64_t GetOutlineStoneCount() { return static_cast<int64_t>(m_sets.Outline().Size()); }
    virtual int64_t GetFillStoneCount() { return static_cast<int64_t>(m_sets.Fill().Size()); }

    // The laid stones of each set.
    const std::vector<CDV_VrimStoneBox>& OutlineStones() { return m_sets.Outline().Stones(); }
    const std::vector<CDV_VrimStoneBox>& FillStones() { return m_sets.Fill().Stones(); }
    const CDV_VrimRhinestoneSettings& GetRhinestoneSettings() const { return m_settings; }
    CDV_VrimObject* GetSource() const { return m_pSource; }
    // A new rhinestone object with both stone sets, the settings and the single-stone mark; the
    // source and its parts are not copied (the copy has no source until it is given one).
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
    CDV_VrimObject* NewInstance() override { return new CDV_VrimObjectRhinestone(); }
    // On a rhinestone object new settings make it one outline stone whose box has its top-left
    // corner at the object's position. False for null settings (nothing changes).
    bool SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool build) override;
    CDV_VrimRhinestoneSettings* GetRhinestoneFill() override { return &m_settings; }
    // Lays the stones out again along the source (nothing without one).
    void RebuildRhinestone() override;
    // Stones stay round: of the two factors the one farther from 1 scales both axes.
    void Scale(int flags, double sx, double sy) override;
    static double RoundStoneScale(double sx, double sy) { return std::fabs(sx - 1.0) > std::fabs(sy - 1.0) ? sx : sy; }
    // A single stone made by breaking a rhinestone object apart.
    bool IsSingleStone() const { return m_bSingleStone; }
    void SetSingleStone(bool single) { m_bSingleStone = single; }
    // Whether every stone the object holds is a fill stone (a single stone that was one of its
    // object's fill stones); a project file marks such an object.
    bool HoldsFillStonesOnly() { return GetOutlineStoneCount() == 0 && GetFillStoneCount() > 0; }
    // Moves every stone into the fill set (or the outline set), drawn and cut in that set's colour.
    void MoveStonesToSet(bool fill);

    // Whether the last layout stopped at the stone cap.
    bool StoneCapReached() const { return m_sets.CapReached(); }
    // Rebuilds the circle subpaths: flag 1 the outline set, flag 2 the fill set.
    void BuildStoneOutlines(int flags);

    // The parts a layout splits the stones into (null until a layout has run): the outline
    // stones in the stroke colour and the fill stones in the fill colour.
    CDV_VrimObjectRhinestonePart* GetOutlinePart() const { return m_pOutlinePart.get(); }
    CDV_VrimObjectRhinestonePart* GetFillPart() const { return m_pFillPart.get(); }
    void SplitOffOutlinePart();
    void SplitOffFillPart();

    // Colours and transforms reach the parts too.
    void SetFillColor(const CDV_Color& colour) override;
    void SetStrokeColor(const CDV_Color& colour) override;
    void Transform(const double N[9], int flags) override;
    // An attached fill is selected with the object that carries it.
    bool IsSelected() override;
    // A laid-out object draws its parts (outline stones, then fill stones); otherwise the circles
    // (when a stone picture exists) and a stone picture on every circle.
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;

    // The tinted and fitted copy of the stone picture of a set (0 outline, 1 fill); null before
    // the outlines of that set were built with a picture.
    CDV_VrimObject* GetStoneTemplateClone(int set) const { return set == 0 || set == 1 ? TemplateClone(set).get() : nullptr; }
    // Where the clone sits inside a stone (inches from the stone's left point).
    double GetStoneTemplateOffsetX(int set) const { return set == 0 || set == 1 ? m_dTemplateOffset[set][0] : 0.0; }
    double GetStoneTemplateOffsetY(int set) const { return set == 0 || set == 1 ? m_dTemplateOffset[set][1] : 0.0; }

    // Fill stones inside or around the source: builds the fill region (the source inset so that
    // fill stones keep an outline spacing away from the outline stones) and lays the fill mode's
    // stones; modes above 7 lay none. False when no fill was laid.
    bool LayFill(CDV_VrimObject* source, const std::vector<CDV_VrimStoneRun>& frame);
    // Modes 0 to 6: fill lines generated over the region, then stones along them.
    bool LayFillLines(CDV_VrimObject* region);

private:
    // A new part holding the circles of the set (0 outline, 1 fill) with its picture.
    std::unique_ptr<CDV_VrimObjectRhinestonePart> SplitOffPart(int set);
    // A new tinted clone of the stone picture for the set, fitted into the set's first stone.
    void MakeStoneTemplateClone(int set);
    // Sizes and places the set's clone for stones of that size (inches).
    void FitStoneTemplateClone(int set, double w, double h);
    // Copies the set's picture clone and offsets into a part holding that set only.
    void GiveStoneTemplateTo(CDV_VrimObjectRhinestone& part, int set);
    void DrawStonePictures(CDV_DrawContext* ctx);
    // A new clone of the stone picture in the place and size of the set's clone, tinted.
    void RetintStoneTemplateClone(int set, const CDV_Color& colour);

    // Fill stones on rings around the frame: the source outline, or an ellipse or rectangle of the
    // outer size centred on it. The rings after the first get a growing pitch, or (ring-count
    // distribution) a stone count falling by the outer step from ring to ring.
    bool LayOuterRings(CDV_VrimObject* source, const std::vector<CDV_VrimStoneRun>& frame);
    bool LayOuterScatterRings(CDV_VrimObject* frame);
    // The frame offset outward by the distance, as polylines; empty when the offset fails.
    static std::vector<CDV_VrimStoneRun> OuterRingAt(CDV_VrimObject* frame, double distance);

    CDV_VrimRhinestoneSettings m_settings;
    CDV_VrimStoneSets m_sets;
    CDV_VrimObject* m_pSource = nullptr;  // not owned
    bool m_bSingleStone = false;
    std::unique_ptr<CDV_VrimObjectRhinestonePart> m_pOutlinePart;
    std::unique_ptr<CDV_VrimObjectRhinestonePart> m_pFillPart;
    // The stone template clones of the outline and the fill set.
    std::unique_ptr<CDV_VrimObject> m_pOutlineTemplate;
    std::unique_ptr<CDV_VrimObject> m_pFillTemplate;
    // The clone of set 0 (outline) or 1 (fill).
    std::unique_ptr<CDV_VrimObject>& TemplateClone(int set) { return set == 0 ? m_pOutlineTemplate : m_pFillTemplate; }
    const std::unique_ptr<CDV_VrimObject>& TemplateClone(int set) const
    {
        return set == 0 ? m_pOutlineTemplate : m_pFillTemplate;
    }
    double m_dTemplateOffset[2][2] = {{0.0, 0.0}, {0.0, 0.0}};  // inches
    // The one set a part holds (1 outline, 2 fill); 0 for an object holding both.
    int m_nPartSet = 0;
};

// Appends the stone's circle to the path list: four cubic segments, closed.
void AddStoneCircle(CDV_VrimPathList& paths, const CDV_VrimStoneBox& stone);

// Colours the children of a stone picture clone: each channel becomes the mean (truncated) of
// the colour's and the child's fill; white children stay white.
void TintStoneTemplate(CDV_VrimObject* clone, const CDV_Color& colour);

// The outline and fill stone totals of the rhinestone objects attached to the objects (containers
// and texts walked into).
void TotalRhinestones(const std::vector<CDV_VrimObject*>& objects, int64_t& outline, int64_t& fill);

// Counts the stones of the attached rhinestone objects under the root by colour and diameter:
// outline stones under the stroke colour, fill stones under the fill colour (entries are made for
// 0 too). Objects with children are walked into, not counted. False for a null argument.
bool CountRhinestones(CDV_VrimObject* root, CDV_VrimStoneCountTable* table);

// Fills the document model's rhinestone-object hooks (new attached objects, the stone totals).
void InstallRhinestoneObjectHooks();
