/*
 * Keeps the mat size, cut area, insertion point and cartridge groups of the oldest project files.
 * Reset sets the 12 x 6 state, and Read starts from it, applies the size attributes and then
 * builds the groups through an installed maker function. A change of size recomputes the limits,
 * publishes them to the shared cartridge environment and clamps the insertion point again, in that
 * order. The environment is global, so the instance that published last decides the cut area in
 * it.
 */
#include "projectfile/CDV_DuvuviMatData.h"

#include <cmath>
#include <string>

#include "document/objects/CDV_DuvuviObject.h"
#include "foundation/CDV_XmlReader.h"

namespace
{
// Null until SetDuvuviGroupMaker is called; Read then skips the groups and still takes the mat
// size.
FDV_DuvuviGroupMaker g_groupMaker = nullptr;

constexpr double kSideMargin = 0.286;
constexpr double kTopMargin = 0.25;
}  // namespace

void SetDuvuviGroupMaker(FDV_DuvuviGroupMaker maker)
{
    g_groupMaker = maker;
}

FDV_DuvuviGroupMaker GetDuvuviGroupMaker()
{
    return g_groupMaker;
}

CDV_DuvuviMatData::CDV_DuvuviMatData()
{
    Reset();
}

CDV_DuvuviMatData::~CDV_DuvuviMatData()
{
    Reset();
}

// Sets just the right and bottom limits, which depend on the size: a width of 12 gives 11.714, and
// a height of 6 with a margin of 1 gives 4.75.
void CDV_DuvuviMatData::ComputeLimits()
{
    const float margin = GetDuvuviEnvironment().cartridgeMargin;
    m_dRightLimit = static_cast<double>(m_nMatWidth) - kSideMargin;
    // The bottom edge is worked out in single precision, like the margin.
    m_dBottomLimit = static_cast<double>(static_cast<float>(m_nMatHeight) - margin) - kTopMargin;
}

void CDV_DuvuviMatData::PublishCutArea()
{
    CDV_DuvuviEnvironment& env = GetDuvuviEnvironment();
    env.matXMin = m_dLeftLimit;
    env.matXMax = m_dRightLimit;
    env.matYMin = m_dTopLimit;
    // Adds the margin back, so a height of 6 is published as about 5.75 whatever the margin.
    env.matYMax = static_cast<double>(env.cartridgeMargin) + m_dBottomLimit;
}

// Also run by the destructor, so destroying an instance deletes what it owns and publishes the 12
// x 6 cut area again.
void CDV_DuvuviMatData::Reset()
{
    m_nMatWidth = 12;
    m_nMatHeight = 6;
    m_dInsertX = kSideMargin;
    m_dInsertY = kTopMargin;
    m_dLeftLimit = kSideMargin;
    m_dTopLimit = kTopMargin;
    ComputeLimits();
    PublishCutArea();
    for (CDV_DuvuviObject* group : m_vecGroups)
        delete group;
    m_vecGroups.clear();
    for (CDV_DuvuviObject* object : m_vecOwnedObjects)
        delete object;
    m_vecOwnedObjects.clear();
    delete m_pExtraObject;
    m_pExtraObject = nullptr;
    m_pCurrentObject = nullptr;
}

void CDV_DuvuviMatData::SetMatSize(int64_t width, int64_t height)
{
    const bool allowed = (width == 12 && (height == 6 || height == 12)) || (width == 24 && height == 12);
    if (!allowed || (width == m_nMatWidth && height == m_nMatHeight))
        return;
    GetDuvuviEnvironment().changeCounter += 1;
    m_nMatWidth = width;
    m_nMatHeight = height;
    ComputeLimits();
    PublishCutArea();
    // A smaller mat can leave the old point outside. Going from 24 to 12 wide, an x of 20 becomes
    // 11.714.
    ClampInsertionPoint(m_dInsertX, m_dInsertY);
}

void CDV_DuvuviMatData::ClampInsertionPoint(double x, double y)
{
    double cx = x;
    double cy = y;
    if (cx < m_dLeftLimit)
        cx = m_dLeftLimit;
    else if (cx > m_dRightLimit)
        cx = m_dRightLimit;
    if (cy < m_dTopLimit)
        cy = m_dTopLimit;
    else if (cy > m_dBottomLimit)
        cy = m_dBottomLimit;
    // A value that is not a number always counts as a change.
    const bool same = !std::isnan(cx) && !std::isnan(cy) && cx == m_dInsertX && cy == m_dInsertY;
    if (same)
        return;
    GetDuvuviEnvironment().changeCounter += 1;
    m_dInsertX = cx;
    m_dInsertY = cy;
}

bool CDV_DuvuviMatData::Read(const CDV_XmlNode& node)
{
    Reset();
    CDV_XmlAttributeList attributes;
    if (node.GetAttributes(attributes) && attributes.GetCount() > 0)
    {
        int64_t width = m_nMatWidth;
        int64_t height = m_nMatHeight;
        CDV_XmlNode value;
        if (attributes.GetAttribute("mat_size_x", value))
            width = value.GetIntValue(0);
        if (attributes.GetAttribute("mat_size_y", value))
            height = value.GetIntValue(0);
        // An attribute that is absent keeps its default, and a pair that is not an allowed size
        // leaves the 12 x 6 mat.
        SetMatSize(width, height);
    }
    CDV_XmlNodeList children;
    if (!node.GetChildren(children))
        return true;
    CDV_XmlNode child;
    for (int i = 0; i < children.GetCount(); ++i)
    {
        std::string name;
        if (!children.GetItem(i, child) || !child.GetName(name) || name != "group_data")
            continue;
        CDV_DuvuviObject* group = g_groupMaker ? g_groupMaker() : nullptr;
        if (!group)
            continue;
        // The record takes over a group once it has been read; one that fails is deleted here and
        // the reading goes on.
        if (group->ReadXml(child))
            m_vecGroups.push_back(group);
        else
            delete group;
    }
    return true;
}
