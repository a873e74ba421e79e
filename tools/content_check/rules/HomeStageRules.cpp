// The home stage's content: one model for every commander, each with the stage's component, a figure that plays the
// four home clips, and the commander's own look.

#include "content_check/ContentRule.h"
#include "data/ids/CommanderID.h"
#include "data/troops/TroopsAssetConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Content.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "home/stage/HomeStage.h"
#include "home/stage/HomeStageDefender.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {
namespace {

// The rule loads the troop asset config, takes from it the template key of each commander's home
// model, and builds that model to look at its real components. CheckHomeStage loads the config
// once and calls CheckModel for every CommanderID, so a new commander needs a model before the
// check passes. Each model is built, examined and destroyed before the next.
constexpr char AssetsFile[] = "config/TroopsAssetConfig.json";
// Each name must be a state of every commander's animator; a clip added here is at once asked of
// all of them.
constexpr const char* HomeClips[] = {"HomeIdle", "HomeShowUp", "HomeLevelUp", "HomeGearEquip"};

void CheckModel(CommanderID id, const std::string& key, ContentReport& report) {
    const std::string name = EnumName(id);
    if (key.empty() || !Content::Exists(key + ".xml")) {
        report.Add(AssetsFile, 0, Format("homestageCommandersAR has no model for {0}", name));
        return;
    }
    // Declared outside the try block because the checks below still need the node after it has
    // been built.
    Node* root = nullptr;
    try {
        root = &Instantiate(key);
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
        return;
    }
    const std::string file = key + ".xml";
    const HomeStageDefender* defender = root->GetComponent<HomeStageDefender>();
    // Null when either the component or its animator is missing, so the branches below can tell
    // the two cases apart.
    TroopAnimator* animator = defender ? defender->troopAnimator() : nullptr;
    if (!defender)
        report.Add(file, 0, "does not carry HomeStageDefender on its root");
    else if (!animator)
        report.Add(file, 0, "names no TroopAnimator for its figure");
    else
        for (const char* clip : HomeClips)
            if (!animator->animator().HasState(clip))
                report.Add(file, 0, Format("cannot play {0}", clip));
    // The renderer is looked for on the animator's own node, not on the root. Without an animator
    // it stays null, and the look is reported too.
    const ModelRenderer* renderer = animator ? animator->node().GetComponent<ModelRenderer>() : nullptr;
    if (!renderer || renderer->model() != "models/troops/commanders/" + name)
        report.Add(file, 0, Format("does not show the model of {0}", name));
    // The checks above only add findings and do not return early, so every model that was built
    // reaches this line.
    root->Destroy();
}

void CheckHomeStage(ContentReport& report) {
    if (!Content::Exists(std::string(HomeStage::TemplatePath) + ".xml"))
        report.Add(HomeStage::TemplatePath, 0, "is missing: no commander could stand on the home stage");
    TroopsAssetConfig assets;
    try {
        LoadJson(AssetsFile, TypedOf(assets));
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
        // The loop below takes its keys from this config, so nothing is left to check without it.
        return;
    }
    for (const CommanderID id : EnumValues<CommanderID>())
        CheckModel(id, assets.GetHomeStageCommanderAR(id), report);
}

} // namespace

REGISTER_CONTENT_RULE("home stage", CheckHomeStage);

} // namespace ostrabay
