// The messages of the local network cut service and the reader that assembles them.
//
// A message is "cmd:" + word + ";" + payload length in decimal + ";" + exactly that many payload
// bytes. The words are "cutjob" (a cut session document) and "auth" (a 4-character challenge
// followed by the response). The reader frames by the length: inside a payload nothing is taken
// for the start of a message. A message with a word or length text over 31 characters, a length
// that is not a decimal number, or a length over 16 MiB is dropped and the reader starts over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_VrimCutter;
class CDV_XmlNode;

enum : int32_t
{
  kDV_LocalNetworkCommandNone = 0,
  kDV_LocalNetworkCommandCutJob = 1,
  kDV_LocalNetworkCommandAuth = 2,
};

// The largest payload a peer may announce.
inline constexpr uint64_t kDV_LocalNetworkMaxPayload = 16u * 1024u * 1024u;
// The longest command word or length text.
inline constexpr size_t kDV_LocalNetworkMaxToken = 31;

class CDV_VrimLocalNetworkCommand
{
public:
  CDV_VrimLocalNetworkCommand() = default;
  virtual ~CDV_VrimLocalNetworkCommand();
  // The base parses nothing: false.
  virtual bool Parse(const uint8_t* bytes, uint64_t length);

  int32_t m_Kind = kDV_LocalNetworkCommandNone;
};

// A received cut session: the cutter it names and the command blocks in document order.
class CDV_VrimLocalNetworkCommand_CutJob : public CDV_VrimLocalNetworkCommand
{
public:
  CDV_VrimLocalNetworkCommand_CutJob() { m_Kind = kDV_LocalNetworkCommandCutJob; }
  // Parses the session document; false when it is not XML. The cutter is looked up by its key
  // among the user's own cutters only.
  bool Parse(const uint8_t* bytes, uint64_t length) override;

  // Makes the sub-model the session names current (the previous one remembered). The receiver
  // calls it once it accepts the job, never merely on reading.
  void SelectModel();

  CDV_VrimCutter* m_pCutter = nullptr;  // not owned
  std::vector<std::vector<uint8_t>> m_DataBlocks;
  std::string m_ModelName;
  bool m_bHasModel = false;

private:
  // Reads one session element; false when its cutter key names no cutter (reading stops).
  bool ReadSession(const CDV_XmlNode& session);
};

// A challenge and its response: upper-case SHA-256 hex of the decimal challenge, the decimal
// challenge divided by 2 and the service password.
class CDV_VrimLocalNetworkCommand_Auth : public CDV_VrimLocalNetworkCommand
{
public:
  CDV_VrimLocalNetworkCommand_Auth() { m_Kind = kDV_LocalNetworkCommandAuth; }
  // Refuses 9 bytes or fewer; the first 4 bytes are the challenge, the rest the response.
  bool Parse(const uint8_t* bytes, uint64_t length) override;
  // Builds the response for the password and challenge (0: a random one from 1,000 to 9,999);
  // the challenge text becomes the number in decimal. False when no challenge can be drawn.
  bool MakeResponse(const char* password, uint32_t challenge);
  // Whether the response matches the one the password gives for the challenge (compared in
  // constant time); false for a challenge that is not a decimal number.
  bool Verify(const char* password) const;
  // The challenge as a number; false when it is not decimal.
  bool GetChallengeNumber(uint32_t& number) const;

  std::string m_Challenge;
  std::string m_Response;
};

// The response text of a challenge and password.
std::string MakeLocalNetworkResponse(uint32_t challenge, const char* password);

class CDV_LocalNetworkCommandReader
{
public:
  // Takes the command (the reader deletes it afterwards) and the context; its answer is Feed's.
  using Handler = bool (*)(CDV_VrimLocalNetworkCommand* command, void* context);

  CDV_LocalNetworkCommandReader();

  void SetHandler(Handler handler, void* context);
  // Forgets everything buffered; the next byte must start a message.
  void Reset();
  // Takes received bytes; the handler's answer for the last message completed, false when none.
  bool Feed(const uint8_t* bytes, uint64_t length);

  int32_t GetState() const { return m_State; }
  // Bytes held for the payload under way.
  size_t GetBufferedSize() const { return m_Buffer.size(); }
  size_t GetBufferCapacity() const { return m_Buffer.capacity(); }

private:
  bool Complete();
  void Drop();

  std::vector<uint8_t> m_Buffer;
  char m_Token[32] = {};
  size_t m_TokenPos = 0;
  size_t m_PrefixMatched = 0;
  int32_t m_State = 0;  // 0 idle, 1 word, 2 length, 3 payload, 4 done
  int32_t m_Kind = 0;
  uint64_t m_PayloadLength = 0;
  Handler m_pHandler = nullptr;
  void* m_pContext = nullptr;
};
