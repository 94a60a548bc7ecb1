/*
 * Checks how objects are copied, destroyed and looked up, using a small component that has both
 * copied and uncopied state. The tests build objects with make, act on them and call tick when a
 * destruction has to take effect, because an immediate Destroy leaves its target in place until
 * the frame ends. Tests that look at a target afterwards do so through a Ref, which then reads
 * null, whereas a plain C++ reference would dangle. The last test follows the scene's per-type
 * component list through the same operations.
 */
#include "engine/content/ComponentRegistry.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

class Carrier : public Component {
 public:
  int speed = 1;           // serialized
  Ref<GameObject> target;  // serialized: points inside or outside the copied tree
  Ref<Carrier> buddy;      // serialized component reference
  int hits = 0;            // private state: a copy starts fresh
};
// Listing a field here is what carries it into a copy. hits is not listed, so a copy made while
// the original holds 3 still begins at the initialiser's 0.
ZAPT_COMPONENT(Carrier, FIELD(speed), FIELD(target), FIELD(buddy));

class CloneTest : public testing::EngineTest {};

TEST_F(CloneTest, ACopyTakesSerializedFieldsAndStartsPrivateStateFresh) {
  GameObject& original = make("Ball");
  original.setTag("Pelota");
  Carrier& c = original.AddComponent<Carrier>();
  c.speed = 7;
  c.hits = 3;
  // glm::quat takes w first, so (1, 0, 0, 0) is the identity and the copy is placed without a
  // turn.
  GameObject* copy = Instantiate(original, {4, 5, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Ball(Clone)");
  EXPECT_EQ(copy->tag(), "Pelota");
  EXPECT_EQ(copy->transform().position(), glm::vec3(4, 5, 0));
  Carrier* cc = copy->GetComponent<Carrier>();
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->speed, 7);
  EXPECT_EQ(cc->hits, 0);
  // A copy of a copy gets the suffix again, as spawned names show.
  EXPECT_EQ(Instantiate(*copy)->name(), "Ball(Clone)(Clone)");
}

TEST_F(CloneTest, ReferencesInsideTheCopiedTreePointIntoTheCopy) {
  GameObject& outside = make("Outside");
  GameObject& root = make("Root");
  GameObject& child = make("Child");
  child.transform().SetParent(&root.transform());
  Carrier& onRoot = root.AddComponent<Carrier>();
  Carrier& onChild = child.AddComponent<Carrier>();
  // Two links stay inside the tree, root to child object and root to child component, and one
  // leaves it. The copy must remap the first two to its own child and keep the third as it is.
  onRoot.target = &child;
  onRoot.buddy = &onChild;
  onChild.target = &outside;

  GameObject* copy = Instantiate(root);
  ASSERT_EQ(copy->transform().childCount(), 1);
  GameObject& copiedChild = copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copiedChild.name(), "Child");  // only the root is renamed
  Carrier* copiedRoot = copy->GetComponent<Carrier>();
  EXPECT_EQ(copiedRoot->target.get(), &copiedChild);
  EXPECT_EQ(copiedRoot->buddy.get(), copiedChild.GetComponent<Carrier>());
  EXPECT_EQ(copiedChild.GetComponent<Carrier>()->target.get(), &outside);
}

TEST_F(CloneTest, RefsReadNullOnceTheTargetIsDestroyedAndDestroyingTwiceIsHarmless) {
  GameObject& o = make();
  Carrier& c = o.AddComponent<Carrier>();
  Ref<GameObject> ref(&o);
  Ref<Carrier> cref(&c);
  Destroy(&o);
  Destroy(&o);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  tick();
  EXPECT_FALSE(ref);
  EXPECT_EQ(cref.get(), nullptr);
  EXPECT_TRUE(Scene::current()->objects().empty());
}

TEST_F(CloneTest, ADelayedDestroyWaitsInGameTime) {
  GameObject& o = make();
  Ref<GameObject> ref(&o);
  Destroy(&o, 0.5);
  // 29 frames of 1/60 s make about 0.483 s, short of the 0.5 s delay, and destroying() stays false
  // while the delay runs. Two more frames reach about 0.517 s, past the due time.
  tick(29);
  EXPECT_TRUE(ref);
  EXPECT_FALSE(ref->destroying());
  tick(2);
  EXPECT_FALSE(ref);
}

TEST_F(CloneTest, DestroyingAParentTakesItsChildren) {
  GameObject& parent = make("P");
  GameObject& child = make("C");
  child.transform().SetParent(&parent.transform());
  Ref<GameObject> childRef(&child);
  Destroy(&parent);
  tick();
  EXPECT_FALSE(childRef);
}

TEST_F(CloneTest, RemovingAComponentLeavesTheObject) {
  GameObject& o = make();
  Carrier& c = o.AddComponent<Carrier>();
  Destroy(&c);
  tick();
  EXPECT_EQ(o.GetComponent<Carrier>(), nullptr);
}

TEST_F(CloneTest, FindSeesActiveObjectsOnlyByNamePathAndTag) {
  GameObject& camera = make("Main Camera");
  GameObject& fade = make("Transicion(Clone)");
  fade.transform().SetParent(&camera.transform());
  fade.setTag("Player");
  EXPECT_EQ(GameObject::Find("Main Camera/Transicion(Clone)"), &fade);
  EXPECT_EQ(GameObject::Find("Transicion(Clone)"), &fade);
  EXPECT_EQ(GameObject::FindWithTag("Player"), &fade);
  // Only the parent is switched off. fade keeps its own active flag, yet every lookup must miss it
  // because an ancestor is inactive.
  camera.SetActive(false);
  EXPECT_EQ(GameObject::Find("Main Camera/Transicion(Clone)"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
}

}  // namespace
}  // namespace zapt

namespace zapt {
namespace {

class KindTest : public testing::EngineTest {};

TEST_F(KindTest, ComponentsOfAKindFollowAddsRemovalsCopiesAndDestroys) {
  GameObject& a = make("a");
  Carrier& first = a.AddComponent<Carrier>();
  EXPECT_EQ(Scene::current()->componentsOf<Carrier>(), (std::vector<Carrier*>{&first}));
  GameObject& b = make("b");
  Carrier& second = b.AddComponent<Carrier>();
  GameObject* copy = Instantiate(b);
  // The list keeps the order in which the components were added, and a component made by
  // Instantiate joins at the end like an added one.
  const auto three = Scene::current()->componentsOf<Carrier>();
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0], &first);
  EXPECT_EQ(three[1], &second);
  EXPECT_EQ(three[2], copy->GetComponent<Carrier>());
  Destroy(&first);
  Destroy(copy);
  tick();
  EXPECT_EQ(Scene::current()->componentsOf<Carrier>(), (std::vector<Carrier*>{&second}));
  // Asking for the base type also finds derived components. Objects a and b both still exist, so a
  // count of 1 means that their transforms are not in this list.
  EXPECT_TRUE(Scene::current()->componentsOf<Component>().size() == 1u);
}

}  // namespace
}  // namespace zapt
