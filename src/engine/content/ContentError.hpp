#pragma once

#include <stdexcept>

namespace brindle {

/// Faults in content, one a line, each as "file: path: what was expected".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brindle
