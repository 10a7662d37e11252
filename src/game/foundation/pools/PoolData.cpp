/*
 * Puts a designer's settings in front of a `PoolSystem` that exists only after `CreatePool`; until
 * then `Pool()` throws.
 */
#include "game/foundation/pools/PoolData.hpp"

#include <stdexcept>

#include "engine/scene/Designer.hpp"

namespace brindle {

void PoolData::Describe(Fields& fields) {
    fields.Required("poolObjPrefab", poolObjPrefab);
    fields.Optional("initialCount", initialCount);
}

void PoolData::CreatePool(Object& parent) {
    _parent = &parent;
    _pool = std::make_unique<PoolSystem<PoolableObj>>(poolObjPrefab, initialCount, parent);
}

Object& PoolData::PullGameObject() {
    Object& object = Pool().PullGameObject();
    // `PoolSystem` moves an instance home only if its last parent is inactive, so it can still sit
    // under an earlier borrower.
    if (_parent != object.Parent()) object.SetParent(&*_parent);
    return object;
}

PoolSystem<PoolableObj>& PoolData::Pool() const {
    if (!_pool) throw std::logic_error("used a pool that the pool manager has not created");
    return *_pool;
}

}  // namespace brindle
