// The pictures of SVG `image` elements: data URIs and files next to the SVG, read under the
// limits of outside input, decoded to 32-bit pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Limits on pictures.
constexpr uint64_t kDV_SvgMaxImageFileBytes = 64ull * 1024 * 1024;
constexpr uint64_t kDV_SvgMaxImagePixels = 100ull * 1000 * 1000;

// Standard Base64 (white space skipped, "=" ends the data). False on any other character.
bool DecodeSvgBase64(const char* text, size_t length, std::vector<uint8_t>& out);

// Reads the file an href names relative to `folder`: only plain relative paths without ".."
// components, schemes or a leading "/", every component opened without following links, the
// last one a regular file of at most 64 MiB. 0, 3 when the file cannot or may not be read.
int ReadSvgImageFile(const std::string& folder, const std::string& href, std::vector<uint8_t>& bytes);

// The bytes of an image href: a "data:image/" (or "data:img/") URI of type jpeg, png or gif in
// Base64, or a file under `folder` (an empty folder refuses files). 0, 3 or 6.
int LoadSvgImageBytes(const std::string& folder, const std::string& href, std::vector<uint8_t>& bytes);

// The pixel size PNG or JPEG data declares (of GIF data, the logical screen); false for other data.
bool PeekSvgImageSize(const std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height);

// Decodes PNG, JPEG or GIF data into 32-bit pixels (rows top to bottom, the layout of the program's
// 32-bit images). 0; 6 for undecodable data or a picture above 100 million pixels.
int DecodeSvgImage(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& pixels, uint32_t& width,
                   uint32_t& height);
