#include "devices/network/CDV_LocalNetworkCommand.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_XmlReader.h"

// ------------------------------------------------------------------ commands

CDV_VrimLocalNetworkCommand::~CDV_VrimLocalNetworkCommand() = default;

bool CDV_VrimLocalNetworkCommand::Parse(const uint8_t*, uint64_t)
{
  return false;
}

namespace {

bool NameIs(const CDV_XmlNode& node, const char* name)
{
  std::string text;
  return node.GetName(text) && text == name;
}

}  // namespace

bool CDV_VrimLocalNetworkCommand_CutJob::Parse(const uint8_t* bytes, uint64_t length)
{
  m_pCutter = nullptr;
  m_ModelName.clear();
  m_bHasModel = false;
  m_DataBlocks.clear();
  CDV_XmlReader reader;
  if (!bytes || length == 0 || !reader.OpenMemory(bytes, size_t(length)))
    return false;
  CDV_XmlNode root;
  CDV_XmlNodeList sessions;
  if (!reader.GetRootElement(root) || !root.GetChildren(sessions))
    return false;
  CDV_XmlNode session;
  for (int i = 0; sessions.GetItem(i, session); ++i)
    if (NameIs(session, "vrim_cut_session"))
      ReadSession(session);
  return true;
}

bool CDV_VrimLocalNetworkCommand_CutJob::ReadSession(const CDV_XmlNode& session)
{
  CDV_XmlNodeList children;
  session.GetChildren(children);
  CDV_XmlNode child;
  for (int i = 0; children.GetItem(i, child); ++i) {
    CDV_XmlAttributeList attributes;
    child.GetAttributes(attributes);
    CDV_XmlNode value;
    if (NameIs(child, "cutter")) {
      if (!attributes.GetAttribute("company", value))
        continue;
      // A job from the network runs only on one of the user's own cutters.
      const std::string key = value.GetStdStringValue();
      m_pCutter = FindCutterByKey(GetCutterSelection(kVrimUserCutterList), key.c_str());
      m_ModelName.clear();
      m_bHasModel = false;
      if (!m_pCutter)
        return false;
      if (attributes.GetAttribute("model", value))
        m_ModelName = value.GetStdStringValue();
      m_bHasModel = attributes.GetAttribute("model", value);
    } else if (NameIs(child, "data")) {
      if (!attributes.GetAttribute("c", value))
        continue;
      size_t size = 0;
      std::unique_ptr<uint8_t[]> block(value.GetBinaryValue(&size));
      if (block)
        m_DataBlocks.emplace_back(block.get(), block.get() + size);
    }
  }
  return true;
}

void CDV_VrimLocalNetworkCommand_CutJob::SelectModel()
{
  if (!m_pCutter || !m_bHasModel)
    return;
  m_pCutter->SaveSubModelIndex();
  m_pCutter->SelectSubModelByName(m_ModelName.c_str());
}

bool CDV_VrimLocalNetworkCommand_Auth::Parse(const uint8_t* bytes, uint64_t length)
{
  if (!bytes || length <= 9)
    return false;
  m_Challenge.assign(reinterpret_cast<const char*>(bytes), 4);
  m_Response.assign(reinterpret_cast<const char*>(bytes) + 4, size_t(length - 4));
  return true;
}

std::string MakeLocalNetworkResponse(uint32_t challenge, const char* password)
{
  const std::string text = std::to_string(challenge) + std::to_string(challenge / 2) + (password ? password : "");
  return Sha256Hex(text.data(), text.size(), EDV_HexCase::Upper);
}

bool CDV_VrimLocalNetworkCommand_Auth::MakeResponse(const char* password, uint32_t challenge)
{
  if (challenge == 0) {
    int64_t drawn = 0;
    if (!CDV_SecureRandom::InRange(9999, 1000, drawn))
      return false;
    challenge = uint32_t(drawn);
  }
  m_Challenge = std::to_string(challenge);
  m_Response = MakeLocalNetworkResponse(challenge, password);
  return true;
}

bool CDV_VrimLocalNetworkCommand_Auth::GetChallengeNumber(uint32_t& number) const
{
  if (m_Challenge.empty() || m_Challenge.size() > 9)
    return false;
  uint32_t value = 0;
  for (char c : m_Challenge) {
    if (c < '0' || c > '9')
      return false;
    value = value * 10 + uint32_t(c - '0');
  }
  number = value;
  return true;
}

bool CDV_VrimLocalNetworkCommand_Auth::Verify(const char* password) const
{
  uint32_t challenge = 0;
  if (!GetChallengeNumber(challenge))
    return false;
  const std::string expected = MakeLocalNetworkResponse(challenge, password);
  if (expected.size() != m_Response.size())
    return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < expected.size(); ++i)
    difference |= static_cast<unsigned char>(expected[i] ^ m_Response[i]);
  return difference == 0;
}

// ------------------------------------------------------------------ reader

namespace {

constexpr size_t kFirstBufferSize = 1024;
constexpr char kPrefix[] = "cmd:";

}  // namespace

CDV_LocalNetworkCommandReader::CDV_LocalNetworkCommandReader()
{
  Reset();
}

void CDV_LocalNetworkCommandReader::SetHandler(Handler handler, void* context)
{
  m_pHandler = handler;
  m_pContext = context;
}

void CDV_LocalNetworkCommandReader::Reset()
{
  m_Buffer.clear();
  m_Buffer.shrink_to_fit();
  m_Buffer.reserve(kFirstBufferSize);
  m_State = 0;
  m_Kind = 0;
  m_TokenPos = 0;
  m_PrefixMatched = 0;
  m_PayloadLength = 0;
}

void CDV_LocalNetworkCommandReader::Drop()
{
  Reset();
}

bool CDV_LocalNetworkCommandReader::Feed(const uint8_t* bytes, uint64_t length)
{
  if (!bytes)
    return false;
  bool answer = false;
  uint64_t at = 0;
  while (at < length) {
    if (m_State == 0 || m_State == 4) {
      // Between messages the bytes must spell "cmd:"; a block (or its rest) that does not is
      // ignored.
      while (at < length && m_PrefixMatched < 4) {
        if (bytes[at] != uint8_t(kPrefix[m_PrefixMatched])) {
          m_PrefixMatched = 0;
          return answer;
        }
        ++m_PrefixMatched;
        ++at;
      }
      if (m_PrefixMatched == 4) {
        m_PrefixMatched = 0;
        m_State = 1;
        m_TokenPos = 0;
        m_Kind = 0;
        m_Buffer.clear();
      }
      continue;
    }
    if (m_State == 1 || m_State == 2) {
      const char c = char(bytes[at++]);
      if (c != ';') {
        if (m_TokenPos >= kDV_LocalNetworkMaxToken || (m_State == 2 && (c < '0' || c > '9'))) {
          Drop();
          return answer;
        }
        m_Token[m_TokenPos++] = c;
        continue;
      }
      m_Token[m_TokenPos] = '\0';
      if (m_State == 1) {
        m_Kind = std::strcmp(m_Token, "cutjob") == 0 ? kDV_LocalNetworkCommandCutJob
                 : std::strcmp(m_Token, "auth") == 0 ? kDV_LocalNetworkCommandAuth
                                                      : kDV_LocalNetworkCommandNone;
        m_State = 2;
        m_TokenPos = 0;
        continue;
      }
      if (m_TokenPos == 0) {
        Drop();
        return answer;
      }
      uint64_t value = 0;
      for (size_t i = 0; i < m_TokenPos; ++i) {
        value = value * 10 + uint64_t(m_Token[i] - '0');
        if (value > kDV_LocalNetworkMaxPayload) {
          Drop();
          return answer;
        }
      }
      m_PayloadLength = value;
      m_TokenPos = 0;
      m_State = 3;
      if (m_PayloadLength == 0)
        answer = Complete();
      continue;
    }
    // State 3: the payload, taken by its length only.
    const uint64_t take = std::min<uint64_t>(m_PayloadLength - m_Buffer.size(), length - at);
    m_Buffer.insert(m_Buffer.end(), bytes + at, bytes + at + take);
    at += take;
    if (m_Buffer.size() == m_PayloadLength)
      answer = Complete();
  }
  return answer;
}

bool CDV_LocalNetworkCommandReader::Complete()
{
  std::unique_ptr<CDV_VrimLocalNetworkCommand> command;
  if (m_Kind == kDV_LocalNetworkCommandCutJob)
    command = std::make_unique<CDV_VrimLocalNetworkCommand_CutJob>();
  else if (m_Kind == kDV_LocalNetworkCommandAuth)
    command = std::make_unique<CDV_VrimLocalNetworkCommand_Auth>();
  if (command && !command->Parse(m_Buffer.data(), m_Buffer.size()))
    command.reset();
  m_State = 4;
  m_Buffer.clear();
  if (m_Buffer.capacity() > 4 * kFirstBufferSize) {
    m_Buffer.shrink_to_fit();
    m_Buffer.reserve(kFirstBufferSize);
  }
  if (!command || !m_pHandler)
    return false;
  return m_pHandler(command.get(), m_pContext);
}
