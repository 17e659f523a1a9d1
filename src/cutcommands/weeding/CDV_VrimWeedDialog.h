// The weeding window: a weeding box around the selected objects at the border offset, shown in a
// preview where a click places a horizontal or vertical weeding line of the chosen kind and a
// press on a line picks it up to be placed again. On OK the caller turns the box into a red cut
// shape (RunWeedingCommand does that inside one undo step).
//
// The window comes from the layout named like its controller class; the preview's native view is
// "CDVNS_VrimWeedPreviewNSView" (flipped, passes presses, releases and drags).
#pragma once

#include <cstdint>
#include <vector>

#include "cutcommands/weeding/CDV_VrimObjectWeedBox.h"
#include "document/CDV_VrimEditingHost.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlButtonSticky.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Cursor.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimWeedDialog;

inline constexpr const char* kVrimWeedControllerClass = "CDVNS_VrimWeedingWindowController";
constexpr int64_t kVrimWeedDialogId = 2913;
// The title of the undo step (string id).
constexpr int kVrimWeedUndoStringId = 4052;
// The peer and view classes of the preview.
inline constexpr const char* kVrimWeedPreviewPeerClass = "CDVNS_VrimWeedPreviewNSViewControl_Impl";
inline constexpr const char* kVrimWeedPreviewViewClass = "CDVNS_VrimWeedPreviewNSView";

// Controls of the layout (outlet names in brackets).
constexpr int64_t kVrimWeedHelpTag = DV_FourCC("uHlp");     // help page (m_controlHtmlHelp)
constexpr int64_t kVrimWeedOffsetTag = DV_FourCC("eOff");   // border offset (m_editBorderOffset)
constexpr int64_t kVrimWeedUnitTag = DV_FourCC("tOfu");     // the unit beside the offset
constexpr int64_t kVrimWeedPreviewTag = DV_FourCC("uPrv");  // preview (m_controlPreview)
constexpr int64_t kVrimWeedResetTag = DV_FourCC("bRst");    // Reset (m_buttonReset)
constexpr int64_t kVrimWeedBorderTag = DV_FourCC("cBor");   // border check box
constexpr int64_t kVrimWeedRemoveTag = DV_FourCC("bWrm");   // remove (m_buttonWeedRemove), never enabled
// The eight mode buttons, in mode order 0..7.
constexpr int64_t kVrimWeedModeTags[8] = {
    DV_FourCC("bWnh"), DV_FourCC("bWih"), DV_FourCC("bWdh"), DV_FourCC("bWsh"),
    DV_FourCC("bWnv"), DV_FourCC("bWiv"), DV_FourCC("bWdv"), DV_FourCC("bWsv"),
};
// The line rule each mode adds (modes 0..3 horizontal, 4..7 vertical).
constexpr int kVrimWeedModeRules[8] = {0, 1, 3, 2, 0, 1, 3, 2};
// OK and Cancel carry the standard "ok  " and "not!".

// The preview of the objects and the weeding box.
class CDV_VrimControlWeedPreview : public CDV_Control, public CDV_CustomViewEvents
{
public:
  // States of the pointer.
  enum : int32_t
  {
    kIdle = 0,
    kPressed = 1,
    kPressedOnLine = 2,  // the line under the press was taken away
    kOverHorizontal = 3,
    kOverVertical = 4,
  };

  explicit CDV_VrimControlWeedPreview(CDV_VrimWeedDialog* dialog);
  ~CDV_VrimControlWeedPreview() override;

  void WrapNative(CDV_NativeView view) override;
  // Loads the cursors and makes the bitmap at the client size.
  bool OnInit() override;
  // Draws the content into the bitmap again (resized when the client grew) and asks for a paint.
  void Redraw() override;
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // The bitmap into the context, with the guide line while a press is under way.
  virtual void BlitWithGuide(CDV_NativeGraphicsContext context);
  // The objects and box to show (not owned; null for none); the drawing follows at the next
  // Redraw.
  virtual void SetData(const std::vector<CDV_VrimObject*>* objects, CDV_VrimObjectWeedBox* box);
  virtual void BeforeDrawContent() {}
  // The objects and the box fitted and centred into the bitmap with a margin of 5 % of its
  // width on every side.
  virtual void DrawContent();
  // Removes every line of the box.
  void Reset();

  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override;
  // The mouse handlers with the point in view pixels; dragging answers whether the pointer is
  // over a line.
  void OnMouseDown(int64_t x, int64_t y);
  void OnMouseUp(int64_t x, int64_t y);
  bool OnMouseDragged(int64_t x, int64_t y);

  // A view point in inches through the last fit; false before anything was drawn.
  bool ViewToDocument(int64_t x, int64_t y, double& outX, double& outY) const;
  // Pixels per internal unit of the last fit (0 before anything was drawn).
  double GetScale() const { return m_dScale; }
  int32_t GetState() const { return m_nState; }
  CDV_DrawContext& GetBitmap() { return m_Bitmap; }
  // The rectangle the content is fitted into (pixels).
  static DV_RECT ContentRect(int64_t width, int64_t height);

private:
  // Makes the bitmap cover the client area; answers its size.
  void EnsureBitmap(int64_t& width, int64_t& height);
  void DrawBitmap();

  CDV_VrimWeedDialog* m_pDialog;  // the owner
  CDV_DrawContext m_Bitmap;
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
  std::vector<CDV_VrimObject*> m_vShown;  // the objects and then the box, not owned
  const std::vector<CDV_VrimObject*>* m_pObjects = nullptr;
  CDV_VrimObjectWeedBox* m_pBox = nullptr;
  double m_dScale = 0.0;  // pixels per internal unit
  double m_dOffsetX = 0.0;
  double m_dOffsetY = 0.0;
  int64_t m_nMouseX = 0;
  int64_t m_nMouseY = 0;
  int32_t m_nState = kIdle;
  CDV_Cursor m_cursorWE;  // over a vertical line
  CDV_Cursor m_cursorNS;  // over a horizontal line
};

class CDV_VrimWeedDialog : public CDV_Dialog
{
public:
  // The selected objects (not owned) and the document whose unit the offset is shown in; the
  // border offset comes from the setting "weed_bo".
  CDV_VrimWeedDialog(CDV_VrimDocument* document, const std::vector<CDV_VrimObject*>* selection);
  ~CDV_VrimWeedDialog() override;

  bool OnInitDialog() override;
  void DataToControls() override;
  // The border check box goes to the box; true.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // The offset field's edit ended: a number becomes the border offset (and the setting), the box
  // follows.
  virtual void OnEditEnd(CDVNS_Control_Impl* field);
  // 0 inches, 1 millimetres, 2 centimetres: the field's range, step and scale.
  virtual void SetUnits(int64_t units);
  void SetMode(int32_t mode);
  int32_t GetMode() const { return m_nMode; }
  bool IsHorizontalMode() const { return m_nMode < 4; }
  // The box; with take the dialog no longer deletes it.
  CDV_VrimObjectWeedBox* GetWeedBox(bool take);
  double GetBorderOffset() const { return m_dBorderOffset; }
  double GetUnitScale() const { return m_dUnitScale; }
  CDV_VrimControlWeedPreview& GetPreview() { return m_Preview; }
  CDV_ControlEditBox& GetOffsetField() { return m_editBorderOffset; }

private:
  // The help page "weeding" of the resource folder Hints/Weeding, in the interface language.
  void LoadHelpPage();

  double m_dUnitScale = 1.0;
  CDV_ControlEditBox m_editBorderOffset;
  CDV_ControlStaticText m_textUnit;
  CDV_VrimControlWeedPreview m_Preview;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonReset;
  CDV_ControlCheckBox m_checkBorder;
  CDV_ControlButtonSticky m_buttonModes[8];
  CDV_ControlButton m_buttonRemove;
  CDV_ControlTextViewBox m_controlHtmlHelp;
  const std::vector<CDV_VrimObject*>* m_pSelection;  // not owned
  CDV_VrimDocument* m_pDocument;                      // not owned
  int32_t m_nMode = 0;
  double m_dBorderOffset = 0.2;  // inches
  CDV_VrimObjectWeedBox* m_pBox = nullptr;  // owned unless taken
};

// Declares the controller class as a window controller served by its layout; whether the
// declaration was made.
bool DeclareWeedingWindowController();

// What the weeding command needs of the main window: the editing services (the page whose
// selection the window shows, the undo step, the mat and panels after the shape was added) and
// this extra.
class CDV_VrimWeedCommandHost : public virtual CDV_VrimEditingHost
{
public:
  // Runs the dialog modally with the controller class and dialog id; its end code. The default
  // runs it through DoModal without an owner window.
  virtual int64_t RunWeedDialog(CDV_Dialog& dialog);
};

// The weeding command: the window over the page's selection and, on OK, the box's cut shape
// added to the page inside one undo step. A box that yields no shape adds nothing and leaves no
// step. Answers whether a shape was added.
bool RunWeedingCommand(CDV_VrimWeedCommandHost& host);
