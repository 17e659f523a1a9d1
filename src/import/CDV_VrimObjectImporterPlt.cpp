#include "import/CDV_VrimObjectImporterPlt.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_NumberText.h"
#include "import/internal/CDV_ImportFileBytes.h"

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

// Relative moves add up; the sum stays within what a number can give.
constexpr int64_t kMaxCoordinate = 999999999999999;

int64_t Clamp(int64_t value)
{
  return value < -kMaxCoordinate ? -kMaxCoordinate : value > kMaxCoordinate ? kMaxCoordinate : value;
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
  size_t digits = 0;
  for (; *text == '-' || IsDigit(*text) || IsSpace(*text); ++text)
  {
    if (IsSpace(*text))
      continue;
    if (IsDigit(*text) && ++digits > kMaxDigits)
    {
      // A number longer than any plotter counts is refused, and the user told of it.
      NoteRefusedNumber();
      return nullptr;
    }
    if (collected.size() < 2 * kMaxDigits)
      collected.push_back(*text);
  }
  if (collected.empty())
    return nullptr;
  value = std::strtoll(collected.c_str(), nullptr, 10);
  return text;
}

const char* CDV_VrimObjectImporterPlt::ParsePair(const char* text, int64_t& p2, int64_t& p1) const
{
  const char* end = nullptr;
  bool spans = false;
  return ReadPair(text, m_pNextToken, p2, p1, end, spans);
}

const char* CDV_VrimObjectImporterPlt::ReadPair(const char* text, const char* following, int64_t& p2, int64_t& p1,
                                                const char*& end, bool& spansTokens) const
{
  spansTokens = false;
  const char* after = ParseNumber(text, p1);
  if (!after)
    return nullptr;
  if (*after == ',')
    return end = ParseNumber(after + 1, p2);
  if (*after == '\0' && following && (end = ParseNumber(following, p2)) != nullptr)
  {
    spansTokens = true;
    return after;
  }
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

bool CDV_VrimObjectImporterPlt::NextParameter(const char*& text, size_t& nextToken) const
{
  if (*text == ',')
  {
    ++text;
    return true;
  }
  if (*text != '\0' || !m_pTokens || nextToken >= m_pTokens->size() || nextToken == 0 ||
      (*m_pSemicolonAfter)[nextToken - 1])
    return false;
  const char* next = (*m_pTokens)[nextToken];
  while (IsSpace(*next))
    ++next;
  if (*next != '-' && !IsDigit(*next))
    return false;
  text = next;
  ++nextToken;
  return true;
}

template <typename Visit>
void CDV_VrimObjectImporterPlt::ForEachPair(const char* numbers, Visit visit)
{
  int64_t p1 = 0, p2 = 0;
  size_t nextToken = m_nToken + 1;
  // A command whose numbers follow after a blank ("PU 10,20") reads them from the next token.
  while (IsSpace(*numbers))
    ++numbers;
  if (*numbers == '\0' && !NextParameter(numbers, nextToken))
    return;
  const char* following = m_pNextToken;
  if (m_pTokens)
    following = nextToken < m_pTokens->size() ? (*m_pTokens)[nextToken] : nullptr;
  const char* text = nullptr;
  bool spans = false;
  if (!ReadPair(numbers, following, p2, p1, text, spans))
    return;
  visit(p1, p2);
  // When the pair's second number was the next token, further pairs follow in that token.
  if (spans)
    ++nextToken;
  while (NextParameter(text, nextToken))
  {
    const char* second = ParseNumber(text, p1);
    if (!second)
      return;
    text = second;
    if (!NextParameter(text, nextToken))
      return;
    second = ParseNumber(text, p2);
    if (!second)
      return;
    text = second;
    visit(p1, p2);
  }
}

void CDV_VrimObjectImporterPlt::PenUp(int64_t p1, int64_t p2)
{
  if (m_bRelative)
    p1 = Clamp(p1 + m_LastPoint[0]), p2 = Clamp(p2 + m_LastPoint[1]);
  m_StartPoint[0] = m_LastPoint[0] = p1;
  m_StartPoint[1] = m_LastPoint[1] = p2;
  m_nPenDownCount = 0;
}

void CDV_VrimObjectImporterPlt::Draw(int64_t p1, int64_t p2)
{
  if (m_nDrawnCount >= kMaxPoints)
    return;
  if (m_bRelative)
    p1 = Clamp(p1 + m_LastPoint[0]), p2 = Clamp(p2 + m_LastPoint[1]);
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

void CDV_VrimObjectImporterPlt::Move(const char* numbers)
{
  ForEachPair(numbers, [this](int64_t p1, int64_t p2) { m_bPenDown ? Draw(p1, p2) : PenUp(p1, p2); });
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
  // A pen command without numbers sets the pen state alone: PU without numbers leaves the
  // run going, so that a PD after it continues the same subpath.
  const auto penUp = [this](int64_t p1, int64_t p2) { PenUp(p1, p2); };
  const auto draw = [this](int64_t p1, int64_t p2) { Draw(p1, p2); };
  if (std::strncmp(token, "PA", 2) == 0)
  {
    m_bRelative = 0;
    Move(token + 2);
  }
  else if (std::strncmp(token, "PR", 2) == 0)
  {
    m_bRelative = 1;
    Move(token + 2);
  }
  else if (std::strncmp(token, "PU", 2) == 0)
  {
    m_bPenDown = 0;
    ForEachPair(token + 2, penUp);
  }
  else if (token[0] == 'U' && IsDigit(token[1]))
  {
    m_bPenDown = 0;
    ForEachPair(token + 1, penUp);
  }
  else if (std::strncmp(token, "PD", 2) == 0)
  {
    m_bPenDown = 1;
    ForEachPair(token + 2, draw);
  }
  else if (token[0] == 'D' && IsDigit(token[1]))
  {
    m_bPenDown = 1;
    ForEachPair(token + 1, draw);
  }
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
  m_bPenDown = 0;
  delete m_pShape;
  delete m_pRoot;
  m_pShape = nullptr;
  m_pToolGroup = nullptr;
  m_pRoot = new CDV_VrimObjectGroup();

  // Tokens: runs between blanks and semicolons (a NUL replaces each separator); whether a
  // semicolon lies between a token and the next.
  std::vector<const char*> tokens;
  std::vector<uint8_t> semicolonAfter;
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == ' ' || text[i] == ';' || text[i] == '\0')
    {
      if (text[i] == ';' && !semicolonAfter.empty())
        semicolonAfter.back() = 1;
      text[i] = '\0';
      continue;
    }
    if (i == 0 || text[i - 1] == '\0')
    {
      tokens.push_back(text.data() + i);
      semicolonAfter.push_back(0);
    }
  }
  m_pTokens = &tokens;
  m_pSemicolonAfter = &semicolonAfter;
  for (size_t i = 0; i < tokens.size() && m_nPageCount <= 2; ++i)
  {
    m_nToken = i;
    m_pNextToken = i + 1 < tokens.size() ? tokens[i + 1] : nullptr;
    HandleToken(tokens[i]);
  }
  m_pNextToken = nullptr;
  m_pTokens = nullptr;
  m_pSemicolonAfter = nullptr;
  m_nToken = 0;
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
