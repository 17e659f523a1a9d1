#include "import/CDV_VrimObjectImporterPlt.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "import/CDV_ImportFileBytes.h"

namespace {

constexpr size_t kMaxNameLength = 95;
constexpr size_t kMaxDigits = 15;

bool IsSpace(char c)
{
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

}  // namespace

CDV_VrimObjectImporterPlt::CDV_VrimObjectImporterPlt() = default;

CDV_VrimObjectImporterPlt::~CDV_VrimObjectImporterPlt()
{
  delete m_pShape;
  delete m_pRoot;
}

const char* CDV_VrimObjectImporterPlt::ParseNumber(const char* text, int64_t& value)
{
  if (!text)
    return nullptr;
  while (IsSpace(*text))
    ++text;
  std::string collected;
  for (; *text == '-' || IsDigit(*text) || IsSpace(*text); ++text)
  {
    if (IsSpace(*text))
      continue;
    if (collected.size() > kMaxDigits)
      return nullptr;
    collected.push_back(*text);
  }
  if (collected.empty())
    return nullptr;
  value = std::strtoll(collected.c_str(), nullptr, 10);
  return text;
}

const char* CDV_VrimObjectImporterPlt::ParsePair(const char* text, int64_t& p2, int64_t& p1) const
{
  const char* after = ParseNumber(text, p1);
  if (!after)
    return nullptr;
  if (*after == ',')
    return ParseNumber(after + 1, p2);
  if (*after == '\0' && m_pNextToken && ParseNumber(m_pNextToken, p2))
    return after;
  return nullptr;
}

int CDV_VrimObjectImporterPlt::ParseNumbers(const char* text, int64_t values[4])
{
  int count = 0;
  while (count < 4)
  {
    const char* after = ParseNumber(text, values[count]);
    if (!after)
      break;
    ++count;
    if (*after != ',')
      break;
    text = after + 1;
  }
  return count;
}

void CDV_VrimObjectImporterPlt::ToDocument(const int64_t point[2], double& x, double& y) const
{
  x = static_cast<double>(point[1]) * m_dResolution / kPlotterUnitsPerInch;
  y = static_cast<double>(point[0]) * m_dResolution / kPlotterUnitsPerInch + m_dPageOffset;
}

void CDV_VrimObjectImporterPlt::PenUp(const char* numbers)
{
  int64_t p1 = 0, p2 = 0;
  if (!ParsePair(numbers, p2, p1))
    return;
  if (m_bRelative)
    p1 += m_LastPoint[0], p2 += m_LastPoint[1];
  m_StartPoint[0] = m_LastPoint[0] = p1;
  m_StartPoint[1] = m_LastPoint[1] = p2;
  m_nPenDownCount = 0;
}

void CDV_VrimObjectImporterPlt::Draw(const char* numbers)
{
  int64_t p1 = 0, p2 = 0;
  if (!ParsePair(numbers, p2, p1) || m_nDrawnCount >= kMaxPoints)
    return;
  if (m_bRelative)
    p1 += m_LastPoint[0], p2 += m_LastPoint[1];
  const int64_t point[2] = {p1, p2};
  double x = 0.0, y = 0.0;
  ToDocument(point, x, y);
  if (m_nPenDownCount > 0)
  {
    if (m_pShape)
      m_pShape->GetOwnPathList().LineTo(x, y);
  }
  else
  {
    if (m_pShape)
      m_pShape->GetOwnPathList().EndSubpath(2);
    else
      m_pShape = CDV_VrimObjectShape::Create();
    double sx = 0.0, sy = 0.0;
    ToDocument(m_StartPoint, sx, sy);
    m_pShape->GetOwnPathList().MoveTo(2, sx, sy);
    m_pShape->GetOwnPathList().LineTo(x, y);
  }
  m_LastPoint[0] = p1;
  m_LastPoint[1] = p2;
  ++m_nPenDownCount;
  ++m_nDrawnCount;
}

CDV_VrimObjectGroup* CDV_VrimObjectImporterPlt::Root()
{
  if (!m_pRoot)
    m_pRoot = new CDV_VrimObjectGroup();
  return m_pRoot;
}

void CDV_VrimObjectImporterPlt::FinishShape()
{
  if (!m_pShape)
    return;
  m_pShape->GetOwnPathList().EndSubpath(2);
  CDV_VrimObjectGroup* owner = m_pToolGroup ? m_pToolGroup : Root();
  owner->AddChild(m_pShape);
  m_pShape = nullptr;
}

void CDV_VrimObjectImporterPlt::HandleToken(const char* token)
{
  while (IsSpace(*token))
    ++token;
  if (std::strlen(token) < 2)
    return;
  if (std::strncmp(token, "PA", 2) == 0)
    m_bRelative = 0;
  else if (std::strncmp(token, "PR", 2) == 0)
    m_bRelative = 1;
  else if (std::strncmp(token, "PU", 2) == 0)
    PenUp(token + 2);
  else if (token[0] == 'U' && IsDigit(token[1]))
    PenUp(token + 1);
  else if (std::strncmp(token, "PD", 2) == 0)
    Draw(token + 2);
  else if (token[0] == 'D' && IsDigit(token[1]))
    Draw(token + 1);
  else if (std::strncmp(token, "PG", 2) == 0)
    FinishShape();
  else if (std::strncmp(token, "TB", 2) == 0)
  {
    int64_t values[4] = {0, 0, 0, 0};
    ParseNumbers(token + 2, values);
    m_PageSize[0] = values[2];
    m_PageSize[1] = values[3];
    if (m_nPageCount > 0)
      m_dPageOffset += static_cast<double>(values[2]) * m_dResolution / kPlotterUnitsPerInch + kPageGap;
    ++m_nPageCount;
  }
  else if (std::strncmp(token, "TC", 2) == 0)
  {
    const std::string name(token, std::min(std::strlen(token), kMaxNameLength));
    if (m_pShape)
    {
      m_pShape->GetOwnPathList().EndSubpath(2);
      if (m_pToolGroup)
      {
        m_pToolGroup->AddChild(m_pShape);
        m_pShape = nullptr;
      }
    }
    auto* group = new CDV_VrimObjectGroup();
    group->SetName(name.c_str());
    Root()->AddChild(group);
    m_pToolGroup = group;
  }
}

CDV_VrimObject* CDV_VrimObjectImporterPlt::ImportFile(const CDV_Path& path, uint64_t flags)
{
  m_nImportFlags = flags;
  SetSourcePath(path);
  std::vector<uint8_t> bytes;
  if (!ReadImportFile(path, kMaxFileBytes, bytes))
  {
    m_nError = 1;
    return nullptr;
  }
  std::string text(bytes.begin(), bytes.end());
  bytes.clear();
  m_dResolution = g_dUnitsPerInch;
  m_nPenDownCount = m_nDrawnCount = m_nPageCount = 0;
  m_PageSize[0] = m_PageSize[1] = 0;
  m_dPageOffset = 0.0;
  m_bRelative = 0;
  delete m_pShape;
  delete m_pRoot;
  m_pShape = nullptr;
  m_pToolGroup = nullptr;
  m_pRoot = new CDV_VrimObjectGroup();

  // Tokens: runs between blanks and semicolons (a NUL replaces each separator).
  std::vector<const char*> tokens;
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == ' ' || text[i] == ';' || text[i] == '\0')
    {
      text[i] = '\0';
      continue;
    }
    if (i == 0 || text[i - 1] == '\0')
      tokens.push_back(text.data() + i);
  }
  for (size_t i = 0; i < tokens.size() && m_nPageCount <= 2; ++i)
  {
    m_pNextToken = i + 1 < tokens.size() ? tokens[i + 1] : nullptr;
    HandleToken(tokens[i]);
  }
  m_pNextToken = nullptr;
  FinishShape();

  CDV_VrimObject* result = Root();
  m_pRoot = nullptr;
  result->Rotate(4, 90.0, 90.0);
  result->SetPosition(0.0, 0.0);
  if (result->GetChildCount() == 0 || m_nDrawnCount <= 0)
  {
    delete result;
    m_nError = 2;
    return nullptr;
  }
  if (result->GetChildCount() == 1)
  {
    CDV_VrimObject* child = result->GetChild(0);
    result->RemoveChild(child, false, nullptr);
    delete result;
    result = child;
  }
  const std::string name = path.GetFileName();
  result->SetSourceName(name.c_str());
  result->SetName(name.c_str());
  result->m_pathSource = path;
  return result;
}
