// The colour picker: a modal window that lets the user choose one colour.
//
// The caller sets the colour before the run and reads it after an OK:
//   CDV_ColorPickerDialog picker(parentWindow);
//   picker.SetColor(start);
//   if (picker.Run() == kDV_EndOK) use(picker.GetColor());
// Cancel (or closing the window) leaves the colour as it was set.
//
// The window ("CDVNS_ColorPickerWindowController") shows the colour being chosen beside the one
// it started with, the colour model (a map of hues and saturations at full brightness; red,
// green and blue as sliders with fields; the colour as six hexadecimal digits), 16 custom colour
// boxes and the swatch pane: the pens of a pen set as a grid or a list.
//
// The 16 custom colours live once per process. A click on a custom box makes its colour the
// current one and selects the box; "Add to Custom Colors" stores the current colour in the
// selected box (the first box when none is selected). They are kept between runs in the file
// "ColorPicker.dat" of a folder the program names: a first line "ColorPicker 1" and one line
// per colour, "R G B" as decimal numbers 0 to 255, each line ended by a line feed. The file is
// written to a temporary name and renamed into place; a file that is not exactly of that form
// is not read at all. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CDV_Color.h"
#include "ui/internal/CDV_ColorPickerSwatches.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_Path;
class CDV_ColorPickerDialog;

constexpr const char* kDV_ColorPickerWindowController = "CDVNS_ColorPickerWindowController";
constexpr const char* kDV_ColorPickerCustomColorsFile = "ColorPicker.dat";
constexpr int kDV_ColorPickerCustomCount = 16;

// Controls of the window.
constexpr int64_t kDV_ColorPickerTagNewColor = DV_FourCC("cNew");  // the colour being chosen
constexpr int64_t kDV_ColorPickerTagOldColor = DV_FourCC("cOld");  // the colour at the start
constexpr int64_t kDV_ColorPickerTagRedSlider = DV_FourCC("lRed");
constexpr int64_t kDV_ColorPickerTagGreenSlider = DV_FourCC("lGrn");
constexpr int64_t kDV_ColorPickerTagBlueSlider = DV_FourCC("lBlu");
constexpr int64_t kDV_ColorPickerTagRedField = DV_FourCC("eRed");
constexpr int64_t kDV_ColorPickerTagGreenField = DV_FourCC("eGrn");
constexpr int64_t kDV_ColorPickerTagBlueField = DV_FourCC("eBlu");
constexpr int64_t kDV_ColorPickerTagHexField = DV_FourCC("eHex");
constexpr int64_t kDV_ColorPickerTagAddCustom = DV_FourCC("bAdC");
constexpr int64_t kDV_ColorPickerTagModelMap = DV_FourCC("uMap");
// The swatch pane.
constexpr int64_t kDV_ColorPickerTagPenList = DV_FourCC("uCll");
constexpr int64_t kDV_ColorPickerTagPenGrid = DV_FourCC("uCpl");
constexpr int64_t kDV_ColorPickerTagPenListScroll = DV_FourCC("vCll");
constexpr int64_t kDV_ColorPickerTagPenGridScroll = DV_FourCC("vCpl");
constexpr int64_t kDV_ColorPickerTagPenSets = DV_FourCC("mPal");
constexpr int64_t kDV_ColorPickerTagViewSwitch = DV_FourCC("svPl");
constexpr int64_t kDV_ColorPickerTagHoveredPen = DV_FourCC("sCol");

// Red, green and blue of a colour as bytes 0 to 255, and an opaque RGB colour from such bytes.
void ColorPickerBytes(const CDV_Color& color, int (&rgb)[3]);
CDV_Color ColorPickerColorFromBytes(int red, int green, int blue);

// The tag of custom box `number` (1 to 16): "cu01" to "cu16".
constexpr int64_t ColorPickerCustomBoxTag(int number)
{
  return (int64_t{'c'} << 24) | (int64_t{'u'} << 16) | (int64_t('0' + number / 10) << 8) | int64_t('0' + number % 10);
}

// ---------------------------------------------------------------------------------------------
// The colour model map
// ---------------------------------------------------------------------------------------------

// Hues from left to right (0 to 360 degrees over the width) and saturations from top to bottom
// (1 at the top row, 0 at the bottom row), at full brightness. A press or a drag makes the colour
// under the pointer the dialog's current colour; a ring marks where the current colour's hue
// and saturation lie.
class CDV_ControlColorPickerModelMap : public CDV_Control, public CDV_CustomViewEvents
{
public:
  explicit CDV_ControlColorPickerModelMap(CDV_ColorPickerDialogHost* dialog = nullptr);
  ~CDV_ControlColorPickerModelMap() override;

  // Wraps the map view in its peer.
  void WrapNative(CDV_NativeView view) override;
  // Renders when the size changed, then copies the canvas into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // ---- added virtual operations, in order

  // The colour under the point becomes the dialog's current colour; the drag starts.
  virtual void OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  // The drag ends.
  virtual void OnMouseUp(int64_t x, int64_t y, uint64_t flags);
  // While dragging, as a press.
  virtual void OnMouseDragged(int64_t x, int64_t y, uint64_t flags);

  // ---- other operations

  // The colour at the point (clamped into the map) as red, green and blue bytes.
  void ColorBytesAt(int64_t x, int64_t y, int (&rgb)[3]);
  // Marks the colour's hue and saturation and redraws.
  void SetMarker(const CDV_Color& color);
  // The map at the client size with the marker.
  void Render();

  // CDV_CustomViewEvents
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override;

  CDV_DrawContext& GetCanvas() { return m_Canvas; }
  bool IsDragging() const { return m_bDragging; }

private:
  void PickAt(int64_t x, int64_t y);

  CDV_DrawContext m_Canvas;
  CDV_ColorPickerDialogHost* m_pDialogHost;  // not owned
  double m_dMarkerHue = 0.0;
  double m_dMarkerSaturation = 0.0;
  bool m_bDragging = false;
};

// ---------------------------------------------------------------------------------------------
// The pen sets the swatch pane offers
// ---------------------------------------------------------------------------------------------

// The program's pen sets as the picker reads them; the program installs one at start-up, tests
// install fakes. Without one the pane offers no sets.
class CDV_ColorPickerPenSource
{
public:
  virtual ~CDV_ColorPickerPenSource() = default;
  virtual int64_t GetSetCount() = 0;
  // The name of the set at the index (empty out of range).
  virtual std::string GetSetName(int64_t index) = 0;
  // The pens of the set at the index, or null out of range. The view stays valid while the
  // sets are not changed.
  virtual const CDV_SwatchPenSet* GetSet(int64_t index) = 0;
};

// Installs the source (not owned; null for none) and answers the one installed.
void SetColorPickerPenSource(CDV_ColorPickerPenSource* source);
CDV_ColorPickerPenSource* GetColorPickerPenSource();

// ---------------------------------------------------------------------------------------------
// The swatch pane
// ---------------------------------------------------------------------------------------------

// The scroll view around the pen grid or the pen list. The content view is the scroll view's
// document and is as large as the whole content: the content draws everything from its first
// row and the native scroll view does the scrolling.
class CDV_ColorPickerSwatchScroll : public CDV_SwatchScrollView
{
public:
  CDV_ColorPickerSwatchScroll();
  ~CDV_ColorPickerSwatchScroll() override;

  // The content (not owned) becomes the document view.
  void SetSwatchContent(CDV_SwatchScrollContent* content);
  CDV_SwatchScrollContent* GetSwatchContent() const { return m_pSwatchContent; }
  // The scroll-view control bound to the native scroll view.
  CDV_ControlScrollView& GetControl() { return m_Control; }

  // CDV_SwatchScrollView
  void SetVerticalLineStep(int64_t step) override;
  // The content view's whole client rectangle.
  void GetVisibleRect(DV_RECT& rect) override;
  // Always (0, 0): the content is drawn whole.
  void GetScrollPosition(int64_t& x, int64_t& y) override;
  // Sizes the document to the content, scrolls the native view there (y in rows), then the
  // content refreshes and redraws.
  void ScrollToClamped(int64_t x, int64_t y) override;

private:
  // The scroll-view control measuring the swatch content.
  class Control : public CDV_ControlScrollView
  {
  public:
    explicit Control(CDV_ColorPickerSwatchScroll* owner) : m_pOwner(owner) {}
    // The content's width and its rows times the line step.
    void GetContentSize(int64_t& width, int64_t& height) override;
    // The visible size changed (the document was fitted once): fits again, since the grid's
    // rows follow its new width, and the content refreshes and redraws.
    void NotifyContentResized() override;

  private:
    CDV_ColorPickerSwatchScroll* m_pOwner;
  };

  Control m_Control;
  CDV_SwatchScrollContent* m_pSwatchContent = nullptr;  // not owned
};

// The pen sets in a drop list and the pens of the chosen set as a grid or a list; a click on a
// pen makes its colour the dialog's current colour.
class CDV_ColorPickerSwatchPane : public CDV_ColorPickerSwatchPaneHost
{
public:
  static constexpr int64_t kViewGrid = 0;
  static constexpr int64_t kViewList = 1;

  explicit CDV_ColorPickerSwatchPane(CDV_ColorPickerDialog* dialog);
  ~CDV_ColorPickerSwatchPane() override;

  // Binds the pane's controls in the dialog's window.
  void AttachControls(CDV_Dialog& dialog);
  // Fills the set list from the pen source, selects the first set and shows it in the grid.
  void DataToControls();
  // Shows the set chosen in the drop list (an empty set when there is none); the hovered pen's
  // text is cleared.
  void ShowSelectedSet();
  // Shows the grid (kViewGrid) or the list (kViewList).
  void ShowView(int64_t view);
  // The pane's commands ("mPal", "svPl"); true when the id was the pane's.
  bool OnCommand(int64_t id);

  // CDV_ColorPickerSwatchPaneHost
  void SelectPen(const CDV_SwatchPen& pen) override;
  void ShowHoveredPen(const CDV_SwatchPen* pen) override;

  CDV_ControlColorPickerPaletteColors& GetGrid() { return m_Grid; }
  CDV_ControlColorPickerPaletteColorList& GetList() { return m_List; }
  const CDV_SwatchPenSet* GetShownSet() const { return m_pShownSet; }
  int64_t GetView() const { return m_nView; }
  const std::string& GetHoveredText() const { return m_strHovered; }

private:
  // A set without pens, shown when there is no set.
  class EmptySet : public CDV_SwatchPenSet
  {
  public:
    int64_t GetPenCount() const override { return 0; }
    bool GetPen(int64_t, CDV_SwatchPen&) const override { return false; }
  };

  CDV_ColorPickerDialog* m_pDialog;  // not owned
  CDV_ControlColorPickerPaletteColors m_Grid;
  CDV_ControlColorPickerPaletteColorList m_List;
  CDV_ColorPickerSwatchScroll m_GridScroll;
  CDV_ColorPickerSwatchScroll m_ListScroll;
  CDV_ControlDropList m_Sets;
  CDV_ControlDropList m_ViewSwitch;
  CDV_ControlStaticText m_Hovered;
  EmptySet m_EmptySet;
  const CDV_SwatchPenSet* m_pShownSet = nullptr;  // not owned
  int64_t m_nView = kViewGrid;
  std::string m_strHovered;
};

// ---------------------------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------------------------

class CDV_ColorPickerDialog : public CDV_Dialog, public CDV_ColorPickerDialogHost
{
public:
  // The window runs over the parent window (null: over none).
  explicit CDV_ColorPickerDialog(void* parent = nullptr);
  ~CDV_ColorPickerDialog() override;

  // The colour the run starts with; after an OK, the colour chosen.
  void SetColor(const CDV_Color& color);
  const CDV_Color& GetColor() const { return m_Color; }
  // Runs the window modally over the parent window; the end code.
  int64_t Run();

  bool AttachControls() override;
  // Every control shows the starting colour; the swatch pane shows the first set.
  void DataToControls() override;
  // The current colour becomes the dialog's colour.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // CDV_ColorPickerDialogHost: the colour becomes the current one; the model controls and the
  // new-colour box show it.
  void SetCurrentColor(const CDV_Color& color) override;
  // The previously selected custom box loses its selected look, this one (null: none) gets it.
  void SelectCustomBox(CDV_ControlColorPickerColorBoxCustom* box) override;
  // The current colour goes into the selected custom box (the first one when none is selected)
  // and into the process-wide custom colours.
  void AddCurrentToCustomColors();

  const CDV_Color& GetCurrentColor() const { return m_Current; }
  CDV_ControlColorPickerColorBoxCustom* GetSelectedCustomBox() const { return m_pSelectedCustom; }
  // Custom box number 1 to 16; null outside.
  CDV_ControlColorPickerColorBoxCustom* GetCustomBox(int number);
  CDV_ColorPickerSwatchPane& GetSwatchPane() { return m_SwatchPane; }
  CDV_ControlColorPickerModelMap& GetModelMap() { return m_ModelMap; }

  // ---- the process-wide custom colours

  // Custom colour 0 to 15; opaque black outside that range.
  static CDV_Color GetCustomColor(int index);
  // Nothing outside 0 to 15.
  static void SetCustomColor(int index, const CDV_Color& color);
  // Every custom colour back to the default (white).
  static void ResetCustomColors();
  // Writes "ColorPicker.dat" in the folder; false when it cannot be written (an existing file
  // is then left as it was).
  static bool SaveCustomColors(const CDV_Path& folder);
  // Reads "ColorPicker.dat" from the folder; false, and the colours unchanged, when the file is
  // missing, larger than a few kilobytes or not exactly of the documented form.
  static bool LoadCustomColors(const CDV_Path& folder);

private:
  // The model controls and the new-colour box show the current colour; `except` keeps its text.
  void ShowCurrentColor(const CDV_Control* except);
  // A slider or a field of red, green or blue changed: 0, 1 or 2, and the new value.
  void SetComponent(int component, int64_t value);
  void ReadHexField();

  void* m_pParent;  // the parent window, not owned
  CDV_Color m_Color;
  CDV_Color m_Current;
  CDV_ControlColorPickerColorBox m_NewBox;
  CDV_ControlColorPickerColorBox m_OldBox;
  CDV_ControlColorPickerModelMap m_ModelMap;
  CDV_ControlSlider m_Sliders[3];
  CDV_ControlEditBox m_Fields[3];
  CDV_ControlEditBox m_HexField;
  std::unique_ptr<CDV_ControlColorPickerColorBoxCustom> m_CustomBoxes[kDV_ColorPickerCustomCount];
  CDV_ControlColorPickerColorBoxCustom* m_pSelectedCustom = nullptr;  // one of m_CustomBoxes
  CDV_ColorPickerSwatchPane m_SwatchPane;
  bool m_bUpdating = false;  // the controls are being set from the current colour
};

// Makes the picker's window controller known to the window layer.
void DeclareColorPickerWindowController();

// Runs the picker over the parent window starting at the colour; true with the colour picked.
// Colour buttons run it when the program has installed it (InstallColorButtonPicker).
bool PickColorWithPicker(CDV_Color& color, void* parentWindow);
void InstallColorButtonPicker();
