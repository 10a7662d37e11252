/*
 * Demangles a type's name and cuts the namespaces before it, using the raw name when demangling
 * fails.
 */
#include "engine/core/TypeName.hpp"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace brindle {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Searches back from the first '<', so template arguments keep their colons: a::B<c::D> gives
    // B<c::D>.
    const std::size_t colon = name.rfind(':', name.find('<'));
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

}  // namespace brindle
