// The small windows around the settings: the community window (the same two links, with their rewards), the rating
// prompt, and the new-version notice, which with a given title and text shows any notice that leads to the store.
#pragma once

#include "ui/window/WindowOf.h"

#include <string>

namespace ostrabay {

class Label;
class UIBaseButton;

struct NewVersionData {
    std::string title;
    std::string description;
};

template <>
struct WindowParam<WindowID::NewVersion> {
    using Type = NewVersionData;
};

// Pays a pending reward after either button opened its link; the labels offer the gems until they are paid.
class CommunityWindow : public Window {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<UIBaseButton> buttonFacebook;
    Ref<UIBaseButton> buttonDiscord;
    Ref<Label> labelFacebook;
    Ref<Label> labelDiscord;

    FIELDS(CommunityWindow, buttonFacebook, buttonDiscord, labelFacebook, labelDiscord)
};

// Asks for a rating in the store; a "no" leads to the community chat instead.
class RateStoreWindow : public Window {
public:
    void Store();
    void No();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<Node> rateStore;
    Ref<Node> rateStore5Stars;
    Ref<Node> rateStore3;
    std::vector<Ref<UIBaseButton>> buttonsRate; // Of both request panels.
    std::vector<Ref<UIBaseButton>> buttonsNo;
    Ref<UIBaseButton> buttonDiscord;

    FIELDS(RateStoreWindow, rateStore, rateStore5Stars, rateStore3, buttonsRate, buttonsNo, buttonDiscord)
};

// Without data, says that the version the live settings name is out.
class NewVersionWindow : public WindowOf<WindowID::NewVersion> {
protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<Label> textTitle;
    Ref<Label> textDescription;
    Ref<UIBaseButton> buttonYes;

    FIELDS(NewVersionWindow, textTitle, textDescription, buttonYes)
};

} // namespace ostrabay
