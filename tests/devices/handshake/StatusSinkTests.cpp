// The status sink over a progress HUD, which the devices that talk with the machine report to.
#include <gtest/gtest.h>

#include "devices/handshake/CDV_VrimStatusSink.h"

namespace status_sink_tests {

TEST(StatusSink, ProgressHudSinkForwardsAndKeepsTheDisplayOption)
{
  CDV_VrimProgressHudSink sink(nullptr);
  sink.Prepare();
  sink.SetMessage(1298);
  sink.SetCancelOption(true);
  sink.SetDisplayOption(3);
  EXPECT_FALSE(sink.IsCancelled());
  EXPECT_EQ(sink.GetDisplayOption(), 3);
}

}  // namespace status_sink_tests
