// A bare TCP peer on the loopback interface for answers a real web server never gives (a
// Content-Length larger than the body, a connection closed in the middle of the body), and a
// loopback port on which nothing listens.
#pragma once

#include <string>
#include <thread>

namespace vrimtest {

class RawHttpPeer
{
public:
  // Listens on 127.0.0.1 on a free port; the first connection (waited for at most 5 seconds)
  // gets its request read up to the end of the headers and of any Content-Length body, then
  // `answer` written byte for byte, and is then closed.
  explicit RawHttpPeer(std::string answer);
  ~RawHttpPeer();
  RawHttpPeer(const RawHttpPeer&) = delete;
  RawHttpPeer& operator=(const RawHttpPeer&) = delete;

  int Port() const { return m_port; }
  std::string Url(const std::string& path) const;
  // The request bytes read (complete once the peer has answered; joins the peer's thread).
  std::string Request();

private:
  void Serve();

  std::string m_answer;
  std::string m_request;
  int m_listener = -1;
  int m_port = 0;
  std::thread m_thread;
};

// A loopback port on which nothing listens (bound and released again).
int ClosedLoopbackPort();

}  // namespace vrimtest
