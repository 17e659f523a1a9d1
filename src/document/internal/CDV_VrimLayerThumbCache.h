// The layers panel's bookkeeping of the objects' cached thumbnails: each repaint marks the
// objects whose rows were drawn, and at its end the thumbnails of unmarked objects beyond a
// limit are released, lowest object address first, so a long scrolled list does not keep a
// drawing context alive for every object. The cache owns neither objects nor thumbnails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

class CDV_VrimObject;

class CDV_VrimLayerThumbCache
{
public:
  CDV_VrimLayerThumbCache() { Init(); }
  ~CDV_VrimLayerThumbCache();

  // Empties the cache and sets the limit to 10.
  void Init();
  // Gives the object an entry (unmarked) when it has none; nothing for null. The panel calls it
  // when it first caches a row's thumbnail.
  void Add(CDV_VrimObject* object);
  // Every entry becomes unmarked.
  void BeginPass();
  // Marks the object's entry; nothing for null or an object without an entry.
  void MarkUsed(CDV_VrimObject* object);
  // Releases the thumbnails of the unmarked objects beyond the limit, lowest addresses first,
  // and forgets their entries.
  void EndPass();

  bool Contains(CDV_VrimObject* object) const { return m_Entries.count(object) != 0; }
  size_t GetCount() const { return m_Entries.size(); }
  int64_t GetLimit() const { return m_nLimit; }

private:
  std::map<CDV_VrimObject*, int64_t> m_Entries;  // object -> 1 when drawn in this pass
  int64_t m_nLimit = 10;
};
