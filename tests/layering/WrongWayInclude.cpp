// Compiled as a source of the engine is compiled, this include of a game
// controller must not build: the engine sits below the game, and its
// include roots hold no game/controllers. The test passes only when the
// compiler cannot find the header.
#include "game/controllers/GameplayController.hpp"
