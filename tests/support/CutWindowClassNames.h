// The class name of the cut window each constant of `EDV_VrimCutWindow` stands for, for tests that
// hold the window a family's record names or check the class of the window the factory made.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimFamilyTraits.h"
#include "support/EnumNameTable.h"

namespace vrimtest {

// Every constant once, in the enumeration's order; None has no window and no class.
inline constexpr EnumNameTable<EDV_VrimCutWindow, 6> kCutWindowClassNames{{
    {EDV_VrimCutWindow::None, nullptr},
    {EDV_VrimCutWindow::Settings, "CDV_VrimCutSettings2Dialog"},
    {EDV_VrimCutWindow::Ecraft, "CDV_VrimCutEcraft2Dialog"},
    {EDV_VrimCutWindow::Roland, "CDV_VrimCutRoland2Dialog"},
    {EDV_VrimCutWindow::Graphtec, "CDV_VrimCutGraphtec2Dialog"},
    {EDV_VrimCutWindow::Silhouette, "CDV_VrimCutSilhouette2Dialog"},
}};

static_assert(EnumNamesInOrder(kCutWindowClassNames));

// "CDV_VrimCutRoland2Dialog" for EDV_VrimCutWindow::Roland; null for None (and a value outside
// the enumeration).
inline const char* CutWindowClassName(EDV_VrimCutWindow kind)
{
  return EnumName(kCutWindowClassNames, kind, nullptr);
}

// The class name of the cut window a family's record names (null: the family has none).
inline const char* FamilyCutWindowClassName(int32_t family)
{
  return CutWindowClassName(GetCutterFamilyTraits(family).m_CutWindow);
}

}  // namespace vrimtest
