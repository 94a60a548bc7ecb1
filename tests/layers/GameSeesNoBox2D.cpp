// The game sees bodies, colliders and the world through the engine's own types: none of their
// headers brings Box2D in.
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#if defined(BOX2D_H) || defined(B2_BODY_H) || defined(B2_FIXTURE_H) || defined(B2_MATH_H)
#error "an engine physics header includes Box2D"
#endif
