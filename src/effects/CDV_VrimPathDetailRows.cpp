#include "effects/internal/CDV_VrimPathDetailRows.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_NumberText.h"
#include "geometry/CDV_VrimPathCommand.h"
#include "geometry/CDV_VrimSubpath.h"

void CDV_VrimPathDetailRows::Clear()
{
    m_Commands.clear();
    m_Rows.clear();
    m_nRowCount = 0;
}

std::string CDV_VrimPathDetailRows::FormatRow(const CDV_VrimPathCommand& command, double divisor)
{
    switch (command.GetKind()) {
    case CDV_VrimPathCommand::kMove: {
        const auto& m = static_cast<const CDV_VrimPathCommandMove&>(command);
        return FormatCLocale("M (%.04f, %.04f)", m.x / divisor, m.y / divisor);
    }
    case CDV_VrimPathCommand::kLine: {
        const auto& l = static_cast<const CDV_VrimPathCommandLine&>(command);
        return FormatCLocale("L (%.04f, %.04f)", l.x1 / divisor, l.y1 / divisor);
    }
    case CDV_VrimPathCommand::kCubic: {
        const auto& c = static_cast<const CDV_VrimPathCommandCubic&>(command);
        return FormatCLocale("C (%.04f, %.04f), (%.04f, %.04f), (%.04f, %.04f)", c.c1x / divisor, c.c1y / divisor,
                             c.c2x / divisor, c.c2y / divisor, c.x1 / divisor, c.y1 / divisor);
    }
    default:
        return "Unknown";
    }
}

void CDV_VrimPathDetailRows::Rebuild(const std::vector<CDV_VrimObject*>& objects, bool inches)
{
    Clear();
    const double scale = GetUnitsPerInch();
    const double divisor = inches && scale > 0.0 ? scale : 1.0;
    for (CDV_VrimObject* object : objects)
        AddObject(object, divisor);
}

void CDV_VrimPathDetailRows::AddObject(CDV_VrimObject* object, double divisor)
{
    if (!object)
        return;
    if (object->GetChildCount() > 0) {
        for (CDV_VrimObject* child : object->m_vecChildren)
            AddObject(child, divisor);
        return;
    }
    CDV_VrimPathList* list = object->GetPathList(0xFFFF);
    if (!list)
        return;
    for (const CDV_VrimSubpath* subpath : list->m_vecSubpaths) {
        const size_t before = m_Commands.size();
        AppendPathCommands(subpath, m_Commands);
        for (size_t i = before; i < m_Commands.size(); ++i) {
            m_Rows.push_back(FormatRow(*m_Commands[i], divisor));
            ++m_nRowCount;
        }
        if (subpath->m_bClosed && m_Commands.size() > before)
            m_Rows.back() += " close";
    }
}
