/*
 * Runs the weeding command: a modal dialog lets the user place weeding lines around the selected
 * objects, and on OK the result joins the page as a new shape with an undo step. The dialog owns
 * the weeding box and its margin, while the preview borrows the box and the selection. Drawing the
 * content sets the scale and offsets that the mouse handlers need to turn view pixels into inches,
 * so lines can be picked or placed only once something has been drawn. The selection list must
 * outlive the dialog, since the box and the preview keep pointers to it.
 */
#include "cutcommands/weeding/CDV_VrimWeedDialog.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The offset is stored under this key in inches, whatever unit the field shows.
constexpr const char* kBorderOffsetKey = "weed_bo";
// Flags the preview draws the objects with: outline, hairline, caller's line colour, children.
constexpr uint32_t kPreviewDrawFlags = 0x5015;
// A press this close to a line (view pixels) picks it up.
constexpr double kLinePickPixels = 6.0;

// Limits and step are in the displayed unit; scale is the number of those units in an inch. An
// offset of 0.5 inches shows as 12.7 in the millimetre row, and a typed 12.7 is divided by 25.4 to
// give 0.5 again.
struct UnitRow
{
  double minimum, maximum, step, scale;
  const char* name;
};

// By the document's unit setting: 0 inches, 1 millimetres, 2 centimetres.
const UnitRow kUnits[] = {
    {0.0, 100.0, 0.2, 1.0, "in"},
    {0.0, 1000.0, 1.0, 25.4, "mm"},
    {0.0, 1000.0, 0.5, 2.54, "cm"},
};

}  // namespace

bool DeclareWeedingWindowController()
{
  return DeclareNativeControllerClass(kVrimWeedControllerClass, CDV_ControllerKind::Window);
}

// ---------------------------------------------------------------------------------------------
// Preview

CDV_VrimControlWeedPreview::CDV_VrimControlWeedPreview(CDV_VrimWeedDialog* dialog) : m_pDialog(dialog) {}

CDV_VrimControlWeedPreview::~CDV_VrimControlWeedPreview()
{
  // A late paint of the view must not reach this control.
  ReleaseNative();
}

void CDV_VrimControlWeedPreview::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kVrimWeedPreviewPeerClass, view);
}

bool CDV_VrimControlWeedPreview::OnInit()
{
  m_cursorWE.LoadFile("cursor_we.png", 8, 8);
  m_cursorNS.LoadFile("cursor_ns.png", 8, 8);
  int64_t width = 0, height = 0;
  EnsureBitmap(width, height);
  m_Bitmap.FillAll(0xFFFFFFFFu);
  return true;
}

// Recreates the bitmap only when the view size has changed, and returns that size. A size below 1
// is raised to 1, so an empty view still has a bitmap. A new bitmap needs its content drawn again
// by the caller.
void CDV_VrimControlWeedPreview::EnsureBitmap(int64_t& width, int64_t& height)
{
  DV_RECT client{0, 0, 0, 0};
  GetClientRect(client);
  width = std::max<int64_t>(client.right - client.left, 1);
  height = std::max<int64_t>(client.bottom - client.top, 1);
  if (!m_Bitmap.IsValid() || width != m_nWidth || height != m_nHeight)
    m_Bitmap.Create(width, height, 2);
  m_nWidth = width;
  m_nHeight = height;
}

// The margin is 5% of the width on all four sides, top and bottom included. A 400 by 300 view
// gives an inset of 20 and the rectangle 20, 20 to 380, 280. A view much wider than high can give
// a negative height (400 by 30 gives 20 to 10), which DrawContent has to reject.
DV_RECT CDV_VrimControlWeedPreview::ContentRect(int64_t width, int64_t height)
{
  const double m = 0.05 * double(width);
  const int64_t inset = static_cast<int64_t>(m);
  return DV_RECT{inset, inset, static_cast<int64_t>(double(width) - 2.0 * m + double(inset)),
                 static_cast<int64_t>(double(height) - 2.0 * m + double(inset))};
}

void CDV_VrimControlWeedPreview::DrawBitmap()
{
  int64_t width = 0, height = 0;
  EnsureBitmap(width, height);
  m_Bitmap.FillAll(0xFFFFFFFFu);
  m_Bitmap.SetLineWidth(1.0);
  BeforeDrawContent();
  DrawContent();
}

// Draws the content again before asking for a repaint. Use it when the box, its lines or the view
// size change; the base class Redraw is enough when only the guide line moves.
void CDV_VrimControlWeedPreview::Redraw()
{
  DrawBitmap();
  CDV_Control::Redraw();
}

void CDV_VrimControlWeedPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  DV_RECT client{0, 0, 0, 0};
  GetClientRect(client);
  // A repaint at the same size reuses the bitmap, which keeps dragging cheap because the objects
  // are not drawn again.
  if (client.right - client.left != m_nWidth || client.bottom - client.top != m_nHeight)
    DrawBitmap();
  BlitWithGuide(context);
}

void CDV_VrimControlWeedPreview::BlitWithGuide(CDV_NativeGraphicsContext context)
{
  if (!context || !m_Bitmap.IsValid())
    return;
  if (m_nState != kPressed && m_nState != kPressedOnLine) {
    m_Bitmap.DrawToCGContext(context, m_nWidth, m_nHeight);
    return;
  }
  // The guide line goes on a copy, so that the content stays as drawn.
  CDV_DrawContext frame;
  if (!frame.Create(m_nWidth, m_nHeight, 2)) {
    m_Bitmap.DrawToCGContext(context, m_nWidth, m_nHeight);
    return;
  }
  m_Bitmap.BlitTo(frame, 0, 0, 0, 0, double(m_nWidth), double(m_nHeight));
  frame.SetColor(0xFF000000u);
  frame.SetLineWidth(1.0);
  if (m_pDialog && m_pDialog->IsHorizontalMode()) {
    // The half pixel centres the one pixel wide line on a pixel row: for y = 10 it runs at 10.5
    // and covers 10 to 11.
    frame.MoveTo(0.0, double(m_nMouseY) + 0.5);
    frame.LineTo(double(m_nWidth), double(m_nMouseY) + 0.5);
  } else {
    frame.MoveTo(double(m_nMouseX) + 0.5, 0.0);
    frame.LineTo(double(m_nMouseX) + 0.5, double(m_nHeight));
  }
  frame.Stroke(0);
  frame.DrawToCGContext(context, m_nWidth, m_nHeight);
}

// Borrows both pointers and owns neither. The bitmap is only blanked here; the objects appear when
// DrawBitmap next runs. Passing null for both lets go of the objects and the box before the dialog
// ends.
void CDV_VrimControlWeedPreview::SetData(const std::vector<CDV_VrimObject*>* objects, CDV_VrimObjectWeedBox* box)
{
  m_pBox = box;
  int64_t width = 0, height = 0;
  EnsureBitmap(width, height);
  m_vShown.clear();
  if (objects)
    m_vShown.insert(m_vShown.end(), objects->begin(), objects->end());
  // The box goes last so that its border and lines are drawn over the objects.
  if (box)
    m_vShown.push_back(box);
  m_pObjects = objects;
  m_Bitmap.FillAll(0xFFFFFFFFu);
  m_Bitmap.SetLineWidth(1.0);
  CDV_Control::Redraw();
}

void CDV_VrimControlWeedPreview::DrawContent()
{
  // Zero marks that there is no valid mapping. Each early return below leaves it so, and
  // ViewToDocument then refuses to convert.
  m_dScale = 0.0;
  if (!m_pObjects || m_vShown.empty())
    return;
  CDV_Box2d all;
  bool any = false;
  for (CDV_VrimObject* object : m_vShown) {
    const CDV_Box2d& b = object->GetBounds();
    // Bounds of all zeros count as empty. Joining them would stretch the total to the origin and
    // shrink the picture.
    if (b.minX == 0.0 && b.minY == 0.0 && b.maxX == 0.0 && b.maxY == 0.0)
      continue;
    all = any ? CDV_Box2d{std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
                          std::max(all.maxY, b.maxY)}
              : b;
    any = true;
  }
  if (!any)
    return;
  const DV_RECT rect = ContentRect(m_nWidth, m_nHeight);
  // The tiny minimum keeps the divisions below defined when the content has no width or no height.
  const double w = std::max(all.maxX - all.minX, 1e-9), h = std::max(all.maxY - all.minY, 1e-9);
  const double rw = double(rect.right - rect.left), rh = double(rect.bottom - rect.top);
  if (rw <= 0.0 || rh <= 0.0)
    return;
  // The smaller ratio makes both directions fit, and the offsets centre the rest. With the
  // rectangle 20, 20 to 380, 280 and bounds 0, 0 to 720, 260, the ratios are 0.5 and 1, so the
  // scale is 0.5 and the offsets are 20 and 85.
  m_dScale = std::min(rw / w, rh / h);
  m_dOffsetX = double(rect.left) + (rw - w * m_dScale) * 0.5 - all.minX * m_dScale;
  m_dOffsetY = double(rect.top) + (rh - h * m_dScale) * 0.5 - all.minY * m_dScale;
  CDV_Color black;
  black.SetFromRgbValue(0);
  for (CDV_VrimObject* object : m_vShown) {
    // Save and Restore keep the transform from adding up from one object to the next. A point
    // lands at its coordinate times the scale plus the offset, which ViewToDocument reverses.
    m_Bitmap.Save();
    m_Bitmap.Translate(m_dOffsetX, m_dOffsetY);
    m_Bitmap.Scale(m_dScale, m_dScale);
    object->Draw(&m_Bitmap, kPreviewDrawFlags, nullptr, &black);
    m_Bitmap.Restore();
  }
}

bool CDV_VrimControlWeedPreview::ViewToDocument(int64_t x, int64_t y, double& outX, double& outY) const
{
  if (m_dScale <= 0.0)
    return false;
  // Removing offset and scale gives internal units; the last division gives the inches in which
  // the box takes its points.
  outX = (double(x) - m_dOffsetX) / m_dScale / g_dUnitsPerInch;
  outY = (double(y) - m_dOffsetY) / m_dScale / g_dUnitsPerInch;
  return true;
}

void CDV_VrimControlWeedPreview::Reset()
{
  if (!m_pBox)
    return;
  m_pBox->ClearLines();
  Redraw();
}

void CDV_VrimControlWeedPreview::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  OnMouseDown(x, y);
}

void CDV_VrimControlWeedPreview::OnViewMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  OnMouseUp(x, y);
}

void CDV_VrimControlWeedPreview::OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  OnMouseDragged(x, y);
}

void CDV_VrimControlWeedPreview::OnMouseDown(int64_t x, int64_t y)
{
  m_nMouseX = x;
  m_nMouseY = y;
  double dx = 0.0, dy = 0.0;
  if (m_pBox && ViewToDocument(x, y, dx, dy)) {
    // The tolerance is in internal units, so 6 pixels at a scale of 0.5 become 12. ViewToDocument
    // has to succeed first, as that guarantees a scale above zero for this division.
    if (CDV_VrimWeedLine* line = m_pBox->FindLine(dx, dy, kLinePickPixels / m_dScale)) {
      m_nState = kPressedOnLine;
      // Moving a line means deleting it here and adding a new one on release. The new line takes
      // the rule and direction of the current mode, not those of the old one, and if the box
      // refuses the release point the line stays deleted.
      m_pBox->RemoveLine(line);
    }
  }
  Redraw();
  m_nState = kPressed;
}

bool CDV_VrimControlWeedPreview::OnMouseDragged(int64_t x, int64_t y)
{
  if (m_nState == kPressed || m_nState == kPressedOnLine) {
    m_nMouseX = x;
    m_nMouseY = y;
    // Only the guide line has moved, so the content bitmap is left as it is.
    CDV_Control::Redraw();
    return false;
  }
  double dx = 0.0, dy = 0.0;
  if (m_pBox && ViewToDocument(x, y, dx, dy)) {
    if (CDV_VrimWeedLine* line = m_pBox->FindLine(dx, dy, kLinePickPixels / m_dScale)) {
      const bool horizontal = CDV_VrimObjectWeedBox::IsHorizontal(line);
      // A horizontal line moves up and down, hence the north-south cursor; a vertical one gets the
      // west-east cursor.
      m_nState = horizontal ? kOverHorizontal : kOverVertical;
      (horizontal ? m_cursorNS : m_cursorWE).ApplyToView(GetNativePeer());
      return true;
    }
  }
  return false;
}

void CDV_VrimControlWeedPreview::OnMouseUp(int64_t x, int64_t y)
{
  if (m_nState == kPressed || m_nState == kPressedOnLine) {
    double dx = 0.0, dy = 0.0;
    if (m_pBox && m_pDialog && ViewToDocument(x, y, dx, dy)) {
      const int32_t mode = m_pDialog->GetMode();
      const int rule = kVrimWeedModeRules[mode & 7];
      if (m_pDialog->IsHorizontalMode())
        m_pBox->AddHorizontalLine(rule, dx, dy);
      else
        m_pBox->AddVerticalLine(rule, dx, dy);
    }
    // The state has to leave the pressed ones before the repaint, or the guide line would be drawn
    // over the finished content.
    m_nState = kIdle;
    Redraw();
  }
  m_nState = kIdle;
}

// ---------------------------------------------------------------------------------------------
// Dialog

CDV_VrimWeedDialog::CDV_VrimWeedDialog(CDV_VrimDocument* document, const std::vector<CDV_VrimObject*>* selection)
    : m_Preview(this), m_pSelection(selection), m_pDocument(document)
{
  const double stored = ApplicationSettings().GetDouble(kBorderOffsetKey);
  // A stored value that is negative, infinite or not a number is ignored and the member keeps its
  // default.
  if (std::isfinite(stored) && stored >= 0.0)
    m_dBorderOffset = stored;
}

CDV_VrimWeedDialog::~CDV_VrimWeedDialog()
{
  delete m_pBox;
}

bool CDV_VrimWeedDialog::OnInitDialog()
{
  // Frees the box of an earlier initialisation, so running this twice does not leak.
  delete m_pBox;
  m_pBox = new CDV_VrimObjectWeedBox();
  m_pBox->SetName("<Weeding>");
  m_pBox->SetObjects(m_pSelection, m_dBorderOffset, m_dBorderOffset);

  AttachControl(kVrimWeedHelpTag, &m_controlHtmlHelp);
  AttachControl(kVrimWeedOffsetTag, &m_editBorderOffset);
  AttachControl(kVrimWeedUnitTag, &m_textUnit);
  AttachControl(kVrimWeedPreviewTag, &m_Preview);
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  AttachControl(kVrimWeedResetTag, &m_buttonReset);
  AttachControl(kVrimWeedBorderTag, &m_checkBorder);
  for (int i = 0; i < 8; ++i)
    AttachControl(kVrimWeedModeTags[i], &m_buttonModes[i]);
  AttachControl(kVrimWeedRemoveTag, &m_buttonRemove);
  m_editBorderOffset.SetDisplayOption(6);
  // These are the inch limits; DataToControls below replaces them through SetUnits with those of
  // the document's unit.
  m_editBorderOffset.AttachSpinArrows(0.0, 100.0, 0.2);
  m_buttonRemove.Enable(false);
  SetMode(0);
  DataToControls();
  LoadHelpPage();
  return true;
}

void CDV_VrimWeedDialog::LoadHelpPage()
{
  CDV_Path folder(GetResourceFolderPath() + "/Hints/Weeding");
  CDV_Path page;
  if (!ResolveLocalizedHtmlFile("weeding", folder, page))
    return;
  std::ifstream in(page.GetPathString(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  m_controlHtmlHelp.SetHtml(text.str().c_str());
}

void CDV_VrimWeedDialog::DataToControls()
{
  // The unit comes first because it sets the scale with which the offset is turned into text on
  // the next line.
  SetUnits(m_pDocument ? m_pDocument->m_nMatUnits : 0);
  m_editBorderOffset.SetText(FormatCLocale("%g", m_dBorderOffset * m_dUnitScale).c_str(), false);
  m_Preview.SetData(m_pSelection, m_pBox);
  m_checkBorder.SetCheck(true);
}

bool CDV_VrimWeedDialog::ControlsToData()
{
  // The border check box takes effect here, on OK, and not when it is clicked. It has to be
  // applied before ToCutShape, which includes the rectangle only when the border is shown.
  if (m_pBox)
    m_pBox->SetShowBorder(m_checkBorder.GetCheck() != 0);
  return true;
}

int64_t CDV_VrimWeedDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kVrimWeedResetTag) {
    m_Preview.Reset();
    return 1;
  }
  for (int i = 0; i < 8; ++i)
    if (id == kVrimWeedModeTags[i]) {
      SetMode(i);
      return 1;
    }
  if (id == kDV_EndCancel) {
    m_Preview.SetData(nullptr, nullptr);
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id == kDV_EndOK) {
    if (ControlsToData()) {
      m_Preview.SetData(nullptr, nullptr);
      EndDialog(kDV_EndOK);
    }
    return 1;
  }
  // A click on the border box counts as handled though nothing is done yet; unknown ids return 0.
  return id == kVrimWeedBorderTag ? 1 : 0;
}

int64_t CDV_VrimWeedDialog::OnSize(int64_t width, int64_t height)
{
  (void)width, (void)height;
  m_Preview.Redraw();
  return 0;
}

int64_t CDV_VrimWeedDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  OnEditEnd(edited);
  return 0;
}

void CDV_VrimWeedDialog::OnEditEnd(CDVNS_Control_Impl* field)
{
  // Edits ending in other fields are ignored, and so is text that does not read as a number.
  if (!field || field != m_editBorderOffset.GetNativePeer())
    return;
  double value = 0.0;
  if (!m_editBorderOffset.GetDouble(value))
    return;
  m_dBorderOffset = value / m_dUnitScale;
  // The offset is saved at once, so it is kept even when the dialog is then cancelled.
  ApplicationSettings().SetDouble(kBorderOffsetKey, m_dBorderOffset);
  if (m_pBox)
    m_pBox->Recompute(m_dBorderOffset, m_dBorderOffset);
  // Writes the value back in its standard form, so 12.70 becomes 12.7.
  m_editBorderOffset.SetText(FormatCLocale("%g", m_dBorderOffset * m_dUnitScale).c_str(), false);
  m_Preview.Redraw();
}

void CDV_VrimWeedDialog::SetUnits(int64_t units)
{
  // A unit outside 0 to 2 falls back to inches.
  const UnitRow& row = kUnits[units >= 0 && units <= 2 ? units : 0];
  m_dUnitScale = row.scale;
  m_editBorderOffset.SetRange(row.minimum, row.maximum, row.step);
  m_textUnit.SetText(row.name, false);
}

void CDV_VrimWeedDialog::SetMode(int32_t mode)
{
  // The mask keeps the index within the eight buttons and the rule table; 8, for example, becomes
  // 0. The loop then leaves just the chosen button pressed.
  m_nMode = mode & 7;
  for (int i = 0; i < 8; ++i)
    m_buttonModes[i].SetPressed(i == m_nMode, true);
}

// With take set the caller becomes the owner and the dialog forgets the box; otherwise the dialog
// still deletes it, and the pointer is valid only as long as the dialog lives.
CDV_VrimObjectWeedBox* CDV_VrimWeedDialog::GetWeedBox(bool take)
{
  CDV_VrimObjectWeedBox* box = m_pBox;
  if (take)
    m_pBox = nullptr;
  return box;
}

// ---------------------------------------------------------------------------------------------
// Command

int64_t CDV_VrimWeedCommandHost::RunWeedDialog(CDV_Dialog& dialog)
{
  return dialog.DoModal(GetAppInstance(), kVrimWeedControllerClass, nullptr, kVrimWeedDialogId, nullptr);
}

bool RunWeedingCommand(CDV_VrimWeedCommandHost& host)
{
  CDV_VrimPage* page = host.GetCurrentPage();
  if (!page)
    return false;
  std::string title = "Weeding";
  LookupLocalizedString(kVrimWeedUndoStringId, title);
  CDV_UndoAction_Vrim* action = host.NewUndoAction(title.c_str());
  // The first snapshot must be taken before the page changes, as it holds the state that undo
  // returns to.
  if (action)
    action->WriteSnapshotBefore(0);

  // Declared before the dialog so that it is destroyed after it; the box and the preview point
  // into this vector.
  std::vector<CDV_VrimObject*> selection;
  if (CDV_VrimSelection* pageSelection = page->GetSelection())
    selection = pageSelection->GetObjects();
  CDV_VrimWeedDialog dialog(host.GetDocument(), &selection);
  const int64_t code = host.RunWeedDialog(dialog);

  CDV_VrimObjectShape* shape = nullptr;
  if (code == kDV_EndOK)
    if (CDV_VrimObjectWeedBox* box = dialog.GetWeedBox(false))
      shape = box->ToCutShape();
  // A box that yields no shape adds nothing, and no empty undo step is left behind.
  if (!shape) {
    delete action;
    return false;
  }
  page->AddObject(shape, 0, action);
  if (action) {
    action->Commit();
    // Taken after the shape has been added, so that redo has the new state. The action is handed
    // to the host only once both snapshots are written.
    action->WriteSnapshotAfter(0);
    host.AddUndoAction(action);
  }
  host.RedrawMat();
  host.RefreshPanels();
  return true;
}
