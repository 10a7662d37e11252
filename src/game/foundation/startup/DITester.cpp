/*
 * Logs one line when the view controller is injected and another at start with the resource's
 * current value, so the two can be checked separately.
 */
#include "game/foundation/startup/DITester.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"

namespace brindle {

void DITester::Describe(Fields& fields) {
    fields.Required("resourceSo", resourceSo);
}

void DITester::Construct(IViewController& viewController) {
    _viewController = &viewController;
    Log::Info("DI Tester Injection constructed.");
}

void DITester::Start() {
    Log::Info("SO{}", resourceSo->Current().ToString());
}

}  // namespace brindle
