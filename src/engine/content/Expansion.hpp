#pragma once

#include "engine/content/ContentNode.hpp"

namespace brindle {

class Content;

/// Lays a node over `base` and resolves "extends", "copies" and overrides by path, at every depth; see
/// docs/content.md. Throws `ContentError`.
NodePtr Expand(Content& content, const NodePtr& node, const NodePtr& base = nullptr);

}  // namespace brindle
