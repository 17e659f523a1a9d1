// The KNK brand's parts, registered with the libraries below by family code.
#pragma once

// Registers the KNK Force's (65) and the KNK Zing Orbit's (66) own windows with the cut runner:
// their cut settings windows, the Force's manual and automatic print-and-cut wizards and the
// Orbit's laser offset editor. False when a window's controller class could not be declared.
bool RegisterKnkBrand();
