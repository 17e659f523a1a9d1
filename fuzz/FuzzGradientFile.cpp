// Gradient preset files come from the user's "Gradients" folder.
#include <memory>

#include "FuzzInputFile.h"
#include "document/fills/CDV_VrimGradient.h"
#include "foundation/CDV_Path.h"

// Loads the input as a gradient preset through a temporary file and, only when that load succeeds,
// adds a stop at 0.5 to the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    if (file.Path().empty())
        return 0;
    std::unique_ptr<CDV_VrimGradient> gradient(CDV_VrimGradient::Create(false));
    if (gradient->LoadFile(CDV_Path(file.Path().c_str())))
        gradient->AddStopAt(0.5f);
    return 0;
}
