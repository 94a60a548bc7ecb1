#pragma once
#include "game/powerups/Items/ItemTypes.hpp"

namespace Items {

// What an item of the item model can do.
class IItem {
 public:
  virtual ~IItem() = default;
  virtual ItemTypes getType() const = 0;
  virtual void activate() = 0;
  virtual void desactive() = 0;
  virtual void destroy() = 0;
};

}  // namespace Items
