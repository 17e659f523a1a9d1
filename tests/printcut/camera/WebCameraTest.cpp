/*
 * Tests the camera code without a camera: a scratch folder plays the system's device list and a
 * sequence of PNG files plays the video. The device search is checked on its own with tables of
 * node names. The capture tests then run the real path, in which a worker reads frames and the
 * main queue delivers them to a receiver or event, so a test decides when delivery happens by
 * running that queue. The camera system and the capture factory are global and are reset after
 * each capture test. The corner finder is compared with a reference computed directly in OpenCV.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "foundation/CDV_Platform.h"
#include "printcut/camera/CDVNS_WebCamera.h"
#include "printcut/camera/CDV_CameraCornerFinder.h"
#include "printcut/camera/CDV_WebCamera.h"
#include "image/CDV_Image.h"

namespace web_camera_test {

namespace fs = std::filesystem;

// A fresh folder under the test's temporary root, removed at the end.
class ScratchFolder
{
public:
    // The process number keeps test programs running at the same time apart. Within one process
    // the names must differ, because the constructor empties a folder that already exists.
    explicit ScratchFolder(const std::string& name)
        : m_path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchFolder() { fs::remove_all(m_path); }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Lays out root/node/name as the search expects it. The bytes are written exactly as given, with
// no newline added, because several cases depend on what follows the name. The temporary stream is
// closed at the end of the statement, so the file is complete on return.
void WriteNode(const fs::path& root, const std::string& node, const std::string& nameBytes)
{
    fs::create_directories(root / node);
    std::ofstream(root / node / "name", std::ios::binary) << nameBytes;
}

struct NameCase
{
    std::vector<std::pair<std::string, std::string>> nodes;  // node, bytes of its name file
    std::vector<std::string> metadataNodes;                  // nodes that capture nothing
    std::string wanted;
    std::string expected;  // device path under "/fake/dev", or empty
};

class DeviceNameTest : public testing::TestWithParam<NameCase>
{
};

TEST_P(DeviceNameTest, PicksTheFirstCaptureNodeWithTheExactName)
{
    const NameCase& c = GetParam();
    ScratchFolder sysfs("vrim_camera_sysfs");
    for (const auto& [node, bytes] : c.nodes)
        WriteNode(sysfs.Path(), node, bytes);
    CDV_WebCameraSystem system;
    system.sysfsRoot = sysfs.Path().string();
    system.deviceRoot = "/fake/dev";
    // The check receives the full device path and not the bare node name, hence the prefix in the
    // comparison. Nodes not listed as metadata count as capture devices.
    system.isCaptureDevice = [&c](const std::string& path) {
        for (const std::string& node : c.metadataNodes)
            if (path == "/fake/dev/" + node)
                return false;
        return true;
    };
    EXPECT_EQ(FindWebCameraDevice(system, c.wanted), c.expected);
}

// One newline at the end of the name file is dropped, and none is needed. A space before it or a
// second newline counts as part of the name and prevents a match, as does a difference in case.
// Nodes such as "vbi0" and "videox" are ignored because they are not "video" followed by a number.
INSTANTIATE_TEST_SUITE_P(
    Names, DeviceNameTest,
    testing::Values(
        NameCase{{{"video0", "USB2.0 CAM\n"}, {"video1", "ENDOSCOPE HDCAM\n"}, {"video2", "ENDOSCOPE HDCAM\n"}},
                 {}, "ENDOSCOPE HDCAM", "/fake/dev/video1"},
        // The system's order is the node number, not the listing's text order.
        NameCase{{{"video10", "ENDOSCOPE HDCAM\n"}, {"video2", "ENDOSCOPE HDCAM\n"}}, {}, "ENDOSCOPE HDCAM",
                 "/fake/dev/video2"},
        // The metadata node of the same camera is passed over.
        NameCase{{{"video1", "ENDOSCOPE HDCAM\n"}, {"video2", "ENDOSCOPE HDCAM\n"}}, {"video1"}, "ENDOSCOPE HDCAM",
                 "/fake/dev/video2"},
        NameCase{{{"video0", "endoscope hdcam\n"}}, {}, "ENDOSCOPE HDCAM", ""},
        NameCase{{{"video0", "ENDOSCOPE HDCAM \n"}}, {}, "ENDOSCOPE HDCAM", ""},
        NameCase{{{"video0", "ENDOSCOPE HDCAM\n\n"}}, {}, "ENDOSCOPE HDCAM", ""},
        NameCase{{{"video0", "ENDOSCOPE HDCAM"}}, {}, "ENDOSCOPE HDCAM", "/fake/dev/video0"},
        NameCase{{{"vbi0", "ENDOSCOPE HDCAM\n"}, {"videox", "ENDOSCOPE HDCAM\n"}}, {}, "ENDOSCOPE HDCAM", ""},
        NameCase{{}, {}, "ENDOSCOPE HDCAM", ""}));

TEST(DeviceName, AMissingSysfsFolderFindsNothing)
{
    CDV_WebCameraSystem system;
    system.sysfsRoot = "/nonexistent/video4linux";
    // Every device would be accepted here, so the empty result can only come from the missing
    // folder.
    system.isCaptureDevice = [](const std::string&) { return true; };
    EXPECT_EQ(FindWebCameraDevice(system, "ENDOSCOPE HDCAM"), "");
}

// Frames seen by a receiver: their sizes and the colour at (10, 8).
class FrameLog : public CDV_WebCameraFrameReceiver
{
public:
    // Note does the work for both routes: this override serves a camera given the log as its
    // receiver, and the event test binds Note directly.
    void OnWebCameraFrame(const CDV_Image* image) override { Note(image); }
    void Note(const CDV_Image* image)
    {
        uint32_t colour = 0;
        // The point (10, 8) lies inside the red mark, which spans (4, 4) to (20, 14), so a frame
        // that arrives intact reports red and not the white background.
        image->GetPixelColor(10, 8, colour);
        sizes.emplace_back(image->GetWidth(), image->GetHeight());
        colours.push_back(colour);
        depths.push_back(image->GetBitsPerPixel());
    }
    // The three lists grow together, so the same index describes the same frame in each.
    std::vector<std::pair<int64_t, int64_t>> sizes;
    std::vector<uint32_t> colours;
    std::vector<int> depths;
};

// A camera system whose only node "video3" is named "ENDOSCOPE HDCAM" and plays the PNG frames
// the fixture writes: 64 x 48, white, with a red mark square from (4, 4) to (20, 14).
class CaptureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteNode(m_sysfs.Path(), "video3", "ENDOSCOPE HDCAM\n");
        for (int i = 0; i < 3; ++i) {
            cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(255, 255, 255));
            // OpenCV orders colours blue, green, red, so this scalar is red. The conversion to RGB
            // is tested against it.
            cv::rectangle(frame, cv::Point(4, 4), cv::Point(20, 14), cv::Scalar(0, 0, 255), cv::FILLED);
            char name[32];
            // The file names, from frame_000.png to frame_002.png, must fit the pattern that is
            // given to the capture below.
            std::snprintf(name, sizeof name, "frame_%03d.png", i);
            ASSERT_TRUE(cv::imwrite((m_frames.Path() / name).string(), frame));
        }
        CDV_WebCameraSystem system;
        system.sysfsRoot = m_sysfs.Path().string();
        system.deviceRoot = "/fake/dev";
        system.isCaptureDevice = [](const std::string&) { return true; };
        const std::string pattern = (m_frames.Path() / "frame_%03d.png").string();
        // The device path is only noted, and the PNG sequence is opened in its place. The function
        // holds a pointer to the fixture, so it must not stay installed after the test; TearDown
        // replaces it.
        system.open = [this, pattern](cv::VideoCapture& capture, const std::string& path) {
            m_opened.push_back(path);
            return capture.open(pattern, cv::CAP_IMAGES);
        };
        SetWebCameraSystem(system);
        SetWebCameraCaptureFactory([] { return new CDVNS_WebCamera; });
    }
    void TearDown() override
    {
        SetWebCameraCaptureFactory(nullptr);
        SetWebCameraSystem(CDV_WebCameraSystem());
    }
    // Waits (bounded) until the worker has read the whole sequence, without running the queue.
    static bool WaitForEnd(const CDVNS_WebCamera& camera)
    {
        // The limit of ten seconds turns a worker that never finishes into a failed test instead
        // of a hanging one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!camera.HasStreamEnded()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    }
    // The two names differ, as otherwise creating the second folder would wipe the first.
    ScratchFolder m_sysfs{"vrim_camera_node"};
    ScratchFolder m_frames{"vrim_camera_frames"};
    std::vector<std::string> m_opened;
};

TEST_F(CaptureTest, StartAndStopBeforeInitAnswerFalse)
{
    CDVNS_WebCamera camera;
    EXPECT_FALSE(camera.StartCapture());
    EXPECT_FALSE(camera.StopCapture());
    EXPECT_TRUE(camera.DoKill());
    // The trailing space makes this a different name, so no device is found. The camera then
    // behaves as it did before Init, and the empty m_opened shows that nothing was opened.
    EXPECT_FALSE(camera.DoInit("ENDOSCOPE HDCAM "));
    EXPECT_FALSE(camera.StartCapture());
    EXPECT_FALSE(camera.StopCapture());
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(CaptureTest, FramesReachTheEventAsRgbImages)
{
    CDV_WebCamera camera;
    FrameLog log;
    ASSERT_TRUE(camera.Init("ENDOSCOPE HDCAM"));
    EXPECT_EQ(m_opened, std::vector<std::string>{"/fake/dev/video3"});
    camera.AddHandler(TDV_EventHandler<const CDV_Image*>::Bind(&log, &FrameLog::Note));
    ASSERT_TRUE(camera.StartCapture());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames are delivered only while the main queue runs. The condition also becomes true at the
    // deadline, so a missing frame ends in the assertion below.
    GetMainQueue().RunUntil([&] { return !log.sizes.empty() || std::chrono::steady_clock::now() > deadline; });
    ASSERT_FALSE(log.sizes.empty());
    EXPECT_EQ(log.sizes[0], (std::pair<int64_t, int64_t>(64, 48)));
    EXPECT_EQ(log.depths[0], 24);
    // The lowest byte is red, so pure red is 0xFF0000FF. With red and blue left in OpenCV's order
    // it would be 0xFFFF0000.
    EXPECT_EQ(log.colours[0], 0xFF0000FFu);  // red, packed 0xFFBBGGRR
    EXPECT_TRUE(camera.StopCapture());
    // Stopping also drops the handlers: one was added above and none is left.
    EXPECT_EQ(camera.GetHandlerCount(), 0u);
}

TEST_F(CaptureTest, NoFrameArrivesAfterStop)
{
    CDVNS_WebCamera camera;
    FrameLog log;
    camera.SetFrameReceiver(&log);
    ASSERT_TRUE(camera.DoInit("ENDOSCOPE HDCAM"));
    ASSERT_TRUE(camera.StartCapture());
    // The wait does not run the queue, so the delivery is still pending when the capture is
    // stopped. That is the situation this test needs.
    ASSERT_TRUE(WaitForEnd(camera));
    ASSERT_TRUE(camera.StopCapture());
    auto* queue = dynamic_cast<CDV_HeadlessMainQueue*>(&GetMainQueue());
    ASSERT_NE(queue, nullptr);
    // At least one entry must run, otherwise the empty log would prove only that nothing had been
    // queued.
    EXPECT_GE(queue->RunPending(), 1u);  // the queued delivery runs and hands over nothing
    EXPECT_TRUE(log.sizes.empty());
}

TEST_F(CaptureTest, WithAViewAttachedFramesGoToTheViewOnly)
{
    CDVNS_WebCamera camera;
    FrameLog log;
    camera.SetFrameReceiver(&log);
    camera.SetWebCameraView(reinterpret_cast<CDV_NativeView>(0x10));
    ASSERT_TRUE(camera.DoInit("ENDOSCOPE HDCAM"));
    ASSERT_TRUE(camera.StartCapture());
    ASSERT_TRUE(WaitForEnd(camera));
    auto* queue = dynamic_cast<CDV_HeadlessMainQueue*>(&GetMainQueue());
    ASSERT_NE(queue, nullptr);
    // The number of entries that run is left open here, unlike in the test before. What counts is
    // that the receiver sees no frame while a view is attached.
    queue->RunPending();
    EXPECT_TRUE(log.sizes.empty());
    camera.SetWebCameraView(nullptr);
    EXPECT_TRUE(camera.StopCapture());
}

TEST_F(CaptureTest, WithoutACaptureFactoryTheCameraObjectAnswersFalse)
{
    SetWebCameraCaptureFactory(nullptr);
    CDV_WebCamera camera;
    EXPECT_FALSE(camera.HasCamera());
    EXPECT_FALSE(camera.Init("ENDOSCOPE HDCAM"));
    EXPECT_FALSE(camera.StartCapture());
    EXPECT_FALSE(camera.StopCapture());
    // Kill is false here because there is no camera object at all, while DoKill on an existing
    // camera that was never initialised answers true.
    EXPECT_FALSE(camera.Kill());
}

// ---- strongest corner

void MakeImage(CDV_Image& image, int width, int height, int bitsPerPixel, uint8_t grey)
{
    // The pixels are filled byte by byte: one byte at 8 bits, three at 24. At 32 bits the fourth
    // byte is set to 255 instead of the grey value.
    EXPECT_TRUE(image.Create(width, height, static_cast<uint16_t>(bitsPerPixel), nullptr, false));
    const int bytes = bitsPerPixel / 8;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int b = 0; b < bytes; ++b)
                image.GetPixelPtr(x, y)[b] = (b == 3) ? 255 : grey;
}

// The four corners of the rectangle are alike, so several pixels can share the highest response.
// Searching row by row settles on the top-left one.
TEST(HarrisCorner, AWhiteRectangleOnBlackGivesItsFirstCornerInRowOrder)
{
    for (int bits : {24, 32}) {
        CDV_Image image;
        MakeImage(image, 80, 60, bits, 0);
        for (int y = 20; y < 40; ++y)
            for (int x = 25; x < 55; ++x)
                for (int b = 0; b < 3; ++b)
                    image.GetPixelPtr(x, y)[b] = 255;
        // The reference: the same steps straight on the grey picture.
        cv::Mat grey(60, 80, CV_8UC1, cv::Scalar(0));
        // cv::rectangle includes both corner points, so (54, 39) matches the loops above, which
        // stop before 55 and 40.
        cv::rectangle(grey, cv::Point(25, 20), cv::Point(54, 39), cv::Scalar(255), cv::FILLED);
        cv::Mat response = cv::Mat::zeros(grey.size(), CV_32FC1), normalised;
        // The neighbourhood of 7, the aperture of 5 and the factor 0.05 have to agree with the
        // finder's own values, or the two strongest points may differ.
        cv::cornerHarris(grey, response, 7, 5, 0.05);
        // The highest response becomes 255 and the cast below cuts off fractions, so 254.9 counts
        // as 254 and only the peak is accepted.
        cv::normalize(response, normalised, 0, 255, cv::NORM_MINMAX, CV_32FC1);
        int expectedX = -1, expectedY = -1;
        for (int y = 0; y < 60 && expectedX < 0; ++y)
            for (int x = 0; x < 80; ++x)
                if (static_cast<int>(normalised.at<float>(y, x)) == 255) {
                    // Setting expectedX also ends the outer loop, since the break leaves only the
                    // current row.
                    expectedX = x;
                    expectedY = y;
                    break;
                }
        double point[2] = {-1, -1};
        ASSERT_TRUE(FindStrongestHarrisCorner(image, point)) << bits;
        EXPECT_EQ(point[0], expectedX) << bits;
        EXPECT_EQ(point[1], expectedY) << bits;
        // Near the rectangle's top-left corner.
        EXPECT_LE(std::abs(point[0] - 25), 3) << bits;
        // The strongest response need not sit exactly on the corner, because each value sums up a
        // neighbourhood of 7 pixels, which reaches 3 to each side.
        EXPECT_LE(std::abs(point[1] - 20), 3) << bits;
    }
}

TEST(HarrisCorner, AUniformPictureFindsNothingAndLeavesThePoint)
{
    CDV_Image image;
    MakeImage(image, 40, 30, 24, 128);
    // The finder reports whole pixels, so these fractions could not come from a result and show
    // that the point was left alone.
    double point[2] = {7.5, 9.25};
    EXPECT_FALSE(FindStrongestHarrisCorner(image, point));
    EXPECT_EQ(point[0], 7.5);
    EXPECT_EQ(point[1], 9.25);
}

TEST(HarrisCorner, OtherDepthsAndEmptyPicturesAreRefused)
{
    CDV_Image grey;
    MakeImage(grey, 40, 30, 8, 0);
    // This image is never created, so it has neither size nor pixels, and the finder must refuse
    // it before reading any.
    CDV_Image empty;
    double point[2] = {1, 2};
    EXPECT_FALSE(FindStrongestHarrisCorner(grey, point));
    EXPECT_FALSE(FindStrongestHarrisCorner(empty, point));
    EXPECT_EQ(point[0], 1);
    EXPECT_EQ(point[1], 2);
}

}  // namespace web_camera_test
