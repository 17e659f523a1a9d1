// Splitting one object's paths for Split Paths ("mNsp"). Without two selected nodes on a
// subpath every segment becomes an open shape of its own ("<name> (Split 1)", "(Split 2)", ...);
// with them, the stretch between the two nodes becomes "(Split 2)", the rest of those subpaths
// "(Split 1)" and the subpaths without a selected node stay together as "(Split 0)". The source
// is left as it was; the request owns its shapes until they are taken.
#pragma once

#include <vector>

class CDV_VrimObject;
class CDV_VrimPathList;

// Answers of SplitObject.
constexpr int kVrimSplitDone = 0;
constexpr int kVrimSplitIncompleteCurve = 1;  // a curve segment without its three points
constexpr int kVrimSplitTooManyNodes = 2;     // more than two selected nodes on one subpath
constexpr int kVrimSplitNoObject = 3;
constexpr int kVrimSplitTooShort = 4;         // the pieces would hold no stretch

class CDV_VrimPathSplitter
{
public:
  CDV_VrimPathSplitter() = default;
  // Deletes the shapes that were not taken.
  ~CDV_VrimPathSplitter();
  CDV_VrimPathSplitter(const CDV_VrimPathSplitter&) = delete;
  CDV_VrimPathSplitter& operator=(const CDV_VrimPathSplitter&) = delete;

  // Makes the shapes of the object; one of the answers above. On an error no shape is kept.
  int SplitObject(CDV_VrimObject* object);
  // Whether a subpath of two or more points has two selected nodes (the closing point of a
  // closed subpath is its first node, not a node of its own).
  static bool HasTwoSelectedNodes(const CDV_VrimPathList& list);

  // Unjoin: every subpath of the object (and of the shapes below it) with two or more segments
  // becomes one open subpath per segment, in the same object; a closed subpath gives its closing
  // segment too. Subpaths of one segment stay as they are. Whether anything was split; a curve
  // without its three points leaves that object as it was.
  static bool UnjoinSegments(CDV_VrimObject* object);

  // The shapes made, in order (segments; or pieces 1, 2 and, when there is one, 0); the caller
  // owns them from now on.
  std::vector<CDV_VrimObject*> TakeResults();

  std::vector<CDV_VrimObject*> m_vecResults;  // segment mode
  CDV_VrimObject* m_pPiece1 = nullptr;        // node mode
  CDV_VrimObject* m_pPiece2 = nullptr;
  CDV_VrimObject* m_pPiece0 = nullptr;

private:
  int SplitSegments(CDV_VrimObject* source, CDV_VrimPathList& list);
  int SplitAtNodes(CDV_VrimObject* source, CDV_VrimPathList& list);
  void DeleteAll();
};
