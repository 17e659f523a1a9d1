/*
 * Checks the base image filter and its variant with a slider and an edit box through a small test
 * subclass. A value can arrive by the setter, which stores it as given, or by a control command,
 * which reads a control, clamps to the range and writes the result back to the box. Both ways end
 * in the same setter, so a real change raises the changed event and an equal value does not.
 * Further tests cover the XML element and the defaults of a plain filter and its clone.
 */
#include "image/filters/internal/CDV_ImageFilterWithControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace image_filter_frame_test {

namespace {

// A filter with one integer parameter in 0..10 shown by its controls and written as "radius".
class RangeFilter : public CDV_ImageFilterWithControls
{
public:
  RangeFilter() : CDV_ImageFilterWithControls(0, 10) { SetName("Range"); }
  // Hands the field and the new value to the base class, which compares, stores and fires. No
  // range check happens here, so a caller can store a value outside 0..10.
  void SetValue(int64_t value) { StoreAndNotify(m_nValue, value); }
  int64_t GetValue() const { return m_nValue; }
  bool ReadAttributes(const CDV_XmlAttributeList& attributes) override
  {
    ReadIntAttribute(attributes, "threshold", m_nValue);
    return true;
  }
  bool WriteAttributes(CDV_XmlWriter& writer) override
  {
    WriteIntAttribute(writer, "threshold", m_nValue);
    return true;
  }

protected:
  int64_t GetControlValue() const override { return m_nValue; }
  // Goes through SetValue so that an edit made in a control raises the same event as a call from
  // code.
  void SetControlValue(int64_t value) override { SetValue(value); }

private:
  int64_t m_nValue = 5;
};

struct Counter
{
  int count = 0;
  CDV_ImageFilter* last = nullptr;
  void OnChanged(CDV_ImageFilter* filter)
  {
    ++count;
    last = filter;
  }
};

std::string EditText(CDV_ControlEditBox& box)
{
  CDV_String text;
  box.GetTextString(text);
  // Builds a std::string from the buffer before the local text is destroyed; returning the bare
  // pointer would leave it dangling.
  return text.GetBuffer();
}

TEST(ImageFilterFrameTest, EqualValueFiresNothingNewValueFiresOnce)
{
  RangeFilter filter;
  Counter counter;
  filter.m_eventChanged.AddHandler(
      TDV_EventHandler<CDV_ImageFilter*>::Bind(&counter, &Counter::OnChanged));
  // 5 is the initial value of the field, so this call must stay silent; 7 is the first real
  // change.
  filter.SetValue(5);
  EXPECT_EQ(counter.count, 0);
  filter.SetValue(7);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(counter.last, &filter);
  EXPECT_EQ(filter.GetValue(), 7);
}

// A handler that changes another value of the same filter does not fire a nested event.
struct Reentrant
{
  RangeFilter* filter = nullptr;
  int count = 0;
  void OnChanged(CDV_ImageFilter*)
  {
    ++count;
    // Runs while the event for 2 is still being delivered. The 9 is stored, but a nested event
    // would raise count to 2.
    filter->SetValue(9);
  }
};

TEST(ImageFilterFrameTest, SetterInsideHandlerDoesNotFireAgain)
{
  RangeFilter filter;
  Reentrant handler{&filter};
  filter.m_eventChanged.AddHandler(
      TDV_EventHandler<CDV_ImageFilter*>::Bind(&handler, &Reentrant::OnChanged));
  filter.SetValue(2);
  EXPECT_EQ(handler.count, 1);
  EXPECT_EQ(filter.GetValue(), 9);
}

struct EditCase
{
  const char* typed;
  int64_t stored;
  const char* shown;
};

class ImageFilterEditBoxTest : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(ImageFilterEditBoxTest, TypedValueIsClampedStoredAndShown)
{
  RangeFilter filter;
  filter.m_EditBox.SetText(GetParam().typed, false);
  // 1002 is the edit box command. Text placed in the box reaches the filter when this command is
  // handled, and the return value 1 means handled.
  EXPECT_EQ(filter.OnControlCommand(1002), 1);
  EXPECT_EQ(filter.GetValue(), GetParam().stored);
  EXPECT_EQ(EditText(filter.m_EditBox), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageFilterEditBoxTest,
                         ::testing::Values(EditCase{"11", 10, "10"}, EditCase{"-3", 0, "0"},
                                           EditCase{"4", 4, "4"}, EditCase{"", 0, ""}));

TEST(ImageFilterFrameTest, SliderWithoutPeerReadsZeroAndShowsItInTheBox)
{
  RangeFilter filter;
  // 1001 is the slider command. The value drops from 5 to the 0 that was read, and the box follows
  // it.
  EXPECT_EQ(filter.OnControlCommand(1001), 1);
  EXPECT_EQ(filter.GetValue(), 0);
  EXPECT_EQ(EditText(filter.m_EditBox), "0");
}

TEST(ImageFilterFrameTest, OtherCommandIsNotHandledAndChangesNothing)
{
  RangeFilter filter;
  filter.m_EditBox.SetText("8", false);
  // The typed 8 stays unread because 1003 belongs to neither control, so the value keeps its
  // initial 5.
  EXPECT_EQ(filter.OnControlCommand(1003), 0);
  EXPECT_EQ(filter.GetValue(), 5);
  CDV_ImageFilter base;
  EXPECT_EQ(base.OnControlCommand(1001), 0);
  EXPECT_TRUE(base.DetachControls());
  EXPECT_TRUE(filter.DetachControls());
}

TEST(ImageFilterFrameTest, WriteElementWritesNameAttributesAndNewline)
{
  RangeFilter filter;
  filter.SetName("Closest Color");
  // 80 lies above the control range of 10 and is still written out unchanged, since clamping
  // belongs to the controls.
  filter.SetValue(80);
  CDV_XmlWriterMemory writer;
  ASSERT_TRUE(writer.Open(CDV_FileTypeInfo{}));
  // Remembers how much text exists after Open, so that the comparison below sees the filter
  // element alone.
  const size_t before = writer.GetText().size();
  EXPECT_TRUE(filter.WriteElement(writer));
  EXPECT_EQ(writer.GetText().substr(before),
            "<filter name=\"Closest Color\" threshold=\"80\" />\n");
}

TEST(ImageFilterFrameTest, BaseFilterHasEmptyNameAndNoAttributes)
{
  CDV_ImageFilter base;
  EXPECT_EQ(base.GetName(), "");
  // Clone returns a raw pointer that the caller must delete; the unique_ptr takes that duty.
  std::unique_ptr<CDV_ImageFilter> clone(base.Clone());
  EXPECT_EQ(clone->GetName(), "");
  EXPECT_TRUE(clone->IsPlainFilter());
  EXPECT_EQ(clone->GetQueryValue1(), 0);
  EXPECT_EQ(clone->GetQueryValue2(), 0);
}

}  // namespace

}  // namespace image_filter_frame_test
