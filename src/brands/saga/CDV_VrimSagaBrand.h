// The Saga brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Saga label on the grey mat.
inline constexpr int32_t kVrimSagaMatLogo = 83;

// Registers the catalogue (the Saga family and its traits record), the Saga device for its class
// constant (`EDV_VrimDeviceClass::Saga`), which the Saga, Seiki, Workhorse, Arthur, ArtCreation,
// STM Robotics and Galaxy rows of the catalogue ask for, as do the Saga-built models of other
// lines, and the Saga label of the grey mat. True once the traits record is registered and the
// mat view took the label.
bool RegisterSagaBrand();
