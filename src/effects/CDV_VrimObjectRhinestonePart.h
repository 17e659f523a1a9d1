// One stone set of a rhinestone object after its layout: the circles of the outline stones or of
// the fill stones, coloured in the owner's stroke or fill colour. The parts are what gets cut and
// drawn; their cut action, material preset and selected state are their owner's.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimObjectRhinestone.h"

struct CDV_VrimRhinestoneStones;

class CDV_VrimObjectRhinestonePart : public CDV_VrimObjectRhinestone
{
public:
    explicit CDV_VrimObjectRhinestonePart(CDV_VrimObjectRhinestone* owner = nullptr) : m_pOwner(owner) {}

    bool IsRhinestonePart() override { return true; }
    CDV_VrimObjectRhinestone* GetOwner() const { return m_pOwner; }
    CDV_VrimObject* NewInstance() override { return new CDV_VrimObjectRhinestonePart(nullptr); }

    int GetCutDrawType(int& out) override;
    CDV_VrimCutMaterialPreset* GetCutMaterialPreset() override;
    int GetCutMaterialPresetInto(CDV_VrimCutMaterialPreset& record) override;
    bool IsSelected() override;
    // Visible, a cut action other than print only (4) and set aside (9), and a circle to cut.
    bool CanBeCut() override;

private:
    // The object whose cut settings the stones follow: the owner's source when it has one (the
    // object carrying the rhinestone fill), else the owner; null without an owner.
    CDV_VrimObject* CutSettingsObject() const;

    CDV_VrimObjectRhinestone* m_pOwner = nullptr;  // not owned
};

// The generated part of a rhinestone object: 0 the outline stones, 1 the fill stones; null when
// the object is no rhinestone object or was never laid out.
CDV_VrimObject* GetRhinestonePart(CDV_VrimObject* rhinestone, int part);

// The parts of the rhinestone fill attached to the object, with their stone counts (0 for a
// missing part); false when the object carries no rhinestone object.
bool GetRhinestoneStones(CDV_VrimObject* object, CDV_VrimRhinestoneStones& out);
