// The appearance edit: one change of how the selected objects of the current page are filled,
// stroked or cut, made as one undo step. The action is named by the edit's string id and holds
// one appearance item of the edit's item kind per selected object and each of its descendants;
// the change counter decides: when an object changed the step is recorded and the mat and the
// layers are redrawn, otherwise nothing is recorded and nothing redrawn. With nothing selected
// no object changes, so only what the caller put into the current style changes.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "workspace/mat/CDV_VrimObjectCommand.h"

class CDV_Control;
class CDV_Dialog;
class CDV_UndoAction;
class CDV_VrimObject;
class CDV_VrimObjectStyle;
class CDV_VrimPage;
class CDV_VrimSelection;
class CDV_VrimSectionsHost;

// Item kinds of the appearance items: 0 a full copy of each selected object's appearance (the
// cut attributes, shadows and effects with it); 1 the fill, 2 the stroke and 7 the material
// preset of each selected object and each of its descendants.
constexpr int64_t kVrimAppearanceItemFull = 0;
constexpr int64_t kVrimAppearanceItemFill = 1;
constexpr int64_t kVrimAppearanceItemStroke = 2;
constexpr int64_t kVrimAppearanceItemPreset = 7;

// The undo names of a fill colour and a stroke colour edit (the cut-by-colour pane's list keeps
// the ids 4028 and 4027 for its "Group by" entries).
constexpr int kVrimFillColorUndoId = 4115;
constexpr int kVrimStrokeColorUndoId = 4116;

// The style new objects take: the current style of the program.
CDV_VrimObjectStyle& GetDefaultObjectStyle();

class CDV_VrimAppearanceEdit
{
public:
  // Opens the edit on the workspace's current page; without a page (or document) nothing opens.
  CDV_VrimAppearanceEdit(CDV_VrimSectionsHost& workspace, int descriptionId, int64_t itemKind);
  CDV_VrimAppearanceEdit(const CDV_VrimAppearanceEdit&) = delete;
  CDV_VrimAppearanceEdit& operator=(const CDV_VrimAppearanceEdit&) = delete;

  bool IsOpen() const { return m_pSelection != nullptr && m_Frame.IsOpen(); }
  CDV_VrimSelection* GetSelection() const { return m_pSelection; }
  CDV_VrimPage* GetPage() const { return m_pPage; }
  CDV_UndoAction* GetAction() const;
  // Records the step when an object changed (then redraws the mat and the layers); answers
  // whether an object changed.
  bool Finish();

private:
  CDV_VrimSectionsHost& m_Workspace;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimSelection* m_pSelection = nullptr;
  CDV_VrimObjectCommand m_Frame;
};

// The whole edit around one change of the selection; answers whether an object changed. Without
// a current page the change does not run.
bool RunAppearanceEdit(CDV_VrimSectionsHost& workspace, int descriptionId, int64_t itemKind,
                       const std::function<void(CDV_VrimSelection&)>& apply);

// The same for a section that may have no workspace (nothing runs then).
bool RunAppearanceEdit(CDV_VrimSectionsHost* workspace, int descriptionId, int64_t itemKind,
                       const std::function<void(CDV_VrimSelection&)>& apply);

// What the eyedropper hands over: the sample's fill (with `fill`) and stroke (with `stroke`)
// become the current style's and go to every selected object of the current page, as one undo
// step named as a fill colour edit, a stroke colour edit or 4029 (both). Answers whether an
// object changed; with nothing selected only the current style changes. The caller refreshes the panels.
bool ApplySampledAppearance(CDV_VrimSectionsHost& workspace, CDV_VrimObject* sample, bool fill, bool stroke);

// One control of a section's layout: its id, the control and the string id of its tooltip (0:
// none).
struct SDV_SectionControl
{
  int64_t id;
  CDV_Control* control;
  int tooltip;
};
// Binds each control to the layout's control of its id and sets its tooltip.
void AttachSectionControlList(CDV_Dialog& section, std::initializer_list<SDV_SectionControl> controls);
