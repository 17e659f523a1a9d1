// CDV_VrimTextWorkspace: what the text windows need of the workspace that owns them (the
// document and its selection, undo steps, redrawing, the text size operation). The workspace
// lives above this library: the application fills the one instance at start-up, tests put in a
// fake.
#pragma once

#include <cstdint>

class CDV_UndoAction_Vrim;
class CDV_VrimDocument;
class CDV_VrimSelection;

class CDV_VrimTextWorkspace
{
public:
    virtual ~CDV_VrimTextWorkspace() = default;

    virtual CDV_VrimDocument* GetDocument() = 0;
    // The current page's selection (null without one).
    virtual CDV_VrimSelection* GetSelection() = 0;
    // The mat view commits the text being typed.
    virtual void CommitTextEditing() = 0;
    // A new undo action of that name on the current document's undo manager (null without one).
    virtual CDV_UndoAction_Vrim* NewUndoAction(const char* description) = 0;
    // Appends the action to the document's undo history, which owns it from then on.
    virtual bool AddUndoAction(CDV_UndoAction_Vrim* action) = 0;
    virtual void Redraw() = 0;
    virtual void RefreshPanels() = 0;
    // Applies the size (inches) to the selected texts as one undo step.
    virtual void ApplyTextSize(double size) = 0;
};

// The instance the application installed (null before).
CDV_VrimTextWorkspace* GetVrimTextWorkspace();
void SetVrimTextWorkspace(CDV_VrimTextWorkspace* workspace);

// The factor and unit of the measure fields of the text windows for the document's unit setting:
// 0 inches (1.0), 1 millimetres (25.4), 2 centimetres (2.54); any other value keeps the factor
// given and shows inches. Answers the field unit (1 inches, 2 millimetres, 3 centimetres).
int64_t VrimTextUnitFactor(int64_t documentUnits, double& factor);
