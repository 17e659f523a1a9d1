// Containers: objects whose content is their children rather than their own path list. A
// container owns its children and deletes them with itself.
//
// The group base hands every attribute set on a container to each child in list order
// ("broadcast"; nested containers pass it on, so it reaches every descendant) and answers an
// attribute query with an aggregate code: 1 when it has no children (the output left alone), 0
// and the first child's value when all children agree, 2 when they differ (the output then holds
// what the first child wrote). Doubles agree only when exactly equal; a NaN never agrees.
//
// The ordinary group adds its geometry (bounds as the union of its children), its own
// accumulated transform (children keep their own matrices; a leaf shows its stored points under
// its own matrix and then those of its ancestors, innermost first) and the print-and-cut pair
// mode.
#pragma once

#include <cstdint>
#include <vector>

#include "document/objects/CDV_VrimObject.h"

// The common base of every container (kind 1 unless a derived class says otherwise). It declares
// no virtual operation of its own.
class CDV_VrimObjectGroup_Base : public CDV_VrimObject
{
public:
    CDV_VrimObjectGroup_Base();
    // Clears each child's parent, then deletes it.
    ~CDV_VrimObjectGroup_Base() override;

    // ---- Overrides, in the order of the base class's table ----
    int GetDataSource(CDV_VrimTemplateDataSource*& out) override;
    bool SetDataSource(CDV_VrimTemplateDataSource* source) override;
    int GetDataSourceUse(uint8_t& out) override;
    void SetDataSourceUse(uint8_t use) override;
    int GetDataSourceUseSize(uint8_t& out) override;
    void SetDataSourceUseSize(uint8_t use) override;
    int GetDataSourceWidthType(int& out) override;
    bool SetDataSourceWidthType(int rule) override;
    int GetDataSourceWidth(double& out) override;
    bool SetDataSourceWidth(double width) override;
    int GetDataSourceHeightType(int& out) override;
    bool SetDataSourceHeightType(int rule) override;
    int GetDataSourceHeight(double& out) override;
    bool SetDataSourceHeight(double height) override;
    int GetDataSourceWrapText(uint8_t& out) override;
    void SetDataSourceWrapText(uint8_t wrap) override;
    // The id goes into each child's list, not into the container's.
    void AddIdA(uint32_t id, bool unique) override;
    void AddIdB(uint32_t id, bool unique) override;
    // 0 (a preset attached) or 1 (none) when every child gives the first child's answer and an
    // equal preset; else 2. An empty container answers 1.
    int GetCutMaterialPresetInto(CDV_VrimCutMaterialPreset& record) override;
    bool SetCutMaterialPreset(const CDV_VrimCutMaterialPreset* preset) override;
    bool IsGroup() override;
    void ReverseSubpaths() override;
    void CloseOpenSubpaths() override;
    void SwapFillAndStroke() override;
    int GetFillColor(CDV_Color& out) override;
    void SetFillColor(const CDV_Color& color) override;
    int GetFillType(int& out) override;
    void SetFillType(int type) override;
    int GetStrokeColor(CDV_Color& out) override;
    void SetStrokeColor(const CDV_Color& color) override;
    int GetStrokeType(int& out) override;
    void SetStrokeType(int type) override;
    // Pointer aggregate: children without a gradient agree with each other; when the first has
    // none and a later one has, the output takes the later one's (answer 2).
    int GetGradient(CDV_VrimGradient*& out) override;
    bool SetGradient(const CDV_VrimGradient* gradient, const CDV_Box2d* rect) override;
    // The last child's result (false for an empty container).
    bool SetGradientPoints(double x1, double y1, double x2, double y2) override;
    // Pointer aggregate; two pens agree when their pen ids are equal.
    int GetStrokePen(CDV_VrimPen*& out) override;
    void SetStrokePen(const CDV_VrimPen* pen) override;
    int GetStrokeWidth(double& out) override;
    bool SetStrokeWidth(double width) override;
    // An empty container reports its own opacity.
    int GetFillAlpha(double& out) override;
    // Stores the value on the container itself too.
    bool SetFillAlpha(double alpha) override;
    int GetStrokeAlpha(double& out) override;
    bool SetStrokeAlpha(double alpha) override;
    int GetStrokeCap(int& out) override;
    void SetStrokeCap(int cap) override;
    int GetStrokeJoin(int& out) override;
    void SetStrokeJoin(int join) override;
    int GetStrokeMiter(double& out) override;
    bool SetStrokeMiter(double miter) override;
    int GetCutDrawType(int& out) override;
    void SetCutDrawType(int action) override;
    void SwitchDrawToCut() override;
    void SwitchToDraw() override;
    // A text-on-path pair hands the call to its text only.
    void SetStyle(int style, bool rebuild) override;
    int GetStyle(int& out) override;
    // The shadow setters broadcast, then hand the group's own transform to the children again
    // (SetMatrix with flags 0) and call ReservedHookE.
    bool SetShadowSize(double size) override;
    int GetShadowSize(double& out) override;
    int GetShadowMiterLimit(double& out) override;
    bool SetShadowMiterLimit(double limit) override;
    int GetShadowType(int& out) override;
    void SetShadowType(int type, bool rebuild) override;
    void RemoveHoles() override;
    int GetFillRule(int& out) override;
    void SetFillRule(int rule) override;
    int GetCompositeMode(int& out) override;
    void SetCompositeMode(int mode) override;
    int GetWeld(uint8_t& out) override;
    // Stored on the container too, then broadcast.
    void SetWeld(uint8_t weld) override;
    int GetTool(int64_t& out) override;
    // Stored unchanged on the container too, then broadcast.
    void SetTool(int64_t tool) override;
    // Broadcast, then the group's own transform goes to the children again.
    void SetCustomStroke(CDV_VrimLineStyle* style, bool build) override;
    // Broadcast; the logical OR of the children's results.
    bool RebuildDash(std::vector<CDV_VrimObject*>* list) override;
    // The children's answer; the container's own attachments are not consulted.
    bool HasRhinestoneObject() override;
    bool SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool build) override;
    void RebuildRhinestone() override;
    bool SetLatticeFill(const CDV_VrimLatticeSettings* settings, bool build) override;
    // Null: a container holds none of these records itself.
    CDV_VrimLatticeSettings* GetLatticeFill() override;
    void RebuildLattice() override;
    bool SetLineFill(const CDV_VrimLineFillSettings* settings, bool build, CDV_VrimObject* reference) override;
    CDV_VrimLineFillSettings* GetLineFill() override;
    void RebuildLineFill() override;
    bool SetPierce(const CDV_VrimPierceSettings* settings, bool build) override;
    CDV_VrimPierceSettings* GetPierce() override;
    void RebuildPierce() override;
    bool SetPatternFill(const CDV_VrimPatternFill* settings) override;
    // Pointer aggregate (0 agree, 1 empty, 2 mixed) of the children's pattern settings.
    bool GetPatternFillInto(const CDV_VrimPatternFill*& out) override;
    // The aggregate answer code of GetPatternFillInto, which can only answer a bool.
    int GetPatternFillAggregate(const CDV_VrimPatternFill*& out);

    std::vector<uint64_t> m_vecMemberIds;  // filled by the project readers while a file is read

protected:
    // Hands the group's own transform to the children again (SetMatrix, flags 0), then
    // ReservedHookE.
    void ReapplyOwnTransform();
};

// The ordinary group (kind 1).
class CDV_VrimObjectGroup : public CDV_VrimObjectGroup_Base
{
public:
    CDV_VrimObjectGroup();
    ~CDV_VrimObjectGroup() override;

    // ---- Overrides, in the order of the base class's table ----
    // The group itself when it is clipped or masked (VrimIsClipContainer), for the cut to take
    // what it shows; otherwise the children's.
    void CollectCuttable(std::vector<CDV_VrimObject*>& out) override;
    // The group itself (and not its children) when its clip mode is 1 or 2 or it has a clipping
    // child; otherwise the children's.
    void CollectPrintable(std::vector<CDV_VrimObject*>& out) override;
    void CollectStroked(std::vector<CDV_VrimObject*>& out) override;
    void CollectFilled(std::vector<CDV_VrimObject*>& out) override;
    void CollectVisibleImages(std::vector<CDV_VrimObject*>& out) override;
    bool IsPrintCutGroup() override;
    void SetPrintCutGroup(bool value) override;
    // A new group of the children's NewShapeFromPaths (images skipped with kind bit 0x2), named
    // like this group.
    CDV_VrimObject* NewShapeFromPaths(int kindFlags, int pathListFlags) override;
    // A copy with the copied children (clone and attribute flags handed on).
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
    CDV_VrimObject* NewInstance() override;
    void GetPosition(double* x, double* y) override;
    bool SetPosition(double x, double y) override;
    double GetLeft() override;
    bool SetLeft(double x) override;
    double GetTop() override;
    bool SetTop(double y) override;
    // In print-and-cut pair mode the bounds of the last child that is not a print-only image.
    const CDV_Box2d& GetBounds() override;
    // The union of the children's; four zeros for an empty group.
    const CDV_Box2d& GetBoundsWithStroke() override;
    double GetWidth() override;
    bool SetWidth(double w) override;
    double GetHeight() override;
    bool SetHeight(double h) override;
    void GetSize(double* w, double* h) override;
    bool SetSize(double w, double h) override;
    bool RotateAboutCenter(double angle) override;
    // Reads the group's library record: its own points, then the child shapes.
    bool ReadPathsPoints(CDV_BitReader& reader, uint32_t key) override;
    // The product of the group's transform and N goes to every child; the group's matrices are
    // reset afterwards.
    void ApplyMatrix(const double N[9], int flags) override;
    // Every child is transformed by N (flag 0x20 kept); flag 4 also stores N as the transform.
    void SetMatrix(const double N[9], int flags) override;
    // P = T·N (stored with flag 4); every child is transformed by P with the other flags.
    void Transform(const double N[9], int flags) override;
    void ApplyPerspective(const double H[9], int flags) override;
    // Forwarded to each child; the last child's answer (false for an empty group).
    bool FlagIfOutsideArea(std::vector<CDV_VrimObject*>& outside, double left, double right, double top,
                           double bottom) override;
    // The children in list order; a clipping child (kind 19) clips its later siblings. Drawn only
    // with flag 0x4 and when visible (or flag 0x10000); 1 when every child answered 1.
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;
    // With draw flag 0x4 the children are drawn fitted; otherwise nothing is drawn.
    void DrawFittedToRect(CDV_DrawContext* ctx, const DV_RECT& rect, uint32_t flags, const CDV_Color* fillColor,
                          const CDV_Color* strokeColor) override;
    // The first child's non-zero answer.
    bool HitTestOutline(int flags, double x, double y) override;
    using CDV_VrimObject::HitTestOutline;
    // Sum of the children's answers.
    int64_t GetAnchorCount() override;
    int CollectSvgObjects(std::vector<CDV_SvgObject*>& out, const CDV_SvgWriteOptions* options) override;
    bool WriteSvg(CDV_SvgWriter* writer, CDV_SvgSink* sink, const CDV_SvgWriteOptions* options) override;
    void ReservedHookE() override;
    // A new group with this group's display name holding copies of the nested groups only.
    CDV_VrimObject* MakeGroupCopy() override;
    void OnGroupResize(double sx, double sy) override;
    void ResizeChildren(double dx, double dy) override;
    void AccumulateChildBounds(const double M[9]) override;
    void CollectVisibleSkipImages(std::vector<CDV_VrimObject*>& out, int flags) override;
    void CollectVisible(std::vector<CDV_VrimObject*>& out) override;

    // ---- Operations of the group family ----
    // A new folder that takes every child over (this group is left empty; the caller replaces
    // or deletes it); null when no folder can be made.
    virtual CDV_VrimObject* ConvertToFolder();
    virtual bool RemoveEmptyFolders();
    // Takes a direct child out of the group, keeping its place on the page; the caller owns it.
    // False when the object is not a direct child.
    virtual bool ReleaseChild(CDV_VrimObject* child);
    virtual bool MoveLeavesInto(CDV_VrimObject* target);
    // Every child is transformed by the group's own transform.
    virtual void ApplyOwnTransformToChildren(int flags);
    // Every child takes the group's em factors.
    virtual void PropagateScales();
    // Every child drawn fitted into the rectangle with flags 0x21007 and red as both colours.
    virtual void DrawChildrenFitted(CDV_DrawContext* ctx, const DV_RECT& rect);
    virtual bool IsGroupFamily();

    uint8_t m_bPrintCutGroup = 0;  // print-and-cut pair mode
    CDV_Box2d m_rcPrintCutBounds;  // internal units; refreshed by GetBounds in pair mode
};
