// The jobs of a cut. Each job is what the cutter does in one go without the user touching the
// machine: the objects of one colour, material preset, tool, pen or tile, the tool settings to
// use, and the name and colour the user is shown. The list holds the ordered jobs of one cut and
// everything they are built from.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "cutcommands/CDV_VrimCutByColor.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "document/objects/CDV_VrimObjectOutput.h"
#include "document/CDV_VrimPresetGroup.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_Image;
class CDV_TransportLog;
class CDV_VrimCutCollection;
class CDV_VrimCutJobCutter;
class CDV_VrimCutJobList;
class CDV_VrimCutJobToolData;
class CDV_VrimCutMaterialPreset;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimPen;

// Job flag bits.
enum : uint64_t
{
  JOB_COLOR = 1,
  JOB_MATERIAL = 2,
  JOB_CHAINED = 8,
  JOB_DUAL_TOOL = 16,
};

// Masks of CopyFields.
enum : uint32_t
{
  kVrimJobCopyType = 0x01,
  kVrimJobCopyFlags = 0x02,
  kVrimJobCopyToolIndex = 0x04,
  kVrimJobCopyColor = 0x08,
  kVrimJobCopyPreset = 0x10,
  kVrimJobCopyToolData = 0x20,
  kVrimJobCopyPen = 0x40,
  kVrimJobCopyName = 0x80,
};

// Flag of CollectObjects: give each object its own tool data for the job.
constexpr int kVrimCollectWithToolData = 0x20;

// A job is the output context by which its objects' prepared copies are keyed; its parent job's
// copies stand in when it has none.
class CDV_VrimCutJob : public CDV_VrimOutputContext
{
public:
  explicit CDV_VrimCutJob(int32_t jobType = 0, int32_t reserved = 0);
  // ReleaseAttachments first, then the owned preset and pen.
  ~CDV_VrimCutJob() override;
  CDV_VrimCutJob(const CDV_VrimCutJob&) = delete;
  CDV_VrimCutJob& operator=(const CDV_VrimCutJob&) = delete;

  // The second record for index 1, the first for any other index.
  CDV_VrimCutterSettingsToolData& GetToolData(int64_t index) { return index == 1 ? m_ToolData1 : m_ToolData0; }
  CDV_TransportLog* GetLog() const;
  bool IsMaterialJob() const { return (m_nFlags & JOB_MATERIAL) != 0; }
  bool IsColorJob() const { return (m_nFlags & JOB_COLOR) != 0; }
  void SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset);
  void SetPen(const CDV_VrimPen* pen);
  // Marks the job as a tile job: the tile it cuts, where it lies in the design, and where the
  // job cuts it on the mat (left, top, right, bottom in tile units; PlaceTileInCutArea). The
  // job's copies lie with the tile (CropJobObjects).
  void SetTile(const int64_t rect[4], const int64_t placed[4]);
  void GetTileRect(int64_t rect[4]) const;
  // The room the tile takes on the mat: its placed rectangle with the tile inset around it, from
  // the cut area's corner (what a cut mode that places the job by its bounds places).
  void GetTileRoom(int64_t rect[4]) const;
  void SetParentJob(CDV_VrimCutJob* parent);
  void CopyFields(const CDV_VrimCutJob& other, uint32_t mask);
  // A new job with this job's type, tool index, tile, pen, preset, name, colour, flags and
  // objects; it belongs to no list.
  CDV_VrimCutJob* Clone() const;
  void TakeObjects(CDV_VrimCutJob& other);
  CDV_VrimCutJob* GetNextJob() const;
  bool IsContinuedByNext() const;
  int64_t CountContinuations() const;
  // Union of the objects' stored bounds (a tile's job: of the copies it cuts, at the mat's
  // origin), skipping empty ones; false when none counts.
  bool GetObjectsBounds(CDV_Box2d& out) const;

  // ---- contents
  // The object standing for each object of the job (flags as ResolveLinkedObject takes them;
  // with 0x20 each gets its own tool data for this job).
  void CollectObjects(std::vector<CDV_VrimObject*>& out, int flags);
  // CollectObjects, and in the same look at each object the union GetObjectsBounds gives (what
  // it returns comes back): a send that needs both reads a large job's objects once.
  bool CollectObjectsWithBounds(std::vector<CDV_VrimObject*>& out, int flags, CDV_Box2d& bounds);
  // Whether CollectObjects without flags yields an object: looks no further than the first.
  bool YieldsAnyObject();
  // The first object CollectObjects without flags would yield for which `test` holds, or null:
  // the objects after it are not looked at.
  CDV_VrimObject* FindYieldedObject(const std::function<bool(CDV_VrimObject*)>& test);
  // Takes the objects whose representative is a draw object (cutting objects: cut types 0,
  // 2, 3, 5, 6, 7) of the tool index (-1: any) out of the job, into `out` when given.
  void ExtractDrawObjects(int64_t toolIndex, std::vector<CDV_VrimObject*>* out);
  void ExtractCutObjects(int64_t toolIndex, std::vector<CDV_VrimObject*>* out);
  void RemoveUnselectedObjects();
  // Sorts the objects by tree-order number and drops repeated entries.
  void RemoveDuplicateObjects();
  // Deletes the auxiliary objects the job owns, clears the stand-in links (weld result and weld
  // self) of each of its objects and deletes the copies they keep for this job; the objects
  // stay in the job.
  void ReleaseAttachments();
  // The job takes the object over: it is deleted with the job's attachments.
  void AddAuxiliaryObject(CDV_VrimObject* object);
  // Paints the job's colour swatch into the image (kept at its size).
  void DrawSwatch(CDV_Image& image);
  // Counts the objects per material preset of the cutter (the null key counts the objects
  // without one).
  void CountMaterialPresets(std::map<const CDV_VrimCutMaterialPreset*, int64_t>& counts, CDV_VrimCutJobCutter* cutter);

  std::vector<CDV_VrimObject*> m_vObjects;     // not owned
  std::vector<CDV_VrimObject*> m_vAuxObjects;  // owned
  uint64_t m_nFlags = 0;
  int64_t m_nToolIndex = 0;
  int64_t m_rcTile[4] = {0, 0, 0, 0};
  int64_t m_rcTilePlaced[4] = {0, 0, 0, 0};
  uint8_t m_bTile = 0;
  CDV_VrimPen* m_pPen = nullptr;                           // owned copy
  CDV_VrimCutMaterialPreset* m_pMaterialPreset = nullptr;  // owned copy
  int32_t m_nJobType = 0;                                  // 0 cut, 1 draw
  int32_t m_nReserved = 0;
  CDV_String m_strName;
  CDV_VrimCutterSettingsToolData m_ToolData0{nullptr, 0, kVrimToolCut};
  CDV_VrimCutterSettingsToolData m_ToolData1{nullptr, 1, kVrimToolCut};
  int32_t m_nColorSource = 0;  // 0 fill colour, 1 line colour
  CDV_Color m_Color;
  CDV_VrimCutJob* m_pParentJob = nullptr;
  CDV_VrimCutJobList* m_pJobList = nullptr;

private:
  void Extract(bool draw, int64_t toolIndex, std::vector<CDV_VrimObject*>* out);
  // CollectObjects, taking the bounds into `bounds` when given.
  void CollectObjects(std::vector<CDV_VrimObject*>& out, int flags, CDV_Box2d* bounds, bool* any);
};

// Options of BuildJobs (the cut settings dialog fills them; the runner passes zeros).
struct CDV_VrimCutJobBuildOptions
{
  int64_t m_nColorJobs = 0;  // 1: one job per colour group
  int64_t m_nMaterialJobs = 0;
  int64_t m_nMaterialJobOrder = 0;
  uint8_t m_bMaterialPresets = 0;
};

// Options of FinishJobs.
struct CDV_VrimCutJobFinishOptions
{
  CDV_VrimPage* m_pPage = nullptr;  // its tiles are used
  uint8_t m_bSaveToFile = 0;
};

class CDV_VrimCutJobList
{
public:
  CDV_VrimCutJobList();
  virtual ~CDV_VrimCutJobList();
  CDV_VrimCutJobList(const CDV_VrimCutJobList&) = delete;
  CDV_VrimCutJobList& operator=(const CDV_VrimCutJobList&) = delete;

  virtual void SetOutputPath(const CDV_Path* path);
  virtual const CDV_Path* GetOutputPath() const { return m_pOutputPath.get(); }

  void Clear();
  void DeleteJobs();
  void DeleteToolDataCopies();
  bool AddJob(CDV_VrimCutJob* job);
  int64_t GetJobCount() const { return static_cast<int64_t>(m_vJobs.size()); }
  CDV_VrimCutJob* GetJob(int64_t index) const;
  CDV_VrimCutJob* GetPrevJob(const CDV_VrimCutJob* job) const;
  CDV_VrimCutJob* GetNextJob(const CDV_VrimCutJob* job) const;
  CDV_TransportLog* GetLog() const { return m_pLog; }
  void SetLog(CDV_TransportLog* log) { m_pLog = log; }

  void SetCutSelectedOnly(bool on) { m_bSelectedOnly = on ? 1 : 0; }
  void SetTilesEnabled(bool on) { m_bTilesEnabled = on ? 1 : 0; }
  void SetMirrorX(bool on) { m_bMirrorX = on ? 1 : 0; }
  void SetMirrorY(bool on) { m_bMirrorY = on ? 1 : 0; }

  // ---- copies grid
  void SetCopiesEnabled(bool on) { m_bCopies = on ? 1 : 0; }
  bool SetCopiesAreaHeight(double inches);
  bool SetCopiesAreaWidth(double inches);
  bool SetCopiesAlongHeight(int64_t n);
  bool SetCopiesAlongWidth(int64_t n);
  bool SetCopiesGapAlongHeight(double inches);
  bool SetCopiesGapAlongWidth(double inches);
  void SetCopiesFit(bool on);
  void FitCopies();
  void GetCopiesSize(double& alongHeight, double& alongWidth) const;
  // The extents of the enabled colour groups' objects along the mat height and width.
  void GetDesignExtents(double& alongHeight, double& alongWidth) const;

  int64_t CountJobChanges() const;
  void GetTilesBounds(int64_t out[4]) const;
  bool GetJobsBounds(CDV_Box2d& out) const;

  // ---- building
  // Collects over the document's cut area, or, with the tiles on and any tile of the page
  // active, over the active tiles (each tile is cut on its own, so the design may reach past
  // the cut area). The jobs built from the last collection are deleted.
  bool CollectPageObjects(CDV_VrimDocument* document, CDV_VrimPage* page, const void* collectOptions);
  // Collects again when the area the cut needs now (the tiles may have been switched on or off,
  // or edited, since the last collection) is not the one the objects were collected over. The
  // colour groups keep their order and enabled flags, the material groups their order and
  // included flags (members by object). True when it collected.
  bool RecollectIfAreaChanged(CDV_VrimDocument* document, CDV_VrimPage* page, const void* collectOptions);
  // The area (inches: left, top, right, bottom) a collection now takes for the page: see
  // CollectPageObjects.
  void GetCollectArea(CDV_VrimDocument* document, CDV_VrimPage* page, double area[4]) const;
  int64_t BuildJobs(const CDV_VrimCutJobBuildOptions& options, CDV_VrimCutJobCutter* cutter);
  bool FinishJobs(CDV_VrimCutJobCutter* cutter, const CDV_VrimCutJobFinishOptions& options);
  // One job per active tile and job that meets it, cropped to the tile and moved with it to
  // where it is cut (PlaceTileInCutArea, in every cut mode); of a tile too large for the cut area
  // only what stays inside its room there is cut. When no tile meets a job the jobs stay, cropped
  // to the cut area when they were collected beyond it.
  bool SplitIntoTiles(CDV_VrimPage* page);
  // The parts of the page's design that a tiled cut cuts: per tile that SplitIntoTiles cuts,
  // in tile order, a crop (the caller's) of each object the collection takes from the page over
  // the tiles (a clipped group as the parts it shows) that has something inside.
  // False, with nothing collected, while tiles are off or when no tile meets the design (the
  // cut is then made as without tiles).
  bool CollectTileParts(CDV_VrimPage* page, std::vector<std::unique_ptr<CDV_VrimObject>>& out) const;
  // Pen jobs (type 1) of the objects, one per pen identity number in ascending order.
  void MakePenJobs(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimCutJob*>& out);
  void SplitOffPenJobs(int64_t toolFilter, CDV_VrimCutJob* job, bool withCutObjects, std::vector<CDV_VrimCutJob*>* out);

  // ---- contents
  // The tool index an object of the job is cut with (0 with one tool).
  int64_t ObjectToolIndex(CDV_VrimObject* object);
  // A new tool data record for the objects the job cuts with the tool of that index and, in a
  // material job, the cutter's material preset (null for none; see LookUpMaterialPreset).
  std::shared_ptr<CDV_VrimCutJobToolData> MakeObjectToolData(int64_t index, const CDV_VrimCutMaterialPreset* preset,
                                                             CDV_VrimCutJob* job);
  void RemoveUnselectedObjects();
  void RemoveDuplicateObjects();
  // Deletes the jobs of the vector that yield no object.
  void DropEmptyJobs(std::vector<CDV_VrimCutJob*>& jobs);
  bool HasObjectsToCut();

  std::vector<CDV_VrimCutterSettingsToolData*> m_vCutToolData;   // owned
  std::vector<CDV_VrimCutterSettingsToolData*> m_vDrawToolData;  // owned
  std::vector<CDV_VrimCutterSettingsToolData*> m_vAllToolData;
  std::vector<CDV_VrimCutJob*> m_vToolJobs[2];
  std::vector<CDV_VrimCutJob*> m_vColorScratch[2];
  std::vector<CDV_VrimCutJob*> m_vJobs;       // owned
  std::vector<CDV_VrimObject*> m_vCollected;  // the page's cuttable objects
  // What the collector made for the collected objects (unions, crops, dashes); it lives until the
  // next collection or Clear, and the jobs that point at them go first.
  std::unique_ptr<CDV_VrimCutCollection> m_pCollection;
  CDV_VrimCutByColor::CUT_COLOR_GROUPS m_colorGroups;
  CDV_VrimCutByMaterialPreset::CUT_MATERIAL_PRESET_GROUPS m_materialGroups;
  CDV_VrimCutJobCutter* m_pCutter = nullptr;
  std::unique_ptr<CDV_Path> m_pOutputPath;
  double m_dCopiesAreaHeight = 1.0;
  double m_dCopiesAreaWidth = 1.0;
  uint8_t m_bCopies = 0;
  int64_t m_nCopiesAlongHeight = 1;
  int64_t m_nCopiesAlongWidth = 1;
  double m_dCopiesGapAlongHeight = 0.1;
  double m_dCopiesGapAlongWidth = 0.1;
  uint8_t m_bCopiesFit = 0;
  uint8_t m_bSwapExtents = 0;
  uint8_t m_bSelectedOnly = 0;
  uint8_t m_bMirrorX = 0;
  uint8_t m_bMirrorY = 0;
  uint8_t m_bMaterialPresets = 0;
  uint8_t m_bColorJobs = 0;
  uint8_t m_bTilesEnabled = 0;
  // The document's cut area at the last collection and the area collected over (inches: left,
  // top, right, bottom); both unknown until a collection with a document.
  double m_dCutArea[4] = {0.0, 0.0, 0.0, 0.0};
  double m_dCollectedArea[4] = {0.0, 0.0, 0.0, 0.0};
  uint8_t m_bCutAreaKnown = 0;
  CDV_TransportLog* m_pLog = nullptr;  // not owned

private:
  void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Stores a copies value not below the minimum and refits; false (nothing stored) below it.
  bool SetCopiesValue(double& field, double value, double minimum);
  int64_t ToolCount() const;
  CDV_VrimCutterSettingsToolData* CopyToolRecord(CDV_VrimCutterSettingsToolData* source);
  std::vector<CDV_VrimCutJob*>& ToolVector(int64_t toolIndex) { return m_vToolJobs[toolIndex == 1 ? 1 : 0]; }
  void BuildMaterialJobs();
  void BuildStandardJobs();
  void BuildColorMaterialJobs();
  void BuildColorJobs(bool byLineColor);
  void SeparateToolKinds();
  void MergeCutObjects(const CDV_VrimCutJobBuildOptions& options);
  void SplitPenJobs();
  void PairToolJobs(const CDV_VrimCutJobBuildOptions& options);
  void OrderByColorGroups(const CDV_VrimCutJobBuildOptions& options);
  // Gives `to` the crops of `from`'s objects (or of those of them in `candidates`, which holds
  // every one that reaches into the rectangle, in their order) to the rectangle (tile units) as
  // its copies, each moved by `shift` (x, y tile units) when given; `to` keeps only the objects
  // with something inside. Nothing changes without the crop hook.
  void CropJobObjects(CDV_VrimCutJob* from, CDV_VrimCutJob* to, const int64_t rect[4], const int64_t* shift = nullptr,
                      const std::vector<CDV_VrimObject*>* candidates = nullptr);
  // The cut area in tile units, rounded outwards.
  void GetCutAreaInTileUnits(int64_t area[4]) const;
  // The rectangles (tile units) of the tiles a tiled cut cuts, with their numbers: the active
  // tiles.
  struct TileRect
  {
    int number = 0;
    int64_t rect[4] = {0, 0, 0, 0};
  };
  std::vector<TileRect> GetCutTileRects(CDV_VrimPage* page) const;
  CDV_VrimCutJob* NewJob(int32_t type);
  // A job of a material group: its type, both tool data records and their preset; `tool` is
  // the settings' record it copied.
  CDV_VrimCutJob* NewMaterialJob(const CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE& group, uint64_t flags,
                                 CDV_VrimCutterSettingsToolData*& tool);
};

// The name of a colour job: " Color #RRGGBB".
void FormatColorJobName(CDV_Color color, CDV_String& out);
