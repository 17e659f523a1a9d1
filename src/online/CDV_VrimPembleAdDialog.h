// The store advert: a local page ("index.html" of the "pemblead" hints folder), a button that
// opens the store and a check box that stops the advert from showing again.
#pragma once

#include <cstdint>

#include "foundation/CDV_Path.h"

class CDV_VrimOnlineHost;

class CDV_VrimPembleAdDialog
{
public:
  static constexpr int64_t kOpenStore = 0x6F6B2020;

  explicit CDV_VrimPembleAdDialog(CDV_VrimOnlineHost* owner);
  virtual ~CDV_VrimPembleAdDialog() = default;

  // Points the advert folder at "pemblead" in the "Hints" resources and loads "index.html".
  virtual bool OnInitDialog();
  // The page of that name in the advert folder; false (page empty) when it does not exist.
  virtual bool LoadPage(const char* fileName);
  // The show flag becomes the opposite of the check box.
  virtual bool SaveShowFlag();
  // "not!" and the open-store id end the dialog; false for other ids.
  virtual bool OnCommand(int64_t id);

  void SetAdvertFolder(const CDV_Path& folder) { m_AdvertFolder = folder; }
  void SetDontShowChecked(bool checked) { m_bDontShow = checked; }
  const CDV_Path& GetPage() const { return m_Page; }
  const char* GetOpenStoreTitle() const { return "Open the store"; }
  int64_t GetEndCode() const { return m_nEndCode; }

  // Whether the advert is shown again (for the whole run).
  static bool GetShowAdvert();
  static void SetShowAdvert(bool show);

private:
  CDV_VrimOnlineHost* m_pOwner;
  CDV_Path m_AdvertFolder;
  CDV_Path m_Page;
  bool m_bDontShow = false;
  int64_t m_nEndCode = 0;
};
