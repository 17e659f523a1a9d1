// A folding card for the 3-D preview: the card's design objects become panel models, drawn flat
// or turned about their fold by the card's open angle. Standard cards have two panels and one
// fold, Flip cards three panels folding zig-zag, PopUp cards lay out two panels and build none.
//
// The card reaches its design through part look-ups on an owner object: part 0 is the sheet,
// parts 1 and 2 mark the folds by their left edge, and decoration parts of a kind are shapes the
// Flip card cuts out of or adds to its panels. The classes here find no parts; a card whose
// required parts are missing builds no panels and answers false.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/card/internal/CDV_GLModelAsset.h"

class CDV_VrimObject;

enum : int32_t
{
    kVrimFoldingCardStandard = 0,
    kVrimFoldingCardFlip = 3,
    kVrimFoldingCardPopUp = 4,
};

class CDV_VrimFoldingCardData
{
public:
    CDV_VrimFoldingCardData();
    virtual ~CDV_VrimFoldingCardData();
    CDV_VrimFoldingCardData(const CDV_VrimFoldingCardData&) = delete;
    CDV_VrimFoldingCardData& operator=(const CDV_VrimFoldingCardData&) = delete;

    virtual CDV_VrimObject* GetPart(int index);
    virtual CDV_VrimObject* FindPart(CDV_VrimObject* owner, int index);
    virtual void GetParts(int kind, std::vector<CDV_VrimObject*>& parts);
    virtual void FindParts(CDV_VrimObject* owner, int kind, std::vector<CDV_VrimObject*>& parts);
    virtual void GetVertexShaderSource(std::string& text);
    virtual void GetFragmentShaderSource(std::string& text);
    // The built-in cube as the only model.
    virtual bool BuildDefaultModel();
    // The card's panels; the previous models are always deleted first.
    virtual bool BuildModels();
    virtual void OnOpenAmountChanged(double fraction) { (void)fraction; }
    virtual bool UsesDecorationParts() { return false; }

    // Panel models of an object's outlines (normal (0, 0, 1) or, for the side panels,
    // (0, -1, 0)); the hinged builders set the hinged flag.
    CDV_GLModelAsset* BuildPanelModel(CDV_VrimObject* object);
    CDV_GLModelAsset* BuildHingedSidePanelModel(CDV_VrimObject* object);
    CDV_GLModelAsset* BuildFixedSidePanelModel(CDV_VrimObject* object);
    CDV_GLModelAsset* BuildHingedPanelModel(CDV_VrimObject* object);
    static CDV_GLModelAsset* BuildCubeModel();
    // Appends the triangles of the object's outlines (its children's when it has children),
    // three floats per vertex, in inches in the plane z = 0; false only for null.
    static bool TessellateOutline(CDV_VrimObject* object, std::vector<float>& out);
    void ClearModels();

    const std::vector<CDV_GLModelAsset*>& GetModels() const { return m_vecModels; }
    int32_t GetKind() const { return m_nKind; }

    CDV_VrimObject* m_pOwner = nullptr;  // not owned

protected:
    CDV_GLModelAsset* BuildModelWithNormal(CDV_VrimObject* object, float nx, float ny, float nz);
    // A rectangle shape of (left, top, right, bottom) in object units; the caller owns it.
    static CDV_VrimObject* MakePanelRectangle(double left, double top, double right, double bottom);
    // The sheet (part 0) split at the fold (part 1) into two rectangles; false without either part.
    bool LayOutTwoPanels(std::unique_ptr<CDV_VrimObject>& left, std::unique_ptr<CDV_VrimObject>& right);
    // The fold folder of the owner ("flip"), made and appended when missing; null without owner.
    CDV_VrimObject* GetFlipFolder();

    int32_t m_nKind = 0;
    double m_dWidth = 6.0;
    double m_dHeight = 4.0;
    std::vector<CDV_GLModelAsset*> m_vecModels;  // owned, drawn in order
};

class CDV_VrimFoldingCardData_Standard : public CDV_VrimFoldingCardData
{
public:
    CDV_VrimFoldingCardData_Standard() { m_nKind = kVrimFoldingCardStandard; }
    bool BuildDefaultModel() override { return true; }
    bool BuildModels() override;
};

class CDV_VrimFoldingCardData_Flip : public CDV_VrimFoldingCardData
{
public:
    CDV_VrimFoldingCardData_Flip() { m_nKind = kVrimFoldingCardFlip; }
    bool BuildDefaultModel() override { return true; }
    bool BuildModels() override;
    bool UsesDecorationParts() override { return true; }
    using CDV_VrimFoldingCardData::GetFlipFolder;
};

class CDV_VrimFoldingCardData_PopUp : public CDV_VrimFoldingCardData
{
public:
    CDV_VrimFoldingCardData_PopUp() { m_nKind = kVrimFoldingCardPopUp; }
    bool BuildDefaultModel() override { return true; }
    bool BuildModels() override;
    bool UsesDecorationParts() override { return true; }
    using CDV_VrimFoldingCardData::GetFlipFolder;
};
