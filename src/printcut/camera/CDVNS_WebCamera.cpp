/*
 * Finds a camera's video node by card name, opens it through OpenCV and streams its frames to the
 * main thread. DoInit must succeed before StartCapture, which launches a worker running Run. The
 * worker reads frames and leaves the latest one in a state block shared with the main thread, and
 * a task on the main queue converts it to RGB and passes it to the view or the receiver. Stopping,
 * reinitialising and destroying all go through JoinWorker, so the capture is not replaced or freed
 * while the worker reads from it.
 */
#include "printcut/camera/CDVNS_WebCamera.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include "foundation/CDV_Platform.h"
#include "image/CDV_Image.h"
#include "image/opencvio/CDV_OpenCvIo.h"
#include "ui/CDV_WebCameraView.h"

namespace {

CDV_WebCameraSystem& SystemSlot()
{
  // Built on first use, so the default paths apply until SetWebCameraSystem assigns over it.
  static CDV_WebCameraSystem system;
  return system;
}

bool QueryCaptureCaps(const std::string& devicePath)
{
  int fd = ::open(devicePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  v4l2_capability caps{};
  bool capture = false;
  if (::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0)
  {
    // `capabilities` covers the whole physical device, while `device_caps` covers just the opened
    // node. Without this choice a camera's metadata node would pass as a capture node, because its
    // sibling can capture.
    uint32_t nodeCaps = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    capture = (nodeCaps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
  }
  ::close(fd);
  return capture;
}

bool OpenV4l2(cv::VideoCapture& capture, const std::string& devicePath)
{
  if (!capture.open(devicePath, cv::CAP_V4L2))
    return false;
  // "MJPG" as a four-character code, first character lowest (cv::VideoWriter::fourcc's value).
  constexpr int kMjpg = 'M' | ('J' << 8) | ('P' << 16) | ('G' << 24);
  // The results of the three set calls are ignored: a camera that refuses the format or size still
  // counts as opened and delivers what it supports.
  capture.set(cv::CAP_PROP_FOURCC, kMjpg);
  capture.set(cv::CAP_PROP_FRAME_WIDTH, 640);
  capture.set(cv::CAP_PROP_FRAME_HEIGHT, 480);
  return true;
}

// The node number of "videoN", or -1 for other names.
long NodeNumber(const std::string& entry)
{
  static const std::string prefix = "video";
  if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0)
    return -1;
  const std::string digits = entry.substr(prefix.size());
  // "video12" gives 12, while "video" and "video1a" give -1. The limit of six digits keeps strtol
  // within the range of long.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 6)
    return -1;
  return std::strtol(digits.c_str(), nullptr, 10);
}

// A BGR or grey frame as a 24-bit RGB image; false for other kinds.
bool FrameToImage(const cv::Mat& frame, CDV_Image& image)
{
  if (frame.empty() || frame.depth() != CV_8U)
    return false;
  const int channels = frame.channels();
  if (channels != 1 && channels != 3 && channels != 4)
    return false;
  if (!image.Create(frame.cols, frame.rows, 24, nullptr, false))
    return false;
  for (int y = 0; y < frame.rows; ++y)
  {
    // Rows are addressed one by one on both sides, since either image may pad its rows.
    const uint8_t* source = frame.ptr<uint8_t>(y);
    uint8_t* target = image.GetPixelPtr(0, y);
    for (int x = 0; x < frame.cols; ++x, source += channels, target += 3)
    {
      if (channels == 1)
      {
        target[0] = target[1] = target[2] = source[0];
      }
      else
      {
        // OpenCV stores blue first, so the bytes 10, 20, 30 become 30, 20, 10. A fourth channel is
        // skipped by the source step.
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
      }
    }
  }
  return true;
}

}  // namespace

void SetWebCameraSystem(const CDV_WebCameraSystem& system)
{
  SystemSlot() = system;
}
const CDV_WebCameraSystem& GetWebCameraSystem()
{
  return SystemSlot();
}

std::string FindWebCameraDevice(const CDV_WebCameraSystem& system, const std::string& name)
{
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<std::pair<long, std::string>> nodes;
  // The error_code overloads keep a missing or unreadable folder from throwing; the loop then ends
  // and the nodes found so far are used.
  for (fs::directory_iterator it(system.sysfsRoot, error), end; !error && it != end; it.increment(error))
  {
    const std::string entry = it->path().filename().string();
    const long number = NodeNumber(entry);
    if (number >= 0)
      nodes.emplace_back(number, entry);
  }
  // Sorting on the number puts video2 before video10, which sorting by name would not.
  std::sort(nodes.begin(), nodes.end());
  for (const auto& [number, entry] : nodes)
  {
    std::ifstream file(fs::path(system.sysfsRoot) / entry / "name", std::ios::binary);
    if (!file)
      continue;
    std::string card((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!card.empty() && card.back() == '\n')
      card.pop_back();
    if (card != name)
      continue;
    const std::string devicePath = (fs::path(system.deviceRoot) / entry).string();
    // Several nodes can carry the same card name, so a match that can't capture is passed over and
    // the search goes on.
    const bool capture = system.isCaptureDevice ? system.isCaptureDevice(devicePath) : QueryCaptureCaps(devicePath);
    if (capture)
      return devicePath;
  }
  return {};
}

// What the worker and the main-thread deliveries share; deliveries hold it past the camera's end.
struct CDVNS_WebCamera::Shared
{
  // Guards `newest` and `bDeliveryQueued`, which both threads change.
  std::mutex lock;
  cv::Mat newest;                // the newest frame not yet delivered
  bool bDeliveryQueued = false;  // a delivery task waits on the main queue
  std::atomic<bool> bRunning{false};
  std::atomic<bool> bEnded{false};
  // Main thread only.
  bool bDeliver = false;
  // Not owned; it is cleared when the camera is destroyed.
  CDV_WebCameraFrameReceiver* pReceiver = nullptr;
  CDV_NativeView view = nullptr;
};

CDVNS_WebCamera::CDVNS_WebCamera() : m_pShared(std::make_shared<Shared>()) {}

CDVNS_WebCamera::~CDVNS_WebCamera()
{
  JoinWorker();
  m_pShared->pReceiver = nullptr;
}

void CDVNS_WebCamera::SetFrameReceiver(CDV_WebCameraFrameReceiver* receiver)
{
  m_pShared->pReceiver = receiver;
}

void CDVNS_WebCamera::SetWebCameraView(CDV_NativeView view)
{
  if (view != nullptr)
  {
    if (CDV_WebCameraViewHost* host = GetWebCameraViewHost())
      host->InitCustomDrawLayer(view);
  }
  m_pShared->view = view;
}

bool CDVNS_WebCamera::DoInit(const CDV_String& device)
{
  // Run holds a reference to the capture, so the worker has to be gone before the reset.
  JoinWorker();
  m_pCapture.reset();
  m_strDevicePath.clear();
  const CDV_WebCameraSystem& system = GetWebCameraSystem();
  const std::string path = FindWebCameraDevice(system, device.GetBuffer() ? device.GetBuffer() : "");
  if (path.empty())
    return false;
  // OpenCV's capture comes from the module loaded at its first use; without it no camera opens.
  std::unique_ptr<cv::VideoCapture> capture = DV_NewVideoCapture();
  if (!capture)
    return false;
  bool opened = false;
  try
  {
    opened = (system.open ? system.open(*capture, path) : OpenV4l2(*capture, path)) && capture->isOpened();
  }
  catch (const cv::Exception&)
  {
    opened = false;
  }
  if (!opened)
    return false;
  m_pCapture = std::move(capture);
  m_strDevicePath = path;
  return true;
}

bool CDVNS_WebCamera::DoKill()
{
  return true;
}

bool CDVNS_WebCamera::StartCapture()
{
  if (!m_pCapture)
    return false;
  m_pShared->bDeliver = true;
  // Assigning to a joinable std::thread would terminate the program, so a thread not yet joined is
  // kept and delivery is merely switched back on.
  if (m_worker.joinable())
    return true;
  m_pShared->bEnded = false;
  m_pShared->bRunning = true;
  m_worker = std::thread([this] { Run(); });
  return true;
}

bool CDVNS_WebCamera::StopCapture()
{
  if (!m_pCapture)
    return false;
  JoinWorker();
  return true;
}

bool CDVNS_WebCamera::HasStreamEnded() const
{
  return m_pShared->bEnded;
}

void CDVNS_WebCamera::JoinWorker()
{
  // Cleared first, so a task already queued returns without touching the receiver or the view. The
  // join then waits for the read in progress to finish.
  m_pShared->bDeliver = false;
  m_pShared->bRunning = false;
  if (m_worker.joinable())
    m_worker.join();
  std::lock_guard<std::mutex> guard(m_pShared->lock);
  m_pShared->newest.release();
}

void CDVNS_WebCamera::Run()
{
  std::shared_ptr<Shared> shared = m_pShared;
  cv::VideoCapture& capture = *m_pCapture;
  while (shared->bRunning)
  {
    // A new Mat each pass gives the read its own buffer; copying a Mat shares its pixels, so
    // reusing one could overwrite a frame the main thread is converting.
    cv::Mat frame;
    bool read = false;
    try
    {
      read = capture.read(frame) && !frame.empty();
    }
    catch (const cv::Exception&)
    {
      read = false;
    }
    if (!read)
      break;
    bool post = false;
    {
      std::lock_guard<std::mutex> guard(shared->lock);
      shared->newest = frame;  // an undelivered older frame is dropped
      // At most one task is pending. If frames 1, 2 and 3 arrive before the main thread runs, the
      // single task delivers 3.
      post = !shared->bDeliveryQueued;
      shared->bDeliveryQueued = true;
    }
    if (post)
    {
      // The task captures the shared block rather than `this`, so it may run after the camera is
      // destroyed.
      GetMainQueue().PostAsync([shared] {
        cv::Mat frame;
        {
          std::lock_guard<std::mutex> guard(shared->lock);
          // Cleared under the same lock that takes the frame, so a frame stored afterwards posts a
          // new task instead of being left behind.
          shared->bDeliveryQueued = false;
          frame = shared->newest;
          shared->newest.release();
        }
        if (!shared->bDeliver || frame.empty())
          return;
        // With a view the picture shows in the view, and the receiver gets nothing.
        CDV_WebCameraViewHost* host = shared->view != nullptr ? GetWebCameraViewHost() : nullptr;
        if (shared->view == nullptr ? shared->pReceiver == nullptr : host == nullptr)
          return;
        CDV_Image image;
        if (!FrameToImage(frame, image))
          return;
        if (shared->view != nullptr)
          host->SetCustomDrawLayerImage(shared->view, &image);
        else
          shared->pReceiver->OnWebCameraFrame(&image);
      });
    }
  }
  shared->bEnded = true;
  GetMainQueue().Wake();
}
