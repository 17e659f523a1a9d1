// The capture object of the print-and-cut camera on Linux: a V4L2 video device chosen by its
// card name, read through OpenCV's videoio on a worker thread that keeps only the newest frame
// and hands it to the main thread, where it reaches the frame receiver as an RGB image.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "printcut/camera/internal/CDVNS_WebCamera_Impl.h"

namespace cv {
class VideoCapture;
}

// Where the camera looks for devices and how it opens them; tests replace every part.
struct CDV_WebCameraSystem
{
    // The folder listing the video nodes ("video0", "video1", ...) with their "name" files.
    std::string sysfsRoot = "/sys/class/video4linux";
    // The folder of the device files.
    std::string deviceRoot = "/dev";
    // Whether the node at the device path captures video (metadata nodes of the same camera
    // do not); empty asks the driver with VIDIOC_QUERYCAP.
    std::function<bool(const std::string& devicePath)> isCaptureDevice;
    // Opens the capture on the device path; empty opens it with the V4L2 backend at 640 x 480,
    // MJPG where the camera offers it.
    std::function<bool(cv::VideoCapture& capture, const std::string& devicePath)> open;
};

// Replaces the system description that new capture objects take (the default when never set).
void SetWebCameraSystem(const CDV_WebCameraSystem& system);
const CDV_WebCameraSystem& GetWebCameraSystem();

// The device path of the first capture node, in node-number order, whose card name equals the
// given name exactly (only the line end of the name file is dropped); empty when none does.
std::string FindWebCameraDevice(const CDV_WebCameraSystem& system, const std::string& name);

class CDVNS_WebCamera : public CDV_WebCameraCapture
{
public:
    CDVNS_WebCamera();
    // Stops and joins the worker; frames still queued for the main thread are dropped.
    ~CDVNS_WebCamera() override;
    CDVNS_WebCamera(const CDVNS_WebCamera&) = delete;
    CDVNS_WebCamera& operator=(const CDVNS_WebCamera&) = delete;

    void SetFrameReceiver(CDV_WebCameraFrameReceiver* receiver) override;
    // Finds the device by name and opens it; false (and no capture) when none matches or it
    // does not open. A second call replaces the first capture.
    bool DoInit(const CDV_String& device) override;
    // True and nothing else; the capture lives as long as this object.
    bool DoKill() override;
    // Starts the worker; false before a successful DoInit.
    bool StartCapture() override;
    // Stops and joins the worker; frames not yet delivered are dropped. False before a
    // successful DoInit.
    bool StopCapture() override;
    // With a view attached frames go to the view, not to the receiver.
    void SetWebCameraView(CDV_NativeView view) override;

    // The device path DoInit opened (empty without one).
    const std::string& GetDevicePath() const { return m_strDevicePath; }
    // True once the worker has stopped reading by itself (end of the stream or a read error).
    bool HasStreamEnded() const;

private:
    struct Shared;
    void Run();
    void JoinWorker();

    std::shared_ptr<Shared> m_pShared;
    std::unique_ptr<cv::VideoCapture> m_pCapture;
    std::thread m_worker;
    std::string m_strDevicePath;
};
