/*
 * Checks that the holder passes calls and answers between its user and a capture object that comes
 * from a replaceable factory. The factory is global, so each test sets it before building a holder
 * and the fixture clears it afterwards. The recording camera writes into the fixture's log, which
 * lets the tests compare the order of calls up to the camera's deletion. Without a camera the
 * holder has to answer false by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printcut/camera/internal/CDVNS_WebCamera_Impl.h"

namespace web_camera_holder_test {

namespace {

// A capture object that writes down every call.
class RecordingCamera : public CDV_WebCameraCapture
{
public:
    // The log is borrowed and must outlive the camera, since even the destructor writes to it.
    explicit RecordingCamera(std::vector<std::string>* log, bool answer) : m_pLog(log), m_bAnswer(answer) {}
    ~RecordingCamera() override { m_pLog->push_back("deleted"); }
    void SetFrameReceiver(CDV_WebCameraFrameReceiver* receiver) override
    {
        m_pLog->push_back(receiver ? "receiver" : "receiver(null)");
    }
    bool DoInit(const CDV_String& device) override
    {
        m_pLog->push_back(std::string("init ") + device.GetBuffer());
        return m_bAnswer;
    }
    bool DoKill() override { return Note("kill"); }
    bool StartCapture() override { return Note("start"); }
    bool StopCapture() override { return Note("stop"); }
    void SetWebCameraView(CDV_NativeView view) override { m_pLog->push_back(view ? "view" : "view(null)"); }

private:
    // Logs the call and gives the fixed answer, so one flag decides the result of all the
    // operations that return bool.
    bool Note(const char* what)
    {
        m_pLog->push_back(what);
        return m_bAnswer;
    }
    std::vector<std::string>* m_pLog;
    bool m_bAnswer;
};

class HolderTest : public testing::Test
{
protected:
    void TearDown() override { SetWebCameraCaptureFactory(nullptr); }
    std::vector<std::string> m_log;
    CDV_WebCameraFrameReceiver m_receiver;
};

TEST_F(HolderTest, WithoutACameraEveryOperationAnswersFalse)
{
    SetWebCameraCaptureFactory(nullptr);
    CDVNS_WebCamera_Impl holder(&m_receiver);
    EXPECT_FALSE(holder.HasCamera());
    EXPECT_FALSE(holder.DoInit("FaceTime HD"));
    EXPECT_FALSE(holder.DoKill());
    EXPECT_FALSE(holder.StartCapture());
    EXPECT_FALSE(holder.StopCapture());
    // The address is made up and merely non-null. The call returns nothing, so the test only asks
    // that it comes back without a camera.
    holder.SetWebCameraView(reinterpret_cast<CDV_NativeView>(0x10));

    // A factory that fails to make a camera leaves the holder without one too.
    SetWebCameraCaptureFactory([] { return static_cast<CDV_WebCameraCapture*>(nullptr); });
    CDVNS_WebCamera_Impl failed(&m_receiver);
    EXPECT_FALSE(failed.HasCamera());
    EXPECT_FALSE(failed.StartCapture());
}

TEST_F(HolderTest, ForwardsToTheCameraAndHandsItTheReceiverBeforeInit)
{
    SetWebCameraCaptureFactory([this] { return new RecordingCamera(&m_log, true); });
    {
        // The inner block ends the holder's life before the log is compared, so "deleted" shows
        // that the holder deletes its camera.
        CDVNS_WebCamera_Impl holder(&m_receiver);
        ASSERT_TRUE(holder.HasCamera());
        // Building the holder hands nothing to the camera yet. The receiver follows only with
        // DoInit, directly before the init call, even though the view was set earlier.
        EXPECT_TRUE(m_log.empty());
        holder.SetWebCameraView(reinterpret_cast<CDV_NativeView>(0x10));
        EXPECT_TRUE(holder.DoInit("USB Camera"));
        EXPECT_TRUE(holder.StartCapture());
        EXPECT_TRUE(holder.StopCapture());
        EXPECT_TRUE(holder.DoKill());
    }
    const std::vector<std::string> expected = {"view", "receiver", "init USB Camera", "start", "stop", "kill",
                                               "deleted"};
    EXPECT_EQ(m_log, expected);
}

TEST_F(HolderTest, PassesTheCamerasFalseAnswersOn)
{
    SetWebCameraCaptureFactory([this] { return new RecordingCamera(&m_log, false); });
    // A null receiver is handed on as well, and a failed DoInit does not keep later calls from the
    // camera. The holder is still alive at the comparison, so the list has no "deleted".
    CDVNS_WebCamera_Impl holder(nullptr);
    EXPECT_FALSE(holder.DoInit("none"));
    EXPECT_FALSE(holder.StartCapture());
    EXPECT_FALSE(holder.StopCapture());
    EXPECT_FALSE(holder.DoKill());
    const std::vector<std::string> expected = {"receiver(null)", "init none", "start", "stop", "kill"};
    EXPECT_EQ(m_log, expected);
}

}  // namespace

}  // namespace web_camera_holder_test
