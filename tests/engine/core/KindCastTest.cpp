#include <gtest/gtest.h>

#include "engine/core/KindCast.hpp"

namespace zapt {
namespace {

struct Base {
  virtual ~Base() = default;
};
struct Sound {
  virtual ~Sound() = default;
  int volume = 3;
};
struct Plain : Base {};
// Sound is its second base, so a Sound* is not the object's own address.
struct Loud : Base, Sound {
  double extra = 0;
};
struct Louder : Loud {};

// Every answer is what dynamic_cast gives, the first time a type is seen and every time after.
TEST(KindCastTest, GivesWhatDynamicCastGivesForEachKindAgainAndAgain) {
  Plain plain;
  Loud loud;
  Louder louder;
  Base* objects[] = {&plain, &loud, &louder, &loud, &plain, &louder};
  for (Base* object : objects) {
    SCOPED_TRACE(typeid(*object).name());
    EXPECT_EQ(kindCast<Sound>(object), dynamic_cast<Sound*>(object));
    EXPECT_EQ(kindCast<Loud>(object), dynamic_cast<Loud*>(object));
    EXPECT_EQ(kindCast<Plain>(object), dynamic_cast<Plain*>(object));
  }
  EXPECT_EQ(kindCast<Sound>(static_cast<Base*>(&louder))->volume, 3);
  EXPECT_EQ(kindCast<Sound>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace zapt
