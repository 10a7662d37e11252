#pragma once

// All that a `Describe` or `Expose` needs, for the source file of a component or an asset.
#include "engine/content/Fields.hpp"
#include "engine/scene/Asset.hpp"
#include "engine/scene/Operations.hpp"
#include "engine/scene/Reference.hpp"
