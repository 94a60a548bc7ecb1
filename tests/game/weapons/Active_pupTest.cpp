/*
 * Checks the power-up indicator: which picture it shows for the held weapon, what its label says,
 * and how its fill follows the shots. The tests drive the weapon of the shared fixture and read
 * the indicator's image and text after a frame.
 */
#include "WeaponFixture.hpp"
#include "engine/render/Sprite.hpp"
#include "game/weapons/Active_pup.hpp"

namespace zapt::testing {
namespace {

class Active_pupTest : public WeaponTest {
 protected:
  // An image without a sprite gives an empty name, so a test fails on the comparison and does not
  // follow a null pointer.
  std::string pictureShown() const { return image->sprite ? image->sprite->name() : std::string(); }
};

class IndicatorPicture : public Active_pupTest,
                         public ::testing::WithParamInterface<std::pair<WeaponType, const char*>> {};

TEST_P(IndicatorPicture, ShowsThePictureOfTheHeldKind) {
  const auto [kind, sprite] = GetParam();
  startLevel();
  weapon->loadGun(kind);
  tick();
  EXPECT_EQ(pictureShown(), sprite);
}

INSTANTIATE_TEST_SUITE_P(Kinds, IndicatorPicture,
                         ::testing::Values(std::pair{WeaponType::MachineGun, "rapid"},
                                           std::pair{WeaponType::ShotGun, "shotgun"},
                                           std::pair{WeaponType::TripleGun, "triple"},
                                           std::pair{WeaponType::HelixGun, "helix"}));

TEST_F(Active_pupTest, TheNormalGunLeavesTheLastPictureAndTheLabelShowsShotsBelowZero) {
  startLevel();
  weapon->loadGun(WeaponType::ShotGun);
  tick();
  // Back on the normal gun; the indicator stays on show here to be read.
  weapon->setWeaponType(WeaponType::NormalGun);
  weapon->setBullets(-4);
  tick();
  EXPECT_EQ(pictureShown(), "shotgun");
  EXPECT_EQ(label->text, "Power Up: -4");
}

TEST_F(Active_pupTest, AStepAskedOfAHiddenIndicatorOnlyRefillsIt) {
  startLevel();
  weapon->loadGun(WeaponType::MachineGun);
  fireAfter(1);
  // One shot takes an eighth of the fill: 1 - 0.125 = 0.875.
  ASSERT_NEAR(indicator->fillImage(), 0.875f, 1e-6f);
  indicatorObject->SetActive(false);
  indicator->shoot();
  // The indicator's own value is full again, while the image keeps the 0.875 it was last given.
  EXPECT_FLOAT_EQ(indicator->fillImage(), 1.0f);
  EXPECT_NEAR(image->fillAmount(), 0.875f, 1e-6f);
}

}  // namespace
}  // namespace zapt::testing
