// The product name the exporters write into their files (SVG comment, G-code header).
#pragma once

inline constexpr const char* kVrimProductName = "Quorvane";
