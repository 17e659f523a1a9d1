// The lattice generator: bar sets over a host object, kept inside it or cut out of it.
#pragma once

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectShape.h"

// The object kind of a lattice; it shares kind 11 with the rhinestone object. The system attaches
// lattices as settings to hosts and never creates this class itself.
class CDV_VrimObjectLattice : public CDV_VrimObjectShape
{
public:
    CDV_VrimObjectLattice();
    ~CDV_VrimObjectLattice() override;

    CDV_VrimObject* NewInstance() override;
    // The source's selection when there is a source, else its own.
    bool IsSelected() override;
    CDV_VrimLatticeSettings* GetLattice() { return &m_settings; }

    CDV_VrimLatticeSettings m_settings;
    CDV_VrimObject* m_pSource = nullptr;  // not owned
};

// One bar set over the box (x, y, w, h) in document units (inches); null when the mask lacks
// the set's bit. The caller owns the result.
CDV_VrimObject* BuildLatticeLineSet(const CDV_VrimLatticeSettings& settings, bool vertical, double x, double y,
                                    double w, double h);
CDV_VrimObject* BuildLatticeVerticalLines(const CDV_VrimLatticeSettings& settings, double x, double y, double w,
                                          double h);
CDV_VrimObject* BuildLatticeHorizontalLines(const CDV_VrimLatticeSettings& settings, double x, double y, double w,
                                            double h);
// The grille of the host: a new shape owned by the caller, or null (null host, no bar set).
CDV_VrimObject* BuildLattice(const CDV_VrimLatticeSettings& settings, CDV_VrimObject* host);

// Fills the object-model and selection hooks of the lattice attachment.
void InstallLatticeHooks();
