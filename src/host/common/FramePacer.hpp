#pragma once

#include <optional>

namespace brindle {

/// Picks which of a display's refreshes get a frame, so that the game keeps to its target rate at an even
/// pace: with a target of 61, every refresh at 60 Hz and every other one at 120 Hz. Times are in seconds.
class FramePacer {
public:
    /// The length of the frame that is due now, if one is. A target of 0 is no limit.
    std::optional<float> TakeFrame(double now, int targetRate);
    double DueTime() const { return _due; }

    /// After a pause, whose length belongs to no frame.
    void Restart(double now) { _due = _previous = now; }

private:
    double _due = 0;
    double _previous = 0;
};

}  // namespace brindle
