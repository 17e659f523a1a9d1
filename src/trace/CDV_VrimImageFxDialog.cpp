/*
 * Carries an effect dialog from opening to its end, with the parts that differ left to virtual
 * methods. OnInitDialog attaches the controls, initialises them and then loads them, in that
 * order, because a subclass makes its effect in InitControls and reads that effect's settings in
 * DataToControls. Arrow steps and finished edits both end in OnEditEnd, and a changed setting
 * reaches the picture through ApplyPreview, which processes the effect before the preview redraws.
 * OK commits between the undo action's two snapshots, while any other end code drops the action.
 * One table ties each effect kind to its command, layout and undo name.
 */
#include "trace/CDV_VrimImageFxDialog.h"

#include <string>

#include "document/selection/CDV_VrimSelection.h"
#include "document/undo/CDV_UndoAction.h"
#include "foundation/CDV_Resources.h"
#include "trace/CDV_VrimImageFx.h"
#include "trace/CDV_VrimImageFxHost.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr double kZoomStep = 0.1;

struct LayoutOfKind
{
  int32_t kind;
  int64_t command;
  const char* layout;
  int undoName;  // the string id of the undo step's name, as the Edit menu shows it
};

// One row for each effect kind. The lookups below scan it, so a new kind needs a row here as well
// as a case in NewImageFxDialog.
constexpr LayoutOfKind kLayouts[] = {
    {kVrimImageFxBlackWhite, DV_FourCC("mIbw"), "IDD_IMAGE_FX_BLACKWHITE", 4120},
    {kVrimImageFxBrightness, DV_FourCC("mIbr"), "IDD_IMAGE_FX_BRIGHTNESS", 4117},
    {kVrimImageFxGrayscale, DV_FourCC("mIgr"), "IDD_IMAGE_FX_GRAYSCALE", 4118},
    {kVrimImageFxHalftone, DV_FourCC("mIhf"), "IDD_IMAGE_FX_HALFTONE", 4119},
};

}  // namespace

const char* GetImageFxLayoutName(int32_t kind)
{
  for (const LayoutOfKind& entry : kLayouts)
    if (entry.kind == kind)
      return entry.layout;
  return nullptr;
}

std::string GetImageFxUndoName(int32_t kind)
{
  for (const LayoutOfKind& entry : kLayouts)
    if (entry.kind == kind)
    {
      std::string name;
      // Without a localized string the id itself becomes the name, so the black and white step
      // would be called "4120" instead of being blank.
      if (!LookupLocalizedString(entry.undoName, name))
        name = std::to_string(entry.undoName);
      return name;
    }
  return {};
}

int32_t GetImageFxKindOfCommand(int64_t command)
{
  for (const LayoutOfKind& entry : kLayouts)
    if (entry.command == command)
      return entry.kind;
  // No effect kind is 0, since they start at 1, so 0 can stand for a command that is not an image
  // effect.
  return 0;
}

CDV_VrimImageFxDialog* NewImageFxDialog(int32_t kind, CDV_VrimImageFxHost* host,
                                        CDV_VrimSelection* selection)
{
  // Making a dialog already has an effect outside it: the frame's constructor asks the host for an
  // undo action and writes the first snapshot.
  switch (kind)
  {
    case kVrimImageFxBlackWhite:
      return new CDV_VrimImageFxDialog_BlackWhite(host, selection);
    case kVrimImageFxBrightness:
      return new CDV_VrimImageFxDialog_Brightness(host, selection);
    case kVrimImageFxGrayscale:
      return new CDV_VrimImageFxDialog_Grayscale(host, selection);
    case kVrimImageFxHalftone:
      return new CDV_VrimImageFxDialog_Halftone(host, selection);
    default:
      return nullptr;
  }
}

void DeclareImageFxWindowControllers()
{
  for (const LayoutOfKind& entry : kLayouts)
    DeclareNativeControllerClass(entry.layout, CDV_ControllerKind::Window);
}

// ------------------------------------------------------------------------------- frame

CDV_VrimImageFxDialog::CDV_VrimImageFxDialog(CDV_VrimImageFxHost* host,
                                             CDV_VrimSelection* selection, int32_t kind)
    : m_pSelection(selection), m_pHost(host), m_nKind(kind)
{
  if (m_pHost)
    m_pUndoAction = m_pHost->NewUndoAction(GetImageFxUndoName(kind).c_str());
  // The snapshot has to come before AdoptEffect, which applies the selection's top-level
  // transforms, so that it holds the pages from before the dialog touched them.
  if (m_pUndoAction)
    m_pUndoAction->WriteSnapshotBefore(1);
}

CDV_VrimImageFxDialog::~CDV_VrimImageFxDialog()
{
  // The preview holds a plain pointer to the effect and is a member that outlives this body, so it
  // lets go before the effect is deleted.
  m_Preview.SetEffect(nullptr);
  m_pEffect.reset();
  delete m_pUndoAction;
  m_pUndoAction = nullptr;
}

void CDV_VrimImageFxDialog::AdoptEffect(CDV_VrimImageFx* effect)
{
  // The dialog owns the effect; the preview only borrows the same pointer. Without a selection the
  // effect is kept but has no inputs.
  m_pEffect.reset(effect);
  m_Preview.SetEffect(effect);
  if (effect && m_pSelection)
  {
    effect->AddInputs(m_pSelection->GetObjects(), 1);
    m_pSelection->ApplyTopLevelTransforms(0);
  }
}

bool CDV_VrimImageFxDialog::IsLivePreview() const
{
  // The setting lives in the host. Without a host it reads as off, and the effect then runs only
  // on the update button or OK.
  return m_pHost && m_pHost->GetLivePreview();
}

bool CDV_VrimImageFxDialog::AttachControls()
{
  AttachControl(DV_FourCC("uPrv"), &m_Preview);
  AttachControl(DV_FourCC("uPrs"), &m_PreviewScroll);
  AttachControl(DV_FourCC("bZmi"), &m_ZoomIn);
  AttachControl(DV_FourCC("bZmo"), &m_ZoomOut);
  AttachControl(DV_FourCC("bZmf"), &m_ZoomFit);
  AttachControl(DV_FourCC("cUpd"), &m_LiveUpdate);
  AttachControl(DV_FourCC("bUpd"), &m_Update);
  AttachControl(kDV_EndOK, &m_Ok);
  AttachControl(kDV_EndCancel, &m_Cancel);
  return true;
}

bool CDV_VrimImageFxDialog::InitControls()
{
  m_LiveUpdate.SetCheck(IsLivePreview());
  m_ZoomIn.SetImageName("zoomin.icns");
  m_ZoomOut.SetImageName("zoomout.icns");
  m_ZoomFit.SetImageName("zoomfit.icns");
  return true;
}

void CDV_VrimImageFxDialog::DataToControls()
{
  m_Preview.SetContent(true);
}

bool CDV_VrimImageFxDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimImageFxDialog::OnCommand(int64_t id, int64_t*)
{
  // The answer tells a subclass whether to go on: 1 means the frame used the command, 0 lets the
  // subclass test its own ids.
  if (id == DV_FourCC("bZmi"))
    m_Preview.Zoom(kVrimImageFxZoomIn, true, kZoomStep);
  else if (id == DV_FourCC("bZmo"))
    m_Preview.Zoom(kVrimImageFxZoomOut, true, kZoomStep);
  else if (id == DV_FourCC("bZmf"))
    m_Preview.Zoom(kVrimImageFxZoomFit, true, kZoomStep);
  else if (id == DV_FourCC("cUpd"))
    OnLiveUpdateToggled();
  else if (id == DV_FourCC("bUpd"))
    OnUpdate();
  else if (id == kDV_EndOK)
  {
    // When OnOk refuses, the dialog stays open with its undo action still owned, yet the command
    // counts as handled.
    if (OnOk())
      EndWithCode(kDV_EndOK);
  }
  else if (id == kDV_EndCancel)
  {
    if (OnCancel())
      EndWithCode(kDV_EndCancel);
  }
  else
    return 0;
  return 1;
}

int64_t CDV_VrimImageFxDialog::OnSize(int64_t, int64_t)
{
  // The window's layout keeps the preview and its scroll view in place and grows them with the
  // window; the preview draws again at its new size.
  m_Preview.Refresh(0);
  return 0;
}

int64_t CDV_VrimImageFxDialog::OnStepper(int64_t id, int64_t step)
{
  for (CDV_Control* control : GetControls())
    if (control->GetId() == id)
      if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control))
      {
        // The field takes the step first, so OnFieldStepped reads the new number and treats it
        // like a typed one.
        field->Step(step);
        OnFieldStepped(field);
        return 1;
      }
  return 0;
}

int64_t CDV_VrimImageFxDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  // Returning early also keeps a null from matching a control that has no native peer.
  if (!edited)
    return 0;
  for (CDV_Control* control : GetControls())
    if (control->GetNativePeer() == edited)
      if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control))
        return OnEditEnd(field);
  return 0;
}

void CDV_VrimImageFxDialog::EndWithCode(int64_t code)
{
  if (code == kDV_EndOK)
  {
    if (m_pUndoAction && m_pHost)
      m_pHost->AddUndoAction(m_pUndoAction);
    else
      delete m_pUndoAction;
    // The host owns the action from here on; clearing the pointer keeps the destructor from
    // deleting it again.
    m_pUndoAction = nullptr;
  }
  else
  {
    // Nothing was committed: the action is dropped without replaying its snapshot, so a
    // snapshot that failed to write can never wipe the pages.
    delete m_pUndoAction;
    m_pUndoAction = nullptr;
    if (m_pHost)
      m_pHost->RedrawMat();
  }
  EndDialog(code);
}

void CDV_VrimImageFxDialog::OnFieldStepped(CDV_ControlEditBox* field)
{
  OnEditEnd(field);
}

int64_t CDV_VrimImageFxDialog::OnEditEnd(CDV_ControlEditBox*)
{
  return 0;
}

void CDV_VrimImageFxDialog::SetUnits(int64_t index)
{
  static constexpr double kFactors[] = {1.0, 25.4, 2.54};
  // Index 1, for example, stores 25.4 and reports unit 2, while index 3 leaves the factor alone
  // and reports unit 1.
  if (index >= 0 && index <= 2)
  {
    m_dUnitFactor = kFactors[index];
    OnUnitsChanged(index + 1);
  }
  else
    OnUnitsChanged(1);
}

void CDV_VrimImageFxDialog::OnLiveUpdateToggled()
{
  if (m_pHost)
    m_pHost->SetLivePreview(m_LiveUpdate.GetCheck() != 0);
}

bool CDV_VrimImageFxDialog::OnOk()
{
  if (!ControlsToData())
    return false;
  // The effect recorded its inputs in AdoptEffect, so emptying the selection does not take them
  // away.
  if (m_pSelection)
    m_pSelection->DeselectAll();
  if (m_pEffect)
  {
    // The results may be missing or older than the settings when live preview is off, so they are
    // made again before Commit hands them to the inputs.
    m_pEffect->Process();
    m_pEffect->Commit(m_pUndoAction);
  }
  // Written after Commit so that the second snapshot holds the new pictures.
  if (m_pUndoAction)
    m_pUndoAction->WriteSnapshotAfter(1);
  if (m_pHost)
  {
    m_pHost->DiscardPageDrawCache();
    m_pHost->RedrawMat();
    m_pHost->RefreshPanels();
  }
  return true;
}

bool CDV_VrimImageFxDialog::OnCancel()
{
  if (m_pHost)
  {
    m_pHost->DiscardPageDrawCache();
    m_pHost->RedrawMat();
  }
  return true;
}

bool CDV_VrimImageFxDialog::OnUpdate()
{
  if (!ControlsToData())
    return false;
  ApplyPreview();
  return true;
}

void CDV_VrimImageFxDialog::ApplyPreview()
{
  // Counts the requests, including one made while there is no effect to process.
  ++m_nPreviewRuns;
  if (m_pEffect)
    m_pEffect->Process();
  m_Preview.Refresh(0);
}

void CDV_VrimImageFxDialog::ApplyPreviewIfLive()
{
  if (IsLivePreview())
    ApplyPreview();
}
