/*
 * Hands out life tokens and ends them. The shared record is made on the first request, so an owner
 * that nobody watches allocates none.
 */
#include "engine/core/Owner.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeName.hpp"

namespace brindle {

const Life& Owner::GetLife() const {
    if (!_life._record) {
        _life._record = new Life::Record;
        _life._record->owner = const_cast<Owner*>(this);
    }
    return _life;
}

std::string Owner::Path() const {
    return TypeName(typeid(*this));
}

void Owner::EndLife() {
    // Clears the pointer before letting go, so that copies held elsewhere read as gone.
    if (_life._record) _life._record->owner = nullptr;
    _life = {};
}

void LogCallbackFailure(const Life& owner, const std::exception& failure) {
    // The callback may have destroyed its own owner, so the token is asked first.
    Log::Error("{}: {}", owner ? owner.Get()->Path() : "(gone)", failure.what());
}

}  // namespace brindle
