#pragma once

#include <map>

#include "engine/core/LaunchLocal.hpp"
#include "engine/scene/Template.hpp"
#include "game/foundation/helpers/SingleInstance.hpp"
#include "game/foundation/tutorial/TutorialArrow.hpp"
#include "game/foundation/views/ViewController.hpp"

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

/// Where the tutorial finds what it points at, and what it points with. An element holds its id for as long
/// as it lives.
class TutorialGlobals final : public SingleInstance<TutorialGlobals> {
public:
    void Describe(Fields& fields) override;
    void Construct(IViewController& viewController) { _viewController = &viewController; }

    static IViewController& GetViewController() { return *Instance->_viewController; }
    static TutorialArrow& SpawnArrow(Vec3 position, float yOffset);
    static TutorialArrow& SpawnArrow_UI(Vec3 position, float yOffset);
    static void DestroyArrow(TutorialArrow& arrow) { arrow.StopArrow(); }

    /// An id that is taken stays with its first element, with a warning.
    static void AddTutorialElement(ETutorialElementType id, ITutorialElement& element);
    /// Null, with a warning, when there is none.
    static ITutorialElement* GetTutorialElement(ETutorialElementType id);

private:
    static inline LaunchLocal<std::map<ETutorialElementType, Ref<ITutorialElement>>> _tutorialElements;

    TemplateOf<TutorialArrow> arrowPrefab;
    TemplateOf<TutorialArrowUI> arrowUI;
    Ref<Object> arrowUIParent;

    IViewController* _viewController = nullptr;
};

}  // namespace brindle
