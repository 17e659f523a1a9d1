// The typed dictionaries behind patterns and shadings: loading copies the values of a pattern,
// shading or shading-function dictionary into plain fields (the dictionaries' own entries stay
// empty). Coordinates and domains are kept as reals.
#pragma once

#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"

#include <cstdint>
#include <vector>

class CDV_PostscriptVM_Object_DictShadingFunction : public CDV_PostscriptVM_Object_Dict
{
public:
    CDV_PostscriptVM_Object_DictShadingFunction();
    ~CDV_PostscriptVM_Object_DictShadingFunction() override;
    bool Populate() override;
    // Fills the fields from a function dictionary; false for an unsupported type or a missing
    // required entry. Stitching functions nest at most kMaxDepth deep (a deeper one, or one
    // that holds itself, fails).
    bool Load(CDV_PostscriptVM_Object* dictionary, int depth = 0);

    static constexpr int kMaxDepth = 16;

    int64_t m_nFunctionType = -1;
    int64_t m_nBitsPerSample = 8;
    int64_t m_nOrder = 1;
    double m_dExponent = 0.0;
    std::vector<int64_t> m_Domain;
    std::vector<int64_t> m_Range;
    std::vector<double> m_C0;
    std::vector<double> m_C1;
    std::vector<double> m_Bounds;
    std::vector<int64_t> m_Encode;
    std::vector<int64_t> m_Decode;
    std::vector<int64_t> m_Size;
    std::vector<uint8_t> m_Samples;
    std::vector<CDV_PostscriptVM_Object_DictShadingFunction*> m_Functions;  // owned references
};

class CDV_PostscriptVM_Object_DictShading : public CDV_PostscriptVM_Object_Dict
{
public:
    CDV_PostscriptVM_Object_DictShading();
    ~CDV_PostscriptVM_Object_DictShading() override;
    bool Populate() override;
    // Fills the fields from a shading dictionary; true for type 1, and for types 2 and 3 with
    // a colour space, Coords of 4 (axial) or 6 (radial) numbers and a Function.
    bool Load(CDV_PostscriptVM_Object* dictionary);

    int64_t m_nShadingType = -1;
    std::vector<double> m_Background;
    std::vector<double> m_Coords;
    std::vector<double> m_Domain;
    std::vector<bool> m_Extend;
    std::vector<int64_t> m_BBox;
    bool m_bAntiAlias = false;
    CDV_PostscriptVM_Object* m_pColorSpace = nullptr;                        // owned reference
    CDV_PostscriptVM_Object_DictShadingFunction* m_pFunction = nullptr;       // owned reference
    std::vector<CDV_PostscriptVM_Object_DictShadingFunction*> m_Functions;  // owned references
};

class CDV_PostscriptVM_Object_DictPattern : public CDV_PostscriptVM_Object_Dict
{
public:
    explicit CDV_PostscriptVM_Object_DictPattern(const std::string& name = std::string());
    ~CDV_PostscriptVM_Object_DictPattern() override;
    bool Populate() override;
    // Fills the fields from a pattern dictionary of type 1 (tiling) or 2 (shading); the matrix
    // must be given (the caller has already set m_Matrix from it).
    bool Load(CDV_PostscriptVM_Object* matrix, CDV_PostscriptVM_Object* dictionary);
    // Gives the pattern a new shading loaded from the dictionary; false when it is null.
    bool SetShading(CDV_PostscriptVM_Object* array, CDV_PostscriptVM_Object* dictionary);

    int64_t m_nPatternType = -1;
    CDV_PostscriptVM_Object_DictShading* m_pShading = nullptr;  // owned reference
    double m_Matrix[9];
    int64_t m_nPaintType = 0;
    int64_t m_nTilingType = 0;
    double m_dXStep = 0.0;
    double m_dYStep = 0.0;
    std::vector<int64_t> m_BBox;
    CDV_PostscriptVM_Object* m_pPaintProc = nullptr;  // owned reference
};
