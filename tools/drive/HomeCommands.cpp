// The driver's commands about the home features: a mail in the mailbox, as the events post theirs, and campaign
// levels counted as won, for scripts about what the campaign opens.
#include "data/items/BaseItem.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "home/campaign/CampaignChapterController.h"
#include "home/campaign/CampaignController.h"
#include "home/mail/MailController.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"

namespace ostrabay {
namespace {

constexpr std::int64_t MailDays = 7;
constexpr std::int64_t SecondsInDay = 86400;

void Mail(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(3, 3);
    if (!Progress::data())
        throw DriveError("the progress is not set up yet");
    const std::string text = arguments.Word(0) + ":" + arguments.Word(1) + " " + arguments.Word(2);
    const std::optional<BaseItem> item = BaseItem::FromText(text);
    if (!item || item->Amount <= 0)
        throw DriveError("no such reward: " + text);
    answer.Set("mail",
               MailController::AddMail("ui/mail_title", Progress::NowInSeconds() + MailDays * SecondsInDay, *item));
}

// "cleared 1 6": levels 1 to 6 of chapter 1 won on Easy with one star, as if played, without their rewards.
void Cleared(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(2, 2);
    CampaignController* campaign = Shortcut::Campaign();
    if (!campaign || !Progress::data())
        throw DriveError("the campaign is not set up yet");
    const int chapterNumber = static_cast<int>(arguments.Number(0));
    const int levels = static_cast<int>(arguments.Number(1));
    CampaignChapterController* chapter = campaign->GetChapter(chapterNumber - 1);
    if (!chapter || levels < 1 || levels > chapter->MaxLevel())
        throw DriveError("no such levels: chapter " + arguments.Word(0) + " to level " + arguments.Word(1));
    for (int level = 0; level < levels; ++level)
        if (CampaignLevelController* controller = chapter->GetLevel(LevelDifficulty::Easy, level)) {
            controller->UserData().GetOrCreateDificultyProgress(LevelDifficulty::Easy).Win(true, false, false);
            controller->OnBattleEnd(true);
        }
    campaign->UpdateLevelMax();
    Progress::OnDataChanged();
    answer.Set("cleared", levels);
}

} // namespace

REGISTER_DRIVE_COMMAND(cleared, "cleared", "CHAPTER LEVELS", Cleared);
REGISTER_DRIVE_COMMAND(mail, "mail", "KIND ID AMOUNT", Mail);

} // namespace ostrabay
