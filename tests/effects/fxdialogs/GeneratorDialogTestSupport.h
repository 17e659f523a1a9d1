// The code generator windows' tests (QR code, bar code): a host that records what the window
// places and says, and the small steps a test takes in the window shown.
#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "effects/FakeGeneratorHost.h"
#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace gentest {

using uitest::Click;
using uitest::Find;

inline void Type(const char* tag, const std::string& text)
{
    if (auto* field = Find<QLineEdit>(tag))
        field->setText(QString::fromStdString(text));
}

inline void TypeAndEnd(const char* tag, const std::string& text)
{
    auto* field = Find<QLineEdit>(tag);
    ASSERT_NE(field, nullptr) << tag;
    field->setText(QString::fromStdString(text));
    emit field->editingFinished();
}

// Picks the entry of the "mDat" list as the user does.
inline void ChooseDataEntry(int index)
{
    auto* combo = Find<QComboBox>("mDat");
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline bool Visible(const char* tag)
{
    QWidget* widget = Find<QWidget>(tag);
    return widget && !widget->isHidden();
}

inline bool WindowOpen()
{
    return uitest::ModalWindow() != nullptr && uitest::ModalWindow()->isVisible();
}

// The windows' controllers and preview declared, 96 object units per inch, and the host.
class GeneratorDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallStyleWindowControllers();
        DeclareStyleWindowControllers();
        RegisterObjectPreviewPeers();
        m_saved = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
    }
    void TearDown() override
    {
        SetUnitsPerInch(m_saved);
        uitest::Flush();
    }

    int64_t RunWindow(CDV_Dialog& dialog, const char* window, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, window, action);
    }

    double m_saved = 96.0;
    FakeHost m_host;
};

}  // namespace gentest
