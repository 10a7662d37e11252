#pragma once

#include <typeinfo>
#include <vector>

#include "game/foundation/views/View.hpp"

namespace brindle {

/// How components of any scene reach the views of the persistent interface.
class IViewController {
public:
    /// The view registered under exactly this type; null, with a warning, when there is none.
    template <class T>
    T* GetView() const {
        return static_cast<T*>(FindView(typeid(T)));
    }

    /// The object under which views and other interface pieces are placed.
    virtual Object& GetParent() const = 0;

protected:
    ~IViewController() = default;

    virtual View* FindView(const std::type_info& type) const = 0;
};

/// Knows each view by its type, and keeps the whole interface invisible until the splash has ended.
class ViewController final : public Component, public IViewController {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void Start() override;

    Object& GetParent() const override { return Self(); }
    void HidePopups();

private:
    View* FindView(const std::type_info& type) const override;
    void ActivateUI();
    /// A move resets the counters at the tap, a frame before the splash covers the old town: the interface
    /// leaves with that town, and comes back when the splash is over.
    void HideUntilSplashEnds();

    std::vector<Ref<View>> allViews;
    std::vector<Ref<View>> allPopups;
};

}  // namespace brindle
