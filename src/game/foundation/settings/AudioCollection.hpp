#pragma once

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Asset.hpp"

namespace brindle {

/// Several takes of one sound, so that it does not repeat itself.
class AudioCollection final : public Asset {
public:
    void Describe(Fields& fields) override;

    const AudioClip& GetClip() const;

private:
    std::vector<AudioClip> clips;
};

}  // namespace brindle
