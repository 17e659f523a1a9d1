// The library shape files of one owner, loaded from a folder of ".lcut2" files, with the user's
// favourite shape files, two further sub-lists and a current view that says which of them an
// index refers to. The lists live in one registry keyed by an owner pointer; documents take the
// list of the null owner.
//
// Every operation that takes a list does nothing, or answers null or false, without one. The
// sub-lists only point into the loaded files: Clear empties them together with the files, so
// that no sub-list is left pointing at a deleted file.
#pragma once

#include <cstdint>
#include <vector>

class CDV_Path;
class LibraryShapeFile;

class CDV_VrimShapeFileList
{
public:
  // View kinds.
  enum : int { kViewAll = 0, kViewFavorites = 1, kViewListC = 2, kViewListB = 3 };

  ~CDV_VrimShapeFileList();
  CDV_VrimShapeFileList(const CDV_VrimShapeFileList&) = delete;
  CDV_VrimShapeFileList& operator=(const CDV_VrimShapeFileList&) = delete;

  // A new empty list (view all) for the owner, registered; null when the owner has one.
  static CDV_VrimShapeFileList* Create(const void* owner);
  static CDV_VrimShapeFileList* Find(const void* owner);
  // Deletes the owner's list; false when there is none.
  static bool Remove(const void* owner);
  static void RemoveAll();

  // Deletes every loaded shape file and empties every list.
  static void Clear(CDV_VrimShapeFileList* list);
  // Loads every "lcut2" file (any case) of the folder in listing order, headers only; files that
  // fail are logged and skipped. True, also for a missing folder (false only without a list).
  static bool LoadFolder(CDV_VrimShapeFileList* list, const CDV_Path& folder, bool clearFirst);
  static void SetView(CDV_VrimShapeFileList* list, int kind);
  static LibraryShapeFile* GetAt(CDV_VrimShapeFileList* list, int64_t index);
  // The first loaded file whose name is exactly `name`; FindInView searches the current view.
  static LibraryShapeFile* FindByName(CDV_VrimShapeFileList* list, const char* name);
  static LibraryShapeFile* FindInView(CDV_VrimShapeFileList* list, const char* name);
  // False for null or a file already there; else appended.
  static bool AddFavorite(CDV_VrimShapeFileList* list, LibraryShapeFile* file);
  static bool RemoveFavorite(CDV_VrimShapeFileList* list, LibraryShapeFile* file);
  static bool AddToListB(CDV_VrimShapeFileList* list, LibraryShapeFile* file);
  static bool AddToListC(CDV_VrimShapeFileList* list, LibraryShapeFile* file);
  // Empties the third list (a document resetting itself).
  static void ClearListC(CDV_VrimShapeFileList* list);
  static bool Contains(const std::vector<LibraryShapeFile*>& files, const LibraryShapeFile* file);

  const std::vector<LibraryShapeFile*>& GetAll() const { return m_All; }
  const std::vector<LibraryShapeFile*>& GetFavorites() const { return m_Favorites; }
  const std::vector<LibraryShapeFile*>& GetListB() const { return m_ListB; }
  const std::vector<LibraryShapeFile*>& GetListC() const { return m_ListC; }
  int GetView() const { return m_nView; }
  const void* GetOwner() const { return m_pOwner; }

private:
  explicit CDV_VrimShapeFileList(const void* owner) : m_pOwner(owner) {}
  const std::vector<LibraryShapeFile*>& CurrentView() const;
  // Appends a file of the loaded ones to a sub-list once.
  bool AddOnce(std::vector<LibraryShapeFile*>& target, LibraryShapeFile* file);

  std::vector<LibraryShapeFile*> m_All;        // owned
  std::vector<LibraryShapeFile*> m_Favorites;  // into m_All
  std::vector<LibraryShapeFile*> m_ListB;      // into m_All
  std::vector<LibraryShapeFile*> m_ListC;      // into m_All
  int m_nView = kViewAll;
  const void* m_pOwner = nullptr;
};

using ShapeFileList = CDV_VrimShapeFileList;

// The shape-file list of the null owner, made and filled from the folder set's source-shapes
// folder (when it has one) on first use. What the documents take.
CDV_VrimShapeFileList* GetDocumentShapeFileList();
