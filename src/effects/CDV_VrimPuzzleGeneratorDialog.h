// The puzzle generator window: size, corner radius, columns, rows and variance of a jigsaw
// puzzle, a preview, and OK to place the puzzle on the current page.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimControlObjectPreview.h"
#include "document/CDV_VrimEditingHost.h"
#include "effects/internal/CDV_VrimPuzzleGenerator.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimObject;

// What the generator windows need of the workspace beyond the editing services (the result
// placed on the current page where new objects go, kDV_PlaceAtPlacementPoint; a message for a
// refused value).
class CDV_VrimGeneratorHost : public virtual CDV_VrimEditingHost
{
public:
  ~CDV_VrimGeneratorHost() override = default;
  // The current document's mat as oriented, in inches; false without a document.
  virtual bool GetOrientedMatSize(double& width, double& height) = 0;
  // The document's units: 0 inches, 1 millimetres, 2 centimetres.
  virtual int GetDocumentUnits() = 0;
  // Shows a box titled "Error" with the text (a refusal of an outside library, not a string id).
  virtual void ShowErrorText(const char* text);
};

constexpr int64_t kVrimPuzzleDialogId = 2983;
constexpr const char* kVrimPuzzleWindowName = "CDVNS_VrimPuzzleGeneratorWindowController";
constexpr int kVrimPuzzleRefusedMessage = 3993;

// Declares the window's controller class (its layout is loaded by name).
void DeclarePuzzleGeneratorWindowController();

class CDV_VrimPuzzleGeneratorDialog : public CDV_Dialog
{
public:
  explicit CDV_VrimPuzzleGeneratorDialog(CDV_VrimGeneratorHost* host, TDV_PuzzleRandom random = nullptr);
  ~CDV_VrimPuzzleGeneratorDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  bool OnInitDialog() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Width and height are shown again, normalised to 3 decimals; true for those fields.
  bool OnEditEnd(int64_t id);
  void ApplyDocumentUnits(int units);
  void RebuildPreview();
  bool OnOK();
  bool OnCancel() { return true; }
  bool OnUpdate();
  void Close(int64_t code) { EndDialog(code); }

  CDV_ControlEditBoxMeasure& GetWidthField() { return m_editWidth; }
  CDV_ControlEditBoxMeasure& GetHeightField() { return m_editHeight; }
  CDV_ControlEditBoxMeasure& GetRadiusField() { return m_editRadius; }
  CDV_ControlEditBox& GetColumnsField() { return m_editColumns; }
  CDV_ControlEditBox& GetRowsField() { return m_editRows; }
  CDV_ControlEditBox& GetVarianceField() { return m_editVariance; }
  const CDV_VrimPuzzleSettings& GetSettings() const { return m_settings; }
  CDV_VrimObject* GetShape() const { return m_pShape; }
  CDV_VrimControlObjectPreview& GetPreview() { return m_preview; }
  double GetDisplayFactor() const { return m_dFactor; }

private:
  // The settings the current shape was made from.
  CDV_VrimPuzzleSettings m_previewSettings;
  bool m_bHasPreview = false;

  double m_dFactor = 1.0;
  CDV_VrimControlObjectPreview m_preview;
  CDV_ControlEditBoxMeasure m_editWidth;
  CDV_ControlEditBoxMeasure m_editHeight;
  CDV_ControlEditBoxMeasure m_editRadius;
  CDV_ControlEditBox m_editColumns;
  CDV_ControlEditBox m_editRows;
  CDV_ControlEditBox m_editVariance;
  CDV_VrimGeneratorHost* m_pHost;
  CDV_VrimObject* m_pShape = nullptr;  // owned until handed to the page
  std::vector<CDV_VrimObject*> m_vPreviewObjects;
  CDV_VrimPuzzleSettings m_settings;
  TDV_PuzzleRandom m_random;
};
