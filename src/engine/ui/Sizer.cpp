/*
 * Collects marked sizers in a list, each at most once, until RunAll resizes them and empties it.
 */
#include "engine/ui/Sizer.hpp"

#include "engine/core/LaunchLocal.hpp"

namespace brindle {
namespace {

LaunchLocal<std::vector<Ref<Sizer>>> dirtySizers;

}  // namespace

void Sizer::MarkDirty() {
    if (!std::exchange(_isDirty, true)) dirtySizers->emplace_back(this);
}

void Sizer::RunAll() {
    std::vector<Ref<Sizer>>& sizers = *dirtySizers;
    for (std::size_t index = 0; index < sizers.size(); ++index) {  // NOLINT(modernize-loop-convert): it grows
        Sizer* sizer = sizers[index].Get();
        if (!sizer) continue;
        // Cleared before Resize, so that a sizer marked again meanwhile joins the end of this same
        // pass.
        sizer->_isDirty = false;
        sizer->Resize();
    }
    sizers.clear();
}

}  // namespace brindle
