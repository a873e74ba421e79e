// The mailbox: messages that carry rewards, each claimed once and gone at its end time. It reads the live save at
// every call, so a reload never leaves it on a discarded record. Mails are named by their ids.
#pragma once

#include "data/items/BaseItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ostrabay::MailController {

// The new mail's id: one more than the last ever given, also after deletes.
int AddMail(const std::string& keyTitle, std::int64_t timeEnd, const BaseItem& reward);
int AddMail(const std::string& keyTitle, std::int64_t timeEnd, const std::vector<BaseItem>& rewards);
// Every live mail, in the order they came, once the expired ones are removed.
std::vector<int> GetAllMail();
void CheckAndRemoveMailExpired();
// Claims every saved mail that has not expired, whether it was listed or not, then deletes every mail. Gives what
// was granted.
std::vector<BaseItem> OnDeleteAll();
// Claims every saved, unexpired mail; gives what was granted.
std::vector<BaseItem> ClaimAll();
bool CanShowNotice();
bool HasAnyMail();

// One mail: "MM/dd/yyyy" of its end, whether it has expired, its title, and its claim.
std::string GetEndDay(int id);
bool HasExpired(int id);
std::string GetTitle(int id);
bool IsClaimed(int id);
bool IsNew(int id);
std::int64_t TimeEnd(int id);
std::vector<BaseItem> Rewards(int id);
// True when the mail was claimed now.
bool OnClaim(int id, bool canShowNotice);
void ShowDetail(int id);

} // namespace ostrabay::MailController
