#pragma once
#include <cstdint>

namespace Items {

// The kinds of the item model.
enum class ItemTypes : std::int32_t { Item_Shield = 0, Item_StopTime = 1, Item_Helix = 2 };

}  // namespace Items
