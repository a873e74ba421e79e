/*
 * Works on the saved mailbox by id, looking mails up in the live progress data; a missing mail
 * reads as expired, with no title and no rewards. Claiming marks a mail and pays it but leaves it
 * in the box, where it stays until it expires or everything is deleted. Loops that grant or erase
 * walk a copied list of ids instead of the box itself.
 */
#include "home/mail/MailController.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "foundation/events/EventDispatcher.h"
#include "state/clock/DateTime.h"
#include "state/progress/HomeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

namespace ostrabay::MailController {
namespace {

MailProgress* Box() {
    ProgressData* data = Progress::data();
    return data ? &data->mail : nullptr;
}

MailUserData* Mail(int id) {
    MailProgress* box = Box();
    return box ? box->mails.Find(id) : nullptr;
}

// The ids as they stand now: granting may post events whose listeners change the mailbox.
std::vector<int> Ids() {
    std::vector<int> ids;
    if (const MailProgress* box = Box())
        for (const auto& [id, mail] : box->mails)
            ids.push_back(id);
    return ids;
}

} // namespace

int AddMail(const std::string& keyTitle, std::int64_t timeEnd, const BaseItem& reward) {
    return AddMail(keyTitle, timeEnd, std::vector{reward});
}

int AddMail(const std::string& keyTitle, std::int64_t timeEnd, const std::vector<BaseItem>& rewards) {
    MailProgress* box = Box();
    if (!box)
        return 0;
    // The counter, not the box size, gives the id: with countId at 7 the new mail is 8, and once
    // that is deleted the next is 9. A return of 0 means there was no save to add to.
    const int id = box->countId + 1;
    MailUserData& mail = box->GetMail(id);
    mail.id = id;
    mail.isNew = true;
    mail.isClaimed = false;
    mail.keyTitle = keyTitle;
    mail.rewards = rewards;
    mail.timeEnd = timeEnd;
    box->countId = id;
    Progress::OnDataChanged();
    return id;
}

void CheckAndRemoveMailExpired() {
    MailProgress* box = Box();
    if (!box)
        return;
    // Walks copied ids because erasing an entry invalidates an iterator standing on it.
    for (const int id : Ids())
        if (const MailUserData* mail = box->mails.Find(id); mail && mail->HasExpired())
            box->mails.erase(id);
}

std::vector<int> GetAllMail() {
    CheckAndRemoveMailExpired();
    return Ids();
}

std::vector<BaseItem> ClaimAll() {
    std::vector<BaseItem> granted;
    for (const int id : Ids()) {
        // Looked up again on each pass, since paying the previous mail may have removed this one.
        const MailUserData* mail = Mail(id);
        if (!mail || mail->HasExpired() || mail->isClaimed)
            continue;
        // Copied before the claim, after which the mail may be gone and the pointer with it.
        const std::vector<BaseItem> rewards = mail->rewards;
        if (OnClaim(id, false))
            granted.insert(granted.end(), rewards.begin(), rewards.end());
    }
    return granted;
}

std::vector<BaseItem> OnDeleteAll() {
    // Claiming comes first because clear() drops what is unpaid; expired mails go without paying.
    std::vector<BaseItem> granted = ClaimAll();
    if (MailProgress* box = Box())
        box->mails.clear();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Progress::OnDataChanged();
    return granted;
}

bool HasAnyMail() {
    const MailProgress* box = Box();
    return box && !box->mails.empty();
}

bool CanShowNotice() {
    if (!HasAnyMail())
        return false;
    // This removes expired mails from the save as a side effect; what remains counts only if it is
    // unclaimed and carries rewards.
    CheckAndRemoveMailExpired();
    for (const int id : Ids())
        if (const MailUserData* mail = Mail(id); mail && !mail->isClaimed && !mail->rewards.empty())
            return true;
    return false;
}

std::string GetEndDay(int id) {
    const MailUserData* mail = Mail(id);
    if (!mail)
        return {};
    const DateTime end = DateTime::FromSeconds(mail->timeEnd);
    // Pads month and day to two digits, so 7 March 2031 reads 03/07/2031.
    return Format("{0:00}/{1:00}/{2}", end.month(), end.day(), end.year());
}

bool HasExpired(int id) {
    const MailUserData* mail = Mail(id);
    return !mail || mail->HasExpired();
}

std::string GetTitle(int id) {
    const MailUserData* mail = Mail(id);
    return mail && !mail->keyTitle.empty() ? TermHelper::Translate(mail->keyTitle) : std::string();
}

bool IsClaimed(int id) {
    const MailUserData* mail = Mail(id);
    return mail && mail->isClaimed;
}

bool IsNew(int id) {
    const MailUserData* mail = Mail(id);
    return mail && mail->isNew;
}

std::int64_t TimeEnd(int id) {
    const MailUserData* mail = Mail(id);
    return mail ? mail->timeEnd : 0;
}

std::vector<BaseItem> Rewards(int id) {
    const MailUserData* mail = Mail(id);
    return mail ? mail->rewards : std::vector<BaseItem>();
}

bool OnClaim(int id, bool canShowNotice) {
    MailUserData* mail = Mail(id);
    if (!mail || mail->isClaimed)
        return false;
    // Marked first: the grant posts events whose listeners may look at the mailbox.
    mail->isClaimed = true;
    // The copy keeps the list valid if a listener deletes the mail during the grant; the source
    // text is likewise built before the call starts.
    const std::vector<BaseItem> rewards = mail->rewards;
    GameUtils::EarnData(rewards, "mail_" + mail->keyTitle, canShowNotice);
    Progress::OnDataChanged();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    return true;
}

void ShowDetail(int id) {
    // Only the first opening changes anything, so later ones do not save again.
    if (MailUserData* mail = Mail(id); mail && mail->isNew) {
        mail->isNew = false;
        Progress::OnDataChanged();
    }
}

} // namespace ostrabay::MailController
