// The countdown label: it shows the time left, optionally inside a sentence, and counts down once a second of real
// time, so that it runs on while the game is paused. It keeps the end moment, to catch up when the app resumes.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "ui/countdown/TimeRemainFormatType.h"

#include <cstdint>
#include <string>

namespace ostrabay {

class UITimeRemain : public Component {
public:
    // A count at or below this, with `isFadeWhenChange`, stops the label's tweens.
    static constexpr int64_t DefaultChangeColor = -10;

    void SetTimeRemain(int64_t timeRemain, TimeRemainFormatType type, bool isRefreshOnApplicationPause);
    // `detailsFormat` holds "{0}" for the time; `colorFormat` is a hex colour for the time alone, or empty.
    void SetTimeRemain(int64_t timeRemain, std::string detailsFormat, TimeRemainFormatType type,
                       std::string colorFormat);

    void SetTimeResetInDay();
    void SetTimeResetIn(int64_t time);
    void SetTimeResetInWeek();
    void SetTimeResetInMonth();
    void SetTimeFreeInDay();
    void SetTimeFreeIn(int64_t time, TimeRemainFormatType type);
    void SetTimeFreeInWeek();
    void SetTimeRefreshInDay();
    void SetTimeRefreshIn(int64_t time, TimeRemainFormatType type = TimeRemainFormatType::AutoFullLong);
    void SetTimeRefreshInWeek();
    void SetTimeRefreshInMonth();
    void SetTimeEndIn(int64_t time, TimeRemainFormatType type);
    void SetTimeStartIn(int64_t time);
    void SetTimeAvailableIn(int64_t time);

    void Refresh();
    void StopUpdateTimeRemain();
    void SetText(const std::string& text);
    void SetActiveText(bool isActive);

    static std::string FormatSecondsToTimeRemainFormatType(TimeRemainFormatType type, int64_t duration);

    int64_t timeRemain() const { return _timeRemain; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

private:
    Routine UpdateTimeRemainUIIgnore();
    void UpdateTimeRemainUI();
    void SetSentence(const char* term, int64_t time, TimeRemainFormatType type);

    OptionalRef<Label> timeLbMesPro;
    int64_t _timeRemain = 0;
    TimeRemainFormatType _formatType = TimeRemainFormatType::SS;
    std::string _detailsFormat;
    bool _isFadeWhenChange = false;
    int64_t _timeRemainChangeColor = DefaultChangeColor;
    int64_t _timeRemainCach = 0;
    bool _isRefreshOnApplicationPause = false;
    std::string _colorFormat;
    bool _isInit = false;
    Routine _loop;

    FIELDS(UITimeRemain, timeLbMesPro, _formatType, _detailsFormat, _isFadeWhenChange, _timeRemainChangeColor)
};

} // namespace ostrabay
