/*
 * Builds the siege stage and the helpers its tests share. The constructor swaps BossScene's scene
 * for its own and looks Quorl up in it; a test then places a boss with siegeBoss(), hits it with
 * rockOn() and empties the field with clearField(), the last two spending frames of their own.
 */
#include "SiegeScene.hpp"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/content/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CircleCollider2D.hpp"

namespace zapt::testing {

SiegeScene::SiegeScene() {
  engine().replaceScene(Json::parse(R"({
    "name": "SiegeStage",
    "objects": [
      {"template": "StartEnd"},
      {"template": "bosses/MinionSource"},
      {"template": "level/Walls"},
      {"template": "level/AudioSources"},
      {"template": "bosses/Catapulta"},
      {"name": "Quorl", "tag": "Player", "transform": {"position": [6, -9, -10]}},
      {"name": "Generador", "components": [{"type": "RandomGenerator"}]},
      {
        "name": "Canvas", "layer": "UI",
        "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
        "children": [
          {"template": "ui/ScoreLabel"}, {"template": "ui/LifeBar"}, {"template": "ui/CargaCatapulta"},
          {"template": "ui/LanzaRocas"}
        ]
      }
    ]
  })"),
                        "siege-stage", -1);
  tick();
  quorl_ = GameObject::Find("Quorl");
}

GameObject& SiegeScene::siegeBoss(glm::vec2 at) {
  GameObject* tmpl = Resources::Load<GameObject>("bosses/Boss asedio");
  // A missing template fails with a clear message here instead of a null dereference on the next
  // line.
  if (!tmpl) throw std::runtime_error("no siege boss template");
  GameObject& copy = *Instantiate(*tmpl, {at, -11.82f}, glm::quat(1, 0, 0, 0));
  // Without gravity the boss does not fall from where the test put it.
  body(copy).setGravityScale(0);
  return copy;
}

void SiegeScene::rockOn(const GameObject& boss) {
  GameObject& rock = GameObject::Create("Roca");
  rock.setTag("Roca");
  // Centred on the boss's collider, which sits off his transform by this offset.
  rock.transform().setPosition(boss.transform().position() + glm::vec3(JefeAsedio::COLLIDER_OFFSET, 0));
  rock.AddComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
  rock.AddComponent<CircleCollider2D>().setRadius(0.7f);
  tick(2);
  Destroy(&rock);
  tick();
}

void SiegeScene::clearField() {
  // Minions share the balls' tag, so this finds both.
  for (GameObject* o : GameObject::FindGameObjectsWithTag("Pelota")) Destroy(o);
  tick();
}

}  // namespace zapt::testing
