#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class CanvasGroup;

/// A screen, panel, popup, badge or bar that can show and hide itself. Content may call `Show` and `Hide`.
class View : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    bool HideOnStart() const { return hideOnStart; }

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// The hiding done once at registration, without the sounds, tweens and callbacks that `Hide` may have.
    virtual void HideInitial() = 0;

private:
    bool hideOnStart = true;
};

/// A view that switches a canvas group, by default its own object's, and so keeps running while hidden.
class GroupView : public View {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void HideInitial() override { GroupView::Hide(); }

    bool IsShown() const;

protected:
    Ref<CanvasGroup> canvasGroup;
};

/// A view that switches its own object on and off.
class ObjectView : public View {
public:
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }
    void HideInitial() override { SetActive(false); }
};

// Views that differ from their base only in the type under which they are found.
class TopPanel : public GroupView {};
class RewardedPanel final : public GroupView {};
class UpgradeView final : public ObjectView {};

}  // namespace brindle
