#pragma once
#include <memory>

namespace zapt {

// Anything a Ref can point at. Its life token dies with it, so weak handles read null afterwards.
class Object {
 public:
  Object() : alive_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<const void> lifeToken() const { return alive_; }

 private:
  std::shared_ptr<char> alive_;
};

}  // namespace zapt
