// What the import benchmarks share: the sum of the widths of an imported object and all its
// descendants (so that every object's bounds are read), and the loop that imports one scratch
// file per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "document/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "support/BenchSupport.h"

inline double SumBounds(CDV_VrimObject* o)
{
    const CDV_Box2d& b = o->GetBounds();
    double sum = b.maxX - b.minX;
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
        sum += SumBounds(o->GetChild(i));
    return sum;
}

// Imports the file with a new TImporter in every iteration and reads the bounds of the result;
// the heap use is reported.
template <typename TImporter>
void ImportFileEachIteration(benchmark::State& state, const std::string& path)
{
    vrimbench::AllocationProbe probe;
    for (auto _ : state)
    {
        TImporter importer;
        std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
        benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
    }
    probe.Report(state);
}

// The same over `content` written to the scratch file `name` first.
template <typename TImporter>
void ImportScratchFileEachIteration(benchmark::State& state, const std::string& name, const std::string& content)
{
    const std::string path = vrimbench::ScratchFolder() + "/" + name;
    {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }
    ImportFileEachIteration<TImporter>(state, path);
}
