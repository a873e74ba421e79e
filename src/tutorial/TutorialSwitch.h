// Whether tutorials run in this run at all: the game turns them on, the driver only when asked to. Off by default,
// so that a test that starts the game meets no tutorial. Use Shared<TutorialSwitch>().
#pragma once

namespace ostrabay {

struct TutorialSwitch {
    bool isOn = false;
};

} // namespace ostrabay
