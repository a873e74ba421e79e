// The slow endless turn of a toggle's light while the toggle is on, in real time.
#pragma once

namespace ostrabay {

class Node;

namespace HudSpin {

// Seconds of one turn.
inline constexpr float TurnSeconds = 3;

// Shows the light and turns it from upright, or hides it.
void Apply(Node& light, bool isOn);

} // namespace HudSpin
} // namespace ostrabay
