#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/score/ContinuosHit.hpp"

// The level's combo label: counts chained ball hits and shows "Combo xN" while the chain grows.
class ComboManager : public zapt::Component {
 public:
  // Heard at each step of a chain, with its message.
  static constexpr const char* COMBO_SOUND = "sfx/ui/combo";
  inline static zapt::Ref<ComboManager> Instance;

  // Content fields: tuning.
  float comboMessageTime = 1;
  float intervalTimeCH = 2;
  float bonusCH = 1.5f;

  // One hit on a ball: bonusCH when it extends the chain, 1 otherwise.
  static float checkCombos();
  static void addCounterKill();
  static bool checkCounterKills(int nKills);
  static void resetCounterKill();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float registerHit(double now);
  void showText(const std::string& message);

  zapt::Ref<zapt::Text> comboText;
  std::unique_ptr<Combos::ContinuosHit> continuosHit;
  double lastComboTime = 0;
  int counterKill = 0;
};
