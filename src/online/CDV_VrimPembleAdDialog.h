// The store advert: a local page ("index.html" of the "pemblead" hints folder), a button that
// opens the store and a check box that stops the advert from showing again.
#pragma once

#include <cstdint>

#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimOnlineHost;

// The layouts of the store advert and of the store-closed notice (the notice has no dialog of
// its own: its layout holds its message and button).
inline constexpr const char* kVrimPembleAdLayoutName = "CDVNS_VrimPembleAdWindowController";
inline constexpr const char* kVrimPembleStoreClosedLayoutName = "CDVNS_VrimPembleStoreClosedWindowController";

// Declares the controller classes of the two store windows to the window layer.
void DeclarePembleStoreWindowControllers();

class CDV_VrimPembleAdDialog : public CDV_Dialog
{
public:
  static constexpr int64_t kOpenStore = 0x6F6B2020;

  explicit CDV_VrimPembleAdDialog(CDV_VrimOnlineHost* owner);
  ~CDV_VrimPembleAdDialog() override = default;

  // "uHlp", the open-store button, "not!" and "cDon".
  bool AttachControls() override;
  // Points the advert folder at "pemblead" in the "Hints" resources, titles the window and the
  // open-store button and loads "index.html".
  bool OnInitDialog() override;
  // The page of that name in the advert folder; false (page empty) when it does not exist.
  virtual bool LoadPage(const char* fileName);
  // The show flag becomes the opposite of the check box.
  virtual bool SaveShowFlag();
  // "not!" and the open-store id end the dialog; false for other ids.
  using CDV_Dialog::OnCommand;
  virtual bool OnCommand(int64_t id);
  int64_t OnCommand(int64_t id, int64_t* result) override;

  void SetAdvertFolder(const CDV_Path& folder) { m_AdvertFolder = folder; }
  void SetDontShowChecked(bool checked) { m_bDontShow = checked; }
  const CDV_Path& GetPage() const { return m_Page; }
  const char* GetOpenStoreTitle() const { return "Open the store"; }
  // The store's name, the advert window's title.
  static const char* GetStoreName() { return "Pemble Design Store"; }
  int64_t GetEndCode() const { return m_nEndCode; }

  // Whether the advert is shown again (for the whole run).
  static bool GetShowAdvert();
  static void SetShowAdvert(bool show);

  CDV_ControlTextViewBox m_controlHelp;
  CDV_ControlButton m_buttonOpenStore;
  CDV_ControlButton m_buttonClose;
  CDV_ControlCheckBox m_checkDontShow;

private:
  void EndWith(int64_t code);

  CDV_VrimOnlineHost* m_pOwner;
  CDV_Path m_AdvertFolder;
  CDV_Path m_Page;
  bool m_bDontShow = false;
  int64_t m_nEndCode = 0;
};
