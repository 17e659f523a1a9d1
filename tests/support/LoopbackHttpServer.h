// A web server on the loopback interface that a test runs itself, on a free port.
//
// Handlers can be registered on `Server()` directly, or answers scripted per path with `Script`:
// every request to a scripted path (any method) is recorded (method, path, query, headers, raw
// body, multipart parts in arrival order) and answered with the script's status, body, headers,
// delay or redirect. A handler registered on `Server()` before the first `Script` call wins over
// the scripts for its path. Test programs that include this link cpp-httplib.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TestSupport.h"

namespace vrimtest {

// One part of a recorded multipart body.
struct RecordedPart
{
  std::string name;
  std::string filename;  // empty for a text part
  std::string contentType;
  std::string content;
};

struct RecordedRequest
{
  std::string method;
  std::string path;
  std::string query;  // the raw text after "?" (empty when none)
  std::multimap<std::string, std::string, httplib::detail::ci> headers;
  std::string body;  // the raw body of a request that is not a multipart form
  std::vector<RecordedPart> parts;

  bool HasHeader(const char* name) const { return headers.find(name) != headers.end(); }
  std::string Header(const char* name) const
  {
    auto it = headers.find(name);
    return it != headers.end() ? it->second : std::string();
  }
};

// The answer of a scripted path.
struct ScriptedAnswer
{
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  std::vector<std::pair<std::string, std::string>> headers;
  // Waited before answering (the wait ends early when the server stops).
  int delayMs = 0;
  // Held until the test calls Release with the path (at most 30 s; the wait ends early when the
  // server stops): the client waits on the answer for as long as the test needs, whatever the
  // machine's speed.
  bool held = false;
  // When not empty: a 302 answer to this address.
  std::string redirect;
};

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
    // stop() only ends a loop that is already running: wait until it is (bounded).
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server.is_running() && std::chrono::steady_clock::now() < limit)
      std::this_thread::yield();
  }
  ~LoopbackServer()
  {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_bStopping = true;
    }
    m_changed.notify_all();
    m_server.stop();
    m_thread.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& Server() { return m_server; }
  int Port() const { return m_port; }
  // "http://127.0.0.1:<port>" and that followed by a path.
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
  std::string Url(const std::string& path) const { return Base() + path; }

  // Answers every request to `path` (the part before any "?") with `answer`.
  void Script(const std::string& path, const ScriptedAnswer& answer)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[path] = answer;
    if (m_bRoutesAdded)
      return;
    m_bRoutesAdded = true;
    auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) { Answer(request, response, &reader); };
    auto withoutBody = [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request, response, nullptr);
    };
    m_server.Post(".*", withBody);
    m_server.Put(".*", withBody);
    m_server.Get(".*", withoutBody);
    m_server.Delete(".*", withoutBody);
  }
  void Script(const std::string& path, int status, const std::string& body)
  {
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = body;
    Script(path, answer);
  }

  // Lets the held answers of `path` go, now and from here on.
  void Release(const std::string& path)
  {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_released.insert(path);
    }
    m_changed.notify_all();
  }

  std::vector<RecordedRequest> Requests() const
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
  }
  size_t RequestCount() const
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
  }
  // Waits (at most `timeoutMs`) until `count` requests have arrived at scripted paths.
  bool WaitForRequests(size_t count, int timeoutMs = 5000)
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_requests.size() >= count; });
  }

private:
  void Answer(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader* reader)
  {
    RecordedRequest record;
    record.method = request.method;
    record.path = request.path;
    const size_t question = request.target.find('?');
    if (question != std::string::npos)
      record.query = request.target.substr(question + 1);
    for (const auto& header : request.headers)
      record.headers.emplace(header.first, header.second);
    if (reader != nullptr) {
      if (request.is_multipart_form_data()) {
        (*reader)(
            [&record](const httplib::MultipartFormData& part) {
              record.parts.push_back({part.name, part.filename, part.content_type, std::string()});
              return true;
            },
            [&record](const char* data, size_t length) {
              if (!record.parts.empty())
                record.parts.back().content.append(data, length);
              return true;
            });
      } else {
        (*reader)([&record](const char* data, size_t length) {
          record.body.append(data, length);
          return true;
        });
      }
    }
    ScriptedAnswer answer;
    bool scripted = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      auto it = m_scripts.find(request.path);
      if (it != m_scripts.end()) {
        answer = it->second;
        scripted = true;
      }
      m_requests.push_back(std::move(record));
    }
    m_changed.notify_all();
    if (!scripted) {
      response.status = 404;
      return;
    }
    if (answer.delayMs > 0) {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_changed.wait_for(lock, std::chrono::milliseconds(answer.delayMs), [this] { return m_bStopping; });
    }
    if (answer.held)
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_changed.wait_for(lock, std::chrono::seconds(30),
                         [&] { return m_bStopping || m_released.count(request.path) > 0; });
    }
    if (!answer.redirect.empty()) {
      response.set_redirect(answer.redirect, 302);
      return;
    }
    response.status = answer.status;
    for (const auto& header : answer.headers)
      response.set_header(header.first.c_str(), header.second);
    response.set_content(answer.body, answer.contentType.c_str());
  }

  vrimtest::ScopedEnv m_noProxy;  // a proxy of the environment never sees loopback requests
  httplib::Server m_server;
  int m_port = 0;
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::map<std::string, ScriptedAnswer> m_scripts;
  std::vector<RecordedRequest> m_requests;
  std::set<std::string> m_released;
  bool m_bRoutesAdded = false;
  bool m_bStopping = false;
};

}  // namespace vrimtest
