/*
 * Runs a modal colour picker around one current colour, which the dialog keeps apart from the
 * colour it started with. A press on the map or on a pen hands a colour to the dialog's
 * SetCurrentColor, while sliders and text fields change the current colour through SetComponent or
 * ReadHexField. Each route ends in ShowCurrentColor, which sets the model controls, the new-colour
 * box and the map's ring from that colour. A flag raised during this refresh stops the controls'
 * own notifications from changing the colour again. Controls must be attached before they are
 * initialised, and initialised before they are filled.
 */
#include "ui/CDV_ColorPickerDialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/CDV_String.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDVNS_Control_Impl.h"

namespace {

// One pointer for the whole process, not owned. The pane asks for it each time it needs it, but
// goes on holding the set it was given, so the source must outlive any pane showing one of its
// sets.
CDV_ColorPickerPenSource* g_pColorPickerPenSource = nullptr;

// Hue (degrees) and saturation (0 to 1) at full brightness as red, green and blue bytes.
void PickerHueSaturationBytes(double hue, double saturation, int (&rgb)[3])
{
  // Negative hues become 0 and 360 wraps to 0, so h stays below 6 and the sector is 0 to 5. Hue
  // 210 with saturation 0.5 gives h = 3.5, sector 3, f = 0.5, p = 0.5 and q = 0.75, hence the
  // bytes 128, 191, 255.
  const double h = std::fmod(std::max(0.0, hue), 360.0) / 60.0;
  const int sector = static_cast<int>(h);
  const double f = h - sector;
  const double p = 1.0 - saturation;
  const double q = 1.0 - saturation * f;
  const double t = 1.0 - saturation * (1.0 - f);
  double r = 1.0, g = 1.0, b = 1.0;
  // In each sector one channel is full, one sits at the floor p, and the third moves between them:
  // t climbs through the sector, q falls.
  switch (sector) {
  case 0: r = 1.0, g = t, b = p; break;
  case 1: r = q, g = 1.0, b = p; break;
  case 2: r = p, g = 1.0, b = t; break;
  case 3: r = p, g = q, b = 1.0; break;
  case 4: r = t, g = p, b = 1.0; break;
  default: r = 1.0, g = p, b = q; break;
  }
  rgb[0] = static_cast<int>(std::lround(r * 255.0));
  rgb[1] = static_cast<int>(std::lround(g * 255.0));
  rgb[2] = static_cast<int>(std::lround(b * 255.0));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_ControlColorPickerModelMap
// ---------------------------------------------------------------------------------------------

CDV_ControlColorPickerModelMap::CDV_ControlColorPickerModelMap(CDV_ColorPickerDialogHost* dialog)
    : m_pDialogHost(dialog)
{
}

CDV_ControlColorPickerModelMap::~CDV_ControlColorPickerModelMap() = default;

void CDV_ControlColorPickerModelMap::WrapNative(CDV_NativeView view)
{
  // A null view leaves the present peer in place.
  if (view == nullptr)
    return;
  CDVNS_Control_Impl* peer = CreateControlPeer(kDV_PeerClassModelMapView, this);
  // A peer that could not take the view has not been handed over yet, so it is deleted here and
  // SetNativePeer gets null.
  if (peer != nullptr && !peer->AttachView(view)) {
    delete peer;
    peer = nullptr;
  }
  SetNativePeer(peer);
}

void CDV_ControlColorPickerModelMap::OnDraw(CDV_NativeGraphicsContext context)
{
  int64_t width = 0;
  int64_t height = 0;
  GetClientSize(width, height);
  // Only a missing canvas or a changed size renders here; a moved marker has already been rendered
  // by SetMarker. Render may still leave no valid canvas, for instance at an empty client size, so
  // validity is tested again before the copy.
  if (!m_Canvas.IsValid() || m_Canvas.GetWidth() != width || m_Canvas.GetHeight() != height)
    Render();
  if (context != nullptr && m_Canvas.IsValid())
    m_Canvas.DrawToCGContext(context, width, height);
}

void CDV_ControlColorPickerModelMap::ColorBytesAt(int64_t x, int64_t y, int (&rgb)[3])
{
  int64_t width = 0;
  int64_t height = 0;
  GetClientSize(width, height);
  width = std::max<int64_t>(width, 1);
  // The saturation divides by height - 1, so a height of 1 would divide by zero.
  height = std::max<int64_t>(height, 2);
  // A drag may leave the map; clamping makes it go on picking the colours along the nearest edge.
  x = std::clamp<int64_t>(x, 0, width - 1);
  y = std::clamp<int64_t>(y, 0, height - 1);
  // Hue divides by the full width, so the last column stays short of 360 and does not repeat the
  // red of the first. Saturation divides by height - 1, so the bottom row reaches exactly 0. In a
  // map of 360 by 101, the point (120, 50) has hue 120 and saturation 0.5, which gives 128, 255,
  // 128.
  const double hue = 360.0 * static_cast<double>(x) / static_cast<double>(width);
  const double saturation = 1.0 - static_cast<double>(y) / static_cast<double>(height - 1);
  PickerHueSaturationBytes(hue, saturation, rgb);
}

void CDV_ControlColorPickerModelMap::Render()
{
  int64_t width = 0;
  int64_t height = 0;
  GetClientSize(width, height);
  if (width < 1 || height < 1)
    return;
  if (!m_Canvas.IsValid() || m_Canvas.GetWidth() != width || m_Canvas.GetHeight() != height)
    m_Canvas.Create(width, height, 2);
  if (!m_Canvas.IsValid())
    return;
  // The pixels are written directly between Flush and MarkDirty. The marker is drawn after both,
  // so that it lies on top of the map.
  m_Canvas.Flush();
  DV_SURFACEPIXELS pixels;
  // The loop stores a 32-bit word per pixel, which would run past the rows of an 8-bit alpha
  // surface.
  if (!m_Canvas.GetSurfacePixels(pixels) || pixels.format == kDV_PixelsA8)
    return;
  for (int64_t y = 0; y < pixels.height; ++y) {
    // Rows are found by the stride, not the width, because a row may carry padding.
    auto* row = reinterpret_cast<uint32_t*>(pixels.data + y * pixels.stride);
    for (int64_t x = 0; x < pixels.width; ++x) {
      int rgb[3];
      ColorBytesAt(x, y, rgb);
      // Alpha is full and red lies above green and blue: 128, 191, 255 becomes 0xFF80BFFF.
      row[x] = 0xFF000000u | (static_cast<uint32_t>(rgb[0]) << 16) | (static_cast<uint32_t>(rgb[1]) << 8) |
               static_cast<uint32_t>(rgb[2]);
    }
  }
  m_Canvas.MarkDirty();
  // The marker: a black ring with a white one inside, so it shows on any colour.
  const double cx = m_dMarkerHue / 360.0 * static_cast<double>(width);
  // The centre reverses the formulas of ColorBytesAt, so the ring lands where the colour would be
  // picked. A change to one mapping needs the same change in the other.
  const double cy = (1.0 - m_dMarkerSaturation) * static_cast<double>(height - 1);
  m_Canvas.SetLineWidth(1.0);
  m_Canvas.SetColor(0x000000);
  m_Canvas.AddCircle(cx, cy, 5.0);
  m_Canvas.Stroke(0);
  m_Canvas.SetColor(0xFFFFFF);
  m_Canvas.AddCircle(cx, cy, 4.0);
  m_Canvas.Stroke(0);
}

void CDV_ControlColorPickerModelMap::SetMarker(const CDV_Color& color)
{
  int rgb[3];
  ColorPickerBytes(color, rgb);
  // Only hue and saturation are derived; brightness is dropped, so a dark and a bright red share
  // one spot. For 128, 191, 255 the delta is 127, the hue 60 * (-63 / 127 + 4), about 210, and the
  // saturation 127 / 255, about 0.5.
  const int high = std::max({rgb[0], rgb[1], rgb[2]});
  const int low = std::min({rgb[0], rgb[1], rgb[2]});
  const double delta = static_cast<double>(high - low);
  double hue = 0.0;
  // Greys have no hue and would divide by zero here; they keep hue 0 and saturation 0, the bottom
  // left corner.
  if (delta > 0.0) {
    // Adding 6 before the fmod keeps reds that lean to blue from going negative: 255, 0, 51 gives
    // -0.2, then 5.8, and so hue 348.
    if (high == rgb[0])
      hue = 60.0 * std::fmod((rgb[1] - rgb[2]) / delta + 6.0, 6.0);
    else if (high == rgb[1])
      hue = 60.0 * ((rgb[2] - rgb[0]) / delta + 2.0);
    else
      hue = 60.0 * ((rgb[0] - rgb[1]) / delta + 4.0);
  }
  m_dMarkerHue = hue;
  // Black has a high of 0 and takes saturation 0 instead of dividing by it.
  m_dMarkerSaturation = high > 0 ? delta / high : 0.0;
  // OnDraw would reuse a canvas of the right size with the old ring in it, so the new one is
  // rendered before the redraw.
  Render();
  Redraw();
}

void CDV_ControlColorPickerModelMap::PickAt(int64_t x, int64_t y)
{
  if (m_pDialogHost == nullptr)
    return;
  int rgb[3];
  ColorBytesAt(x, y, rgb);
  // The ring is not moved here: the dialog answers by calling SetMarker through its refresh. The
  // picked colour is at full brightness, so the darkness of the previous colour is lost.
  m_pDialogHost->SetCurrentColor(ColorPickerColorFromBytes(rgb[0], rgb[1], rgb[2]));
}

void CDV_ControlColorPickerModelMap::OnMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  m_bDragging = true;
  PickAt(x, y);
}

void CDV_ControlColorPickerModelMap::OnMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  m_bDragging = false;
}

void CDV_ControlColorPickerModelMap::OnMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  // Only a drag that began with a press on this map picks colours.
  if (m_bDragging)
    PickAt(x, y);
}

void CDV_ControlColorPickerModelMap::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  // View events go through the virtual mouse operations, so an override in a derived class takes
  // effect.
  OnMouseDown(x, y, flags);
}

void CDV_ControlColorPickerModelMap::OnViewMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  OnMouseUp(x, y, flags);
}

void CDV_ControlColorPickerModelMap::OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
  OnMouseDragged(x, y, flags);
}

void SetColorPickerPenSource(CDV_ColorPickerPenSource* source)
{
  g_pColorPickerPenSource = source;
}

CDV_ColorPickerPenSource* GetColorPickerPenSource()
{
  return g_pColorPickerPenSource;
}

// ---------------------------------------------------------------------------------------------
// CDV_ColorPickerSwatchScroll
// ---------------------------------------------------------------------------------------------

CDV_ColorPickerSwatchScroll::CDV_ColorPickerSwatchScroll() : m_Control(this) {}

CDV_ColorPickerSwatchScroll::~CDV_ColorPickerSwatchScroll() = default;

void CDV_ColorPickerSwatchScroll::Control::GetContentSize(int64_t& width, int64_t& height)
{
  width = height = 0;
  if (CDV_SwatchScrollContent* content = m_pOwner->GetSwatchContent()) {
    content->GetContentSize(width, height);
    // The content reports its height in rows; the line step turns them into view units, so 12 rows
    // at a step of 20 make 240.
    height *= GetVerticalLineStep();
  }
}

void CDV_ColorPickerSwatchScroll::Control::NotifyContentResized()
{
  FitDocumentView();
  if (CDV_SwatchScrollContent* content = m_pOwner->GetSwatchContent()) {
    content->Refresh(false);
    content->Redraw();
  }
}

void CDV_ColorPickerSwatchScroll::SetSwatchContent(CDV_SwatchScrollContent* content)
{
  // Stored before the fit below, because GetContentSize measures whatever GetSwatchContent
  // answers.
  m_pSwatchContent = content;
  if (content == nullptr)
    return;
  // The native adoption is skipped when the scroll control has no peer, so the controls have to be
  // attached before this call.
  if (CDVNS_Control_Impl* peer = m_Control.GetNativePeer())
    if (CDVNS_ControlScrollView_Impl* scroll = peer->AsScrollViewPeer())
      scroll->AdoptContent(content->GetNativeView());
  m_Control.FitDocumentView();
}

void CDV_ColorPickerSwatchScroll::SetVerticalLineStep(int64_t step)
{
  m_Control.SetVerticalLineStep(step);
}

void CDV_ColorPickerSwatchScroll::GetVisibleRect(DV_RECT& rect)
{
  rect = DV_RECT{};
  if (m_pSwatchContent != nullptr)
    m_pSwatchContent->GetClientRect(rect);
}

void CDV_ColorPickerSwatchScroll::GetScrollPosition(int64_t& x, int64_t& y)
{
  x = 0;
  y = 0;
}

void CDV_ColorPickerSwatchScroll::ScrollToClamped(int64_t x, int64_t y)
{
  // The grid's rows follow its width, which the first fit may change: fit once more.
  m_Control.FitDocumentView();
  m_Control.FitDocumentView();
  m_Control.ScrollToClamped(x, y);
  if (m_pSwatchContent != nullptr) {
    m_pSwatchContent->Refresh(false);
    m_pSwatchContent->Redraw();
  }
}

// ---------------------------------------------------------------------------------------------
// CDV_ColorPickerSwatchPane
// ---------------------------------------------------------------------------------------------

CDV_ColorPickerSwatchPane::CDV_ColorPickerSwatchPane(CDV_ColorPickerDialog* dialog)
    : m_pDialog(dialog), m_Grid(this), m_List(this)
{
}

CDV_ColorPickerSwatchPane::~CDV_ColorPickerSwatchPane() = default;

void CDV_ColorPickerSwatchPane::AttachControls(CDV_Dialog& dialog)
{
  dialog.AttachControl(kDV_ColorPickerTagPenSets, &m_Sets);
  dialog.AttachControl(kDV_ColorPickerTagViewSwitch, &m_ViewSwitch);
  dialog.AttachControl(kDV_ColorPickerTagHoveredPen, &m_Hovered);
  dialog.AttachControl(kDV_ColorPickerTagPenGridScroll, &m_GridScroll.GetControl());
  dialog.AttachControl(kDV_ColorPickerTagPenListScroll, &m_ListScroll.GetControl());
  // The contents find their scroll views when they initialise.
  m_Grid.AttachScrollView(&m_GridScroll);
  m_List.AttachScrollView(&m_ListScroll);
  // Without a set the grid would measure 500 rows: it always shows one, empty at first.
  m_pShownSet = &m_EmptySet;
  m_Grid.SetPenSet(m_pShownSet);
  m_List.SetPenSet(m_pShownSet);
  dialog.AttachControl(kDV_ColorPickerTagPenGrid, &m_Grid);
  dialog.AttachControl(kDV_ColorPickerTagPenList, &m_List);
  // Comes last because it works on the native views of both the scroll controls and the contents,
  // attached above.
  m_GridScroll.SetSwatchContent(&m_Grid);
  m_ListScroll.SetSwatchContent(&m_List);
}

void CDV_ColorPickerSwatchPane::DataToControls()
{
  // Emptied first, so filling the pane again does not list the sets twice.
  m_Sets.ResetContent();
  if (CDV_ColorPickerPenSource* source = GetColorPickerPenSource()) {
    const int64_t count = source->GetSetCount();
    for (int64_t i = 0; i < count; ++i)
      m_Sets.AddString(source->GetSetName(i).c_str());
  }
  m_Sets.SetCurSel(0);
  // The view last chosen in this pane is kept, the grid at first. The view and the set are then
  // shown by direct calls, without relying on the lists to send a command.
  m_ViewSwitch.SetCurSel(m_nView);
  ShowView(m_nView);
  ShowSelectedSet();
}

void CDV_ColorPickerSwatchPane::ShowSelectedSet()
{
  const CDV_SwatchPenSet* set = nullptr;
  if (CDV_ColorPickerPenSource* source = GetColorPickerPenSource()) {
    const int64_t index = m_Sets.GetCurSel();
    if (index >= 0)
      set = source->GetSet(index);
  }
  // Never null after this, whether there is no source, no selection or no set at the index. The
  // set is borrowed from the source, not copied.
  m_pShownSet = set != nullptr ? set : &m_EmptySet;
  m_Grid.SetPenSet(m_pShownSet);
  m_List.SetPenSet(m_pShownSet);
  // The name shown may belong to a pen of the previous set.
  ShowHoveredPen(nullptr);
}

void CDV_ColorPickerSwatchPane::ShowView(int64_t view)
{
  // Any value but kViewList means the grid, so one of the two views is always shown and the other
  // hidden.
  m_nView = view == kViewList ? kViewList : kViewGrid;
  m_GridScroll.GetControl().Show(m_nView == kViewGrid);
  m_ListScroll.GetControl().Show(m_nView == kViewList);
  CDV_SwatchScrollContent& shown = m_nView == kViewGrid ? static_cast<CDV_SwatchScrollContent&>(m_Grid) : m_List;
  shown.ScrollTo(0, 0);
}

bool CDV_ColorPickerSwatchPane::OnCommand(int64_t id)
{
  if (id == kDV_ColorPickerTagPenSets) {
    ShowSelectedSet();
    return true;
  }
  if (id == kDV_ColorPickerTagViewSwitch) {
    ShowView(m_ViewSwitch.GetCurSel());
    return true;
  }
  // These controls need no work here, since pens report through SelectPen and ShowHoveredPen.
  // Their ids are still claimed so that the dialog looks no further.
  return id == kDV_ColorPickerTagPenGrid || id == kDV_ColorPickerTagPenList ||
         id == kDV_ColorPickerTagPenGridScroll || id == kDV_ColorPickerTagPenListScroll ||
         id == kDV_ColorPickerTagHoveredPen;
}

void CDV_ColorPickerSwatchPane::SelectPen(const CDV_SwatchPen& pen)
{
  if (m_pDialog != nullptr)
    m_pDialog->SetCurrentColor(pen.m_Color);
}

void CDV_ColorPickerSwatchPane::ShowHoveredPen(const CDV_SwatchPen* pen)
{
  // The name is copied, so the text does not depend on the pen staying alive.
  m_strHovered = pen != nullptr ? pen->m_strName : std::string();
  m_Hovered.SetTextString(CDV_String(m_strHovered.c_str()));
}

// ---------------------------------------------------------------------------------------------
// CDV_ColorPickerDialog
// ---------------------------------------------------------------------------------------------

CDV_ColorPickerDialog::CDV_ColorPickerDialog(void* parent)
    : m_pParent(parent),
      m_NewBox(this), m_OldBox(this), m_ModelMap(this), m_SwatchPane(this)
{
  for (int i = 0; i < kDV_ColorPickerCustomCount; ++i) {
    // Boxes are numbered from 1, the array and the custom colours from 0: box 1 shows custom
    // colour 0.
    m_CustomBoxes[i] = std::make_unique<CDV_ControlColorPickerColorBoxCustom>(i + 1, this);
    m_CustomBoxes[i]->SetColor(GetCustomColor(i));
  }
  m_Current = m_Color;
}

CDV_ColorPickerDialog::~CDV_ColorPickerDialog() = default;

void CDV_ColorPickerDialog::SetColor(const CDV_Color& color)
{
  m_Color.Assign(color);
  m_Current.Assign(color);
}

int64_t CDV_ColorPickerDialog::Run()
{
  return DoModal(GetAppInstance(), kDV_ColorPickerWindowController, m_pParent, 0, nullptr);
}

CDV_ControlColorPickerColorBoxCustom* CDV_ColorPickerDialog::GetCustomBox(int number)
{
  if (number < 1 || number > kDV_ColorPickerCustomCount)
    return nullptr;
  return m_CustomBoxes[number - 1].get();
}

bool CDV_ColorPickerDialog::AttachControls()
{
  AttachControl(kDV_ColorPickerTagNewColor, &m_NewBox);
  AttachControl(kDV_ColorPickerTagOldColor, &m_OldBox);
  AttachControl(kDV_ColorPickerTagModelMap, &m_ModelMap);
  const int64_t sliderTags[3] = {kDV_ColorPickerTagRedSlider, kDV_ColorPickerTagGreenSlider,
                                 kDV_ColorPickerTagBlueSlider};
  const int64_t fieldTags[3] = {kDV_ColorPickerTagRedField, kDV_ColorPickerTagGreenField,
                                kDV_ColorPickerTagBlueField};
  // Both tag arrays run red, green, blue; the index is the component number that SetComponent
  // expects. The range is set here, before DataToControls sends any position.
  for (int i = 0; i < 3; ++i) {
    AttachControl(sliderTags[i], &m_Sliders[i]);
    m_Sliders[i].SetRange(0, 255, false);
    AttachControl(fieldTags[i], &m_Fields[i]);
  }
  AttachControl(kDV_ColorPickerTagHexField, &m_HexField);
  for (int i = 0; i < kDV_ColorPickerCustomCount; ++i)
    AttachControl(ColorPickerCustomBoxTag(i + 1), m_CustomBoxes[i].get());
  m_SwatchPane.AttachControls(*this);
  return true;
}

void CDV_ColorPickerDialog::DataToControls()
{
  // Starts again from the dialog's colour, dropping any choice that was not confirmed.
  m_Current.Assign(m_Color);
  m_OldBox.SetColor(m_Color);
  for (int i = 0; i < kDV_ColorPickerCustomCount; ++i)
    m_CustomBoxes[i]->SetColor(GetCustomColor(i));
  ShowCurrentColor(nullptr);
  m_SwatchPane.DataToControls();
}

bool CDV_ColorPickerDialog::ControlsToData()
{
  // During a run only this step writes the dialog's colour, so a run that ends without it leaves
  // GetColor at the starting colour.
  m_Color.Assign(m_Current);
  return true;
}

bool CDV_ColorPickerDialog::OnInitDialog()
{
  // The order matters: InitControls works on attached controls, and DataToControls writes into
  // initialised ones.
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

void CDV_ColorPickerDialog::SetCurrentColor(const CDV_Color& color)
{
  m_Current.Assign(color);
  ShowCurrentColor(nullptr);
}

void CDV_ColorPickerDialog::ShowCurrentColor(const CDV_Control* except)
{
  // While this is set, OnCommand ignores slider changes and OnEndEditing ignores fields. Otherwise
  // a notification caused by the refresh could write the rounded bytes back into the current
  // colour.
  m_bUpdating = true;
  int rgb[3];
  ColorPickerBytes(m_Current, rgb);
  for (int i = 0; i < 3; ++i) {
    m_Sliders[i].SetPos(rgb[i], true);
    // Only the text fields are compared with `except`; the sliders are set in every case.
    if (except != &m_Fields[i])
      m_Fields[i].SetInt(rgb[i], false);
  }
  if (except != &m_HexField) {
    // Six digits and the terminator need 7 characters. Each byte fills two digits: 128, 191, 255
    // reads "80BFFF".
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
    m_HexField.SetText(hex, false);
  }
  m_NewBox.SetColor(m_Current);
  m_ModelMap.SetMarker(m_Current);
  m_bUpdating = false;
}

void CDV_ColorPickerDialog::SetComponent(int component, int64_t value)
{
  int rgb[3];
  ColorPickerBytes(m_Current, rgb);
  // The component must be 0 to 2, as it is not checked. The value may be anything: 300 becomes 255
  // and -5 becomes 0.
  rgb[component] = static_cast<int>(std::clamp<int64_t>(value, 0, 255));
  // Building a colour from bytes makes it opaque, so the alpha is carried across by hand.
  const double alpha = m_Current.fAlpha;
  m_Current = ColorPickerColorFromBytes(rgb[0], rgb[1], rgb[2]);
  m_Current.fAlpha = alpha;
}

void CDV_ColorPickerDialog::ReadHexField()
{
  CDV_String field;
  m_HexField.GetTextString(field);
  std::string text = field.GetBuffer();
  // Spaces go first, so that a '#' after leading blanks is still found: " #80 BF FF" ends as
  // "80BFFF".
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  // Three or six digits pass, nothing else. The cast matters because isxdigit is undefined for
  // negative char values, which non-ASCII text can produce.
  const bool valid = (digits.size() == 3 || digits.size() == 6) &&
                     std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
  if (valid) {
    // Hexadecimal text of these lengths carries no alpha, so the present one is kept.
    const double alpha = m_Current.fAlpha;
    m_Current.SetFromHexString(digits.c_str());
    m_Current.SetModel(kDV_ColorModelRGB);
    m_Current.fAlpha = alpha;
  }
  // Text that is not a colour is replaced by the current colour's digits.
  ShowCurrentColor(nullptr);
}

int64_t CDV_ColorPickerDialog::OnCommand(int64_t id, int64_t* result)
{
  if (HandleOkCancel(id) != 0)
    return 1;
  if (m_SwatchPane.OnCommand(id))
    return 1;
  const int64_t sliderTags[3] = {kDV_ColorPickerTagRedSlider, kDV_ColorPickerTagGreenSlider,
                                 kDV_ColorPickerTagBlueSlider};
  for (int i = 0; i < 3; ++i) {
    if (id != sliderTags[i])
      continue;
    // A slider moved by ShowCurrentColor itself is still reported as handled, but changes nothing.
    if (!m_bUpdating) {
      SetComponent(i, m_Sliders[i].GetPos());
      ShowCurrentColor(&m_Sliders[i]);
    }
    return 1;
  }
  if (id == kDV_ColorPickerTagAddCustom) {
    AddCurrentToCustomColors();
    return 1;
  }
  (void)result;
  return 0;
}

int64_t CDV_ColorPickerDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  // A null peer must be turned away first, as it would match a field that has no native peer.
  if (edited == nullptr || m_bUpdating)
    return 0;
  for (int i = 0; i < 3; ++i) {
    if (edited != m_Fields[i].GetNativePeer())
      continue;
    int64_t value = 0;
    // Text that is not a number leaves the component alone. The refresh then rewrites the field in
    // either case, so a typed 300 turns into 255 and unreadable text into the old value.
    if (m_Fields[i].GetInt(value))
      SetComponent(i, value);
    ShowCurrentColor(nullptr);
    return 1;
  }
  if (edited == m_HexField.GetNativePeer()) {
    ReadHexField();
    return 1;
  }
  return 0;
}

void CDV_ColorPickerDialog::SelectCustomBox(CDV_ControlColorPickerColorBoxCustom* box)
{
  // The old box is cleared before the new one is set, so choosing the same box twice leaves it
  // selected.
  if (m_pSelectedCustom != nullptr)
    m_pSelectedCustom->SetSelected(false);
  m_pSelectedCustom = box;
  if (box != nullptr)
    box->SetSelected(true);
}

void CDV_ColorPickerDialog::AddCurrentToCustomColors()
{
  // The fallback cannot be null, because the constructor creates every custom box.
  CDV_ControlColorPickerColorBoxCustom* box = m_pSelectedCustom != nullptr ? m_pSelectedCustom : GetCustomBox(1);
  const int index = static_cast<int>(box->GetIndex()) - 1;
  SetCustomColor(index, m_Current);
  box->SetColor(m_Current);
  // When the first box served as fallback it is now selected, so the next addition overwrites the
  // same box until another is chosen.
  SelectCustomBox(box);
}

void DeclareColorPickerWindowController()
{
  DeclareNativeControllerClass(kDV_ColorPickerWindowController, CDV_ControllerKind::Window);
}

bool PickColorWithPicker(CDV_Color& color, void* parentWindow)
{
  CDV_ColorPickerDialog picker(parentWindow);
  picker.SetColor(color);
  // Any end code other than OK leaves the caller's colour untouched.
  if (picker.Run() != kDV_EndOK)
    return false;
  color = picker.GetColor();
  return true;
}

void InstallColorButtonPicker()
{
  SetColorButtonChooser(&PickColorWithPicker);
}
