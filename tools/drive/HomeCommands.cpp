// The driver's commands about the home features: a mail in the mailbox, as the events post theirs.
#include "data/items/BaseItem.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "home/mail/MailController.h"
#include "state/progress/Progress.h"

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

} // namespace

REGISTER_DRIVE_COMMAND(mail, "mail", "KIND ID AMOUNT", Mail);

} // namespace ostrabay
