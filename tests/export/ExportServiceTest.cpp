// The job export service the devices call and the object model's SVG output hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SvgExportTestSupport.h"
#include "devices/protocols/CDV_VrimJobExportHook.h"
#include "export/CDV_VrimJobExportService.h"
#include "formats/svgtk/CDV_SvgGroup.h"
#include "formats/svgtk/CDV_SvgObject.h"
#include "formats/svgtk/CDV_SvgWriter.h"

namespace export_service_test {

using namespace svgexporttest;

TEST_F(SvgExportPage, TheJobServiceWritesTheMachineSvgOfAGroup)
{
  // Registers the service as the global job hook, through which the test then calls it.
  // Registering null at the end takes it out again.
  InstallExportServices();
  CDV_VrimJobExportHook* hook = GetJobExportHook();
  ASSERT_NE(hook, nullptr);
  // Position and size are in inches, so at 72 dpi the square runs from 72 to 144 in the path data.
  CDV_VrimObjectGroup* group = NewGroup({NewRect(1, 1, 1, 1, "Piece")}, "Job");
  Page().AddObject(group, 0, nullptr);

  std::string bytes;
  // With true the machine form is written, in which the path has no id. The call with false
  // further down writes the object's name as the id.
  ASSERT_TRUE(hook->ExportSvg(&Document(), *group, true, bytes));
  EXPECT_EQ(bytes.substr(0, 39), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
  EXPECT_NE(bytes.find("vrim:dpi=\"72\" x=\"0px\" y=\"0px\" viewBox=\"0 0 0 0\" xml:space=\"preserve\">\n"
                       "<path style=\"fill-rule:evenodd;fill:#000000;stroke:#000000;\" "
                       "d=\"M 72 72 L 144 72 L 144 144 L 72 144 z\"/>\n\n</svg>"),
            std::string::npos)
      << bytes;

  ASSERT_TRUE(hook->ExportSvg(&Document(), *group, false, bytes));
  EXPECT_NE(bytes.find("<path id=\"Piece\" "), std::string::npos) << bytes;

  // Old text is put in first, to show that a refused export empties the buffer and does not leave
  // earlier bytes behind.
  bytes = "old";
  // A group that lies in a page is not torn out of it for an FCM job.
  EXPECT_FALSE(hook->ExportFcm(*group, bytes));
  EXPECT_TRUE(bytes.empty());
  RegisterJobExportHook(nullptr);
}

TEST_F(SvgExportPage, TheSvgOutputHooksMakeStrokedPathsForWritersAndSinks)
{
  // Starts from empty hooks, so each pointer checked below must have been set by the installer.
  GetObjectHooks() = CDV_VrimObjectHooks();
  InstallSvgOutputHooks();
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  ASSERT_TRUE(hooks.newSvgPath && hooks.emitSvgObject && hooks.sinkSvgObject && hooks.getSvgWriteMode);

  CDV_VrimObject* square = AddRect(0, 0, 1, 1, "Square");
  // The fill color comes out as the stroke: the written path has no fill and a stroke of #FF0000.
  square->SetFillColor(CDV_Color(1.0, 0.0, 0.0));
  std::vector<CDV_SvgObject*> out;
  // The scale is output units per inch, so the one-inch side becomes 72.
  const double scale = 72.0;
  square->ExportSvgPath(square->GetOwnPathList().GetSubpath(0), 0, out, &scale);
  ASSERT_EQ(out.size(), 1u);
  std::string text;
  {
    // The inner block ends the writer before its text is compared.
    CDV_SvgWriter writer(text);
    hooks.emitSvgObject(&writer, out[0]);
  }
  EXPECT_EQ(text, "<path style=\"fill-rule:evenodd;fill:none;stroke:#FF0000;\" "
                  "d=\"M 0 0 L 72 0 L 72 72 L 0 72 L 0 0 \"/>\n");

  // The path is made anew, so the sink gets an object that the writer hook has not already
  // handled.
  out.clear();
  square->ExportSvgPath(square->GetOwnPathList().GetSubpath(0), 0, out, &scale);
  ASSERT_EQ(out.size(), 1u);
  svgtk::CDV_SvgGroup parent("P");
  CDV_SvgSink sink(&parent);
  hooks.sinkSvgObject(&sink, out[0]);
  // The sink hook puts the object into the group that the sink was built on.
  ASSERT_EQ(parent.GetChildren().size(), 1u);

  CDV_SvgWriteOptions options;
  options.m_nMode = 1;
  EXPECT_EQ(hooks.getSvgWriteMode(&options), 1);
  // Null options are allowed and count as mode 0.
  EXPECT_EQ(hooks.getSvgWriteMode(nullptr), 0);
}

}  // namespace export_service_test
