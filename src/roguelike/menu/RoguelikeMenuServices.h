// What the roguelike menus answer for other features: the boost window's redraw after its package was bought.
#pragma once

namespace ostrabay {

struct RoguelikeMenuServices {
    static void Register();
};

} // namespace ostrabay
