// Loads and unloads the additive scenes that the game moves between: the home scene, one island per battle, and the
// empty scene that stands between two battles.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <string>

namespace ostrabay {

class Node;

class SceneHelper {
public:
    static Node& GetActiveScene();
    // A new scene of that name holding an instance of the template (none for an empty key), made active.
    static Task<Ref<Node>> LoadScene(std::string name, std::string templateKey);
    static void SetActiveScene(Node& scene);
    // Done once the scene's nodes are gone, at the end of the frame.
    static Task<> UnloadScene(Ref<Node> scene);
    static std::string GetIslandSceneName(const std::string& islandID) { return "Island-" + islandID; }
};

} // namespace ostrabay
