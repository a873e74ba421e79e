// One red dot: shown when any of its kinds has something to show, tested in order until the first that does. It asks
// again when it is enabled, when its owner refreshes it, and on the events that may change the answer.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/badges/NotiType.h"

#include <any>
#include <functional>
#include <vector>

namespace ostrabay {

class UINoti : public Component {
public:
    static constexpr const char* ErrorLOGActionBadgeBadge = "Error at Noti Checking: {0}";

    void SetData(std::vector<NotiType> badges);
    void SetData(int id);
    void SetId(int id) { _id = id; }
    void Refresh();

    // The answer arrives, once, before these return.
    void CanShowBadge(const std::vector<NotiType>& badgeTypes, const std::function<void(bool)>& callback);
    void CanShowBadge(NotiType notiType, const std::function<void(bool)>& callback);

    // The dot defaults to the first child.
    void OnBuilt() override;
    Node* dot() const { return goNoti.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshNoti(const std::any&);

    std::vector<NotiType> _notiTypes;
    int _id = 0;
    OptionalRef<Node> goNoti;

    FIELDS(UINoti, _notiTypes, _id, goNoti)
};

} // namespace ostrabay
