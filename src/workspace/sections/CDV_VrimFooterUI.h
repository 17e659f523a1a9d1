// The footer: the bar under the mat that shows the options of the current tool.
//
// The footer owns one options section per tool that has options and an empty base section for
// the tools that have none, and shows one at a time. The workspace's SetTool asks for the
// section of the new tool by its section id (CDV_VrimWorkspaceUI::FooterSectionOfKind); the
// footer swaps the section views: the shown one is deactivated and taken out before the new one
// is embedded, refreshed and activated. Asking for the shown id again changes nothing.
//
// Sections change members of the application settings record (or, for the arched text and text
// on a path sections, the selected objects as one undo step each) and tell the current tool
// (OnOptionsChanged) so that a shape being drawn follows at once. Fields apply at the end of
// editing and on their arrows, never per keystroke. Lengths are shown in the document's units
// (factor 1 "in", 25.4 "mm", 2.54 "cm") and stored in inches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_Control;
class CDV_ControlEditBox;
class CDV_ControlEditBoxMeasure;
class CDV_VrimControlMatUI;
class CDV_VrimDocument;
class CDV_VrimFooterUI;
class CDV_VrimSelection;
class CDV_VrimSectionsHost;

// The base of every footer section; as it stands it is the empty section of the tools without
// options.
class CDV_VrimFooterSectionUI : public CDV_Dialog
{
public:
  explicit CDV_VrimFooterSectionUI(CDV_VrimFooterUI* footer);
  ~CDV_VrimFooterSectionUI() override;

  // The layout (and native controller class) of the section's view; null for the empty section.
  virtual const char* GetLayoutName() const { return nullptr; }

  // AttachControls, then InitControls; true.
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The field that ended editing goes to OnEditEnd.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // A field's arrows: the field steps, then the step is applied like an edit (OnFieldChanged).
  int64_t OnStepper(int64_t id, int64_t step) override;

  // A control of the section with that id reacted; true when the id is the section's.
  virtual bool OnControl(int64_t id) { (void)id; return false; }
  // A field ended editing; false when it is not one of the section's fields.
  virtual bool OnEditEnd(CDV_Control* field) { (void)field; return false; }
  virtual void OnSelectionChanged(CDV_VrimSelection* selection) { (void)selection; }
  virtual void Activate(bool active) { (void)active; }
  // A field's change event (its arrows): applied like an end of editing.
  virtual void OnFieldChanged(CDV_Control* field) { OnEditEnd(field); }

  // The names the section base is also known by.
  void RefreshFromSelection(CDV_VrimSelection* selection) { OnSelectionChanged(selection); }
  void OnShow(bool shown) { Activate(shown); }
  void OnFieldStepped(CDV_Control* field) { OnFieldChanged(field); }

  CDV_VrimFooterUI* GetFooter() const { return m_pFooter; }
  CDV_VrimSectionsHost* GetWorkspace() const;
  CDV_VrimDocument* GetDocument() const;
  CDV_VrimControlMatUI* GetMatView() const;
  // The current tool re-applies the options (nothing without one).
  void NotifyTool() const;
  double GetUnitFactor() const { return m_dUnitFactor; }

protected:
  // The factor and field unit of the document's units: inches 1.0 and unit 1, millimetres 25.4
  // and 2, centimetres 2.54 and 3; any other unit (or no document) unit 1 with the factor
  // unchanged. Answers the field unit.
  int64_t UpdateUnitFactor();
  // Shows a length in inches in the document's unit with 3 decimals.
  void ShowLength(CDV_ControlEditBox& field, double inches);
  // A field with its input filter, arrows and range.
  static void SetUpField(CDV_ControlEditBox& field, int64_t displayOption, double minimum, double maximum,
                         double step);

  CDV_VrimFooterUI* m_pFooter;  // not owned
  double m_dUnitFactor = 1.0;
};

class CDV_VrimFooterUI : public CDV_Dialog
{
public:
  // Section ids: 0 none, then one per tool kind group (CDV_VrimWorkspaceUI::FooterSectionOfKind).
  static constexpr int kSectionCount = 29;

  explicit CDV_VrimFooterUI(CDV_VrimSectionsHost* workspace);
  ~CDV_VrimFooterUI() override;

  // Makes the sections (the base footer makes only the empty section).
  virtual void CreateSections();
  virtual void GetFrameRect(DV_RECT& rect) { GetWindowRect(rect); }
  // True: the footer's view comes from the main window's layout.
  virtual bool Create() { return true; }
  virtual int64_t ReservedQuery() { return 0; }
  // Kept for a status text; the footer shows none.
  virtual void SetStatusText(const char* text) { m_StatusText.SetText(text, false); }
  // Shows the section of the id; whether a section was shown (false for the shown id and id 0).
  virtual bool ShowSection(int id);
  virtual void HideSection();
  virtual void OnSelectionChanged(CDV_VrimSelection* selection);
  // Embeds a section: it shows the current settings and is activated; whether one was given.
  bool EmbedSection(CDV_VrimFooterSectionUI* section);

  // The sections made, then their views' controllers from their layouts.
  bool OnInitDialog() override;
  // Forwarded to the workspace's command handler.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The shown section takes the new size; 0.
  int64_t OnSize(int64_t width, int64_t height) override;

  // The section shown for an id (the empty section for ids without one of their own); null
  // before the sections are made.
  CDV_VrimFooterSectionUI* GetSection(int id) const;
  CDV_VrimFooterSectionUI* GetShownSection() const { return m_pShownSection; }
  int GetShownId() const { return m_nShownId; }
  CDV_VrimSectionsHost* GetWorkspace() const { return m_pWorkspace; }
  const std::vector<std::unique_ptr<CDV_VrimFooterSectionUI>>& GetSections() const { return m_vSections; }

protected:
  // Adds a section made by CreateSections for the section id (0: the empty section).
  void AddSection(int id, std::unique_ptr<CDV_VrimFooterSectionUI> section);

  int m_nShownId = 0;
  CDV_VrimFooterSectionUI* m_pShownSection = nullptr;  // one of m_vSections, or null
  std::vector<std::unique_ptr<CDV_VrimFooterSectionUI>> m_vSections;  // in creation order
  CDV_VrimFooterSectionUI* m_pById[kSectionCount] = {};
  CDV_ControlStaticText m_StatusText;
  CDV_VrimSectionsHost* m_pWorkspace;  // not owned
};

// The footer the workspace embeds: it makes every section.
class CDV_VrimFooterUI4 : public CDV_VrimFooterUI
{
public:
  using CDV_VrimFooterUI::CDV_VrimFooterUI;
  void CreateSections() override;
};

// The layout and controller class of the footer's view.
inline constexpr const char* kVrimFooterViewController = "CDVNS_VrimFooterViewController";

// Declares the native controller classes of the footer and its sections (start-up).
void DeclareFooterControllers();
