#pragma once

#include "engine/ui/Rect.hpp"

namespace brindle {

/// Sizes a rectangle or arranges its children. It works at the end of a frame in which it was marked, so
/// many changes cost one pass and a frame without any costs nothing.
class Sizer {
public:
    void MarkDirty();

    /// Lets every marked sizer work now.
    static void RunAll();

protected:
    ~Sizer() = default;

private:
    virtual void Resize() = 0;

    bool _isDirty = false;
};

}  // namespace brindle
