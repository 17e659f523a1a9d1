// A web server on the loopback interface that a test runs itself, on a free port.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "support/TestSupport.h"

namespace vrimtest {

class LoopbackServer
{
public:
  LoopbackServer() : m_noProxy("no_proxy", "127.0.0.1")
  {
    m_server.set_read_timeout(5, 0);
    m_server.set_write_timeout(5, 0);
    m_port = m_server.bind_to_any_port("127.0.0.1");
    // The socket listens from here on: requests wait in its queue until the loop runs.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
  }
  ~LoopbackServer()
  {
    m_server.stop();
    m_thread.join();
  }
  httplib::Server& Server() { return m_server; }
  std::string Url(const std::string& path) const
  {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }

private:
  vrimtest::ScopedEnv m_noProxy;   // a proxy of the environment never sees loopback requests
  httplib::Server m_server;
  int m_port = 0;
  std::thread m_thread;
};

}  // namespace vrimtest
