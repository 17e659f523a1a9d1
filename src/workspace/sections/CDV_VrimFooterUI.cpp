/*
 * Drives the footer bar and the plumbing that its option sections share. The footer builds its
 * sections once, keeps them for its whole life and looks them up by section id; changing tool only
 * swaps which one is embedded as a child pane. Events from a section's controls are routed to its
 * OnControl or OnEditEnd overrides, while commands that reach the footer itself go on to the
 * workspace. A section finds its document and mat view through footer and workspace, with each
 * step allowed to be null. Sections must exist before one can be shown, so OnInitDialog has to run
 * before ShowSection.
 */
#include "workspace/sections/CDV_VrimFooterUI.h"

#include "document/CDV_VrimDocument.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_VrimToolButtonEvents.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

// ---------------------------------------------------------------------------------------------
// The section base
// ---------------------------------------------------------------------------------------------

CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI(CDV_VrimFooterUI* footer) : m_pFooter(footer)
{
  SetPeer(MakeNamedPeer(kDV_PeerClassFooterSection, kDV_PeerClassPane, this));
}

CDV_VrimFooterSectionUI::~CDV_VrimFooterSectionUI() = default;

bool CDV_VrimFooterSectionUI::OnInitDialog()
{
  // Controls are bound first because InitControls sets up the bound controls. Neither result is
  // looked at, so a failed bind does not stop the dialog from opening.
  AttachControls();
  InitControls();
  return true;
}

int64_t CDV_VrimFooterSectionUI::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return OnControl(id) ? 1 : 0;
}

int64_t CDV_VrimFooterSectionUI::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  // The field is recognised by its native peer, and only the first match is asked. A null peer
  // matches nothing and gives 0.
  for (CDV_Control* control : m_Controls)
    if (control != nullptr && edited != nullptr && control->GetNativePeer() == edited)
      return OnEditEnd(control) ? 1 : 0;
  return 0;
}

int64_t CDV_VrimFooterSectionUI::OnStepper(int64_t id, int64_t step)
{
  // The cast skips null entries and controls that are not edit boxes, so a stepper id shared with
  // another kind of control is not taken.
  for (CDV_Control* control : m_Controls)
    if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control); field != nullptr && field->GetId() == id)
    {
      // The field must hold its new value before OnFieldChanged, which by default runs OnEditEnd
      // and so applies the step just as a typed value. The event counts as handled even if
      // OnEditEnd refuses the field.
      field->Step(step);
      OnFieldChanged(field);
      return 1;
    }
  return 0;
}

CDV_VrimSectionsHost* CDV_VrimFooterSectionUI::GetWorkspace() const
{
  return m_pFooter != nullptr ? m_pFooter->GetWorkspace() : nullptr;
}

CDV_VrimDocument* CDV_VrimFooterSectionUI::GetDocument() const
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  return workspace != nullptr ? workspace->GetDocument() : nullptr;
}

CDV_VrimControlMatUI* CDV_VrimFooterSectionUI::GetMatView() const
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  return workspace != nullptr ? workspace->GetMatView() : nullptr;
}

void CDV_VrimFooterSectionUI::NotifyTool() const
{
  if (CDV_VrimControlMatUI* view = GetMatView())
    if (CDV_VrimToolUI* tool = view->GetCurrentTool())
      tool->OnOptionsChanged();
}

// Stores the factor that ShowLength multiplies by, so a section has to call this before showing
// lengths, and again after the document's units change.
int64_t CDV_VrimFooterSectionUI::UpdateUnitFactor()
{
  const CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return kDV_MeasureInches;
  switch (document->m_nMatUnits)
  {
    case kVrimUnitsInches: m_dUnitFactor = 1.0; return kDV_MeasureInches;
    case kVrimUnitsMillimetres: m_dUnitFactor = 25.4; return kDV_MeasureMillimetres;
    case kVrimUnitsCentimetres: m_dUnitFactor = 2.54; return kDV_MeasureCentimetres;
    default: return kDV_MeasureInches;
  }
}

void CDV_VrimFooterSectionUI::ShowLength(CDV_ControlEditBox& field, double inches)
{
  // With the millimetre factor 25.4, a stored 0.5 inches is shown as 12.7. Only the display is
  // converted; the caller's value stays in inches.
  field.SetDouble(0, 3, false, inches * m_dUnitFactor);
}

void CDV_VrimFooterSectionUI::SetUpField(CDV_ControlEditBox& field, int64_t displayOption, double minimum,
                                         double maximum, double step)
{
  field.SetDisplayOption(displayOption);
  field.AttachSpinArrows(minimum, maximum, step);
}

// ---------------------------------------------------------------------------------------------
// The footer
// ---------------------------------------------------------------------------------------------

CDV_VrimFooterUI::CDV_VrimFooterUI(CDV_VrimSectionsHost* workspace) : m_pWorkspace(workspace)
{
  // Sections can be embedded into the footer from the start.
  m_bCreated = 1;
  SetPeer(MakeNamedPeer(kDV_PeerClassFooter, kDV_PeerClassPane, this));
}

CDV_VrimFooterUI::~CDV_VrimFooterUI()
{
  // The raw pointers are cleared before the sections they point to are destroyed, so none dangles
  // while section destructors run.
  m_pShownSection = nullptr;
  for (CDV_VrimFooterSectionUI*& section : m_pById)
    section = nullptr;
  // In creation order, as they were made.
  for (auto& section : m_vSections)
    section.reset();
}

void CDV_VrimFooterUI::AddSection(int id, std::unique_ptr<CDV_VrimFooterSectionUI> section)
{
  // The raw pointer is taken before the move below empties the unique_ptr. A section with an id
  // out of range is still owned, but GetSection cannot find it.
  if (id >= 0 && id < kSectionCount)
    m_pById[id] = section.get();
  m_vSections.push_back(std::move(section));
}

void CDV_VrimFooterUI::CreateSections()
{
  if (m_vSections.empty())
    AddSection(0, std::make_unique<CDV_VrimFooterSectionUI>(this));
}

// Does nothing once sections exist, so a second call makes no duplicates. The ids have gaps, such
// as 3 and 6, which GetSection answers with the empty section.
void CDV_VrimFooterUI4::CreateSections()
{
  if (!m_vSections.empty())
    return;
  AddSection(0, std::make_unique<CDV_VrimFooterSectionUI>(this));
  AddSection(1, std::make_unique<CDV_VrimFooterSectionUI4_ToolArrow>(this));
  AddSection(2, std::make_unique<CDV_VrimFooterSectionUI_ToolArrowNode>(this));
  AddSection(4, std::make_unique<CDV_VrimFooterSectionUI_ToolZoom>(this));
  AddSection(5, std::make_unique<CDV_VrimFooterSectionUI_ToolDraw>(this));
  AddSection(7, std::make_unique<CDV_VrimFooterSectionUI_ToolFreehand>(this));
  AddSection(8, std::make_unique<CDV_VrimFooterSectionUI_ToolBrush>(this));
  AddSection(9, std::make_unique<CDV_VrimFooterSectionUI_ToolErase>(this));
  AddSection(15, std::make_unique<CDV_VrimFooterSectionUI_ToolRuler>(this));
  AddSection(17, std::make_unique<CDV_VrimFooterSectionUI_ToolShapeRoundRect>(this));
  AddSection(19, std::make_unique<CDV_VrimFooterSectionUI_ToolShapeStar>(this));
  AddSection(20, std::make_unique<CDV_VrimFooterSectionUI_ToolShapePolygon>(this));
  AddSection(23, std::make_unique<CDV_VrimFooterSectionUI_ToolShapeSpiral>(this));
  AddSection(25, std::make_unique<CDV_VrimFooterSectionUI_ToolCrop>(this));
  AddSection(13, std::make_unique<CDV_VrimFooterSectionUI_ToolEyeDropper>(this));
  AddSection(28, std::make_unique<CDV_VrimFooterSectionUI_ToolReplaceColor>(this));
  AddSection(22, std::make_unique<CDV_VrimFooterSectionUI_ToolShapeArrow>(this));
  AddSection(24, std::make_unique<CDV_VrimFooterSectionUI_ToolStencilBridge>(this));
  AddSection(26, std::make_unique<CDV_VrimFooterSectionUI_ToolTextArch>(this));
  AddSection(27, std::make_unique<CDV_VrimFooterSectionUI_ToolTextPath>(this));
}

CDV_VrimFooterSectionUI* CDV_VrimFooterUI::GetSection(int id) const
{
  // Id 3 has no entry and 29 is out of range, so both fall through to entry 0, as do 0 and
  // negative ids.
  if (id > 0 && id < kSectionCount && m_pById[id] != nullptr)
    return m_pById[id];
  return m_pById[0];
}

bool CDV_VrimFooterUI::OnInitDialog()
{
  // Called here and not in the constructor, where the virtual call would reach the base version
  // and make only the empty section.
  CreateSections();
  // Each section's view controller from its layout; the view loads (and the section binds its
  // controls) when the section is first embedded.
  for (const auto& section : m_vSections)
    if (const char* layout = section->GetLayoutName())
      section->CreateChildFromNib(GetAppInstance(), layout, 0, nullptr, nullptr, 0, false);
  return true;
}

bool CDV_VrimFooterUI::ShowSection(int id)
{
  if (id == m_nShownId)
    return false;
  // The old section leaves before the id changes hands, so at most one section is embedded.
  HideSection();
  m_nShownId = id;
  // Id 0 leaves the footer bare, whereas an unassigned id such as 3 embeds the empty section and
  // gives true.
  if (id == 0)
    return false;
  return EmbedSection(GetSection(id));
}

bool CDV_VrimFooterUI::EmbedSection(CDV_VrimFooterSectionUI* section)
{
  if (section == nullptr)
    return false;
  // Embedding comes first because it loads the view and binds the controls that DataToControls
  // fills. If the pane cannot be added, the section is neither refreshed nor recorded as shown.
  if (section != m_pShownSection && IsCreated() && AddChildPane(section, nullptr))
  {
    section->DataToControls();
    section->Activate(true);
    m_pShownSection = section;
  }
  return true;
}

void CDV_VrimFooterUI::HideSection()
{
  if (m_pShownSection == nullptr)
    return;
  // Deactivated while still embedded, so an Activate override can still rely on its view being in
  // the footer.
  m_pShownSection->Activate(false);
  m_pShownSection->RemoveFromParent();
  m_pShownSection = nullptr;
}

void CDV_VrimFooterUI::OnSelectionChanged(CDV_VrimSelection* selection)
{
  if (m_pShownSection != nullptr)
    m_pShownSection->OnSelectionChanged(selection);
}

int64_t CDV_VrimFooterUI::OnCommand(int64_t id, int64_t* result)
{
  return m_pWorkspace != nullptr ? m_pWorkspace->OnCommand(id, result) : 0;
}

int64_t CDV_VrimFooterUI::OnSize(int64_t width, int64_t height)
{
  if (m_pShownSection != nullptr)
    m_pShownSection->SetSize(width, height);
  return 0;
}

void DeclareFooterControllers()
{
  DeclareNativeControllerClass(kVrimFooterViewController, CDV_ControllerKind::Pane);
  // A temporary footer without a workspace is built only to read the layout names, so section
  // constructors must cope with a null workspace. A section added to CreateSections is thereby
  // declared as well.
  CDV_VrimFooterUI4 footer(nullptr);
  footer.CreateSections();
  for (const auto& section : footer.GetSections())
    if (const char* layout = section->GetLayoutName())
      DeclareNativeControllerClass(layout, CDV_ControllerKind::Pane);
}
