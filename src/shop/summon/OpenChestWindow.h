// The chest window: a chest opens for each item of a draw, the item turns face up on its card, and once all are seen
// they stand together with the buttons to open again, by keys, gems or the free draw. Each of those draws first and
// then reveals what it gave.
#pragma once

#include "shop/gacha/GachaController.h"
#include "ui/window/WindowOf.h"

#include <string>

namespace ostrabay {

class Button;
class Image;
class Label;
class PuppetGraphic;
class UIBaseItem;
class UIListBaseItem;

template <>
struct WindowParam<WindowID::OpenChest> {
    using Type = OpenChestWindowData;
};

class OpenChestWindow : public WindowOf<WindowID::OpenChest> {
public:
    static constexpr const char* AnimNameOpen = "open_chest";
    // Seconds of real time between the chest's opening and its item.
    static constexpr double RevealSeconds = 1.0;

    void SetData(const OpenChestWindowData& data);

    int index() const { return _index; }
    const OpenChestWindowData& data() const { return _data; }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnDisable() override;

private:
    Routine Refresh();
    Task<> OpenItem();
    void ShowItem(const BaseItem& reward);
    void ShowAnimOpenChest();
    void ShowResult();
    void RefreshButton();
    GachaController* Controller() const;
    // Draws by `draw`, then reveals what it gave.
    void DrawAgain(bool (*draw)(GachaController&, int keys));

    Ref<Node> goItems;
    Ref<Node> goAll;
    Ref<UIBaseItem> uiItem;
    Ref<Label> textName;
    Ref<Label> textRarity;
    Ref<Image> rarityImage;
    // The plate under the rarity's name, in the rarity's colour too.
    OptionalRef<Image> rarityPlate;
    Ref<PuppetGraphic> chestSilver;
    Ref<PuppetGraphic> chestGold;
    Ref<Node> goResult;
    Ref<UIListBaseItem> uiListItems;
    Ref<Node> goButtons;
    Ref<Button> buttonFree;
    Ref<Button> buttonKey;
    Ref<Image> key;
    Ref<Label> textSpentKey;
    Ref<Label> textOpen;
    Ref<Button> buttonGem;
    Ref<Label> textSpentGem;
    Ref<Button> buttonNext;
    Ref<Button> buttonSkip;

    OpenChestWindowData _data;
    int _index = 0;
    int _amountKey = 0;
    CancelSource _cts;
    Routine _reveal;

    FIELDS(OpenChestWindow, goItems, goAll, uiItem, textName, textRarity, rarityImage, rarityPlate, chestSilver,
           chestGold, goResult, uiListItems, goButtons, buttonFree, buttonKey, key, textSpentKey, textOpen, buttonGem,
           textSpentGem, buttonNext, buttonSkip)
};

} // namespace ostrabay
