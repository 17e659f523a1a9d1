// The tab order of the text section's fields in the property side bar.
#include <gtest/gtest.h>

#include <vector>

#include "text/internal/CDV_VrimPropTextViewController_Impl.h"

namespace text_property_view_test {

// The checks describe a ring: rotate, size, width, tracking, leading, vertical offset, and back to
// rotate. Backtab walks it the other way, so both ends wrap.
TEST(TextPropertyView, TabAndBackTabWrapThroughTheFieldsWithoutTheSkew)
{
    CDV_VrimPropTextViewController_Impl view;
    ASSERT_EQ(view.m_FocusArray.size(), 6u);
    EXPECT_EQ(view.NextFocus(&view.m_editRotate, kVrimTextMovementTab), &view.m_editSize);
    EXPECT_EQ(view.NextFocus(&view.m_editSize, kVrimTextMovementBacktab), &view.m_editRotate);
    EXPECT_EQ(view.NextFocus(&view.m_editSize, kVrimTextMovementTab), &view.m_editWidth);
    EXPECT_EQ(view.NextFocus(&view.m_editLeading, kVrimTextMovementBacktab), &view.m_editTracking);
    EXPECT_EQ(view.NextFocus(&view.m_editVOffset, kVrimTextMovementTab), &view.m_editRotate);
    // The skew field is not in the order, and other movements leave the focus alone.
    EXPECT_EQ(view.NextFocus(&view.m_editSkew, kVrimTextMovementTab), nullptr);
    EXPECT_EQ(view.NextFocus(&view.m_editSize, 16), nullptr);
}

TEST(TextPropertyView, TheNextFieldIsFocusedLaterUnlessTheFieldHasItsOwnNextView)
{
    CDV_VrimPropTextViewController_Impl view;
    std::vector<CDV_Control*> focused;
    // The callback is replaced by one that records the control, so the test sees which focus
    // changes are requested without any real focus moving.
    view.m_fnFocusLater = [&](CDV_Control* control) { focused.push_back(control); };
    EXPECT_TRUE(view.OnFieldEndEditing(&view.m_editRotate, kVrimTextMovementTab, false));
    // The last argument says that the field has its own next view. The handler then returns false
    // and requests nothing.
    EXPECT_FALSE(view.OnFieldEndEditing(&view.m_editRotate, kVrimTextMovementTab, true));
    EXPECT_FALSE(view.OnFieldEndEditing(&view.m_editSkew, kVrimTextMovementBacktab, false));
    // Of the three calls only the first leaves an entry: the second is declined by its flag, the
    // third because the skew field has no neighbour.
    EXPECT_EQ(focused, (std::vector<CDV_Control*>{&view.m_editSize}));
}

}  // namespace text_property_view_test
