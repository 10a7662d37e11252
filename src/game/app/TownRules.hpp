#pragma once

#include <set>
#include <string>
#include <vector>

namespace brindle {

class Object;

/// What the game's rules need of every town's data. One instance sees all scenes of a content check.
class TownRules {
public:
    void operator()(Object& scene, std::vector<std::string>& faults);

private:
    bool HasIdsOfItsOwn(const Object& town);

    std::set<std::string> _ids;
};

}  // namespace brindle
