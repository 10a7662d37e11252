/*
 * Registers the interface's views, finds them by type and governs the visibility of the whole. The
 * root group is switched off at creation and on again when the splash ends. A data reset switches
 * it off once more and waits for the next splash end. Single views are hidden separately, in
 * `Start`, so they stay hidden when the root returns.
 */
#include "game/foundation/views/ViewController.hpp"

#include <set>
#include <typeindex>

#include "engine/core/Log.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

bool AreOfDistinctTypes(const std::vector<Ref<View>>& views) {
    std::set<std::type_index> types;
    return std::all_of(views.begin(), views.end(), [&](const Ref<View>& reference) {
        const View* view = reference.Get();
        // `insert` reports false for a type already in the set, which fails the check. Empty slots
        // are passed over, so several of them are no duplicates.
        return !view || types.insert(typeid(*view)).second;
    });
}

}  // namespace

void ViewController::Describe(Fields& fields) {
    fields.Optional("allViews", allViews);
    fields.Expect(AreOfDistinctTypes(allViews), "allViews", "at most one view of each type");
    fields.Optional("allPopups", allPopups);
}

void ViewController::Expose(Operations& operations) {
    operations.Add("HidePopups", this, &ViewController::HidePopups);
}

void ViewController::OnCreate() {
    // Done at creation rather than in `Start`, so that the interface is already off by then.
    BrindleExtensions::Deactivate(Self().Get<CanvasGroup>());
}

void ViewController::Start() {
    SceneBootstrapper::OnSplashScreenFinished.Add(this, &ViewController::ActivateUI);
    SceneBootstrapper::OnResetData.Add(this, &ViewController::HideUntilSplashEnds);
    for (const Ref<View>& view : allViews) {
        if (view->HideOnStart()) view->HideInitial();
    }
}

void ViewController::HidePopups() {
    // Popups that are already hidden get the call too, so each `Hide` must bear being repeated.
    for (const Ref<View>& popup : allPopups) popup->Hide();
}

View* ViewController::FindView(const std::type_info& type) const {
    for (const Ref<View>& reference : allViews) {
        View* view = reference.Get();
        // The match is on the exact dynamic type: a class derived from `TopPanel` is not found by
        // asking for `TopPanel`. This is also what lets `GetView` cast the result statically.
        if (view && typeid(*view) == type) return view;
    }
    Log::Warning(
        "The View ({}) you have attempted to call doesnt exist in ViewController's dictionary. "
        "Please assign it in All Views array.",
        TypeName(type));
    return nullptr;
}

void ViewController::HideUntilSplashEnds() {
    BrindleExtensions::Deactivate(Self().Get<CanvasGroup>());
    // A reset may come while `ActivateUI` is still waiting for a splash; removing it first keeps
    // it subscribed just once.
    SceneBootstrapper::OnSplashScreenFinished.Remove(this, &ViewController::ActivateUI);
    SceneBootstrapper::OnSplashScreenFinished.Add(this, &ViewController::ActivateUI);
}

void ViewController::ActivateUI() {
    // Later splash ends do nothing unless a reset has subscribed it again.
    SceneBootstrapper::OnSplashScreenFinished.Remove(this, &ViewController::ActivateUI);
    BrindleExtensions::Activate(Self().Get<CanvasGroup>());
}

}  // namespace brindle
