// The property panel's owner: the seven sections of the right-hand side of the main window
// (Document, Position and Size, Appearance, Style, Text, Layers, Hints) and the update calls
// through which the workspace keeps them current. The workspace owns it (GetProperties); where
// each section shows is the side bar's business (CDV_VrimPropSideBarUI).
#pragma once

#include <cstdint>

class CDV_VrimPropertiesSectionUI4;
class CDV_VrimPropertiesSectionUI4Appearance;
class CDV_VrimPropertiesSectionUI4Document;
class CDV_VrimPropertiesSectionUI4Hints;
class CDV_VrimPropertiesSectionUI4Layers;
class CDV_VrimPropertiesSectionUI4PosSize;
class CDV_VrimPropertiesSectionUI4Style;
class CDV_VrimPropertiesSectionUI4Text;
class CDV_VrimPropSideBarUI;
class CDV_VrimSectionsHost;

class CDV_VrimPropertiesUI4
{
public:
  // Makes the seven sections, in the order Document, Text, Appearance, Style, Position and
  // Size, Hints, Layers, each given this owner.
  explicit CDV_VrimPropertiesUI4(CDV_VrimSectionsHost* workspace);
  // Deletes the sections in the same order.
  virtual ~CDV_VrimPropertiesUI4();
  CDV_VrimPropertiesUI4(const CDV_VrimPropertiesUI4&) = delete;
  CDV_VrimPropertiesUI4& operator=(const CDV_VrimPropertiesUI4&) = delete;

  // Two queries nothing calls; true.
  virtual bool IsPanelAvailable() { return true; }
  virtual bool IsPanelReady() { return true; }
  // The text section refilled its font list of that kind; no effect, 0.
  virtual int64_t OnFontListFilled(int64_t kind) { (void)kind; return 0; }
  // The document's units changed: OnSectionUnitsChanged on Document, Text, Appearance, Style and
  // Position and Size, in that order.
  virtual void OnUnitsChanged();
  // The current cutter changed: OnSectionCutterChanged on the same five, in the same order.
  virtual void OnCutterChanged();
  // The template dialog and its data-source steps ended: the style section refreshes its
  // template controls.
  virtual void RefreshStyleTemplates();
  virtual void RefreshStyleTemplatesForSource();
  virtual void RefreshStyleTemplatesForRecord();
  // DataToControls on Document, Text, Appearance, Style and Position and Size, in that order
  // (Layers and Hints are never refreshed here).
  virtual void Refresh();
  // Passes the flag to the side bar's ShowTextEntry.
  virtual void ShowTextSection(bool show);

  // Loads the sections' views (Document, Position and Size, Appearance, Style, Text, Hints,
  // Layers) and binds each section to its side-bar entry (Document, Text, Appearance, Style,
  // Position and Size, Hints, Layers). Once; false when the sections were bound already.
  bool InitSections();
  bool AreSectionsInitialised() const { return m_bInitialised; }
  // Switches all controls of every section but Hints on or off (the cut preview).
  void EnableSections(bool enable);
  bool AreSectionsEnabled() const { return m_bEnabled; }

  CDV_VrimSectionsHost* GetWorkspace() const { return m_pWorkspace; }
  // The section of a kind (2..8); null for other kinds.
  CDV_VrimPropertiesSectionUI4* GetSection(int32_t kind) const;
  CDV_VrimPropertiesSectionUI4Document* GetDocumentSection() const { return m_pDocument; }
  CDV_VrimPropertiesSectionUI4Text* GetTextSection() const { return m_pText; }
  CDV_VrimPropertiesSectionUI4Appearance* GetAppearanceSection() const { return m_pAppearance; }
  CDV_VrimPropertiesSectionUI4Style* GetStyleSection() const { return m_pStyle; }
  CDV_VrimPropertiesSectionUI4PosSize* GetPosSizeSection() const { return m_pPosSize; }
  CDV_VrimPropertiesSectionUI4Hints* GetHintsSection() const { return m_pHints; }
  CDV_VrimPropertiesSectionUI4Layers* GetLayersSection() const { return m_pLayers; }

private:
  // The five refreshed sections, in their order.
  template <class Call>
  void ForRefreshedSections(Call call);
  CDV_VrimPropSideBarUI* GetSideBar() const;

  CDV_VrimPropertiesSectionUI4Document* m_pDocument = nullptr;
  CDV_VrimPropertiesSectionUI4Text* m_pText = nullptr;
  CDV_VrimPropertiesSectionUI4Appearance* m_pAppearance = nullptr;
  CDV_VrimPropertiesSectionUI4Style* m_pStyle = nullptr;
  CDV_VrimPropertiesSectionUI4PosSize* m_pPosSize = nullptr;
  CDV_VrimPropertiesSectionUI4Hints* m_pHints = nullptr;
  CDV_VrimPropertiesSectionUI4Layers* m_pLayers = nullptr;
  CDV_VrimSectionsHost* m_pWorkspace;
  bool m_bInitialised = false;
  bool m_bEnabled = true;
};

// Declares the sections' view controller classes with the window layer (start-up).
void DeclarePropertySectionControllers();

// The holder of the side bar's section views, under the name the library's helpers use.
using CDV_VrimPropUI_Impl = CDV_VrimPropertiesUI4;
