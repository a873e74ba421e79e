/*
 * Puts developer objects into the registers of the shared game settings and sets whether they show
 * as they start, or destroys them outright.
 */
#include "devtools/DebugToggles.h"

#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/debug/DebugUtil.h"

namespace ostrabay {
namespace {

// The node is registered before its state is set, and even when it ends up hidden: a hidden node
// is the one that a later switch to debug has to find.
void ShowOnDebug(Node& node, std::vector<Ref<Node>>& registered, bool shown) {
    registered.emplace_back(&node);
    node.SetActive(shown && Shared<GameSetup>().IsDebug());
}

} // namespace

void EnableOnDebug::OnStart() {
    ShowOnDebug(node(), Shared<GameSetup>().EnableOnDebugs, true);
}

void EnableOnMobileDebug::OnStart() {
    // Outside an editor the two marks are alike.
    ShowOnDebug(node(), Shared<GameSetup>().EnableOnMobileDebugs, !DebugUtil::isEditor);
}

void DestroyOnMobile::OnStart() {
    if (!DebugUtil::isEditor)
        node().Destroy();
}

REGISTER_COMPONENT(EnableOnDebug);
REGISTER_COMPONENT(EnableOnMobileDebug);
REGISTER_COMPONENT(DestroyOnMobile);

} // namespace ostrabay
