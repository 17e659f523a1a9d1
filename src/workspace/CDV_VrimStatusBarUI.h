// The status bar along the bottom of the main window: two status texts and the zoom box (a combo
// box of preset percentages with a stepper beside it).
//
// Every zoom entry of the bar keeps to the mat's one zoom range (ClampMatZoom): the bar's own
// lower step limit is 0.1, and a zoom of 100 % or more is brought just inside the range the
// document accepts instead of being offered and then refused.
//
// Status texts take a text, or a format that is a literal of the program (checked at compile
// time) or a localised string whose conversions match the arguments (checked before use); text
// from the user (names, paths) only ever goes in as an argument.
#pragma once

#include <string>

#include <cstdarg>
#include <cstdint>

#include "foundation/CDV_String.h"
#include "ui/CDV_ControlComboBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimWorkspaceUI;

// Layout (and view controller class) of the status bar.
inline constexpr const char* kVrimStatusBarLayout = "CDVNS_VrimStatusBarViewController";

class CDV_VrimStatusBarUI : public CDV_Dialog
{
public:
  static constexpr int kZoomItemCount = 10;

  explicit CDV_VrimStatusBarUI(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimStatusBarUI() override;

  // Binds "sSt1" and "sSt2" to texts 0 and 1, "mZmm" to the zoom box and "stZm" to the stepper.
  bool AttachControls() override;
  // Fills the zoom box, shows the document's zoom (100 % without one) and clears texts 0 and 1.
  bool InitControls() override;
  bool OnInitDialog() override;
  // The bar is part of the main window: a request to close it closes nothing.
  bool OnClose() override { return false; }
  // The workspace first; a zoom box choice ("mZmm") the workspace does not take zooms.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The stepper: zoom up or down by 0.1.
  int64_t OnStepper(int64_t id, int64_t step) override;
  // Editing of the zoom box ended: zoom to the typed percentage.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // The zoom of a zoom box item: 0 for the fit item, the preset's factor, 1.0 for any other
  // index.
  static double ZoomOfItem(int64_t index);
  // The zoom a step gives from the present zoom (+1 up, -1 down, 0 unchanged).
  static double SteppedZoom(double zoom, int64_t step);
  // The zoom a typed text asks for: its leading whole number as a percentage ("150%" gives
  // 1.5); false for a text without a number above 0 (nothing changes then).
  static bool TypedZoom(const char* text, double& zoom);
  // The zoom box's text for a zoom: "%d%%" of zoom x 100, truncated.
  static CDV_String ZoomText(double zoom);

  // Applies the zoom box's item, a step, a typed text (each ends at the workspace's SetZoom
  // about the mat view's centre).
  void ChooseZoomItem(int64_t index);
  void StepZoom(int64_t step);
  bool ZoomToTypedText(const char* text);
  void SetZoomText(double zoom);

  // Field 0, 1 or 2 shows the text (other indices do nothing); SetTextAt also takes 3 for
  // field 2.
  void SetText(int index, const char* text);
  void SetTextAt(int index, const char* text);
  // Field 0, 1 or 2 shows the formatted text.
  void FormatText(int index, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // The same with a localised format: used only when its conversions read exactly the argument
  // kinds given ('i' int, 'l' 64-bit integer, 'd' double, 's' text, one letter per argument in
  // order, as GetFormatArgumentKinds names them); otherwise the field shows nothing new and
  // false is answered.
  bool FormatTextId(int index, int stringId, const char* kinds, ...);
  // Field 0, 1 or 2 shows its last text again.
  void RefreshText(int index);
  const CDV_String& GetText(int index) const;

  CDV_ControlComboBox& GetZoomBox() { return m_comboZoom; }

private:
  double CurrentZoom() const;
  void ApplyZoom(double zoom);

  // The text field 0, 1 or 2.
  CDV_ControlStaticText& StatusField(int index);

  CDV_ControlStaticText m_staticStatus1;
  CDV_ControlStaticText m_staticStatus2;
  CDV_ControlStaticText m_staticStatus3;
  CDV_ControlLittleArrows m_Stepper;
  CDV_ControlComboBox m_comboZoom;
  CDV_String m_SavedTexts[3];
  // The zoom text the bar last showed: a field left with it unchanged was not edited.
  std::string m_strShownZoom;
  CDV_VrimWorkspaceUI* m_pWorkspace;
};
