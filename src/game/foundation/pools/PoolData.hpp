#pragma once

#include <memory>

#include "game/foundation/pools/PoolSystem.hpp"
#include "game/foundation/pools/PoolableObj.hpp"

namespace brindle {

/// One pool as the designer sets it up. Pulling from one that content leaves out throws.
class PoolData {
public:
    void Describe(Fields& fields);

    bool HasTemplate() const { return static_cast<bool>(poolObjPrefab); }
    void CreatePool(Object& parent);
    int PooledCount() const { return Pool().PooledCount(); }

    /// An active instance under the pool's own parent.
    Object& PullGameObject();
    template <class T>
    T& Pull() {
        return PullGameObject().Get<T>();
    }

    /// An active instance at a place in the world, under whichever parent it last had.
    template <class T>
    T& PullAt(Vec3 position, std::optional<Quat> rotation = {}) {
        return Pool().PullGameObject(position, rotation).Get<T>();
    }

private:
    PoolSystem<PoolableObj>& Pool() const;

    TemplateOf<PoolableObj> poolObjPrefab;
    int initialCount = 1;

    std::unique_ptr<PoolSystem<PoolableObj>> _pool;
    Ref<Object> _parent;
};

}  // namespace brindle
