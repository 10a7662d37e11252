#pragma once

#include <string>
#include <typeinfo>

namespace brindle {

/// A type's name as written in the source, without the namespaces before it.
std::string TypeName(const std::type_info& type);

}  // namespace brindle
