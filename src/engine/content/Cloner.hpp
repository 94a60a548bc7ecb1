#pragma once

namespace zapt {

class GameObject;
class Scene;
class Transform;

// Copies an object tree into a scene, not yet awake: components take the original's serialized
// fields (references into the tree remapped to the copy), private state starts fresh.
GameObject& cloneTree(const GameObject& original, Scene& into, Transform* parent);

}  // namespace zapt
