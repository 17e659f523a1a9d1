// The Saga brand's parts, registered with the libraries below by the registries' constants.
#pragma once

#include <cstdint>

// The mat logo of the Saga label on the grey mat.
inline constexpr int32_t kVrimSagaMatLogo = 83;

// Registers the Saga label of the grey mat. The Saga device and its port search stay in
// devices_families and the USB table: the Workhorse, Arthur, ArtCreation, STM Robotics, Galaxy and
// other families' rows ask for the device too, and the Croc-Cut device builds on it. True when the
// mat view took the label.
bool RegisterSagaBrand();
