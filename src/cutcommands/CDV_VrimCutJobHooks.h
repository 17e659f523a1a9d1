// Services of libraries above or beside cut job building that the job list and the colour
// groups call through hooks; their owners fill them at start-up, tests fill fakes. An empty hook
// falls back as each comment says.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimPage;

// One tile of a page's tiling: its enabled flag and its rectangle (integer tile units, overlap
// already applied).
struct CDV_VrimCutTile
{
  bool enabled = true;
  int64_t left = 0, top = 0, right = 0, bottom = 0;
};

// What a collection of cuttable objects made for them (unions, crops, dashes): the job list that
// collected keeps it for as long as its groups and jobs point at those objects.
class CDV_VrimCutCollection
{
public:
  virtual ~CDV_VrimCutCollection() = default;
};

struct CDV_VrimCutJobHooks
{
  // The page's cuttable objects as the exporters' path collector gives them, cropped to the
  // cut area (inches: left, top, right, bottom; null: the collector's own), with the collecting
  // options passed through; `owner` receives what owns those of them that are not the page's
  // (a collector that makes none may leave it empty). Empty: CDV_VrimPage::CollectCuttable.
  void (*collectCuttable)(CDV_VrimPage* page, const double* area, const void* options,
                          std::vector<CDV_VrimObject*>& out, std::unique_ptr<CDV_VrimCutCollection>& owner) = nullptr;
  // A new object (owned by the caller) holding the part of `object` inside the rectangle, or
  // null when nothing of it lies there. Empty: objects are not cropped.
  CDV_VrimObject* (*cropToRect)(CDV_VrimObject* object, const CDV_Box2d& rect) = nullptr;
  // The tiles of a page in their order. Empty: the page has no tiles.
  void (*getTiles)(CDV_VrimPage* page, std::vector<CDV_VrimCutTile>& out) = nullptr;
  // True when the object carries a rhinestone fill, with its stones. Empty: no object does.
  bool (*getRhinestoneStones)(CDV_VrimObject* object, CDV_VrimRhinestoneStones& out) = nullptr;
};

CDV_VrimCutJobHooks& GetCutJobHooks();
