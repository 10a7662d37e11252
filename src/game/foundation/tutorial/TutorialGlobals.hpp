#pragma once

#include <map>

#include "engine/core/LaunchLocal.hpp"
#include "engine/core/Ref.hpp"

namespace brindle {

enum class ETutorialElementType { Gate };

/// A component in the world that the tutorial can point at.
class ITutorialElement {
public:
    virtual ETutorialElementType ElementID() const = 0;
    virtual void SetElementID(ETutorialElementType id) = 0;
    /// Draws the player's eye until `FinishSignal`.
    virtual void StartSignal() = 0;
    virtual void FinishSignal() = 0;

protected:
    ~ITutorialElement() = default;
};

/// Where the tutorial finds what it points at. An element holds its id for as long as it lives.
class TutorialGlobals {
public:
    /// An id that is taken stays with its first element, with a warning.
    static void AddTutorialElement(ETutorialElementType id, ITutorialElement& element);
    /// Null, with a warning, when there is none.
    static ITutorialElement* GetTutorialElement(ETutorialElementType id);

private:
    static inline LaunchLocal<std::map<ETutorialElementType, Ref<ITutorialElement>>> _tutorialElements;
};

}  // namespace brindle
