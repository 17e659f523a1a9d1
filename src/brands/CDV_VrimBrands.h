// Every brand folder's parts, registered with the libraries below by family code.
#pragma once

// Registers each brand's own parts (its windows, devices, marks and records) for its families'
// codes. False when one of them could not register.
bool RegisterVrimBrands();
