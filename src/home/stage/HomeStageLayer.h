// Puts a tree on the home stage's layer, which only the stage's cameras see.
#pragma once

namespace ostrabay {

class Node;

namespace HomeStageLayer {

void Apply(Node& root);

} // namespace HomeStageLayer
} // namespace ostrabay
