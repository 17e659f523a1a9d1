// The trace window: loads a picture, prepares it per trace mode, traces it on its worker and
// places the result on the page. This part holds the run of a trace and the placement of its
// result: colouring, scaling from pixels to the picture's physical size, moving it over the
// traced image, the optional offset, and the accumulation of several traces into one object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <vector>

#include "foundation/CDV_Path.h"
#include "trace/internal/CDV_VrimControlAutotrace4Palette.h"
#include "trace/internal/CDV_VrimControlAutotrace4Preview.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogFirstActivation.h"
#include "ui/CDV_DialogWorkerThread.h"

class CDV_FileDialog;
class CDV_Image;
class CDV_TraceOptions;
class CDV_VrimAutotrace4Prepare;
struct CDV_TraceCropRect;
class CDV_VrimAutotraceHost;
class CDV_VrimAutotraceTracer;
class CDV_VrimObject;
struct PathOffsetParams;

// The layout and the dialog id the workspace runs the window with.
inline constexpr const char* kDV_AutotraceLayoutName = "CDVNS_VrimAutotraceWindowController";
inline constexpr int64_t kVrimAutotraceDialogId = 2964;

// Worker task kinds.
enum : int64_t
{
  kVrimTraceTaskFinal = 0,
  kVrimTraceTaskSaveSvg = 1,
  kVrimTraceTaskPreview = 2,
  kVrimTraceTaskPrepare = 3,
};

// String ids the window shows.
inline constexpr int kDV_StringIdTraceTitle = 10000;
inline constexpr int kDV_StringIdTraceInvalidTitle = 10001;
inline constexpr int kDV_StringIdTraceBadCorner = 3017;
inline constexpr int kDV_StringIdTraceBadDetail = 3018;
inline constexpr int kDV_StringIdTraceBadColours = 3030;
inline constexpr int kDV_StringIdTraceContinueTitle = 3199;
inline constexpr int kDV_StringIdTraceContinueText = 3200;
inline constexpr int kDV_StringIdTraceNothing = 3020;
inline constexpr int kDV_StringIdTraceImageLayer = 1148;
inline constexpr int kDV_StringIdTraceShapeLayer = 1060;
inline constexpr int kDV_StringIdTraceLoadFailedTitle = 3022;
inline constexpr int kDV_StringIdTraceLoadFailed = 3023;
inline constexpr int kDV_StringIdTraceNoBackground = 3211;
inline constexpr int kDV_StringIdTraceNoImage = 2172;
inline constexpr int kDV_StringIdTraceMaskApply = 1439;
inline constexpr int kDV_StringIdTraceMaskForeground = 1440;

// The file label of a picture taken from the page.
inline constexpr const char* kDV_TraceSelectionLabel = "(selection)";
// The file a selected image object is drawn into, in a folder of its own in the private
// temporary root.
inline constexpr const char* kDV_TraceSelectionFileName = "trace_selection.png";
// The object drawing flags a selected image object is drawn with for tracing.
inline constexpr uint32_t kVrimTraceSelectionDrawFlags = 526339;

// Placement flags handed to the page.
inline constexpr uint32_t kVrimTracePlaceDefault = 0x10;
inline constexpr uint32_t kVrimTracePlaceWithImage = 0x50;
inline constexpr uint32_t kVrimTracePlaceSelect = 0x02;
// The object's 64-bit mark (its user tag, which copies keep) of a result traced from the page
// background.
inline constexpr int64_t kVrimTraceBackgroundMark = 1;
// The cut action of a traced outline grouped with its picture: print-and-cut, cut only.
inline constexpr int kVrimTraceCutAroundImage = 3;

class CDV_VrimAutotrace4Dialog : public CDV_Dialog,
                                 public CDV_DialogFirstActivation,
                                 public CDV_VrimAutotrace4PaletteSource
{
public:
  CDV_VrimAutotrace4Dialog(CDV_VrimAutotraceHost* host, CDV_VrimAutotraceTracer* tracer);
  ~CDV_VrimAutotrace4Dialog() override;

  // ---- the window
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  // Reads the settings into the options; false (with a message) for a refused value.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  // Refused while the worker runs.
  bool OnClose() override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  void OnWorkDone(CDV_DialogWorkerThreadParams* params) override;
  void OnFirstActivation() override;
  // Starts the preview trace a newly loaded picture asks for, when there is one.
  void StartPendingTrace();

  // A field's editing ended.
  int64_t OnEditEnd(CDV_ControlEditBox* field);
  // Fills the level, corner and detail fields from the opening values.
  void ShowOpeningValues();
  // Shows the controls of the mode.
  void SetupModeControls(int32_t mode);
  // The crop-and-mask list was changed.
  void OnEditModeChanged();
  // Starts a worker task behind the progress overlay; false while another one runs.
  bool StartTask(int64_t kind);
  bool IsWorking() const { return m_bWorking; }
  // Stores the continue box and the brush size, then ends the window with the code.
  void StoreSettingsAndEnd(int64_t code);

  // ---- the palette of the colour-layer mode
  bool HasTracePalette() override { return m_bHasPalette; }
  size_t GetTracePaletteCount() override { return m_TracePalette.size(); }
  uint32_t GetTracePaletteColor(size_t index) override { return m_TracePalette[index]; }
  uint8_t GetTracePaletteEnable(size_t index) override;
  void SetTracePaletteEnable(size_t index, uint8_t enable) override;
  void SetTracePalette(const std::vector<uint32_t>& colours);

  // Loads a picture file as the source (a file, or a picture of the page when `fromSelection`);
  // false, with the load-failed flag set, when it cannot be read.
  virtual bool LoadSourceImage(const CDV_Path& file, bool fromSelection);
  bool LoadSourceImage(const CDV_Path& file) { return LoadSourceImage(file, false); }
  // Shows a freshly loaded source (or the load failure) and sets the window up for it.
  void OnSourceLoaded();
  // Draws an image object at its own resolution and takes the drawing as the source; false for
  // any other object and when the drawing cannot be loaded.
  bool LoadSelectionImage(CDV_VrimObject* object);
  // The document's first selected object becomes the source when it is an image object.
  bool TraceSelection();
  // The page background becomes the source; a message when the page has none.
  bool TraceBackground();
  // The mode list was changed.
  void ApplyMode();
  // Prepares the working image at once, or on the worker for large pictures and modes 1 and 4.
  void StartPreprocessing(bool refreshPreview);
  // Shows the prepared working image in the preview.
  void RefreshPreview();
  // Takes over the last preparation on the window's thread: the palette it made, and the
  // pictures the preview's brush paints into.
  void AdoptPreparation();
  // The resample list was changed.
  void OnResampleChanged();
  // The level field was changed (slider or typing).
  void OnLevelChanged();
  // Colour picking in the preview: on or off.
  void SetPickingMode(bool on);
  // A colour under the cursor while picking (0xFFBBGGRR); `clicked` takes it as the mode's colour.
  void OnColourPicked(uint32_t colour, bool clicked);
  // Enables or disables the settings controls together.
  void EnableSettings(bool on);
  // The offset list's dependent fields.
  void OnOffsetKindChanged();
  // The preview is out of date: the hint shows and the traced object leaves the preview.
  void ShowOutOfDate(bool show);
  double GetUnitFactor() const { return m_dUnitFactor; }
  bool IsTracePending() const { return m_bTracePending; }
  bool IsDirty() const { return m_bDirty; }
  bool IsLoadFailed() const { return m_bLoadFailed; }
  bool IsSourceBackground() const { return m_bSourceIsBackground != 0; }
  int32_t GetSourceKind() const { return m_nSourceKind; }
  CDV_VrimObject* GetTracedImageObject() const { return m_pTracedImageObject; }
  const CDV_Path& GetSourcePath() const { return m_SourcePath; }
  // The open panel of the image button, and its answer.
  void OpenImageFile();
  void OnImageFileChosen(CDV_FileDialog* dialog);
  // The save panel of "bAus", its answer, and the save task for a chosen file.
  void ChooseSvgFile();
  void OnSvgFileChosen(CDV_FileDialog* dialog);
  bool StartSaveSvg(const CDV_Path& target);
  CDV_VrimAutotrace4Prepare& GetPrepare() { return *m_pPrepare; }

  CDV_VrimControlAutotrace4Preview& GetPreviewControl() { return m_controlPreview; }
  CDV_VrimControlAutotrace4Palette& GetPaletteControl() { return m_controlPalette; }

  // Runs the tracer of the current mode over the working image; the placed object (owned by
  // the caller) or null.
  CDV_VrimObject* TraceWorkingImage();
  // The offset object in place of the given one (which is then deleted), or the given one.
  CDV_VrimObject* OffsetResult(CDV_VrimObject* object);
  // Takes the object into the accumulated result; false (with a message) without one.
  bool AccumulateResult(CDV_VrimObject* object);
  // Adds the accumulated result to the page; false without one.
  bool PlaceResult();

  // The crop rectangle counts as a crop.
  bool IsCropping() const;
  // The crop rectangle the trace uses: the window's, or one a preparation rebuilt that the
  // window has not taken over yet.
  CDV_TraceCropRect GetCropInForce() const;
  // The parameters OffsetResult hands the offset utility.
  void MakeOffsetParams(PathOffsetParams& params) const;
  // Scales a traced object from working-image pixels to inches and moves it over the traced
  // image and the crop corner.
  void PlaceTraced(CDV_VrimObject* object, bool cropping, bool colourLayers);

  CDV_TraceOptions& Options() const;
  CDV_VrimAutotrace4EditState& EditState() { return m_Edit; }

  // ---- the source and the working image
  void SetSource(int32_t kind, int64_t width, int64_t height, int64_t resX, int64_t resY);
  void SetSourcePath(const CDV_Path& path) { m_SourcePath = path; }
  void SetTempSvgPath(const CDV_Path& path) { m_TempSvgPath = path; }
  void SetTracedImageObject(CDV_VrimObject* object) { m_pTracedImageObject = object; }
  void SetSourceIsBackground(bool flag) { m_bSourceIsBackground = flag ? 1 : 0; }
  // The image the tracers read (not owned).
  void SetWorkingImage(const CDV_Image* image) { m_pWorkingImage = image; }

  int64_t GetTraceResult() const { return m_nTraceResult; }
  int64_t GetTraceCount() const { return m_nTraceCount; }
  void SetTraceCount(int64_t count) { m_nTraceCount = count; }
  CDV_VrimObject* GetAccumulated() const { return m_pAccumulated; }

protected:
  // A message box of two string ids (tests record it).
  virtual void ShowTraceMessage(int titleId, int textId);
  // Asks whether to trace more into the same result; the answer's code (kDV_EndOK to go on).
  virtual int64_t AskContinueTracing();
  // Prepares the working image from the source for the mode (on the worker).
  virtual void PrepareWorkingImage();
  // A new image object of the source file, cut to the crop when asked; null when it cannot be
  // loaded.
  virtual CDV_VrimObject* LoadSourceImageObject(bool cropping);
  // The traced object grouped with its own image copy, or null when the copy cannot be made.
  CDV_VrimObject* GroupWithImage(CDV_VrimObject* object, bool cropping);

  CDV_VrimAutotraceHost* m_pHost = nullptr;      // not owned
  CDV_VrimAutotraceTracer* m_pTracer = nullptr;  // not owned
  CDV_VrimAutotrace4EditState m_Edit;
  int64_t m_nSourceWidth = 0;
  int64_t m_nSourceHeight = 0;
  int64_t m_nResolutionX = 72;
  int64_t m_nResolutionY = 72;
  double m_dRatioX = 1.0;
  double m_dRatioY = 1.0;
  int32_t m_nSourceKind = 0;
  CDV_VrimObject* m_pTracedImageObject = nullptr;  // not owned
  CDV_Path m_SourcePath;
  CDV_Path m_TempSvgPath;
  int64_t m_nTraceResult = 0;
  int64_t m_nTraceCount = 0;
  CDV_VrimObject* m_pAccumulated = nullptr;  // owned until placed
  uint8_t m_bSourceIsBackground = 0;
  const CDV_Image* m_pWorkingImage = nullptr;  // not owned

  // Controls.
  CDV_VrimControlAutotrace4Preview m_controlPreview{&m_Edit};
  CDV_ControlScrollView m_controlPreviewScrollView;
  CDV_VrimControlAutotrace4Palette m_controlPalette{this};
  CDV_ControlScrollView m_controlPaletteScrollView;
  CDV_ControlDropList m_comboMode;
  CDV_ControlCheckBox m_checkShowNodes;
  CDV_ControlStaticText m_staticNodes;
  CDV_ControlStaticText m_staticBrightness;
  CDV_ControlSlider m_sliderBrightness;
  CDV_ControlEditBox m_editBrightness;
  CDV_ControlEditBox m_editCorner;
  CDV_ControlEditBox m_editDespeckle;
  CDV_ControlSlider m_sliderImageAlpha;
  CDV_ControlDropList m_comboResample;
  CDV_ControlCheckBox m_checkHighPass;
  CDV_ControlEditBox m_editHighPass;
  CDV_ControlCheckBox m_checkLowPass;
  CDV_ControlEditBox m_editLowPass;
  CDV_ControlEditBox m_editRemoveDoubleLines;
  CDV_ControlCheckBox m_checkBreakApart;
  CDV_ControlCheckBox m_checkAddImageLayer;
  CDV_ControlCheckBox m_checkBlackout;
  CDV_ControlDropList m_comboEditMode;
  CDV_ControlEditBox m_editEditMaskSize;
  CDV_ControlDropList m_comboEditMask;
  CDV_ControlDropList m_OffsetKind;
  CDV_ControlCheckBox m_Inset;
  CDV_ControlEditBoxMeasure m_Distance;
  CDV_ControlEditBox m_Miter;
  CDV_ControlCheckBox m_checkContinueTracing;
  CDV_ControlButton m_buttonInput;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;

  std::unique_ptr<CDV_VrimAutotrace4Prepare> m_pPrepare;
  CDV_Path m_SvgTarget;
  CDV_ControlStaticText m_staticInput;
  CDV_ControlStaticText m_staticInputSize;
  CDV_DialogWorkerThreadParams m_Worker;
  bool m_bWorking = false;
  bool m_bDirty = false;
  bool m_bTracePending = false;
  double m_dUnitFactor = 1.0;
  bool m_bHasPalette = false;
  std::vector<uint32_t> m_TracePalette;
  std::vector<uint32_t> m_PreparedPalette;  // made by a preparation, not shown yet
  bool m_bPalettePrepared = false;
  bool m_bPreparationPending = false;  // a preparation ran; the window has not taken it over
  CDV_VrimObject* m_pWorkResult = nullptr;  // the worker's traced object, until completion

  // Source, picking and preview state.
  bool m_bLoadFailed = false;
  bool m_bResampleChanged = false;
  bool m_bPicking = false;
  std::string m_SelectionFolder;  // the folder of the drawn selection, removed with the window
  CDV_ControlButton m_BackgroundButton;
  CDV_ControlColorButton m_buttonColor;
  CDV_ControlImage m_Swatch;
  CDV_ControlImage m_controlImageInput;
  CDV_ControlStaticText m_staticColorPreviewRgb;
  CDV_ControlStaticText m_staticChooseAColorFromImage;
  CDV_ControlStaticText m_staticUpdatePreviewMessage;
  CDV_ControlCheckBox m_checkUseAlphaChannel;
  CDV_ControlCheckBox m_checkDespeckle;
  CDV_ControlButton m_buttonUpdateMask;
  CDV_ControlButton m_buttonPreviewZoomIn;
  CDV_ControlButton m_buttonPreviewZoomOut;
  CDV_ControlButton m_buttonPreviewZoomFit;
  CDV_ControlButton m_buttonPreview;
  CDV_ControlButton m_buttonRestoreSettings;
  CDV_ControlButton m_buttonSave;
  CDV_ControlStaticText m_MiterLabel;
  CDV_ControlStaticText m_staticEditMaskSize;
};
