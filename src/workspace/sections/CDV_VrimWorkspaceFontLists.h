// The workspace's three font lists: favourites (sorted, each font once), fonts in use (sorted,
// counted references) and recent fonts (newest first). Fonts are compared by name, letter case
// counting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A change of a list: the entry's index and whether it was added (false: removed). The index
// is negative when the list did not change.
struct DV_FONTLISTCHANGE
{
  int64_t index = -1;
  bool added = false;
  bool Changed() const { return index >= 0; }
};

class CDV_VrimWorkspaceFontLists
{
public:
  struct InUse
  {
    std::string name;
    int64_t count = 0;
  };

  // Recent fonts kept beyond which the oldest are dropped (the list holds at most limit + 1).
  static constexpr size_t kRecentLimit = 10;

  DV_FONTLISTCHANGE AddFavorite(const std::string& name);
  DV_FONTLISTCHANGE RemoveFavorite(const std::string& name);
  // Adding a font already in use raises its count (reported as added at its index).
  DV_FONTLISTCHANGE AddInUse(const std::string& name);
  // Lowers the count; the entry goes when it reaches 0, which is reported as a removal. A font
  // not in use changes nothing.
  DV_FONTLISTCHANGE ReleaseInUse(const std::string& name);
  // A font already listed changes nothing; else the list is cut to the limit and the font put
  // in front. The index reported is the number of entries minus one.
  DV_FONTLISTCHANGE AddRecent(const std::string& name);

  const std::vector<std::string>& GetFavorites() const { return m_vFavorites; }
  const std::vector<InUse>& GetInUse() const { return m_vInUse; }
  const std::vector<std::string>& GetRecent() const { return m_vRecent; }
  int64_t GetUseCount(const std::string& name) const;
  // Whether the fonts in use changed since the last call; reading clears it.
  bool ReadInUseChanged();

private:
  std::vector<std::string> m_vFavorites;
  std::vector<InUse> m_vInUse;
  std::vector<std::string> m_vRecent;
  bool m_bInUseChanged = false;
};
