/*
 * Gives a property section its fixed data, its pane and its link to the document. The kind picks a
 * row in a constant table for the starting height and layout name; the height is taken again once
 * the controls are attached. Edits reach OnFieldEdited when a field loses the focus or a stepper
 * changes it. Document, page and selection are looked up through the owner's workspace on each
 * call, and a null link gives null.
 */
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

// Indexed by kind, so rows must stand in the order of the kind values. A missing row would still
// compile, leaving a zero-filled one at the end.
const SDV_VrimPropSectionInfo kSections[kVrimPropSectionCount] = {
    {kVrimPropDocument, 1236, "prop_doc.png", 220, "CDVNS_VrimPropDocumentViewController", 1},
    {kVrimPropPosSize, 1234, "prop_move.png", 270, "CDVNS_VrimPropPosSizeViewController", 2},
    {kVrimPropAppearance, 1254, "prop_appearance.png", 218, "CDVNS_VrimPropAppearanceViewController", 3},
    {kVrimPropStyle, 1257, "prop_style.png", 218, "CDVNS_VrimPropStyleViewController", 4},
    {kVrimPropText, 1238, "prop_text.png", 320, "CDVNS_VrimPropTextViewController", 5},
    {kVrimPropLayers, 1255, "prop_layers.png", 100, "CDVNS_VrimPropLayersViewController", 6},
    {kVrimPropHints, 1256, "prop_help.png", 100, "CDVNS_VrimPropHintsViewController", 7},
};

}  // namespace

const SDV_VrimPropSectionInfo* GetPropSectionInfo(int32_t kind)
{
  if (kind < kVrimPropFirstKind || kind > kVrimPropLastKind)
    return nullptr;
  return &kSections[kind - kVrimPropFirstKind];
}

CDV_VrimPropertiesSectionUI4::CDV_VrimPropertiesSectionUI4(CDV_VrimPropertiesUI4* owner, int32_t kind)
    : m_nSectionHeight(0), m_pPropOwner(owner), m_nKind(kind)
{
  // An unknown kind keeps height 0.
  if (const SDV_VrimPropSectionInfo* info = GetPropSectionInfo(kind))
    m_nSectionHeight = info->height;
  // Sections are panes: their views go into the side bar's containers.
  SetPeer(CreateDialogPeer(kDV_PeerClassPane, this));
  m_pWindow = std::make_unique<CDV_VrimPropertiesSectionWindow4>(nullptr);
}

CDV_VrimPropertiesSectionUI4::~CDV_VrimPropertiesSectionUI4()
{
  // Releases the window before the members and base classes are torn down.
  m_pWindow.reset();
}

const char* CDV_VrimPropertiesSectionUI4::GetLayoutName() const
{
  const SDV_VrimPropSectionInfo* info = GetInfo();
  return info != nullptr ? info->layout : nullptr;
}

bool CDV_VrimPropertiesSectionUI4::OnInitDialog()
{
  m_bViewLoaded = true;
  AttachSectionControls();
  InitSectionControls();
  m_nSectionHeight = GetSectionHeight();
  return true;
}

int64_t CDV_VrimPropertiesSectionUI4::OnCommand(int64_t id, int64_t* result)
{
  (void)id, (void)result;
  return 0;
}

CDV_Control* CDV_VrimPropertiesSectionUI4::FindControlByPeer(CDVNS_Control_Impl* peer) const
{
  // Without this, a control that has no native peer would match null.
  if (peer == nullptr)
    return nullptr;
  for (CDV_Control* control : m_Controls)
    if (control != nullptr && control->GetNativePeer() == peer)
      return control;
  return nullptr;
}

int64_t CDV_VrimPropertiesSectionUI4::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  // The field being left matters, not the newly focused one. A peer outside m_Controls gives 0.
  CDV_Control* field = FindControlByPeer(edited);
  return field != nullptr && OnFieldEdited(field) ? 1 : 0;
}

int64_t CDV_VrimPropertiesSectionUI4::OnStepper(int64_t id, int64_t step)
{
  // Null entries and controls that are not edit boxes fail the cast and are passed over. The
  // result is 1 even if OnFieldEdited returns false, unlike in OnEndEditing.
  for (CDV_Control* control : m_Controls)
    if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control); field != nullptr && field->GetId() == id)
    {
      field->Step(step);
      OnFieldEdited(field);
      return 1;
    }
  return 0;
}

void CDV_VrimPropertiesSectionUI4::SetFocusedControl(CDVNS_Control_Impl* peer)
{
  if (peer == m_pFocusedPeer)
    return;
  CDVNS_Control_Impl* previous = m_pFocusedPeer;
  // Stored before OnEndEditing, so a nested call with the same peer returns at the top and does
  // not end the edit twice. Moving from null to a field ends nothing; moving from a field to null
  // ends that field.
  m_pFocusedPeer = peer;
  if (previous != nullptr)
    OnEndEditing(peer, previous);
}

CDV_VrimSectionsHost* CDV_VrimPropertiesSectionUI4::GetWorkspace() const
{
  return m_pPropOwner != nullptr ? m_pPropOwner->GetWorkspace() : nullptr;
}

CDV_VrimDocument* CDV_VrimPropertiesSectionUI4::GetDocument() const
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  return workspace != nullptr ? workspace->GetDocument() : nullptr;
}

CDV_VrimPage* CDV_VrimPropertiesSectionUI4::GetPage() const
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  return workspace != nullptr ? workspace->GetCurrentPage() : nullptr;
}

CDV_VrimSelection* CDV_VrimPropertiesSectionUI4::GetSelection() const
{
  CDV_VrimPage* page = GetPage();
  return page != nullptr ? page->GetSelection() : nullptr;
}

int32_t CDV_VrimPropertiesSectionUI4::GetDocumentUnits() const
{
  const CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return kVrimUnitsInches;
  // Other unit values count as inches, so callers get one of three values.
  switch (document->m_nMatUnits)
  {
    case kVrimUnitsMillimetres:
    case kVrimUnitsCentimetres: return document->m_nMatUnits;
    default: return kVrimUnitsInches;
  }
}

double CDV_VrimPropertiesSectionUI4::UnitFactor(int32_t units)
{
  // Units per inch: 2 inches are 2 * 25.4 = 50.8 millimetres.
  switch (units)
  {
    case kVrimUnitsMillimetres: return 25.4;
    case kVrimUnitsCentimetres: return 2.54;
    default: return 1.0;
  }
}

int64_t CDV_VrimPropertiesSectionUI4::MeasureUnit(int32_t units)
{
  // Must cover the same units as UnitFactor, or measure and factor would disagree.
  switch (units)
  {
    case kVrimUnitsMillimetres: return kDV_MeasureMillimetres;
    case kVrimUnitsCentimetres: return kDV_MeasureCentimetres;
    default: return kDV_MeasureInches;
  }
}
