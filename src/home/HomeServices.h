// Fills the entries that the window framework and the red dots ask of the home features.
#pragma once

namespace ostrabay::HomeServices {

// Each entry reaches the live game at the call, so it is safe to register once at start-up.
void Register();

} // namespace ostrabay::HomeServices
