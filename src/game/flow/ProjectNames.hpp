#pragma once
#include <array>
#include <string>
#include <vector>

namespace zapt {
class Project;
}  // namespace zapt

// The tags and layers of content/project.json that the game's code looks for or compares against,
// each spelled once, here.
namespace tags {
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* PELOTA = "Pelota";
inline constexpr const char* JEFE = "Jefe";
inline constexpr const char* PARED = "Pared";
inline constexpr const char* BLOQUE_DURO = "BloqueDuro";
inline constexpr const char* BLOQUE_BLANDO = "BloqueBlando";
inline constexpr const char* FLECHA = "Flecha";
inline constexpr const char* GANCHO = "Gancho";
inline constexpr const char* ESCOPETA = "Escopeta";
inline constexpr const char* HELIX = "Helix";
inline constexpr const char* ITEM = "Item";
inline constexpr const char* RAYO = "rayo";
inline constexpr const char* ESCUDO_QUORL = "escudoQuorl";
inline constexpr const char* LIFEBAR = "lifebar";
inline constexpr const char* POINTS_RESULT = "pointsResult";
inline constexpr const char* PUNTUACION = "puntuacion";

inline constexpr std::array ALL = {
    PLAYER,   PELOTA, JEFE, PARED, BLOQUE_DURO,  BLOQUE_BLANDO, FLECHA,        GANCHO,
    ESCOPETA, HELIX,  ITEM, RAYO,  ESCUDO_QUORL, LIFEBAR,       POINTS_RESULT, PUNTUACION};
}  // namespace tags

namespace layers {
inline constexpr const char* DISPAROS = "Disparos";
inline constexpr const char* PELOTAS = "Pelotas";
inline constexpr const char* PELOTA_DETENIDA = "PelotaDetenida";
inline constexpr const char* NO_PELOTAS = "No_Pelotas";

inline constexpr std::array ALL = {DISPAROS, PELOTAS, PELOTA_DETENIDA, NO_PELOTAS};
}  // namespace layers

// The names above that `project` lacks, as `tag "Jefe"` or `layer "Pelotas"`; none when it has them
// all. The binary checks this at start in debug builds run with --log.
std::vector<std::string> missingProjectNames(const zapt::Project& project);
